/*
 * Tests the way from process start to an unlocked session: the ordered start-up steps, the
 * rebuilding of damaged preferences, the cached session, the biometric page, and crash records.
 * Platform services are replaced by fakes, through the registry or through constructors, and
 * start-up steps by small coroutines that note their turn. Registry and session are global, so
 * tests that depend on them configure or reset them first. Coroutines are either run to their end
 * by runTask or given time by a Qt wait.
 */
#include "core/controllers/home_widgets_service.h"
#include "core/di/injection.h"
#include "support/run_task.h"
#include "core/platform/biometrics/biometric_authenticator.h"
#include "core/platform/cloud_messaging/cloud_messaging_platform.h"
#include "core/platform/crash_reporting/crash_reporting.h"
#include "core/platform/orientation/orientation_lock.h"
#include "core/utilities/app_session.h"
#include "features/app_layout/presentation/layout_cubit.h"
#include "features/splash/presentation/biometric_page_state.h"
#include "l10n/app_localizations.h"
#include "root/initial_route_handler.h"
#include "root/service_wiring.h"
#include "shared/account/account_store.h"
#include "shared/account/current_user.h"
#include "core/counter/counter_store.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "root/startup_sequence.h"
#include "support/fake_navigator.h"
#include "support/state_recorder.h"
#include "support/test_doubles.h"

#include "core/config/app_config.h"
#include "core/helpers/local_auth_helper.h"
#include "core/helpers/session_cache.h"
#include "core/platform/preferences/preferences_store.h"
#include "core/platform/secure_store/secure_store.h"

#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

using namespace tamsel;
using namespace tamsel::app_layout;

namespace {

// A prompt that stays open until the test answers it.
class PendingPrompt : public QObject {
    Q_OBJECT
signals:
    // The argument becomes the result of the awaiting coroutine. As the class is declared in a
    // source file, its meta-object code is included at the end of that file.
    void answered(bool passed);
};

// Stands in for an authenticator whose prompt is still open, so that a test can act between
// question and answer.
class SlowBiometricAuthenticator final : public BiometricAuthenticator {
public:
    PendingPrompt prompt;
    int prompts = 0;
    QCoro::Task<bool> authenticate(QString, BiometricPromptOptions) override
    {
        // Counted before the wait, so a test sees an open prompt as soon as it has been asked for.
        ++prompts;
        co_return co_await qCoro(&prompt, &PendingPrompt::answered);
    }
    QCoro::Task<QList<BiometricType>> enrolledBiometrics() override { co_return {BiometricType::Face}; }
    QCoro::Task<bool> canCheckBiometrics() override { co_return true; }
};

class UnlockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        session() = AppSession{};
        // The registry gives out the interface; the cast reaches the fake's scripted answers and
        // counters. It yields null if another implementation is registered, which the next line
        // turns into a failure.
        fake = std::dynamic_pointer_cast<FakeBiometricAuthenticator>(getIt().get<BiometricAuthenticator>());
        ASSERT_TRUE(fake);
    }
    void TearDown() override { session() = AppSession{}; }

    // Builds the page's state as the application does, with services from the registry. A test
    // that swaps a service must therefore register it before calling this.
    std::unique_ptr<BiometricPageState> page()
    {
        auto state = std::make_unique<BiometricPageState>();
        state->wireByModule();
        state->setNavigator([this] { return &nav; });
        return state;
    }

    std::shared_ptr<FakeBiometricAuthenticator> fake;
    test::FakeNavigator nav;
};

} // namespace

TEST_F(UnlockTest, CancelledPromptsComeBackUntilOnePasses)
{
    session().appLanguage = "en";
    // One answer for each prompt, in order: two refusals bring the prompt back, and the third
    // answer passes.
    fake->promptAnswers = {false, false, true};
    auto state = page();
    state->loginWithBiometric();
    // The prompts repeat asynchronously, so the test waits for the navigation that ends them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !nav.calls.isEmpty(); }, 2000));
    EXPECT_EQ(fake->promptCount, 3);
    // The pages below are removed as well, so going back can't return to the lock page.
    EXPECT_EQ(nav.calls, QStringList{"pushAndRemoveUntil /app-layout"});
    EXPECT_EQ(fake->lastReason, "For higher level of security");
    EXPECT_TRUE(fake->lastOptions.biometricOnly);
    EXPECT_TRUE(fake->lastOptions.sensitiveTransaction);
}

