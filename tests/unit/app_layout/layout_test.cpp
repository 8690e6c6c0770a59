/*
 * Drives the layout cubit, the layout's view state, its route and the drawer through their public
 * calls, and checks what each call leaves behind in the session, secure storage, theme and
 * platform fakes. Most tests take the cubit from a freshly configured container, record the names
 * of the states it emits, and then read stored values back as text. The drawer tests feed it a
 * profile through a layout hook and compare entry keys in order. Session, theme, clock, hooks and
 * root navigator are shared by the whole process, so the fixture sets up what a test starts from
 * and puts the shared pieces back afterwards.
 */
#include "core/config/app_config.h"
#include "support/run_task.h"
#include "core/controllers/home_widgets_service.h"
#include "core/counter/counter_store.h"
#include "core/di/injection.h"
#include "core/platform/share/share_sheet.h"
#include "core/platform/store_review/store_review.h"
#include "core/platform/url_launcher/url_launcher.h"
#include "core/helpers/local_auth_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/platform/biometrics/biometric_authenticator.h"
#include "core/router/go_router_config.h"
#include "core/router/root_navigator.h"
#include "core/theme/app_theme.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/utilities/toast_service.h"
#include "features/app_layout/presentation/app_layout_state.h"
#include "features/app_layout/presentation/drawer_state.h"
#include "features/app_layout/presentation/layout_cubit.h"
#include "features/app_layout/presentation/layout_hooks.h"
#include "shared/account/account_store.h"
#include "support/fake_navigator.h"
#include "support/state_recorder.h"
#include "support/test_doubles.h"
#include "support/signed_in_user.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace tamsel::app_layout;

namespace {

// Counts how often the session's long-lived holders are reset.
int g_sessionResets = 0;
// Constructed during static initialisation, before any test body runs. The second callback is the
// one counted. The count is not set back between tests, so a test has to compare it with a value
// it took itself.
const SessionResetRegistrar countResets(
    1000, 1000, [](ServiceLocator &) {}, [](ServiceLocator &) { ++g_sessionResets; });

// Gives each test a new session and container, with the layout cubit and the biometric fake
// already fetched. Tests that need other fakes cast them from the container in the same way.
class LayoutTest : public ::testing::Test {
protected:
    // The session is cleared before the container is configured and the cubit fetched, so nothing
    // built here can pick up values from an earlier test. If the container hands out something
    // other than the fake, the cast gives null and the assertion ends the set-up, which makes
    // GoogleTest skip the test body.
    void SetUp() override
    {
        session() = AppSession{};
        configureDependencies(PlatformEnvironment::Test);
        resetLayoutHooks();
        fakeBio = std::dynamic_pointer_cast<FakeBiometricAuthenticator>(getIt().get<BiometricAuthenticator>());
        ASSERT_TRUE(fakeBio);
        cubit = getIt().get<LayoutCubit>();
        previousNavigator = rootNavigator();
    }
    // Runs after the test body's locals are gone. Hooks that captured those locals by reference
    // and a navigator that lived on the test's stack would now dangle, so both are replaced here
    // before another test can reach them.
    void TearDown() override
    {
        Clock::install(nullptr);
        AppTheme::instance()->setDarkMode(false);
        AppTheme::instance()->setPrimaryColor(0);
        resetLayoutHooks();
        setRootNavigator(previousNavigator);
        session() = AppSession{};
    }

    // Empty when nothing was saved under the key. That differs from a saved "0", which is a
    // present value, so EXPECT_FALSE(stored(...)) means "never written" and not "switched off".
    static std::optional<QString> stored(const char *key) { return getIt().get<SecureStorageHelper>()->getData(QString::fromLatin1(key)); }

    std::shared_ptr<FakeBiometricAuthenticator> fakeBio;
    std::shared_ptr<LayoutCubit> cubit;
    RootNavigator *previousNavigator = nullptr;
};

} // namespace

