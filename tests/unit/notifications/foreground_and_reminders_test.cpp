/*
 * Checks two paths on the fixture's fakes: push messages that arrive while the app is open, and
 * the two daily reminders. The foreground tests set the permission, run NotificationServices::init
 * so that the listeners are attached, then deliver a message and look at what was shown, counted
 * or navigated to. The reminder tests need no such step, since the fixture has already initialised
 * local notifications. They read the pending entries under the fixed ids 0 (challenges) and 1
 * (message of the day), and the settings kept in secure storage.
 */
#include "core/controllers/notifications/challenges_notifications.h"
#include "core/controllers/notifications/motivational_notifications_data.h"
#include "core/controllers/notifications/motivational_notifications_utils.h"
#include "core/controllers/notifications/notification_prompts.h"
#include "core/controllers/notifications/notification_services.h"
#include "notifications_fixture.h"
#include "support/network_test.h"
#include "support/test_doubles.h"
#include "support/signed_in_user.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTest>

using namespace tamsel;

namespace {

class ForegroundTest : public NotificationsTest {};
class RemindersTest : public NotificationsTest {};

// Without a notification part this is a data-only message, whose title and body have to come from
// `data`.
RemoteMessage message(QVariantMap data, std::optional<RemoteNotification> notification = std::nullopt)
{
    RemoteMessage m;
    m.data = std::move(data);
    m.notification = std::move(notification);
    return m;
}

} // namespace

TEST_F(ForegroundTest, PushPermissionDecidesWhetherLocalNotificationsStart)
{
    // The first row pairs a granted status with a refusing answer: with no request made, the
    // answer must not count. The other two differ in the answer alone, which then decides whether
    // local notifications start.
    struct Case {
        PushAuthorizationStatus status, answer;
        int requests;
        bool started;
    } cases[] = {{PushAuthorizationStatus::Authorized, PushAuthorizationStatus::Denied, 0, true},
                 {PushAuthorizationStatus::NotDetermined, PushAuthorizationStatus::Authorized, 1, true},
                 {PushAuthorizationStatus::NotDetermined, PushAuthorizationStatus::Denied, 1, false}};
    for (const Case &c : cases) {
        // A new registry for each row, so that the fakes' counters start from zero. The fixture's
        // `push` and `plugin` still point at the earlier doubles, hence the look-ups that follow.
        configureDependencies(PlatformEnvironment::Test);
        auto fakePush = std::dynamic_pointer_cast<FakePushMessagingClient>(getIt().get<PushMessagingClient>());
        auto fakeLocal = std::dynamic_pointer_cast<FakeLocalNotifications>(getIt().get<LocalNotificationsPlugin>());
        fakePush->status = c.status;
        fakePush->answerToRequest = c.answer;
        test::runTask(NotificationServices::init(taps));
        EXPECT_EQ(fakePush->permissionRequests, c.requests);
        EXPECT_EQ(fakeLocal->initializeCount, c.started ? 1 : 0);
        EXPECT_EQ(fakePush->presentationOptions.has_value(), c.started);
    }
}

TEST_F(ForegroundTest, MirrorsMessagesWithTheirButtonsOnChannelOne)
{
    // Granted before init, which reads the status: a refusal would leave local notifications
    // unstarted.
    push->status = PushAuthorizationStatus::Authorized;
    test::runTask(NotificationServices::init(taps));
    // The buttons travel as JSON text inside the data map, not as a nested list. Of each one the
    // action becomes the id of the notification's button and the text its label.
    const QString buttons = R"([{"text":"Read","url":"https://tamsel.test","action":"1"}])";
    push->deliverForeground(message({{"type", "comment"}, {"model_id", "4"}, {"buttons", buttons}},
                                    RemoteNotification{"New comment", "Someone replied"}));
    push->deliverForeground(message({{"type", "general"}, {"title", "Data title"}, {"body", "Data body"}}));
    push->deliverForeground(message({{"type", "general"}, {"body", "no title"}})); // data-only, no title

    // Three messages were delivered and two are shown: the last has no title in either place. The
    // size is asserted because the lines below index both entries.
    ASSERT_EQ(plugin->shown.size(), 2);
    const auto &first = plugin->shown[0];
    EXPECT_EQ(first.title, "New comment");
    EXPECT_EQ(first.body, "Someone replied");
    EXPECT_EQ(first.details.channelId, "1");
    EXPECT_EQ(first.details.channelName, "quillon");
    EXPECT_EQ(first.details.categoryIdentifier, "quillon");
    EXPECT_EQ(first.details.actions, (QList<NotificationAction>{{"1", "Read"}}));
    // A shared id would make the second notification replace the first on the device.
    EXPECT_NE(first.id, plugin->shown[1].id);
    EXPECT_EQ(plugin->shown[1].title, "Data title");
    EXPECT_EQ(plugin->shown[1].body, "Data body");

    // Tapping the mirror routes the original message.
    plugin->simulateTap(NotificationResponse{first.id, first.payload, std::nullopt});
    // The tap hands back no more than the id and the payload, so the type that picks this page
    // must have travelled in the payload.
    EXPECT_EQ(nav.calls, QStringList{"push /single-post"});
}

