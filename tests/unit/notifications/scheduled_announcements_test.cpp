/*
 * Feeds announcements written as wire JSON to the scheduler and checks which instants, ids and
 * channels end up pending. A send time is read as UTC+3 whatever zone the device is in, so the
 * expectations are mostly given in UTC or in Riyadh dates. The later tests cover what surrounds
 * the scheduler: replacing an earlier schedule, the number of file writes, the deferred run inside
 * SessionServices and the clearing at the session's end. What ties one scheduling to the next is
 * the record of scheduled ids in the preferences that each call is handed.
 */
#include "core/background_service/background_services.h"
#include "core/controllers/home_widgets_service.h"
#include "core/controllers/notifications/scheduled_notifications.h"
#include "support/run_task.h"
#include "core/platform/local_notifications/desktop_local_notifications.h"
#include "core/platform/social_sign_in/social_sign_in.h"
#include "core/utilities/after_next_frame.h"
#include "features/profile/domain/session_services.h"
#include "notifications_fixture.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <QJsonDocument>

using namespace tamsel;

namespace {

// Text that is not valid JSON parses to an empty object instead of failing, so a typo in a literal
// shows up as missing fields.
UserScheduledNotification announcement(const char *json)
{
    return UserScheduledNotification::fromJson(QJsonDocument::fromJson(QByteArray(json)).object());
}

class ScheduledAnnouncementsTest : public NotificationsTest {
protected:
    // The pending announcement times in UTC, earliest first.
    QList<QDateTime> pendingUtc() const
    {
        QList<QDateTime> times;
        for (const PendingNotification &p : plugin->pending)
            times << p.scheduledAt.toUTC();
        // The fake keeps its entries by id, and the order of the ids need not be that of the
        // times.
        std::sort(times.begin(), times.end());
        return times;
    }
};

} // namespace