TEST_F(LayoutTest, SettingsAreAppliedSavedAndAnnounced)
{
    // Recording has to begin before the first call, since the expected list below must hold each
    // emitted name, in order.
    test::StateRecorder rec(*cubit);
    cubit->changeLanguage("ar"); // already active: nothing at all
    EXPECT_TRUE(rec.names.isEmpty());
    EXPECT_FALSE(stored(SecureStorageKeys::locale));

    cubit->changeLanguage("en");
    cubit->changeTheme(true);
    cubit->changePrimaryColor(5);
    cubit->changePrimaryColor(5); // the same colour twice still reaches the listeners
    cubit->changeBottomNavBarIndex(3);
    EXPECT_EQ(rec.names, (QStringList{"ChangeLanguage", "ChangeTheme", "ChangePrimaryColor", "ChangePrimaryColor",
                                      "ChangeBottomNavBar"}));
    // Settings are kept as text: the language code as it is, the dark flag as "1" or "0", the
    // colour index in decimal.
    EXPECT_EQ(stored(SecureStorageKeys::locale), QStringLiteral("en"));
    EXPECT_EQ(stored(SecureStorageKeys::dark), QStringLiteral("1"));
    EXPECT_EQ(stored(SecureStorageKeys::primaryColor), QStringLiteral("5"));
    EXPECT_EQ(cubit->currentIndex(), 3);
    EXPECT_TRUE(AppTheme::instance()->darkMode());
    EXPECT_EQ(AppTheme::instance()->primaryColorIndex(), 5);

    cubit->changeTheme(false);
    EXPECT_EQ(stored(SecureStorageKeys::dark), QStringLiteral("0"));
    EXPECT_FALSE(AppTheme::instance()->darkMode());
    cubit->changePrimaryColor(0);
}

TEST_F(LayoutTest, CounterShapeIsSavedOnlyWhenConfirmed)
{
    // A counter and cubit of their own, because the cubit copies the shape while it is
    // constructed: the 2 must be in the counter before the next statement, or the pick would start
    // from something else.
    const auto counter = std::make_shared<CounterStore>();
    counter->changeShape(2);
    LayoutCubit fresh(counter, getIt().get<LocalAuthHelper>(),
                      getIt().get<SecureStorageHelper>(), getIt().get<HomeWidgetsService>());
    EXPECT_EQ(fresh.selectedShape(), 2);
    test::StateRecorder rec(fresh);
    // Picking only moves the cubit's own choice: the pick is 4 while the counter still says 2 and
    // storage is empty. Only changeCounterShape() carries the 4 into both.
    fresh.selectShape(4);
    EXPECT_EQ(counter->shape(), 2);
    EXPECT_FALSE(stored(SecureStorageKeys::counterShape));
    fresh.changeCounterShape();
    EXPECT_EQ(counter->shape(), 4);
    EXPECT_EQ(stored(SecureStorageKeys::counterShape), QStringLiteral("4"));
    // The pick and the confirmation emit the same state name, so a listener cannot tell them apart
    // by name alone.
    EXPECT_EQ(rec.names, (QStringList{"ChangeCounterShape", "ChangeCounterShape"}));

    counter->changeShape(7); // the server's counter restored with its shape
    EXPECT_EQ(fresh.selectedShape(), 4) << "the pick is taken from the counter once, at creation";
}

TEST_F(LayoutTest, BiometricLockNeedsAPassedPromptToTurnOn)
{
    test::StateRecorder rec(*cubit);

    // The answer the next prompt will give. A refused prompt must leave no trace: session flag
    // off, no stored value, no state emitted.
    fakeBio->promptAnswers = {false};
    tamsel::test::runTask(cubit->changeBiometricStatus(true));
    EXPECT_FALSE(session().biometricLockEnabled);
    EXPECT_FALSE(stored(SecureStorageKeys::biometric));
    EXPECT_TRUE(rec.names.isEmpty());

    fakeBio->throwOnPrompt = true; // a platform error counts as a refusal
    tamsel::test::runTask(cubit->changeBiometricStatus(true));
    EXPECT_FALSE(session().biometricLockEnabled);
    fakeBio->throwOnPrompt = false;

    fakeBio->promptAnswers = {true};
    tamsel::test::runTask(cubit->changeBiometricStatus(true));
    EXPECT_TRUE(session().biometricLockEnabled);
    EXPECT_EQ(stored(SecureStorageKeys::biometric), QStringLiteral("1"));
    EXPECT_EQ(fakeBio->lastReason, QStringLiteral("تأكيد البصمة"));

    // Taken before switching off, so the equality below proves that no further prompt was shown,
    // whatever number the earlier attempts added up to.
    const int prompts = fakeBio->promptCount;
    tamsel::test::runTask(cubit->changeBiometricStatus(false)); // turning off needs no prompt
    EXPECT_EQ(fakeBio->promptCount, prompts);
    EXPECT_FALSE(session().biometricLockEnabled);
    EXPECT_EQ(stored(SecureStorageKeys::biometric), QStringLiteral("0"));
    // Four calls but two states: the refusal and the platform error emit nothing, while the
    // confirmed switch on and the switch off emit one each.
    EXPECT_EQ(rec.names, (QStringList{"ChangeBiometricStatus", "ChangeBiometricStatus"}));
}