TEST_F(ForegroundTest, ChallengeAchievementAddsCupsAtOnceAndOpensTheTrophyLater)
{
    push->status = PushAuthorizationStatus::Authorized;
    test::runTask(NotificationServices::init(taps));
    // Starting from 1 tells adding from overwriting: 1 + 5 gives 6, while storing the message's
    // cups would leave 5.
    test::setCups(1);
    QElapsedTimer timer;
    timer.start();
    push->deliverForeground(message({{"type", "challenge"}, {"subtype", "streak"}, {"cups", "5"}},
                                    RemoteNotification{"Streak", "Five days"}));
    EXPECT_TRUE(plugin->shown.isEmpty());
    EXPECT_EQ(test::account().counters().cups, 6);
    EXPECT_TRUE(nav.calls.isEmpty());
    // The trophy page opens on a delay that needs the event loop, which qWaitFor keeps running for
    // up to five seconds. The timer was started before the delivery, so the 1500 ms below cover
    // the whole wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !nav.calls.isEmpty(); }, 5000));
    EXPECT_GE(timer.elapsed(), 1500);
    EXPECT_EQ(nav.calls, QStringList{"push /challenges-trophy"});
}

TEST_F(ForegroundTest, RatingRequestOpensTheRatingDialogInsteadOfANotification)
{
    push->status = PushAuthorizationStatus::Authorized;
    test::runTask(NotificationServices::init(taps));
    // The prompts object is shared by the whole program. A request left from before is taken away
    // here, or the last check could pass without this message.
    NotificationPrompts::instance()->takeRatingDialogRequest();
    int requests = 0;
    // `push` as the context object ties the connection to the fake's lifetime; the prompts object
    // lives on, and the lambda refers to a local variable.
    QObject::connect(NotificationPrompts::instance(), &NotificationPrompts::ratingDialogRequested, push.get(),
                     [&] { ++requests; });
    push->deliverForeground(message({{"type", "general"}, {"subtype", "rateapp"}}, RemoteNotification{"Rate", "us"}));
    EXPECT_TRUE(plugin->shown.isEmpty());
    EXPECT_EQ(requests, 1);
    // Besides emitting the signal, the prompts keep the request until it is taken, so a page that
    // was not yet listening can still find it.
    EXPECT_TRUE(NotificationPrompts::instance()->takeRatingDialogRequest());
}

TEST_F(RemindersTest, DefaultTimesIdsAndChannel)
{
    // Nothing is stored yet, so the time read here is the default, 19:00; the message of the day
    // falls back to 20:00 in the same way.
    ChallengesNotifications::startChallengesNotifications(ChallengesNotifications::getChallengesNotificationsTime(*secure),
                                                         *secure);
    ASSERT_TRUE(MotivationalNotificationsUtils::showMotivationalNotification(*secure));

    ASSERT_TRUE(plugin->pending.contains(0) && plugin->pending.contains(1));
    const PendingNotification challenges = plugin->pending.value(0);
    const PendingNotification daily = plugin->pending.value(1);
    // The clock stands at noon, before both default times, so both reminders fall on the same day.
    EXPECT_EQ(challenges.scheduledAt, QDateTime(QDate(2024, 6, 1), QTime(19, 0), QTimeZone("Europe/Berlin")));
    EXPECT_EQ(daily.scheduledAt, QDateTime(QDate(2024, 6, 1), QTime(20, 0), QTimeZone("Europe/Berlin")));
    // Matching on the time alone repeats the challenge reminder every day. The message of the day
    // matches on the date as well, as its text belongs to one day.
    EXPECT_EQ(challenges.matchComponents, DateTimeComponents::Time);
    EXPECT_EQ(daily.matchComponents, DateTimeComponents::DateAndTime);
    for (const PendingNotification &p : {challenges, daily}) {
        EXPECT_EQ(p.details.channelId, "3");
        EXPECT_EQ(p.details.channelName, "Scheduled Notifications Channel");
        EXPECT_EQ(p.details.channelDescription, "This channel is responsible for scheduled notifications");
        EXPECT_EQ(p.details.categoryIdentifier, "quillon");
    }
    EXPECT_EQ(challenges.title, "هل أنجزت تحديات اليوم؟");
    EXPECT_EQ(daily.title, "رسالة اليوم");
    const QVariantMap data = QJsonDocument::fromJson(challenges.payload->toUtf8()).object().toVariantMap()["data"].toMap();
    EXPECT_EQ(data["type"], "challenge");
    EXPECT_EQ(data["subtype"], "reminder");
    EXPECT_EQ(daily.payload, QString());
    EXPECT_EQ(secure->getData("challenges_notifications_assigned"), "1");
    EXPECT_EQ(secure->getData("motivational_notifications_assigned"), "0");
}