TEST_F(ScheduledAnnouncementsTest, FiresAtTheSameInstantInEveryDeviceZone)
{
    // 20:00 at UTC+3 is 17:00 UTC, which a clock shows as 20:00 in Riyadh, 17:00 in UTC and 22:00
    // in Karachi (UTC+5).
    struct Case {
        const char *zone;
        QTime wallClock;
    } cases[] = {{"Asia/Riyadh", QTime(20, 0)}, {"UTC", QTime(17, 0)}, {"Asia/Karachi", QTime(22, 0)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.zone);
        plugin->pending.clear();
        useZone(c.zone);
        ScheduledNotifications::setupScheduledNotification({announcement(
            R"({"id": 7, "title": "T", "content": "B", "frequency": "once", "send_at_date": "2024-06-10",
                "send_at_time": "20:00", "buttons": "[{\"text\":\"Open\",\"url\":\"https://x.test\",\"action\":\"1\"}]"})")}, prefs.get());
        // A one-off announcement is pending under its own id, which is how the test finds it.
        ASSERT_TRUE(plugin->pending.contains(7));
        const PendingNotification p = plugin->pending.value(7);
        EXPECT_EQ(p.scheduledAt.toUTC(), utc(2024, 6, 10, 17, 0));
        EXPECT_EQ(p.scheduledAt.time(), c.wallClock);
        EXPECT_EQ(p.details.channelId, "one_time_scheduled_notifications_channel_id");
        EXPECT_EQ(p.details.channelName, "one time Scheduled Notifications Channel");
        EXPECT_EQ(p.details.categoryIdentifier, "quillon");
        EXPECT_EQ(p.details.bigText, "B");
        // The wire's buttons are a string that itself holds JSON, hence the escaped quotes above.
        // The size is asserted before the first entry is read.
        ASSERT_EQ(p.details.actions.size(), 1);
        EXPECT_EQ(p.details.actions[0], (NotificationAction{"1", "Open"}));
        EXPECT_EQ(p.payload, QString());
    }
}

TEST_F(ScheduledAnnouncementsTest, DailyCountsCalendarDaysAcrossDaylightSaving)
{
    // Berlin moves to summer time on 31 March 2024: every occurrence stays at 20:00 UTC+3.
    clock->setNow(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::LocalTime));
    ScheduledNotifications::setupScheduledNotification({announcement(
        R"({"id": 3, "title": "D", "frequency": "daily", "send_at_time": "20:00",
            "start_at": "2024-03-29T00:00:00", "end_at": "2024-04-02T23:00:00"})")}, prefs.get());
    // On a Berlin clock these are 18:00 up to 30 March and 19:00 from the 31st: the instant stays
    // and the wall clock time moves. Both the first and the last day of the range are included.
    EXPECT_EQ(pendingUtc(), (QList<QDateTime>{utc(2024, 3, 29, 17, 0), utc(2024, 3, 30, 17, 0), utc(2024, 3, 31, 17, 0),
                                              utc(2024, 4, 1, 17, 0), utc(2024, 4, 2, 17, 0)}));
    for (const PendingNotification &p : plugin->pending) {
        EXPECT_EQ(p.details.channelId, "daily_scheduled_notifications_channel_id");
        EXPECT_EQ(p.payload, std::nullopt);
        // The ids 0 and 1 belong to the challenge reminder and the message of the day; an
        // occurrence that took one of them would replace that reminder.
        EXPECT_GT(p.id, 1);
    }
}

TEST_F(ScheduledAnnouncementsTest, OccurrencesBeforeNowOrAfterTheEndAreLeftOut)
{
    useZone("Asia/Riyadh");
    clock->setNow(QDateTime(QDate(2024, 6, 11), QTime(12, 0), QTimeZone("Asia/Riyadh")));
    ScheduledNotifications::setupScheduledNotification({announcement(
        R"({"id": 4, "frequency": "daily", "send_at_time": "09:00",
            "start_at": "2024-06-10", "end_at": "2024-06-13T09:00:00+03:00"})")}, prefs.get());
    // At noon on the 11th the 09:00 occurrences of the 10th and 11th have passed. The one on the
    // 13th falls exactly on the end and still counts, so the end is inclusive.
    EXPECT_EQ(pendingUtc(), (QList<QDateTime>{utc(2024, 6, 12, 6, 0), utc(2024, 6, 13, 6, 0)}));

    plugin->pending.clear();
    // End before the first occurrence: nothing.
    ScheduledNotifications::setupScheduledNotification({announcement(
        R"({"id": 5, "frequency": "daily", "send_at_time": "20:00",
            "start_at": "2024-07-10", "end_at": "2024-07-09T23:00:00+03:00"})")}, prefs.get());
    EXPECT_TRUE(plugin->pending.isEmpty());
}

TEST_F(ScheduledAnnouncementsTest, WeeklyStartsOnTheWeekdayFromTheStartDate)
{
    useZone("Asia/Riyadh");
    struct Case {
        const char *start;
        QDate first;
    } cases[] = {{"2024-06-10", QDate(2024, 6, 10)},  // already a Monday
                 {"2024-06-11", QDate(2024, 6, 17)}}; // Tuesday -> next Monday
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        plugin->pending.clear();
        // The start is left out of the JSON and set for each case below. Week day 1 is Monday.
        UserScheduledNotification n = announcement(R"({"id": 9, "frequency": "weekly", "send_at_time": "10:30",
            "recurring_weekday": 1, "end_at": "2024-07-01T00:00:00+03:00"})");
        n.startAt = QDateTime(QDate::fromString(QString::fromLatin1(c.start), Qt::ISODate), QTime(0, 0));
        ScheduledNotifications::setupScheduledNotification({n}, prefs.get());
        QList<QDate> dates;
        for (const QDateTime &t : pendingUtc())
            dates << t.toTimeZone(QTimeZone("Asia/Riyadh")).date();
        // Reading the first date needs a list that is not empty, and the spacing loop would check
        // nothing on one.
        ASSERT_FALSE(dates.isEmpty());
        EXPECT_EQ(dates.first(), c.first);
        // The first case gives 10, 17 and 24 June; 1 July at 10:30 lies past an end at midnight of
        // that day.
        for (qsizetype i = 1; i < dates.size(); ++i)
            EXPECT_EQ(dates[i - 1].daysTo(dates[i]), 7);
    }
}

TEST_F(ScheduledAnnouncementsTest, MonthlyStartsOnTheStartDateAndRollsPastTheMonthEnd)
{
    useZone("Asia/Riyadh");
    // The fixture's clock stands in June, and from there the occurrences of January to May would
    // be dropped as past.
    clock->setNow(QDateTime(QDate(2024, 1, 1), QTime(0, 0), QTimeZone("Asia/Riyadh")));
    ScheduledNotifications::setupScheduledNotification({announcement(
        R"({"id": 11, "frequency": "monthly", "send_at_time": "08:00", "recurring_day": 31,
            "start_at": "2024-01-15", "end_at": "2024-06-30T00:00:00+03:00"})")}, prefs.get());
    // The start date is itself the first occurrence, although it is not the 31st. From then on the
    // month counts from the occurrence before: rolling from February into 2 March makes April the
    // next month tried, so March gets no second date.
    QList<QDate> dates;
    for (const QDateTime &t : pendingUtc())
        dates << t.toTimeZone(QTimeZone("Asia/Riyadh")).date();
    // 31 February 2024 is 2 March; 31 April is 1 May; 31 June would be 1 July, past the end.
    EXPECT_EQ(dates, (QList<QDate>{QDate(2024, 1, 15), QDate(2024, 3, 2), QDate(2024, 5, 1)}));
    for (const PendingNotification &p : plugin->pending)
        EXPECT_EQ(p.details.channelId, "monthly_scheduled_notifications_channel_id");
}

TEST_F(ScheduledAnnouncementsTest, IncompleteOrOutOfRangeAnnouncementsScheduleNothing)
{
    // In order: a one-off without its date, one without its time, a daily without an end, a weekly
    // without a week day, a weekly with week day 8, a monthly with day 0 and a monthly without a
    // day. The fields that each entry does hold are valid, so the one at fault is what stops it.
    const char *cases[] = {
        R"({"id": 1, "frequency": "once", "send_at_time": "20:00"})",
        R"({"id": 2, "frequency": "once", "send_at_date": "2024-06-10"})",
        R"({"id": 3, "frequency": "daily", "send_at_time": "20:00", "start_at": "2024-06-10"})",
        R"({"id": 4, "frequency": "weekly", "send_at_time": "20:00", "start_at": "2024-06-10", "end_at": "2024-07-10"})",
        R"({"id": 5, "frequency": "weekly", "send_at_time": "20:00", "recurring_weekday": 8, "start_at": "2024-06-10", "end_at": "2024-07-10"})",
        R"({"id": 6, "frequency": "monthly", "send_at_time": "20:00", "recurring_day": 0, "start_at": "2024-06-10", "end_at": "2024-09-10"})",
        R"({"id": 7, "frequency": "monthly", "send_at_time": "20:00", "start_at": "2024-06-10", "end_at": "2024-09-10"})",
    };
    for (const char *json : cases) {
        SCOPED_TRACE(json);
        ScheduledNotifications::setupScheduledNotification({announcement(json)}, prefs.get());
        // The count is not reset between the cases, so it has to stay at 0 through the whole loop.
        EXPECT_EQ(plugin->scheduleCount, 0);
    }
    // The next announcement of the same list is still scheduled.
    ScheduledNotifications::setupScheduledNotification(
        {announcement(cases[0]),
         announcement(R"({"id": 8, "frequency": "once", "send_at_date": "2024-06-10", "send_at_time": "20:00"})")}, prefs.get());
    EXPECT_EQ(plugin->pending.keys(), QList<int>{8});
}

TEST_F(ScheduledAnnouncementsTest, SchedulingTheSameListAgainReplacesInsteadOfAdding)
{
    const QList<UserScheduledNotification> list{
        announcement(R"({"id": 20, "title": "old", "frequency": "once", "send_at_date": "2024-06-10", "send_at_time": "20:00"})"),
        announcement(R"({"id": 21, "frequency": "daily", "send_at_time": "20:00", "start_at": "2024-06-10", "end_at": "2024-06-14T23:00:00"})"),
        announcement(R"({"id": 22, "frequency": "weekly", "recurring_weekday": 3, "send_at_time": "20:00", "start_at": "2024-06-10", "end_at": "2024-07-10T23:00:00"})"),
        announcement(R"({"id": 23, "frequency": "monthly", "recurring_day": 5, "send_at_time": "20:00", "start_at": "2024-06-10", "end_at": "2024-09-10T23:00:00"})"),
    };
    ScheduledNotifications::setupScheduledNotification(list, prefs.get());
    const qsizetype once = plugin->pending.size();
    // One one-off; the five days from 10 to 14 June; the five Wednesdays from 12 June to 10 July;
    // and for the monthly one its start on 10 June, then 5 July, 5 August and 5 September.
    EXPECT_EQ(once, 1 + 5 + 5 + 4);

    QList<UserScheduledNotification> again = list;
    // With just the title changed, the equal count shows that nothing was added, and the new title
    // shows that the entry was written again and not skipped as already known.
    again[0].title = QStringLiteral("new");
    ScheduledNotifications::setupScheduledNotification(again, prefs.get());
    EXPECT_EQ(plugin->pending.size(), once);
    EXPECT_EQ(plugin->pending.value(20).title, "new");
}

// Regression: every occurrence rewrote the whole schedule file, so a daily announcement
// over several years kept the interface busy for most of a minute after each sign-in.
TEST_F(ScheduledAnnouncementsTest, ALongDailyAnnouncementWritesTheScheduleOncePerBatch)
{
    QTemporaryDir dir;
    auto desktop = std::make_shared<DesktopLocalNotifications>(dir.filePath("scheduled_notifications.json"));
    // The scheduler takes the plugin from the registry, so this sends its calls to the desktop
    // implementation with a real file. The fixture's fake plays no part from here on.
    getIt().registerSingletonInstance<LocalNotificationsPlugin>(desktop);
    const UserScheduledNotification daily = announcement(
        R"({"id": 30, "title": "Daily", "frequency": "daily", "send_at_time": "21:00",
            "start_at": "2024-06-02", "end_at": "2028-06-01T23:00:00"})");
    ScheduledNotifications::setupScheduledNotification({daily}, prefs.get());
    // 2 June 2024 to 1 June 2028, both included, is four years with one leap day, 29 February
    // 2028: 4 × 365 + 1 = 1461.
    EXPECT_EQ(desktop->pendingNotificationRequests().size(), 1461);
    EXPECT_EQ(desktop->saveCount(), 1);

    // Scheduled again: the old occurrences go in one write, the new ones come in one more.
    ScheduledNotifications::setupScheduledNotification({daily}, prefs.get());
    EXPECT_EQ(desktop->pendingNotificationRequests().size(), 1461);
    EXPECT_EQ(desktop->saveCount(), 3);
    // A second instance on the same path knows just what the file holds, so this checks the
    // written schedule and not the first instance's memory.
    EXPECT_EQ(DesktopLocalNotifications(dir.filePath("scheduled_notifications.json")).pendingNotificationRequests().size(),
              1461);
}

// Regression: the profile load scheduled its announcements and reminders before it
// finished, on the interface's thread, before the page the sign-in opened was drawn.
TEST_F(ScheduledAnnouncementsTest, TheProfileLoadSchedulesAfterTheWaitingEvents)
{
    // The scheduling needs a session that is still signed in when its turn comes; the second half
    // of the test takes this token away.
    session().sessionToken = QStringLiteral("token");
    const QJsonArray list{
        QJsonDocument::fromJson(R"({"id": 31, "frequency": "daily", "send_at_time": "21:00",
            "start_at": "2024-06-02", "end_at": "2024-06-05T23:00:00"})").object(),
        QJsonDocument::fromJson(R"({"id": 32, "frequency": "once", "send_at_date": "2024-06-10",
            "send_at_time": "20:00"})").object()};
    const SessionServices services = SessionServices::wired(getIt().get<GoogleSignIn>(), prefs, secure,
                                                            getIt().get<BackgroundServices>(), getIt().get<HomeWidgetsService>());
    // A QCoro task starts running when it is called and goes on until it first suspends. Anything
    // scheduled before that point would already be pending on the next line.
    QCoro::Task<void> task = services.setupScheduledNotifications(list);
    EXPECT_TRUE(plugin->pending.isEmpty()) << "nothing is scheduled before the caller goes on";
    test::runTask(std::move(task));
    // 21:00 on each day from 2 to 5 June, and the one-off.
    EXPECT_EQ(plugin->pending.size(), 4 + 1);

    // A session that ends before its turn schedules nothing.
    plugin->pending.clear();
    QCoro::Task<void> late = services.setupScheduledNotifications(list);
    // The task has started and is waiting for its turn, so a look at the token made at the start
    // would not be enough: it has to be read again after the wait.
    session().sessionToken.clear();
    test::runTask(std::move(late));
    EXPECT_TRUE(plugin->pending.isEmpty());
}

