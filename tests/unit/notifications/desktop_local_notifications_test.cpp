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
