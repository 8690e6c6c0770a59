#include "core/platform/local_notifications/desktop_local_notifications.h"
#include "core/utilities/clock.h"
#include "support/test_doubles.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {
QList<int> ids(DesktopLocalNotifications &n)
{
    QList<int> list;
    for (const PendingNotification &p : n.pendingNotificationRequests())
        list << p.id;
    std::sort(list.begin(), list.end());
    return list;
}
} // namespace

TEST(DesktopLocalNotifications, KeepsTheScheduleInItsFileAndFiresWhatFallsDue)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("schedule.json");
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0), Qt::LocalTime);
    auto clock = std::make_shared<FakeClock>(now);
    Clock::install(clock);

    DesktopLocalNotifications running(path);
    running.initialize([](const NotificationResponse &) {});
    const NotificationDetails details{.channelId = "3", .channelName = "Scheduled Notifications Channel"};
    running.zonedSchedule(5, "once", "b", now.addSecs(1), details, QString(), DateTimeComponents::None);
    running.zonedSchedule(6, "daily", "b", now.addSecs(1), details, QString("{}"), DateTimeComponents::Time);
    EXPECT_THROW(running.zonedSchedule(7, "past", "b", now.addSecs(-60), details, std::nullopt, DateTimeComponents::None),
                 LocalNotificationsError);

    // Another process reads the same schedule back.
    DesktopLocalNotifications reader(path);
    EXPECT_EQ(ids(reader), (QList<int>{5, 6}));
    EXPECT_EQ(reader.pendingNotificationRequests().last().payload, QString("{}"));

    // Both fall due: the one-off goes, the daily one stays for the next day.
    clock->advanceSecs(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ids(running) == QList<int>{6}; }, 5000));
    DesktopLocalNotifications afterwards(path);
    EXPECT_EQ(ids(afterwards), QList<int>{6});

    running.cancelAll();
    DesktopLocalNotifications cleared(path);
    EXPECT_TRUE(ids(cleared).isEmpty());
    Clock::install(nullptr);
}

// Regression: the schedule's check, once a minute at the least, compared each entry with the
// local date-time, and each comparison looked the zone up on the disk: a daily announcement's
// 1,500 entries made 1,500 look-ups a minute. A check reads the instant only.
TEST(DesktopLocalNotifications, ACheckReadsTheInstantNotTheLocalTimeOfEachEntry)
{
    class CountingClock final : public Clock {
    public:
        QDateTime now() const override
        {
            ++localReads;
            return m_now;
        }
        qint64 msecsSinceEpoch() const override { return m_now.toMSecsSinceEpoch(); }
        mutable int localReads = 0;
        QDateTime m_now{QDate(2024, 6, 1), QTime(12, 0), QTimeZone("Asia/Riyadh")};
    };
    QTemporaryDir dir;
    auto clock = std::make_shared<CountingClock>();
    Clock::install(clock);

    DesktopLocalNotifications notifications(dir.filePath("schedule.json"));
    QList<PendingNotification> daily;
    for (int day = 1; day <= 1500; ++day)
        daily << PendingNotification{.id = day + 1, .title = "daily", .scheduledAt = clock->m_now.addDays(day)};
    notifications.zonedScheduleMany(daily);
    daily = {PendingNotification{.id = 9000, .title = "soon", .scheduledAt = clock->m_now.addSecs(30)}};
    notifications.zonedScheduleMany(daily);

    clock->localReads = 0;
    notifications.initialize([](const NotificationResponse &) {}); // a check: nothing due
    clock->m_now = clock->m_now.addSecs(31);
    notifications.initialize([](const NotificationResponse &) {}); // a check: one due
    EXPECT_EQ(clock->localReads, 0);
    EXPECT_EQ(ids(notifications).size(), 1500) << "the one due went, the rest wait";
    Clock::install(nullptr);
}