TEST_F(LayoutTest, DeviceSupportIsStoredWithoutAnEmit)
{
    fakeBio->supported = true;
    test::StateRecorder rec(*cubit);
    tamsel::test::runTask(cubit->checkIfDeviceSupportBiometric());
    EXPECT_TRUE(session().deviceSupportsBiometrics);
    EXPECT_TRUE(rec.names.isEmpty());
}

TEST_F(LayoutTest, DoubleBackPressLeavesOnlyWithinOneSecond)
{
    // One clock serves the three cases and only moves forward. That is enough, because each case
    // builds a new layout state and only the gap between its own presses counts.
    auto clock = std::make_shared<FakeClock>(QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
    Clock::install(clock);
    struct Case {
        qint64 gapMs;
        bool exits;
    };
    // The limit is exclusive. With a first press at 12:00:00.000, a second at 12:00:00.999 exits,
    // while a gap of exactly 1000 ms is too late. A gap of 0 shows that two presses at the same
    // instant count as a double press.
    for (const Case c : {Case{999, true}, Case{1000, false}, Case{0, true}}) {
        SCOPED_TRACE(c.gapMs);
        AppLayoutState state;
        // Passed as a raw pointer; the fixture's shared pointer keeps the cubit alive longer than
        // this state.
        state.setLayoutCubit(cubit.get());
        QList<int> exits;
        // Replaces the real exit, so a double press is recorded as code 0 instead of ending the
        // test process.
        state.setExitFunction([&](int code) { exits << code; });
        cubit->changeBottomNavBarIndex(2);

        state.backPressed(); // arms and goes Home
        EXPECT_TRUE(state.armed());
        EXPECT_EQ(cubit->currentIndex(), 0);
        clock->setNow(clock->now().addMSecs(c.gapMs));
        state.backPressed();
        EXPECT_EQ(exits, c.exits ? QList<int>{0} : QList<int>{});
        // A late second press disarms and does not count as a new first one, so it takes a third
        // press to arm again. The tab is moved to 1 first, because the index is already 0 and a
        // return Home would not show.
        if (!c.exits) {
            EXPECT_FALSE(state.armed());
            cubit->changeBottomNavBarIndex(1);
            state.backPressed(); // a third press arms again and returns Home
            EXPECT_TRUE(state.armed());
            EXPECT_EQ(cubit->currentIndex(), 0);
        }
    }
}

TEST_F(LayoutTest, OpeningLoadsTheProfileAndClosingEndsTheSession)
{
    QStringList calls;
    // The flag is printed as a number, so "profile 1" in the expected list shows that the
    // just-signed-in value reached the hook.
    layoutHooks().loadProfile = [&](bool justSignedIn) { calls << QStringLiteral("profile %1").arg(justSignedIn); };
    layoutHooks().loadPictures = [&] { calls << QStringLiteral("pictures"); };
    layoutHooks().firstFrameDrawn = [&] { calls << QStringLiteral("firstFrame"); };
    layoutHooks().stopAudioPlayer = [&] { calls << QStringLiteral("stopAudio"); };
    session().appPrimaryColor = 7;
    test::StateRecorder rec(*cubit);
    const int resetsBefore = g_sessionResets;
    {
        // The inner scope matters: destroying the state is what stops the audio and resets the
        // session holders, and the checks after the brace rely on that having happened.
        AppLayoutState state;
        state.setLayoutCubit(cubit.get());
        state.setIsJustSignedIn(true);
        // Both calls are made twice on purpose. The second start() and the second
        // firstFrameDrawn() must do nothing, or the profile, pictures and first-frame entries
        // would appear twice in the call list.
        state.start();
        state.start();
        state.firstFrameDrawn();
        state.firstFrameDrawn();
        // The colour 7 set in the session goes through the cubit once on opening, giving one state
        // and the stored text "7".
        EXPECT_EQ(rec.names, QStringList{"ChangePrimaryColor"});
        EXPECT_EQ(stored(SecureStorageKeys::primaryColor), QStringLiteral("7"));
        EXPECT_EQ(g_sessionResets, resetsBefore);
    } // the layout goes away
    EXPECT_EQ(calls, (QStringList{"profile 1", "pictures", "firstFrame", "stopAudio"}));
    EXPECT_EQ(g_sessionResets, resetsBefore + 1);
}

// The layout's route hands its tabs' pages their holders: each is built when a page first
// reads it; the layout's own close with it and the session's stay open.
TEST_F(LayoutTest, TheLayoutRouteHandsItsTabsTheirHolders)
{
    // own marks the holders that belong to the layout and must be closed once it is left: five of
    // the rows. The others must still be open then. A holder added to the route needs a row here
    // with the right flag.
    const struct {
        const char *name;
        bool own;
    } holders[] = {
        {"profileCubit", false},   {"counterCubit", false},     {"challengesCubit", true},      {"advertisementCubit", true},
        {"homeCubit", true},       {"communityCubit", true},    {"forumCubit", false},          {"promisesCubit", false},
        {"articlesCubit", false},  {"offlineCubit", true},      {"picturesCubit", false},       {"videosCubit", false},
        {"libraryCubit", false},   {"faqCubit", false},         {"tamselChampionsCubit", false}, {"recordPlayerCubit", false},
        {"battleCubit", false},    {"layoutCubit", false},
    };
    GoRouter *router = GoRouterConfig::router();
    router->go(QStringLiteral("/app-layout"));
    RouteEntry *layout = router->top();
    std::vector<std::shared_ptr<Cubit>> read;
    for (const auto &h : holders) {
        SCOPED_TRACE(h.name);
        // Has to be asked before holderPtr(), which builds the holder. It also fails if reading an
        // earlier row already built this one.
        EXPECT_FALSE(layout->holderBuilt(h.name));
        // Keeping the shared pointer keeps the holder alive after the route is gone, so the loop
        // at the end can still ask whether it was closed.
        read.push_back(layout->holderPtr(h.name));
        ASSERT_TRUE(read.back());
    }

    // Leaving for another route ends the layout. From here on only the kept pointers are used, not
    // the layout entry.
    router->go(QStringLiteral("/login"));
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(holders[i].name);
        EXPECT_EQ(read[i]->isClosed(), holders[i].own);
    }
}

