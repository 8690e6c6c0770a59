#include "root/background_dispatcher.h"
#include "core/background_service/background_services.h"
#include "core/background_service/background_utils.h"
#include "core/controllers/home_widgets_service.h"
#include "core/di/injection.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/platform/background_tasks/background_task_manager.h"
#include "core/platform/home_widget/home_widget_bridge.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "support/network_test.h"
#include "support/test_doubles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace std::chrono_literals;

namespace {

const QString kSuite = QStringLiteral("group.halo_tally");
// Local time, late in the evening: a counter started at 00:05 the same day has run for over 21
// hours and must still count 0 days.
const QDateTime kNow(QDate(2025, 3, 20), QTime(21, 30));

// The text form in which the tests put a start date into secure storage; it carries no zone, so it
// reads as local time.
QString storedDate(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

class BackgroundTasksTest : public ::testing::Test {
protected:
    // The registry comes first, because the bridge, the manager and the services are all taken
    // from it. One test calls this again for each of its rows to start from empty stores.
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        session() = AppSession{};
        Clock::install(std::make_shared<FakeClock>(kNow));
        // The casts give null if the registry holds another implementation; the assertions below
        // stop the test before a null pointer is used.
        bridge = std::dynamic_pointer_cast<InMemoryHomeWidgetBridge>(getIt().get<HomeWidgetBridge>());
        tasks = std::dynamic_pointer_cast<InMemoryBackgroundTaskManager>(getIt().get<BackgroundTaskManager>());
        ASSERT_NE(bridge, nullptr);
        ASSERT_NE(tasks, nullptr);
        services = getIt().get<BackgroundServices>();
        // Built over the same bridge object that the tests inspect, so what the tasks write can be
        // read back through `stored`.
        widgets = std::make_shared<HomeWidgetsService>(bridge);
    }
    // Clock and session belong to the whole process, so the fixed time and the session's values
    // must not stay behind for the next test.
    void TearDown() override
    {
        Clock::install(nullptr);
        session() = AppSession{};
    }

    // Asks the registry on each call, so after a repeated SetUp it writes to the new storage and
    // not to the old one.
    static void put(const char *key, const QString &value) { getIt().get<SecureStorageHelper>()->saveData(QLatin1String(key), value); }
    // Empty when the key was never written, which differs from a stored empty text.
    std::optional<HomeWidgetValue> stored(const char *key) const { return bridge->value(kSuite, QLatin1String(key)); }

    std::shared_ptr<InMemoryHomeWidgetBridge> bridge;
    std::shared_ptr<InMemoryBackgroundTaskManager> tasks;
    std::shared_ptr<BackgroundServices> services;
    std::shared_ptr<HomeWidgetsService> widgets;
};

TEST_F(BackgroundTasksTest, RegistrationsFollowTheTaskTable)
{
    using Net = BackgroundTaskConstraints::NetworkType;
    test::runTask(services->startPeriodicBackgroundCounter());
    test::runTask(services->startPeriodicBackgroundTimer());
    test::runTask(services->startPeriodicBackgroundDailyInfo());
    test::runTask(services->startMotivationalNotifications());
    test::runTask(services->startPeriodicBackgroundCounter()); // already there: kept once

    struct Row {
        const char *name;
        std::chrono::seconds frequency, delay;
        Net network;
        const char *tag;
    };
    // Rows stand in the order of the calls above, because they are compared by index.
    const Row expected[] = {
        {"counterBackground.iOSBackgroundAppRefresh", 24h, 60s, Net::notRequired, "backgroundCounterTag"},
        {"timerBackground.iOSBackgroundAppRefresh", 60s, 0s, Net::notRequired, "backgroundTimerTag"},
        {"dailyInfoBackground.iOSBackgroundAppRefresh", 24h, 60s, Net::connected, "backgroundDailyInfoTag"},
        {"dailyNotification.iOSBackgroundAppRefresh", 24h, 0s, Net::notRequired, "backgroundDailyNotificationTag"},
    };
    const auto registered = tasks->registrations();
    // Five calls must leave four registrations. The assertion is fatal, as the loop below indexes
    // both lists by the same number.
    ASSERT_EQ(registered.size(), std::size(expected));
    for (size_t i = 0; i < registered.size(); ++i) {
        const PeriodicTaskRegistration &r = registered[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(r.uniqueName, expected[i].name);
        EXPECT_EQ(r.taskName, expected[i].name);
        EXPECT_EQ(r.frequency, expected[i].frequency);
        EXPECT_EQ(r.initialDelay, expected[i].delay);
        EXPECT_EQ(r.constraints.networkType, expected[i].network);
        EXPECT_FALSE(r.constraints.requiresBatteryNotLow || r.constraints.requiresCharging ||
                     r.constraints.requiresDeviceIdle || r.constraints.requiresStorageNotLow);
        EXPECT_EQ(r.tag, expected[i].tag);
    }
}

TEST_F(BackgroundTasksTest, LogoutCancelsCounterTipAndTimerAndSeparatelyTheMessageOfTheDay)
{
    test::runTask(services->startPeriodicBackgroundCounter());
    test::runTask(services->startPeriodicBackgroundTimer());
    test::runTask(services->startPeriodicBackgroundDailyInfo());
    test::runTask(services->startMotivationalNotifications());

    test::runTask(services->cancelPeriodicBackgroundCounter());
    // The order is part of the check: counter, tip, timer, which is not the order in which they
    // were started.
    EXPECT_EQ(tasks->cancelled, (QStringList{"counterBackground.iOSBackgroundAppRefresh",
                                             "dailyInfoBackground.iOSBackgroundAppRefresh",
                                             "timerBackground.iOSBackgroundAppRefresh"}));
    ASSERT_EQ(tasks->registrations().size(), 1u);
    EXPECT_EQ(tasks->registrations()[0].uniqueName, "dailyNotification.iOSBackgroundAppRefresh");

    test::runTask(services->cancelMotivationalNotifications());
    EXPECT_TRUE(tasks->registrations().empty());
}

TEST_F(BackgroundTasksTest, OnlyTheMessageOfTheDaySwallowsARegistrationFailure)
{
    tasks->failWrites = true;
    EXPECT_NO_THROW(test::runTask(services->startMotivationalNotifications()));
    EXPECT_THROW(test::runTask(services->startPeriodicBackgroundCounter()), BackgroundTaskError);
    // Only starting the message of the day hides a failure; cancelling it lets the error out.
    EXPECT_THROW(test::runTask(services->cancelMotivationalNotifications()), BackgroundTaskError);
}

TEST_F(BackgroundTasksTest, CounterTaskWritesWholeDaysOfARunningCounter)
{
    struct Case {
        const char *name;
        std::optional<QString> active;
        std::optional<QString> start;
        std::optional<qint64> written; // nothing: the store is left alone
    };
    // The count is the elapsed time in full days, without its sign. Ten days and an hour give 10,
    // 86399 seconds are one short of a day and give 0, and a start three days and a minute ahead
    // gives 3. A missing or unreadable start reads as now, hence 0.
    const std::vector<Case> cases = {
        {"no counter", std::nullopt, storedDate(kNow.addDays(-4)), std::nullopt},
        {"stopped counter", QStringLiteral("0"), storedDate(kNow.addDays(-4)), std::nullopt},
        {"started today", QStringLiteral("1"), storedDate(QDateTime(kNow.date(), QTime(0, 5))), 0},
        {"ten days and one hour ago", QStringLiteral("1"), storedDate(kNow.addDays(-10).addSecs(-3600)), 10},
        {"just under a day", QStringLiteral("1"), storedDate(kNow.addSecs(-86399)), 0},
        {"start in the future counts as absolute", QStringLiteral("1"), storedDate(kNow.addDays(3).addSecs(60)), 3},
        {"no start date: now", QStringLiteral("1"), std::nullopt, 0},
        {"unreadable start date: now", QStringLiteral("1"), QStringLiteral("yesterday"), 0},
        {"ISO text with T", QStringLiteral("1"), kNow.addDays(-2).toString(Qt::ISODate), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Builds everything anew for each row; otherwise a value or a call left by an earlier row
        // would spoil the rows that expect silence.
        SetUp();
        if (c.active)
            put(SecureStorageKeys::counterActive, *c.active);
        if (c.start)
            put(SecureStorageKeys::counterStartDate, *c.start);
        // The answer is true in every row: having no running counter to write is not a failure.
        EXPECT_TRUE(test::runTask(BackgroundUtils::updateBackgroundCounter(getIt().get<SecureStorageHelper>(), widgets)));
        if (c.written) {
            EXPECT_EQ(stored("counter"), HomeWidgetValue(*c.written));
            EXPECT_EQ(bridge->reloadedKinds().size(), 4);
        } else {
            // Not one call may reach the bridge, neither a save nor a reload, so the widgets keep
            // what they show.
            EXPECT_TRUE(bridge->calls().empty());
        }
    }
}

TEST_F(BackgroundTasksTest, CounterTaskAnswersFalseWhenTheStoreFails)
{
    // Without a running counter the task would answer true before it came to the failing save.
    put(SecureStorageKeys::counterActive, QStringLiteral("1"));
    bridge->failSaveOfKey = QStringLiteral("counter");
    EXPECT_FALSE(test::runTask(BackgroundUtils::updateBackgroundCounter(getIt().get<SecureStorageHelper>(), widgets)));
}

TEST_F(BackgroundTasksTest, TipTaskDrawsFromTheLocalTips)
{
    test::runTask(widgets->updateDailyInfo(QStringLiteral("yesterday's tip")));
    // Forgets the recorded calls but keeps the stored value, so the checks below see only what the
    // task itself does.
    bridge->clearCalls();
    auto db = getIt().get<DatabaseHelper>();
    EXPECT_FALSE(test::runTask(BackgroundUtils::updateBackgroundDailyInfo(db, widgets))) << "empty TIPS";
    // With no tip to draw, the old text stays and is not overwritten with an empty one.
    EXPECT_EQ(stored("dailyInfo"), HomeWidgetValue(QStringLiteral("yesterday's tip")));
    EXPECT_TRUE(bridge->calls().empty());

    // The description is NULL in the database, which is another case than having no row at all:
    // the task succeeds and writes an empty text.
    db->insertIntoDatabase({{"tip_id", 7}, {"description", QVariant()}}, QStringLiteral("TIPS"));
    EXPECT_TRUE(test::runTask(BackgroundUtils::updateBackgroundDailyInfo(db, widgets)));
    EXPECT_EQ(stored("dailyInfo"), HomeWidgetValue(QString())) << "a tip without text writes \"\"";
    EXPECT_EQ(bridge->reloadedKinds(), QStringList{"DailyInfoWidget"});

    // Removes tip 7, whose empty text could otherwise be drawn below.
    db->clearTable(QStringLiteral("TIPS"));
    const QStringList texts = {"one", "two", "three"};
    for (int i = 0; i < texts.size(); ++i)
        db->insertIntoDatabase({{"tip_id", i + 1}, {"description", texts[i]}}, QStringLiteral("TIPS"));
    QSet<QString> drawn;
    // The draw is random, so the test repeats it. With three tips drawn evenly, 60 draws miss a
    // given one with a chance of (2/3)^60, about 3 in 100 billion.
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(test::runTask(BackgroundUtils::updateBackgroundDailyInfo(db, widgets)));
        drawn.insert(std::get<QString>(*stored("dailyInfo")));
    }
    EXPECT_EQ(drawn, QSet<QString>(texts.begin(), texts.end())) << "every tip can be drawn";
}

TEST_F(BackgroundTasksTest, DispatcherBranchesOnTheExactTaskName)
{
    // The dispatcher runs in the application, with the registry as the fixture built it.
    tasks->initialize(&callbackDispatcher);
    struct Case {
        const char *task;
        bool answer;
    };
    // The name has to match in full and in case: a shortened, an upper-case and an empty name are
    // all answered false and raise no error. The timer's name is registered by the services but is
    // answered false too.
    const Case cases[] = {
        {"counterBackground.iOSBackgroundAppRefresh", true},    // no running counter
        {"dailyInfoBackground.iOSBackgroundAppRefresh", false}, // no tips stored
        {"dailyNotification.iOSBackgroundAppRefresh", true},
        {"timerBackground.iOSBackgroundAppRefresh", false},
        {"counterBackground", false},
        {"COUNTERBACKGROUND.iOSBackgroundAppRefresh", false},
        {"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.task);
        // Goes through the manager, so the path from its runTask to the installed dispatcher is
        // tested along with the branch.
        EXPECT_EQ(test::runTask(tasks->runTask(QString::fromUtf8(c.task))), c.answer);
    }
}

} // namespace