TEST(UserScheduledNotificationModel, ReadsTheWireFormAndItsCachedCopy)
{
    const auto n = UserScheduledNotification::fromJson(QJsonDocument::fromJson(R"({"id": 5, "frequency": "yearly",
        "send_at_time": "07:05:00", "buttons": "[{\"text\":\"a\",\"url\":\"https://a.test\",\"action\":\"1\"},{\"text\":\"b\"}]"})").object());
    // A frequency that is not known is read as a one-off instead of failing, and the missing title
    // and time zone get their defaults.
    EXPECT_EQ(n.frequency, NotificationFrequency::once);
    EXPECT_EQ(n.title, "");
    EXPECT_EQ(n.timezone, "UTC");
    EXPECT_EQ(n.sendAtTime, QTime(7, 5));
    // In spite of its plural name the field holds a single button, the first of the wire's list.
    // The second entry, which lacks a url and an action, does not stop the first from being read.
    ASSERT_TRUE(n.buttons);
    EXPECT_EQ(n.buttons->text, "a");
    // The cached copy writes the button as a list; it reads back the same.
    EXPECT_EQ(UserScheduledNotification::fromJson(n.toJson()), n);
    // A field of the wrong type throws, unlike one that is missing.
    EXPECT_THROW(UserScheduledNotification::fromJson(QJsonObject{{"title", 3}}), ScheduledNotificationFormatError);
    // An empty list leaves the optional unset, so a caller need not tell it from an absent field.
    EXPECT_FALSE(UserScheduledNotification::fromJson(QJsonObject{{"buttons", "[]"}}).buttons);
}