TEST_F(LayoutTest, PagesFollowTheLanguage)
{
    AppLayoutState state;
    state.setLayoutCubit(cubit.get());
    // Asks the state for its pages on each call, so the second comparison shows that the same
    // state object follows the language without being rebuilt.
    auto titles = [&] {
        QStringList t;
        for (const QVariant &p : state.pages())
            t << p.toMap().value("title").toString();
        return t;
    };
    EXPECT_EQ(titles(), (QStringList{"الرئيسية", "المجتمع", "التحديات", "العداد", "المزيد"}));
    cubit->changeLanguage("en");
    EXPECT_EQ(titles(), (QStringList{"Home", "Community", "Challenges", "Counter", "More"}));
}

namespace {

// Keeps the order of the entries, so comparisons check the sequence as well as the contents. An
// entry without a key comes out as an empty string and makes the comparison fail.
QStringList keys(const QVariantList &entries)
{
    QStringList k;
    for (const QVariant &e : entries)
        k << e.toMap().value("key").toString();
    return k;
}

} // namespace

TEST_F(LayoutTest, DrawerSectionsFollowTheUserAndTheirRights)
{
    const QStringList general{"home", "favourites", "languages", "settings", "rate", "share", "faqs", "manual"};
    {
        // Scoped so that this drawer is gone before the profile is changed below.
        DrawerState drawer; // no profile yet, not an administrator
        EXPECT_EQ(keys(drawer.entries()), general);
        EXPECT_FALSE(drawer.showAdminSection());
        EXPECT_TRUE(drawer.adminEntries().isEmpty());
    }

    test::changeProfile([](ProfileModel &p) { p.isAdmin = true; });
    DrawerProfile profile;
    // Captures the profile by reference but returns a copy, so a later edit to the local is seen
    // only when the drawer asks the hook again, as refresh() does further down.
    layoutHooks().drawerProfile = [&] { return std::optional<DrawerProfile>(profile); };
    DrawerState drawer; // an administrator without any right: the section, no entries
    // The section depends on being an administrator and its entries on the single rights, so the
    // section can stand empty.
    EXPECT_TRUE(drawer.showAdminSection());
    EXPECT_TRUE(drawer.adminEntries().isEmpty());

    profile.donationsOn = true;
    profile.canViewReports = true;
    profile.canViewAds = true;
    profile.canEditPosts = true;
    profile.pendingReports = 12;
    drawer.refresh();
    EXPECT_EQ(keys(drawer.entries()), general + QStringList{"donate"});
    EXPECT_EQ(keys(drawer.adminEntries()), (QStringList{"adminPosts", "reports", "ads"}));
    const QVariantMap posts = drawer.adminEntries().at(0).toMap();
    const QVariantMap reports = drawer.adminEntries().at(1).toMap();
    // No pending posts were set, so the count stays 0, while the reports entry carries its 12.
    EXPECT_EQ(posts.value("count").toInt(), 0); // no badge
    EXPECT_EQ(reports.value("count").toInt(), 12);
    EXPECT_EQ(reports.value("badgeColor").toString(), "#BB2727");
    EXPECT_EQ(reports.value("title").toString(), "الإبلاغات");

}