TEST_F(UnlockTest, ArabicReason)
{
    // No language is set here, so this also shows that a fresh session speaks Arabic.
    fake->promptAnswers = {true};
    auto state = page();
    state->loginWithBiometric();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !nav.calls.isEmpty(); }, 2000));
    EXPECT_EQ(fake->lastReason, QStringLiteral("لمستوى أعلى من الأمان"));
}

TEST_F(UnlockTest, SuccessAfterThePageWasLeftOpensNothing)
{
    auto slow = std::make_shared<SlowBiometricAuthenticator>();
    // Takes the place of the fake for the page made next.
    getIt().registerSingletonInstance<BiometricAuthenticator>(slow);
    auto state = page();
    state->loginWithBiometric();
    // The prompt must be open before the page goes, or the test would show nothing.
    ASSERT_EQ(slow->prompts, 1);
    state.reset(); // the page is gone while the prompt is open
    // The prompt belongs to the authenticator, which the test still holds, so the signal is valid
    // after the page's state is destroyed.
    emit slow->prompt.answered(true);
    // Gives a resumed coroutine the chance to navigate or prompt again before both are ruled out.
    QTest::qWait(50);
    EXPECT_TRUE(nav.calls.isEmpty());
    EXPECT_EQ(slow->prompts, 1) << "no new prompt either";
}

TEST(Localization, OnlyArabicAndEnglish)
{
    EXPECT_EQ(lookupAppLocalizations(QStringLiteral("ar"))->localeName(), "ar");
    // A locale with a region falls back to its language: British English is served by the English
    // texts.
    EXPECT_TRUE(lookupAppLocalizations(QLocale(QLocale::English, QLocale::UnitedKingdom))->isEnglish());
    EXPECT_FALSE(lookupAppLocalizations(QStringLiteral("ar"))->isEnglish());
    // Another language is an error and isn't replaced by a default.
    EXPECT_THROW(lookupAppLocalizations(QStringLiteral("fr")), UnsupportedLocaleError);
}

TEST(LayoutCubit, SameLanguageEmitsNothingOtherLanguageRebuilds)
{
    // The cubit reads and writes the global session, so the starting language must be the default
    // one.
    session() = AppSession{};
    LayoutCubit cubit(std::make_shared<CounterStore>(),
                      std::make_shared<LocalAuthHelper>(std::make_shared<FakeBiometricAuthenticator>()),
                      std::make_shared<SecureStorageHelper>(std::make_shared<InMemorySecureStore>()),
                      std::make_shared<HomeWidgetsService>(std::make_shared<InMemoryHomeWidgetBridge>()));
    test::StateRecorder rec(cubit);
    // Arabic is already the session's language, so there is nothing to change and no state is
    // emitted.
    cubit.changeLanguage("ar");
    EXPECT_TRUE(rec.names.isEmpty());
    cubit.changeLanguage("en");
    cubit.changeTheme(true);
    cubit.changePrimaryColor(4);
    EXPECT_EQ(rec.names, (QStringList{"ChangeLanguage", "ChangeTheme", "ChangePrimaryColor"}));
    // The cubit writes its choices into the session besides emitting states.
    EXPECT_EQ(session().appLanguage, "en");
    EXPECT_TRUE(session().isDarkMode);
    EXPECT_EQ(session().appPrimaryColor, 4);
    // There is no fixture to do this, and the changed language would reach later tests.
    session() = AppSession{};
}

