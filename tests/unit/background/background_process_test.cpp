/*
 * Starts the built host program as a real child process with `--background-task` and checks what
 * it leaves on disk: the widget values, the reload note, the preferences and the database. The
 * fixture prepares a temporary data folder and an environment that points to it. A test seeds
 * files there, starts the child through runHost, then reads the results through widgetValues or by
 * opening the same files, so the two processes meet through files and the exit code. The later
 * tests drive DesktopBackgroundTaskManager inside the test program instead, over a registrations
 * file in the same temporary folder.
 */
#include "core/background_service/background_services.h"
#include "core/platform/background_tasks/background_task_manager.h"
#include "core/platform/crash_reporting/crash_reporting.h"
#include "core/platform/orientation/orientation_lock.h"
#include "core/platform/preferences/preferences_store.h"
#include "core/platform/secure_store/file_secure_store.h"
#include "core/di/injection.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "root/startup_sequence.h"
#include "support/run_task.h"
#include "support/test_doubles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace tamsel;
using namespace std::chrono_literals;

namespace {

// The host program is built beside the test programs.
QString hostProgram()
{
    // Resolved from the test program's own folder, so the working directory does not matter. Qt
    // knows that folder only once a QCoreApplication exists, so this must not be called before
    // then.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tamsel"));
}

// A data folder of its own for the background process: the application data under
// XDG_DATA_HOME, the widget store named by TAMSEL_WIDGET_STORE, and no keyring (the secure
// store then is the owner-only file in the data folder).
class BackgroundProcessTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so a missing host program is
    // reported once, with its path, and not as a failed start in the middle of a test.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::exists(hostProgram())) << hostProgram().toStdString();
        // This has to be the folder the child derives from XDG_DATA_HOME; files seeded anywhere
        // else would not be found by it.
        dataFolder = dir.filePath(QStringLiteral("Tamsel/tamsel"));
        widgetStore = dir.filePath(QStringLiteral("group.halo_tally/widget_store.json"));
        // Seeding opens files in this folder before any child has run. The widget store's folder
        // is not made here, so the first write of a widget value has to create it.
        QDir().mkpath(dataFolder);
        // Starts from the inherited variables, so the child keeps the library paths and the time
        // zone it needs, and replaces just the ones that would lead it to the user's own data.
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("TAMSEL_WIDGET_STORE"), widgetStore);
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        // A value inherited from the test run must not reach the child, which is meant to behave
        // as the real program.
        env.remove(QStringLiteral("TAMSEL_TESTING"));
    }

    // Writes through the same class that reads the file store, so the format need not be repeated
    // here. The store is gone when this returns, before a child opens the file.
    void seedSecureStore(const QHash<QString, QString> &entries)
    {
        FileSecureStore store(QDir(dataFolder).filePath(QStringLiteral("secure_store.json")));
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            store.write(it.key(), it.value());
    }

    // Blocks until the child ends, for at most 60 seconds. The checks are EXPECT because a fatal
    // assertion cannot be used in a function that returns a value; after a timeout the test has
    // already failed, and QProcess kills a child that still runs when it is destroyed.
    int runHost(const QStringList &arguments)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProgram(hostProgram());
        process.setArguments(arguments);
        // The child's output appears in the test's own log, where a failed run can be read.
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start();
        EXPECT_TRUE(process.waitForFinished(60'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return process.exitCode();
    }

    // A file that cannot be opened and text that is not a JSON object both read as an empty
    // object. Callers therefore see absent keys, and need a default that differs from a real
    // value.
    QJsonObject widgetValues() const
    {
        QFile file(widgetStore);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    QTemporaryDir dir;
    QString dataFolder;
    QString widgetStore;
    QProcessEnvironment env;
};

TEST_F(BackgroundProcessTest, CounterTaskInItsOwnProcessWritesTheCountAndTheStoredTheme)
{
    // The extra hour puts the elapsed time past 12 full days and far from 13, so the time the
    // child takes to start cannot change the count.
    const QDateTime start = QDateTime::currentDateTime().addDays(-12).addSecs(-3600);
    seedSecureStore({{"counter_active", "1"},
                     {"counter_start_date", start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))},
                     {"dark", "1"}});

    EXPECT_EQ(runHost({"--background-task", "counterBackground.iOSBackgroundAppRefresh"}), 0);

    const QJsonObject values = widgetValues();
    // The default of -1 tells a value that was never written from a written count of 0.
    EXPECT_EQ(values.value("counter").toInteger(-1), 12);
    // The secure store holds the theme as the text "1"; the widget store must hold a real JSON
    // boolean.
    EXPECT_TRUE(values.value("darkMode").isBool());
    EXPECT_TRUE(values.value("darkMode").toBool());
    QFile note(QFileInfo(widgetStore).dir().filePath(QStringLiteral("widget_reload.json")));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    // A new count concerns four widget kinds, each noted under a key of its own.
    EXPECT_EQ(QJsonDocument::fromJson(note.readAll()).object().value("kinds").toObject().keys().size(), 4);
}