// While the drawer stands, each state of the profile holder builds the pending-posts,
// announcements and advertisements entries again; the reports entry only when a pending
// report was handled, the verification entry's count only when a request was.
TEST_F(LayoutTest, DrawerAdminEntriesFollowOnlyTheirOwnProfileStates)
{
    test::changeProfile([](ProfileModel &p) { p.isAdmin = true; });
    DrawerProfile profile;
    profile.canEditPosts = true;
    profile.canViewReports = true;
    profile.pendingReports = 12;
    layoutHooks().drawerProfile = [&] { return std::optional<DrawerProfile>(profile); };
    DrawerState drawer;
    drawer.wireByModule();
    // Returns -1 when the entry is missing, which keeps "not listed" apart from a listed entry
    // with a count of 0.
    const auto count = [&drawer](const char *key) {
        for (const QVariant &e : drawer.adminEntries())
            if (e.toMap().value("key").toString() == QLatin1String(key))
                return e.toMap().value("count").toInt();
        return -1;
    };

    // Edited after the drawer was built, so nothing shows until a state arrives. The values are
    // chosen so that each entry taking part can be told apart: posts 0 to 3, reports 12 to 11,
    // announcements newly allowed, verifications newly allowed with 5 requests.
    profile.canViewAnnouncements = true;
    profile.pendingPosts = 3;
    profile.pendingReports = 11;
    profile.canManageVerifications = true;
    profile.verificationRequests = 5;
    // A general profile state brings posts to 3 and adds announcements, but reports stay at 12
    // although the profile already says 11, and the verification entry stays out.
    drawer.profileStateChanged("GetProfileSuccess");
    EXPECT_EQ(keys(drawer.adminEntries()), (QStringList{"adminPosts", "reports", "announcements"}))
        << "the verification entry is decided when the list is built";
    EXPECT_EQ(count("adminPosts"), 3);
    EXPECT_EQ(count("reports"), 12);
    drawer.profileStateChanged("DecreasePendingReportsNumber");
    EXPECT_EQ(count("reports"), 11);

    // A refresh builds the whole list anew, which is what finally lets the verification entry in
    // with its 5.
    drawer.refresh(); // the drawer opens again
    EXPECT_EQ(count("verifications"), 5);
    profile.verificationRequests = 4;
    profile.pendingReports = 10;
    // Two values changed but only the reports state is sent, so verifications must keep the old 5.
    // The next state brings them to 4, and the reports check after it confirms the 10 taken here.
    drawer.profileStateChanged("DecreasePendingReportsNumber");
    EXPECT_EQ(count("verifications"), 5);
    drawer.profileStateChanged("DecreasePendingVerificationRequests");
    EXPECT_EQ(count("verifications"), 4);
    EXPECT_EQ(count("reports"), 10);

    // The holder's states reach the drawer; a change of the profile's values alone does not.
    profile.pendingPosts = 1;
    test::changeProfile([](ProfileModel &p) { p.name = QStringLiteral("Renamed"); });
    EXPECT_EQ(count("adminPosts"), 3);
}

