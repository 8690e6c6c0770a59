#include "core/background_service/background_services.h"
#include "core/platform/background_tasks/background_task_manager.h"
#include "core/platform/secure_store/file_secure_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace tamsel;
using namespace std::chrono_literals;

namespace {

// The host program is built beside the test programs.
QString hostProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tamsel"));
}

// A data folder of its own for the background process: the application data under
// XDG_DATA_HOME, the widget store named by TAMSEL_WIDGET_STORE, and no keyring (the secure
// store then is the owner-only file in the data folder).
class BackgroundProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::exists(hostProgram())) << hostProgram().toStdString();
        dataFolder = dir.filePath(QStringLiteral("Tamsel/tamsel"));
        widgetStore = dir.filePath(QStringLiteral("group.halo_tally/widget_store.json"));
        QDir().mkpath(dataFolder);
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("TAMSEL_WIDGET_STORE"), widgetStore);
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("TAMSEL_TESTING"));
    }

    void seedSecureStore(const QHash<QString, QString> &entries)
    {
        FileSecureStore store(QDir(dataFolder).filePath(QStringLiteral("secure_store.json")));
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            store.write(it.key(), it.value());
    }

    int runHost(const QStringList &arguments)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProgram(hostProgram());
        process.setArguments(arguments);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start();
        EXPECT_TRUE(process.waitForFinished(60'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return process.exitCode();
    }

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
    const QDateTime start = QDateTime::currentDateTime().addDays(-12).addSecs(-3600);
    seedSecureStore({{"counter_active", "1"},
                     {"counter_start_date", start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))},
                     {"dark", "1"}});

    EXPECT_EQ(runHost({"--background-task", "counterBackground.iOSBackgroundAppRefresh"}), 0);

    const QJsonObject values = widgetValues();
    EXPECT_EQ(values.value("counter").toInteger(-1), 12);
    EXPECT_TRUE(values.value("darkMode").isBool());
    EXPECT_TRUE(values.value("darkMode").toBool());
    QFile note(QFileInfo(widgetStore).dir().filePath(QStringLiteral("widget_reload.json")));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(note.readAll()).object().value("kinds").toObject().keys().size(), 4);
}

TEST_F(BackgroundProcessTest, ExitCodesTellTheAnswer)
{
    EXPECT_EQ(runHost({"--background-task", "timerBackground.iOSBackgroundAppRefresh"}), 1);
    EXPECT_EQ(runHost({"--background-task", "dailyInfoBackground.iOSBackgroundAppRefresh"}), 1) << "no tips";
    EXPECT_EQ(runHost({"--background-task"}), 2) << "no task name";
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
        firstRun = manager.nextRunAt(QStringLiteral("counterBackground.iOSBackgroundAppRefresh"));
    }
    {
        DesktopBackgroundTaskManager manager(file, nullptr);
        const auto registered = manager.registrations();
        ASSERT_EQ(registered.size(), 3u);
        EXPECT_EQ(registered[0], BackgroundServices::counterTask());
        EXPECT_EQ(registered[1], BackgroundServices::dailyInfoTask());
        EXPECT_EQ(manager.nextRunAt(QStringLiteral("counterBackground.iOSBackgroundAppRefresh")), firstRun);
        manager.registerPeriodicTask(BackgroundServices::counterTask()); // kept, schedule unchanged
        EXPECT_EQ(manager.nextRunAt(QStringLiteral("counterBackground.iOSBackgroundAppRefresh")), firstRun);
        manager.cancelByUniqueName(QStringLiteral("dailyInfoBackground.iOSBackgroundAppRefresh"));
        manager.cancelByUniqueName(QStringLiteral("not registered"));
    }
    DesktopBackgroundTaskManager manager(file, nullptr);
    ASSERT_EQ(manager.registrations().size(), 2u);
    EXPECT_EQ(manager.registrations()[1], BackgroundServices::dailyNotificationTask());
    EXPECT_EQ(QDir(dir.path()).entryList({"background_tasks*"}, QDir::Files), QStringList{"background_tasks.json"});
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
        QTemporaryDir home;
        DesktopBackgroundTaskManager manager(home.filePath(QStringLiteral("background_tasks.json")), nullptr, 0s);
        PeriodicTaskRegistration due = BackgroundServices::counterTask();
        due.initialDelay = 0s;
        manager.registerPeriodicTask(due);

        QStringList ran;
        manager.initialize([&ran, fails = c.fails](QString taskName) -> QCoro::Task<bool> {
            ran << taskName;
            if (fails)
                throw std::runtime_error("store unavailable");
            co_return true;
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ran.isEmpty(); }, 5'000));
        EXPECT_EQ(ran, QStringList{due.taskName});
        EXPECT_GT(manager.nextRunAt(due.uniqueName), QDateTime::currentDateTimeUtc().addSecs(23 * 3600))
            << "the next run comes a period later";
        QTest::qWait(50);
        EXPECT_EQ(ran.size(), 1) << "run once, not again at once";
    }
}

} // namespace