// Regression: the background process never prepared the preferences, so when its task was
// the first to meet a damaged database, the repair could not reset the cache stamps ("used
// before init"), and the emptied tips and pictures counted as current across restarts.
// Either process now repairs to the same end.
TEST_F(BackgroundProcessTest, EitherProcessRepairsADamagedDatabaseToTheSameEnd)
{
    const QString dbFile = QDir(dataFolder).filePath(QStringLiteral("data.db"));
    const QString prefsFile = QDir(dataFolder).filePath(QStringLiteral("preferences.prefs"));
    const QStringList stamps = {"tips_cache_date", "books_cache_date", "media_cache_date", "pictures_edit_date"};
    // Runs before each repair path, so the second path meets the same damage as the first and not
    // the database that the first one repaired.
    const auto damageAndStamp = [&] {
        // Clears what the previous round left; in the first round there is nothing to remove, and
        // the result is not looked at.
        QFile::remove(dbFile);
        {
            // Written by a newer build: a schema version this one does not know, one tip in it.
            DatabaseHelper newer(dbFile);
            newer.insertIntoDatabase({{"tip_id", 1}, {"description", "Carried tip"}}, "TIPS");
            // Taken from the current constant, so the file stays one version ahead when the schema
            // moves on. The tip goes in first, while the helper still works with a version it
            // knows.
            newer.database().exec(QStringLiteral("PRAGMA user_version = %1").arg(DatabaseHelper::kSchemaVersion + 1));
        }
        // Every stamp gets a readable value, so an absent key after the repair proves that it was
        // cleared.
        SettingsPreferencesStore prefs(prefsFile);
        for (const QString &key : stamps)
            prefs.setValue(key, QStringLiteral("2026-01-01T00:00:00.000"));
    };
    // Runs the real start sequence in the test program. Steps with no part in the repair are
    // replaced by empty ones, and the registry step puts the damaged files in place of the test
    // environment's stores.
    const auto repairedByTheApplicationsStart = [&] {
        StartupSequence seq(std::make_shared<FakeCrashReporting>(), std::make_shared<DesktopOrientationLock>(),
                            std::make_shared<FakeCloudMessagingPlatform>(), nullptr, PlatformEnvironment::Test);
        const auto skip = []() -> QCoro::Task<void> { co_return; };
        seq.notificationServices = skip;
        seq.localNotificationsPermissions = skip;
        // The captures by reference hold because runTask finishes the whole sequence before this
        // lambda returns.
        seq.configureRegistry = [&]() -> QCoro::Task<void> {
            configureDependencies(PlatformEnvironment::Test);
            getIt().registerSingletonInstance<PreferencesStore>(std::make_shared<SettingsPreferencesStore>(prefsFile));
            // The helper made at registration (for the singletons) was over the test's store.
            getIt().resetLazySingleton<SharedPrefHelper>();
            // Comes last because it is given a SharedPrefHelper, which must already work over
            // prefsFile: a repair clears the stamps through it.
            getIt().registerSingletonInstance<DatabaseHelper>(
                std::make_shared<DatabaseHelper>(dbFile, getIt().get<SharedPrefHelper>()));
            co_return;
        };
        seq.registerBackgroundTasks = [] {};
        seq.installBlocObserver = [] {};
        test::runTask(seq.run());
        // The home page's first look at the cached tips.
        EXPECT_EQ(getIt().get<DatabaseHelper>()->getFromDatabase("TIPS").size(), 1);
        configureDependencies(PlatformEnvironment::Test); // lets go of both files
    };
    // The carried tip is the only row, so the task's draw can give no other text. Its arrival in
    // the widget store shows that the child repaired the database and then used it in the same
    // run.
    const auto repairedByTheTipTask = [&] {
        EXPECT_EQ(runHost({"--background-task", "dailyInfoBackground.iOSBackgroundAppRefresh"}), 0);
        EXPECT_EQ(widgetValues().value("dailyInfo").toString(), "Carried tip");
    };
    const struct {
        const char *name;
        std::function<void()> repair;
    } paths[] = {{"the application's start", repairedByTheApplicationsStart},
                 {"the background process", repairedByTheTipTask}};
    for (const auto &path : paths) {
        SCOPED_TRACE(path.name);
        damageAndStamp();
        path.repair();
        // Opened after the repair, so the values come from the file and not from a store that was
        // alive meanwhile.
        SettingsPreferencesStore prefs(prefsFile);
        for (const QString &key : stamps)
            EXPECT_FALSE(prefs.value(key).isValid()) << key.toStdString() << ": the list is fetched again";
        // A helper meeting an unknown version would repair the file itself and leave another
        // damaged copy. The count of copies at the end, two for two rounds, shows that this
        // opening had nothing to repair.
        DatabaseHelper repaired(dbFile);
        QSqlQuery version = repaired.database().exec(QStringLiteral("PRAGMA user_version"));
        ASSERT_TRUE(version.next());
        EXPECT_EQ(version.value(0).toInt(), DatabaseHelper::kSchemaVersion);
        EXPECT_EQ(repaired.getFromDatabase("TIPS").size(), 1) << "the readable rows came along";
    }
    EXPECT_EQ(QDir(dataFolder).entryList({"data.db.damaged-*"}, QDir::Files).size(), 2) << "one copy per damage";
}