TEST_F(LayoutTest, DrawerEntriesNavigateAndHomeOnlyCloses)
{
    test::FakeNavigator nav;
    setRootNavigator(&nav);
    auto share = std::dynamic_pointer_cast<FakeShareSheet>(getIt().get<ShareSheet>());
    ASSERT_TRUE(share);
    // A reference into the fake, not a copy, so texts shared later show up in it. The share
    // pointer above keeps the list alive.
    const QStringList &shared = share->sharedTexts;
    DrawerState drawer;
    drawer.wireByModule();
    drawer.activate("home");
    drawer.activate("languages");
    drawer.activate("faqs");
    drawer.activate("share");
    // Four activations, two pushes: "home" navigates nowhere and "share" goes to the share sheet.
    // The key and the route need not match, as "faqs" opens /support.
    EXPECT_EQ(nav.calls, (QStringList{"push /languages", "push /support"}));
    ASSERT_EQ(shared.size(), 1);
    EXPECT_TRUE(shared.first().startsWith(QStringLiteral("حمّل تطبيق تامسل واكتشف نفسك من جديد، أنت أقوى بدون إدمان!\n\nGoogle Play : ")));
    EXPECT_TRUE(shared.first().contains(QStringLiteral(" \n\nApp Store : ")));
}

// The store short links and the social pages come from the configuration; only web
// addresses leave the application.
TEST_F(LayoutTest, DrawerLinksComeFromTheConfiguration)
{
    // Copies the current configuration when constructed and puts it back when the test is left,
    // also when an ASSERT returns early. Without it the example addresses would leak into later
    // tests.
    struct RestoreConfig {
        const AppConfig saved = AppConfig::instance();
        ~RestoreConfig() { AppConfig::setInstance(saved); }
    } restore;
    AppConfig config = restore.saved;
    config.googlePlayLink = "https://example.org/play";
    config.appStoreLink = "https://example.org/ios";
    config.socialWebsiteUrl = "https://example.org/links";
    config.socialFacebookUrl = "https://example.org/fb";
    config.socialYoutubeUrl = "https://example.org/yt";
    config.socialTwitterUrl = "https://example.org/tw";
    config.socialTelegramUrl = "file:///etc/passwd"; // a damaged setting
    // Installed before the drawer is made, so the drawer below sees only these addresses.
    AppConfig::setInstance(config);
    auto launcher = std::dynamic_pointer_cast<FakeUrlLauncher>(getIt().get<UrlLauncher>());
    auto review = std::dynamic_pointer_cast<FakeStoreReview>(getIt().get<StoreReview>());
    ASSERT_TRUE(launcher && review);

    auto share = std::dynamic_pointer_cast<FakeShareSheet>(getIt().get<ShareSheet>());
    ASSERT_TRUE(share);
    const QStringList &shared = share->sharedTexts;
    DrawerState drawer;
    drawer.wireByModule();
    // The list passes on the configured addresses as they are, the file: one included. The scheme
    // is checked only when a link is opened.
    QStringList urls;
    for (const QVariant &link : drawer.socialLinks())
        urls << link.toMap().value("url").toString();
    EXPECT_EQ(urls, (QStringList{"https://example.org/links", "https://example.org/fb", "https://example.org/yt",
                                 "https://example.org/tw", "file:///etc/passwd"}));

    // With five links, index 1 is the second one, 4 is the file: address and 5 lies just past the
    // end. Only the first of these calls may reach the launcher.
    drawer.openSocialLink(1);
    drawer.openSocialLink(4); // refused, without throwing out of the view's call
    drawer.openSocialLink(5); // no such link
    EXPECT_EQ(launcher->openedUrls, (QList<QUrl>{QUrl("https://example.org/fb")}));

    drawer.activate("share");
    ASSERT_EQ(shared.size(), 1);
    EXPECT_TRUE(shared.first().endsWith("Google Play : https://example.org/play \n\nApp Store : https://example.org/ios"));

    drawer.activate("rate");
    EXPECT_EQ(review->listingsOpened, 1);
}