// The session's end cancels every notification and forgets, in the preferences the session's
// services were handed, which notifications each announcement scheduled: kept, the next
// session's schedule would cancel ids that may by then belong to other notifications.
TEST_F(ScheduledAnnouncementsTest, TheSessionEndForgetsWhatEachAnnouncementScheduled)
{
    session().sessionToken = QStringLiteral("token");
    // The services are handed the fixture's own `prefs`, so the record they write and remove is
    // the one read below.
    const SessionServices services = SessionServices::wired(getIt().get<GoogleSignIn>(), prefs, secure,
                                                            getIt().get<BackgroundServices>(), getIt().get<HomeWidgetsService>());
    const QJsonArray list{QJsonDocument::fromJson(R"({"id": 41, "frequency": "daily", "send_at_time": "21:00",
        "start_at": "2024-06-02", "end_at": "2024-06-04T23:00:00"})").object()};
    QCoro::Task<void> scheduling = services.setupScheduledNotifications(list);
    test::runTask(std::move(scheduling));
    // Three evenings, 2 to 4 June. This and the stored record are asserted first, since the checks
    // after the cancelling would also hold had nothing been scheduled.
    ASSERT_EQ(plugin->pending.size(), 3);
    ASSERT_TRUE(prefs->getString(QStringLiteral("scheduled_announcement_ids")).has_value());

    QCoro::Task<void> ending = services.cancelAllNotifications();
    test::runTask(std::move(ending));
    EXPECT_TRUE(plugin->pending.isEmpty());
    // Cancelling at the plugin alone would leave this record behind, so it is checked apart from
    // the pending list.
    EXPECT_FALSE(prefs->getString(QStringLiteral("scheduled_announcement_ids")).has_value());
}