TEST_F(BackgroundProcessTest, ExitCodesTellTheAnswer)
{
    // The timer has a registration, yet its task answers false, which becomes exit code 1. A task
    // that answers true gives 0, and a command line that cannot be used gives 2.
    EXPECT_EQ(runHost({"--background-task", "timerBackground.iOSBackgroundAppRefresh"}), 1);
    EXPECT_EQ(runHost({"--background-task", "dailyInfoBackground.iOSBackgroundAppRefresh"}), 1) << "no tips";
    EXPECT_EQ(runHost({"--background-task"}), 2) << "no task name";
    // The store may be absent or may exist without a count; the check fails only if a count was
    // written.
    EXPECT_FALSE(QFile::exists(widgetStore) && widgetValues().contains("counter"));
}

TEST_F(BackgroundProcessTest, RegistrationsSurviveARestartUntilCancelled)
{
    const QString file = dir.filePath(QStringLiteral("background_tasks.json"));
    QDateTime firstRun;
    {
        DesktopBackgroundTaskManager manager(file, nullptr);
        manager.registerPeriodicTask(BackgroundServices::counterTask());
        manager.registerPeriodicTask(BackgroundServices::dailyInfoTask());
        manager.registerPeriodicTask(BackgroundServices::dailyNotificationTask());
        // Kept to compare with the time read back after each restart.
        firstRun = manager.nextRunAt(QStringLiteral("counterBackground.iOSBackgroundAppRefresh"));
    }
    {
        DesktopBackgroundTaskManager manager(file, nullptr);
        const auto registered = manager.registrations();
        ASSERT_EQ(registered.size(), 3u);
        EXPECT_EQ(registered[0], BackgroundServices::counterTask());
        EXPECT_EQ(registered[1], BackgroundServices::dailyInfoTask());
        // A schedule computed anew at loading would lie later than this, so equality shows that
        // the time itself was stored.
        EXPECT_EQ(manager.nextRunAt(QStringLiteral("counterBackground.iOSBackgroundAppRefresh")), firstRun);
        manager.registerPeriodicTask(BackgroundServices::counterTask()); // kept, schedule unchanged
        EXPECT_EQ(manager.nextRunAt(QStringLiteral("counterBackground.iOSBackgroundAppRefresh")), firstRun);
        manager.cancelByUniqueName(QStringLiteral("dailyInfoBackground.iOSBackgroundAppRefresh"));
        // Cancelling an unknown name changes nothing and does not throw.
        manager.cancelByUniqueName(QStringLiteral("not registered"));
    }
    DesktopBackgroundTaskManager manager(file, nullptr);
    ASSERT_EQ(manager.registrations().size(), 2u);
    // The order of registration holds after a removal: with the tip task gone, the message of the
    // day moves from place 2 to place 1.
    EXPECT_EQ(manager.registrations()[1], BackgroundServices::dailyNotificationTask());
    // Saving leaves neither a temporary file nor a damaged copy beside the real one.
    EXPECT_EQ(QDir(dir.path()).entryList({"background_tasks*"}, QDir::Files), QStringList{"background_tasks.json"});
}