TEST(StartupSequence, RunsItsStepsInOrderAndStopsOnAFailure)
{
    auto crash = std::make_shared<FakeCrashReporting>();
    auto cloud = std::make_shared<FakeCloudMessagingPlatform>();
    StartupSequence seq(crash, std::make_shared<DesktopOrientationLock>(), cloud, nullptr, PlatformEnvironment::Test);
    QStringList order;
    // Makes a coroutine that notes its name. The name is captured by value because the inner
    // lambda outlives this call; the list is captured by reference and must outlive the sequence's
    // runs.
    auto step = [&order](const char *name) {
        return [&order, name]() -> QCoro::Task<void> {
            order << name;
            co_return;
        };
    };
    // The same for steps that are plain functions and not coroutines.
    auto mark = [&order](const char *name) { return [&order, name] { order << name; }; };
    // Kept before the step is overwritten, so that the replacement can note its turn and still run
    // the real initialisation against the fake platform.
    const auto realCloud = seq.initCloudMessaging;
    seq.lockOrientation = step("orientation");
    seq.initCloudMessaging = [&, realCloud]() -> QCoro::Task<void> {
        order << "cloud";
        co_await realCloud();
    };
    seq.notificationServices = step("notifications");
    seq.localNotificationsPermissions = step("localPermissions");
    seq.configureRegistry = step("registry");
    seq.waitForScreenSize = step("screen");
    seq.initSecureStorage = step("secureStore");
    seq.saveDeviceId = mark("deviceId");
    seq.initSharedPreferences = step("prefs");
    seq.setupIosCache = step("iosCache");
    seq.registerBackgroundTasks = mark("backgroundTasks");
    seq.installBlocObserver = mark("observer");

    // Binding is separate from the steps and from the later start of reporting: bound comes true
    // here, started only after startCrashReporting().
    seq.bindCrashReporting();
    EXPECT_TRUE(crash->bound);
    tamsel::test::runTask(seq.run());
    // The list fixes the order as well as the number of runs: a step run twice or left out fails
    // too.
    EXPECT_EQ(order, (QStringList{"orientation", "cloud", "notifications", "localPermissions", "registry", "screen",
                                  "secureStore", "deviceId", "prefs", "iosCache", "backgroundTasks", "observer"}));
    EXPECT_EQ(cloud->initializeCount, 1);
    EXPECT_FALSE(crash->started) << "crash reporting starts last";
    seq.startCrashReporting();
    EXPECT_TRUE(crash->started);
    EXPECT_DOUBLE_EQ(crash->options.tracesSampleRate, AppConfig::instance().tracesSampleRate);

    order.clear();
    // The same sequence runs again, now with a platform that fails in the second step.
    cloud->fail = true;
    // Catches the exception inside a coroutine and turns it into a result, so the test can check
    // that run() passes the failure on.
    auto guarded = [&]() -> QCoro::Task<bool> {
        try {
            co_await seq.run();
        } catch (const std::runtime_error &) {
            co_return true;
        }
        co_return false;
    };
    EXPECT_TRUE(tamsel::test::runTask(guarded())) << "the failure reaches the caller";
    // "cloud" is noted before the real step throws, so it appears, while no later step does.
    EXPECT_EQ(order, (QStringList{"orientation", "cloud"}));
}

// Regression: a damaged preferences file read as a first run, so the start-up wiped the secure
// store (session token, profile, local counter) and then failed on the first write, leaving no
// page; a file cut to no bytes (a crash while writing, a full disk) read as a first run too. The
// file is set aside and started anew; the secure store keeps what it holds.
TEST(StartupSequence, ADamagedOrEmptiedPreferencesFileIsRebuiltAndTheSessionStays)
{
    // The length 30 takes in the 29 characters and the closing zero byte; repeated 20 times this
    // gives 600 bytes of damage. The other case is a file that exists but is empty.
    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"garbage", QByteArray("\xff\xff\xff\x7f garbage, not preferences", 30).repeated(20)},
        {"no bytes", QByteArray()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString prefsFile = dir.filePath("preferences.prefs");
        {
            // The inner scope closes the file, so its content is on disk before the store opens
            // it.
            QFile damaged(prefsFile);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(c.content);
        }
        // What a signed-in user has in the secure store. Losing any of the three values read below
        // would mean that the start-up took the damage for a first run.
        auto secure = std::make_shared<InMemorySecureStore>(QHash<QString, QString>{
            {"token", "session-token"}, {"profile", R"({"id":1})"}, {"counter_start_date", "2026-01-01 08:00:00.000"},
            {"is_first_time", "1"}, {"device_id", "device-1"}});
        StartupSequence seq(std::make_shared<FakeCrashReporting>(), std::make_shared<DesktopOrientationLock>(),
                            std::make_shared<FakeCloudMessagingPlatform>(), nullptr, PlatformEnvironment::Test);
        const auto skip = []() -> QCoro::Task<void> { co_return; };
        seq.notificationServices = skip;
        seq.localNotificationsPermissions = skip;
        // The default registration comes first, as it would otherwise replace the two stores set
        // here. Steps that are not overridden then work on the damaged file and the filled store.
        seq.configureRegistry = [&]() -> QCoro::Task<void> {
            configureDependencies(PlatformEnvironment::Test);
            getIt().registerSingletonInstance<SecureStore>(secure);
            getIt().registerSingletonInstance<PreferencesStore>(std::make_shared<SettingsPreferencesStore>(prefsFile));
            // The helper made at registration (for the singletons) was over the test's store.
            getIt().resetLazySingleton<SharedPrefHelper>();
            co_return;
        };
        seq.registerBackgroundTasks = [] {};
        seq.installBlocObserver = [] {};

        // The steps after the registry must be able to write to the rebuilt file, and an exception
        // from one of them would surface here.
        EXPECT_NO_THROW(tamsel::test::runTask(seq.run())) << "the start-up reaches its end";
        EXPECT_EQ(secure->read("token"), std::optional<QString>("session-token"));
        EXPECT_EQ(secure->read("profile"), std::optional<QString>(R"({"id":1})"));
        EXPECT_EQ(secure->read("counter_start_date"), std::optional<QString>("2026-01-01 08:00:00.000"));
        // The store remembers that it had to start anew, which tells damage from a true first run.
        EXPECT_TRUE(getIt().get<PreferencesStore>()->rebuiltFromDamage());

        // The next start reads the new file: no first run, and the first screen is the main layout.
        SettingsPreferencesStore reopened(prefsFile);
        // The mark belongs to the opening that found the damage: the rebuilt file is sound, so a
        // second store over it reports none.
        EXPECT_FALSE(reopened.rebuiltFromDamage());
        // Written during the start-up above, which shows that the rebuilt file reached the disk.
        EXPECT_EQ(reopened.value("didRunBefore"), QVariant(true));
        // Emptied so that the token and flags checked below can come from the stores alone.
        session() = AppSession{};
        tamsel::test::runTask(SessionCache::getCachedData(getIt().get<LocalAuthHelper>(),
                                                          getIt().get<SecureStorageHelper>(), getIt().get<CounterStore>()));
        EXPECT_EQ(session().sessionToken, "session-token");
        // This needs a stored token, no first run and no biometric lock, so it checks the loaded
        // session as a whole.
        EXPECT_EQ(InitialRouteHandler::firstLocation(session()), "/app-layout");
        session() = AppSession{};
    }
}

