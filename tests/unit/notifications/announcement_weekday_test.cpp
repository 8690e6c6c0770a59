/*
 * Sends a weekly announcement through the composer's JSON and the profile model into the
 * scheduler, once for each Qt week day, and checks the day of every pending entry in Riyadh time.
 * The wire writes Sunday as 0 where Qt numbers it 7, so a slip between the two countings would
 * move announcements to another day.
 */
#include "core/controllers/notifications/scheduled_notifications.h"
#include "features/announcements/data/models/announcement_models.h"
#include "notifications_fixture.h"

#include <QTimeZone>

using namespace tamsel;

namespace {
class AnnouncementWeekdayTest : public NotificationsTest {};
} // namespace

// What the administrators' composer writes as the week day is the day the device fires on:
// each of the seven days, from the composer's body through the profile's copy to the
// scheduler.
TEST_F(AnnouncementWeekdayTest, EveryWeekDayOfTheComposerFiresOnThatDay)
{
    useZone("Asia/Riyadh");
    const QDate monday(2024, 6, 10);
    for (Qt::DayOfWeek day : {Qt::Sunday, Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday, Qt::Saturday}) {
        SCOPED_TRACE(int(day));
        // Every round schedules under the same announcement id, so the last day's entries must not
        // be left to be checked against this one.
        plugin->pending.clear();
        CreateNotificationModel composed = CreateNotificationModel::createNew(QDateTime(monday, QTime(8, 0)));
        composed.isScheduled = 1;
        composed.frequency = NotificationFrequency::weekly;
        composed.weekDay = weekdayToWire(day);
        composed.sendAtTime = QTime(10, 30);
        composed.startAt = monday.toString(Qt::ISODate);
        composed.endAt = monday.addDays(30).toString(Qt::ISODate);
        QJsonObject announcement = composed.toJson();
        announcement.insert(QStringLiteral("id"), 70);

        ScheduledNotifications::setupScheduledNotification({UserScheduledNotification::fromJson(announcement)}, prefs.get());
        // An empty schedule would pass the loop below without a single check.
        ASSERT_FALSE(plugin->pending.isEmpty());
        for (const PendingNotification &p : plugin->pending)
            EXPECT_EQ(p.scheduledAt.toTimeZone(QTimeZone("Asia/Riyadh")).date().dayOfWeek(), day);
    }
    EXPECT_EQ(weekdayToWire(Qt::Sunday), 0);
    EXPECT_EQ(weekdayFromWire(7), Qt::Sunday) << "the ISO number of Sunday reads the same";
    EXPECT_EQ(weekdayFromWire(-1), std::nullopt);
}