// Regression: a damaged registrations file was moved to one fixed name, so a second damage
// replaced the copy kept of the first. Each is kept under a name of its own, and the tasks
// start empty, to be registered again by the application's flows.
TEST_F(BackgroundProcessTest, EachDamagedRegistrationsFileIsKept)
{
    const QString file = dir.filePath(QStringLiteral("background_tasks.json"));
    QByteArrayList damaged;
    for (int round = 0; round < 2; ++round) {
        // The text breaks off inside the first object, so it is no valid JSON. The round's number
        // makes the two contents differ, and the kept copies can be told apart.
        damaged << QByteArray("[{\"uniqueName\": ") + QByteArray::number(round);
        {
            // The inner scope closes the file, so the bytes are on disk before the manager reads
            // them.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damaged.last());
        }
        DesktopBackgroundTaskManager manager(file, nullptr);
        EXPECT_TRUE(manager.registrations().empty());
    }
    QByteArrayList kept;
    for (const QString &name : QDir(dir.path()).entryList({"background_tasks.json.damaged-*"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        kept << f.readAll();
    }
    // The order of the copies' names need not be the order of the damage, so contents are compared
    // sorted. `damaged` is in that order already, as its texts differ only in the final 0 and 1.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, damaged);
}

// While the application runs, a due task runs in it through the dispatcher: no second copy of
// the program starts beside the first. A dispatcher that fails leaves the schedule going.
TEST_F(BackgroundProcessTest, TheSchedulerRunsADueTaskInTheApplicationNotAsASecondCopy)
{
    struct Case {
        const char *name;
        bool fails;
    };
    for (const Case c : {Case{"answers", false}, Case{"throws", true}}) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so the second starts without the registration and schedule of
        // the first.
        QTemporaryDir home;
        DesktopBackgroundTaskManager manager(home.filePath(QStringLiteral("background_tasks.json")), nullptr, 0s);
        PeriodicTaskRegistration due = BackgroundServices::counterTask();
        // Replaces the table's delay of 60 seconds, so the task is due at once.
        due.initialDelay = 0s;
        manager.registerPeriodicTask(due);

        QStringList ran;
        manager.initialize([&ran, fails = c.fails](QString taskName) -> QCoro::Task<bool> {
            ran << taskName;
            if (fails)
                throw std::runtime_error("store unavailable");
            co_return true;
        });
        // Turns the event loop while it waits, which lets the scheduler work, and returns as soon
        // as the task has run.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ran.isEmpty(); }, 5'000));
        EXPECT_EQ(ran, QStringList{due.taskName});
        // With a period of 24 hours the next run lies about 24 hours ahead, so 23 leaves an hour
        // of slack. This must hold after a throw too, or a failing task would be due again at
        // once.
        EXPECT_GT(manager.nextRunAt(due.uniqueName), QDateTime::currentDateTimeUtc().addSecs(23 * 3600))
            << "the next run comes a period later";
        // Gives a wrongly repeated run the time to show itself.
        QTest::qWait(50);
        EXPECT_EQ(ran.size(), 1) << "run once, not again at once";
    }
}

} // namespace