TEST(StartupSequence, TheGenderTheLastSessionKeptReachesTheCurrentUserBeforeAnyLoad)
{
    configureDependencies(PlatformEnvironment::Test);
    session() = AppSession{};
    // The pointer form of the cast gives null for another kind of store, which the next line
    // reports before the pointer is used.
    auto *secure = dynamic_cast<InMemorySecureStore *>(&getIt().get<SecureStorageHelper>()->store());
    ASSERT_NE(secure, nullptr);
    // Put into the store before the cache is loaded, as a previous session would have left it.
    secure->write("gender", "F");

    tamsel::test::runTask(wiring::loadSessionCache());

    EXPECT_EQ(getIt().get<CurrentUser>()->gender(), "F");
    // Knowing the gender must not make the user count as signed in, because no account has been
    // loaded.
    EXPECT_FALSE(getIt().get<CurrentUser>()->signedIn());
    session() = AppSession{};
}

TEST(FileCrashReporting, RecordsErrorsInItsLogFile)
{
    const QString path = QDir::temp().filePath(QStringLiteral("tamsel-crash-test/crash.log"));
    // A record from an earlier run would satisfy the check even if nothing were written now.
    QFile::remove(path);
    FileCrashReporting reporting(path);
    reporting.recordError(QStringLiteral("uncaught exception: boom"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("uncaught exception: boom"));
}

// Regression: a crash by a signal left no record; only fatal messages and terminations had one.
TEST(FileCrashReporting, RecordsACrashByASignalAndStillDiesOfIt)
{
    // In this style the child process starts the test program anew and runs this test up to the
    // death statement, instead of going on from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString path = QDir::temp().filePath(QStringLiteral("tamsel-crash-signal-test/crash.log"));
    // Removed before the crash, so the single line counted below comes from this run.
    QFile::remove(path);
    // The crash happens in the child, and the parent goes on to read the file it left. The child
    // must end by the signal itself: a handler that wrote the record and then exited normally
    // would fail here.
    EXPECT_EXIT(
        {
            FileCrashReporting reporting(path);
            reporting.bind();
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One line with its newline splits in two parts, the line and an empty rest. A missing newline
    // gives one part, and a second record gives three.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 2) << "one line, ended";
    const QByteArray line = lines.first();
    // The number is taken from the platform's own constant; where SIGSEGV is 11, the line ends in
    // " signal 11 (SIGSEGV)".
    EXPECT_TRUE(line.endsWith(" signal " + QByteArray::number(SIGSEGV) + " (SIGSEGV)")) << line.constData();
    // The text before the first space is the time of the crash.
    const QDateTime at = QDateTime::fromString(QString::fromLatin1(line.left(line.indexOf(' '))), Qt::ISODateWithMs);
    ASSERT_TRUE(at.isValid()) << line.constData();
    // The difference is taken between two instants, so a time written in the wrong zone would be
    // off by far more than a minute. The absolute value accepts a small deviation either way.
    EXPECT_LT(std::abs(at.secsTo(QDateTime::currentDateTimeUtc())), 60);
}

#include "startup_and_unlock_test.moc"