TEST_F(RemindersTest, StoredTimesAndTheNextDayAcrossDaylightSaving)
{
    // Berlin moves its clocks forward in the night to 31 March 2024.
    clock->setNow(QDateTime(QDate(2024, 3, 30), QTime(19, 30), Qt::LocalTime));
    // At 19:30 both 19:00 and 7:05 have passed, so each reminder moves to the next calendar day,
    // the one on which the clocks change.
    ChallengesNotifications::startChallengesNotifications(QTime(19, 0), *secure);
    MotivationalNotificationsUtils::saveMotivationalNotificationsInitialTime(QTime(7, 5), *secure);
    MotivationalNotificationsUtils::showMotivationalNotification(*secure);

    EXPECT_EQ(secure->getData("challenges_notifications_hour"), "19");
    // Hour and minute are stored apart as plain numbers, so five minutes past is "5" and not "05".
    EXPECT_EQ(secure->getData("motivational_notifications_minute"), "5");
    const QTimeZone berlin("Europe/Berlin");
    EXPECT_EQ(plugin->pending.value(0).scheduledAt, QDateTime(QDate(2024, 3, 31), QTime(19, 0), berlin));
    // 19:00 in summer time (UTC+2) is 17:00 UTC. Adding 24 hours to 19:00 on 30 March, which is
    // 18:00 UTC, would instead land on 20:00 local time.
    EXPECT_EQ(plugin->pending.value(0).scheduledAt.toUTC(), utc(2024, 3, 31, 17, 0));
    EXPECT_EQ(plugin->pending.value(1).scheduledAt, QDateTime(QDate(2024, 3, 31), QTime(7, 5), berlin));
    // The daily reminder keeps its time of day after the change.
    clock->setNow(QDateTime(QDate(2024, 4, 2), QTime(8, 0), Qt::LocalTime));
    EXPECT_EQ(plugin->nextFireTime(0), QDateTime(QDate(2024, 4, 2), QTime(19, 0), berlin));

    ChallengesNotifications::cancelChallengesNotifications(*secure);
    EXPECT_FALSE(plugin->pending.contains(0));
    EXPECT_EQ(secure->getData("challenges_notifications_assigned"), "0");
}

TEST_F(RemindersTest, MessageOfTheDayIndexCountsCalendarDays)
{
    // The index wraps at this size, so adding or removing a message changes the expected values
    // below.
    ASSERT_EQ(MotivationalNotificationsData::messages().size(), 179);
    EXPECT_EQ(MotivationalNotificationsData::messages().first(), "الإرادة تصنع الفرق في كل لحظة");
    EXPECT_EQ(MotivationalNotificationsData::messages().last(),
              "الإباحية تجعلك عبداً لرغباتك وتدمر كرامتك، متى ستستعيد سيطرتك؟");
    // Day 0 is 12 March 2025. 7 September is 179 days on and wraps to 0 again; 11 March is day -1
    // and has to give 178, where a bare C++ remainder would give -1; 31 March is day 19. The times
    // 0:00 and 23:59 show that the hour plays no part.
    struct Case {
        QDateTime now;
        int index;
    } cases[] = {{QDateTime(QDate(2025, 3, 12), QTime(0, 0), Qt::LocalTime), 0},
                 {QDateTime(QDate(2025, 9, 7), QTime(23, 59), Qt::LocalTime), 0},
                 {QDateTime(QDate(2025, 3, 11), QTime(12, 0), Qt::LocalTime), 178},
                 // 30 March 2025 lasts 23 hours in Berlin: the next day is still one day on.
                 {QDateTime(QDate(2025, 3, 31), QTime(0, 30), Qt::LocalTime), 19}};
    for (const Case &c : cases) {
        clock->setNow(c.now);
        EXPECT_EQ(MotivationalNotificationsUtils::getMotivationalNotificationIndex(), c.index) << c.now.toString().toStdString();
    }
    // 13 March is day 1, and 21:00 is past the default time of 20:00.
    clock->setNow(QDateTime(QDate(2025, 3, 13), QTime(21, 0), Qt::LocalTime));
    MotivationalNotificationsUtils::showMotivationalNotification(*secure);
    // Past today's time: tomorrow, with today's message.
    EXPECT_EQ(plugin->pending.value(1).body, MotivationalNotificationsData::messages().at(1));
    EXPECT_EQ(plugin->pending.value(1).scheduledAt.date(), QDate(2025, 3, 14));
}

TEST_F(RemindersTest, UnreadableStoredTimeFailsTheRenewal)
{
    // The minute is valid, so the hour alone makes the read fail. Reading the time throws, while
    // showing the notification turns the same failure into false.
    secure->saveData("motivational_notifications_hour", "eight");
    secure->saveData("motivational_notifications_minute", "0");
    EXPECT_FALSE(MotivationalNotificationsUtils::showMotivationalNotification(*secure));
    EXPECT_ANY_THROW(MotivationalNotificationsUtils::getMotivationalNotificationTime(*secure));
}