// "Rate App" without a store and "Share App" without a share target show nothing.
TEST_F(LayoutTest, RateAndShareThatCannotBeDoneShowNothing)
{
    auto review = std::dynamic_pointer_cast<FakeStoreReview>(getIt().get<StoreReview>());
    auto share = std::dynamic_pointer_cast<FakeShareSheet>(getIt().get<ShareSheet>());
    auto toasts = getIt().get<ToastService>();
    ASSERT_TRUE(review && share);
    review->available = false;
    share->succeeds = false;
    DrawerState drawer;
    drawer.wireByModule();
    struct Case {
        const char *language;
        const char *key;
        const char *told; // nothing: no toast
    };
    const Case cases[] = {
        {"en", "rate", nullptr},
        {"ar", "rate", nullptr},
        {"en", "share", nullptr},
        {"ar", "share", nullptr},
    };
    // The language is set straight in the session, without going through the cubit. The toast
    // queue is emptied before each activation, because a toast left from an earlier row would
    // otherwise be counted against this one.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.key);
        session().appLanguage = QString::fromLatin1(c.language);
        while (toasts->takeNext()) {
        }
        drawer.activate(QString::fromLatin1(c.key));
        const QList<Toast> told = c.told ? QList<Toast>{{QString::fromUtf8(c.told), ToastStates::error}} : QList<Toast>{};
        EXPECT_EQ(toasts->pending(), told);
    }
    while (toasts->takeNext()) {
    }
    drawer.activate(QStringLiteral("rate"));
    EXPECT_TRUE(toasts->pending().isEmpty());
    // Three "rate" activations without a store, two from the table and one after it, must not have
    // opened a listing.
    EXPECT_EQ(review->listingsOpened, 0);
    // The two "share" rows each reached the sheet: the fake notes the text even when it reports
    // failure, so the silence is not caused by the call being skipped.
    EXPECT_EQ(share->sharedTexts.size(), 2);

    // Done, they say nothing of the kind (the share sheet tells of its own success).
    review->available = true;
    share->succeeds = true;
    while (toasts->takeNext()) {
    }
    // The same drawer is used again, so availability must be asked at each activation and not
    // remembered from the failed attempts.
    drawer.activate("rate");
    drawer.activate("share");
    EXPECT_TRUE(toasts->pending().isEmpty());
    EXPECT_EQ(review->listingsOpened, 1);
}

// Uses no fixture, since it only reads configuration files into values and touches neither the
// container nor the installed configuration.
TEST(DrawerLinkSettings, BundledDefaultsAndAnOverridingFile)
{
    // The second argument supplies the values for settings the file does not name. Here it is a
    // plain AppConfig; below, the bundled defaults take that place.
    const AppConfig defaults = AppConfig::fromFile(":/assets/config/tamsel.ini", AppConfig{});
    for (const QString &url : {defaults.googlePlayLink, defaults.appStoreLink, defaults.socialWebsiteUrl,
                               defaults.socialFacebookUrl, defaults.socialYoutubeUrl, defaults.socialTwitterUrl,
                               defaults.socialTelegramUrl})
        EXPECT_TRUE(url.startsWith("https://")) << url.toStdString();

    QTemporaryDir dir;
    const QString path = dir.filePath("override.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[links]\nsocial_youtube=https://example.org/channel\napp_store=https://example.org/ios\n");
    // Closing writes out the buffered text, so it must come before the file is read through its
    // path.
    file.close();
    const AppConfig config = AppConfig::fromFile(path, defaults);
    EXPECT_EQ(config.socialYoutubeUrl, "https://example.org/channel");
    EXPECT_EQ(config.appStoreLink, "https://example.org/ios");
    // The override names only two links, so this one must come from the defaults passed in.
    EXPECT_EQ(config.socialFacebookUrl, defaults.socialFacebookUrl);
}
