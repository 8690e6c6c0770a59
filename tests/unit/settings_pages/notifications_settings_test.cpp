/*
 * Follows the reminder and tribe switches of the settings page from a tap or a direct cubit call
 * to the server request, the account flag, the stored time and the scheduled notification. Some
 * tests call the cubit and compare the states it emits; others go through the page state, which
 * asks for a time, opens the loading dialog and passes the choice on to the cubit. The device
 * follows the server: a refused or failed request leaves flags, stored times and schedule alone.
 * Switching a reminder on needs a time, switching it off does not.
 */
#include "core/background_service/background_services.h"
#include "features/profile/presentation/notifications_settings_cubit.h"
#include "features/profile/presentation/notifications_settings_page_state.h"
#include "settings_pages_fixture.h"
#include "support/state_recorder.h"
#include "support/signed_in_user.h"

#include <QSignalSpy>
#include <QTest>

using namespace tamsel;

namespace {

const QString kMotivationalPath = QStringLiteral("/api/v2/user/settings/motivational_message");
const QString kChallengePath = QStringLiteral("/api/v2/user/settings/challenge_reminder");
// The tests prepare this path for GET, while the two reminder paths take POST.
const QString kTribePath = QStringLiteral("/api/v2/update-tribe-notifications-settings");

// The tests send this with status 200 even for a refusal, so the success flag alone tells the
// cubit that the server said no.
QJsonObject answer(bool success, const QString &message = QStringLiteral("ok"))
{
    return {{"success", success}, {"message", message}};
}

// Adds a signed-in member to the shared set-up, after the registry and the stores are ready. The
// cubit is left to the tests, as some have to fill the store first.
class NotificationsSettingsTest : public test::SettingsPagesTest {
protected:
    void SetUp() override
    {
        SettingsPagesTest::SetUp();
        test::changeProfile({}); // the settings belong to a signed-in member
    }

    // Makes the cubit late on purpose: it reads the stored times when it is created, so values
    // written to the store afterwards would not reach it.
    std::shared_ptr<NotificationsSettingsCubit> makeCubit() { return getIt().get<NotificationsSettingsCubit>(); }
};

} // namespace

TEST_F(NotificationsSettingsTest, ReadsBothStoredTimesOnCreation)
{
    store->write("motivational_notifications_hour", "7");
    // Hour and minute are stored as plain numbers without leading zeros; the cubit pads them, so
    // "7" and "5" show as "07:05".
    store->write("motivational_notifications_minute", "5");
    auto cubit = makeCubit();
    EXPECT_TRUE(cubit->timesLoaded());
    EXPECT_EQ(cubit->motivationalTimeText(), "07:05");
    EXPECT_EQ(cubit->challengesTimeText(), "19:00"); // none stored
    EXPECT_EQ(cubit->stateName(), "ChangeMotivationalNotificationsState");

    // An unreadable stored time does not leave the page loading.
    store->write("challenges_notifications_hour", "x");
    // A second cubit is needed because the first has already read its times. The hour "x" is not a
    // number, so the challenges time falls back to 19:00 just as if nothing were stored.
    auto other = makeCubit();
    EXPECT_TRUE(other->timesLoaded());
    EXPECT_EQ(other->challengesTimeText(), "19:00");
}

TEST_F(NotificationsSettingsTest, SwitchingTheMessageOfTheDayOnSendsTheTimeAndSchedulesIt)
{
    network().on("POST", kMotivationalPath).reply(200, answer(true));
    auto cubit = makeCubit();
    test::StateRecorder states(*cubit);

    test::runTask(cubit->updateMotivationalNotifications(true, QTime(7, 30)));

    // The server gets the time as padded text, "07:30", while the store below keeps hour and
    // minute apart as "7" and "30".
    EXPECT_EQ(network().last().json(), (QJsonObject{{"daily_motivation_on", true}, {"daily_motivation_at", "07:30"}}));
    EXPECT_EQ(states.names, (QStringList{"LoadingState", "ChangeMotivationalNotificationsState", "SuccessState"}));
    EXPECT_TRUE(test::account().dailyMotivationOn());
    EXPECT_EQ(cubit->motivationalTimeText(), "07:30");
    EXPECT_EQ(stored("motivational_notifications_hour"), "7");
    EXPECT_EQ(stored("motivational_notifications_minute"), "30");
    // Pending notifications are kept by id: 1 is the message of the day, 0 the challenges
    // reminder. Swapping them would make one switch cancel the other's reminder.
    ASSERT_TRUE(plugin->pending.contains(1));
    // Only the time of day is compared, since the date depends on when the test runs.
    EXPECT_EQ(plugin->pending.value(1).scheduledAt.time(), QTime(7, 30));
    EXPECT_TRUE(taskRegistered(BackgroundTaskNames::dailyNotification));

    // Off: no time given, so the server gets its default; the schedule goes.
    test::runTask(cubit->updateMotivationalNotifications(false));
    // Gives steps that outlast the awaited task the chance to finish before the schedule is
    // checked.
    settle();
    // The time sent is the default 20:00, although 07:30 was chosen a moment ago.
    EXPECT_EQ(network().last().json(), (QJsonObject{{"daily_motivation_on", false}, {"daily_motivation_at", "20:00"}}));
    EXPECT_FALSE(test::account().dailyMotivationOn());
    EXPECT_FALSE(plugin->pending.contains(1));
    EXPECT_EQ(stored("motivational_notifications_assigned"), "0");
    EXPECT_FALSE(taskRegistered(BackgroundTaskNames::dailyNotification));
}

TEST_F(NotificationsSettingsTest, SwitchingTheChallengesReminderOffSendsTheDefaultTime)
{
    network().on("POST", kChallengePath).reply(200, answer(true));
    auto cubit = makeCubit();
    // Switched on first, so that switching off has a reminder to remove. 21:15 differs from the
    // default, which makes it clear that the 19:00 sent below is not the chosen time.
    test::runTask(cubit->updateChallengesNotifications(true, QTime(21, 15)));
    EXPECT_TRUE(test::account().challengeReminderOn());
    ASSERT_TRUE(plugin->pending.contains(0));
    EXPECT_EQ(plugin->pending.value(0).scheduledAt.time(), QTime(21, 15));

    test::StateRecorder states(*cubit);
    test::runTask(cubit->updateChallengesNotifications(false));

    EXPECT_EQ(network().last().json(),
              (QJsonObject{{"challenge_reminder_on", false}, {"challenge_reminder_at", "19:00"}}));
    EXPECT_EQ(states.names, (QStringList{"LoadingState", "ChangeChallengesNotificationsState", "SuccessState"}));
    EXPECT_FALSE(test::account().challengeReminderOn());
    EXPECT_FALSE(plugin->pending.contains(0));
    EXPECT_EQ(stored("challenges_notifications_assigned"), "0");
}

TEST_F(NotificationsSettingsTest, ARefusedOrFailedUpdateChangesNothingOnTheDevice)
{
    // A server that refuses still answers, with its own message; one that fails gives no answer,
    // and the message comes from the app.
    enum class Server { refuses, fails };
    struct Case { const char *what; bool challenges; Server server; QString message; };
    const Case cases[] = {
        {"message of the day refused", false, Server::refuses, "Not allowed"},
        {"challenges refused", true, Server::refuses, "Not allowed"},
        {"message of the day without internet", false, Server::fails, "No internet connection"},
        {"challenges without internet", true, Server::fails, "No internet connection"},
    };
    // The cases share store, account and plugin, so anything one of them leaves behind also fails
    // the checks of those after it.
    for (const Case &c : cases) {
        const QString path = c.challenges ? kChallengePath : kMotivationalPath;
        if (c.server == Server::refuses)
            network().on("POST", path).reply(200, answer(false, c.message));
        else
            network().on("POST", path).fail(QNetworkReply::ConnectionRefusedError);
        auto cubit = makeCubit();
        test::StateRecorder states(*cubit);

        // 6:00 is neither of the defaults, so a time saved by mistake would show in the texts
        // compared below.
        if (c.challenges)
            test::runTask(cubit->updateChallengesNotifications(true, QTime(6, 0)));
        else
            test::runTask(cubit->updateMotivationalNotifications(true, QTime(6, 0)));

        // The change state of the success path is missing here: the cubit goes from loading
        // straight to the error.
        EXPECT_EQ(states.names, (QStringList{"LoadingState", "ErrorState"})) << c.what;
        EXPECT_EQ(cubit->stateData().value("message").toString(), c.message) << c.what;
        EXPECT_FALSE(test::account().dailyMotivationOn() || test::account().challengeReminderOn()) << c.what;
        EXPECT_TRUE(plugin->pending.isEmpty()) << c.what;
        EXPECT_EQ(stored("motivational_notifications_hour"), "<none>") << c.what;
        EXPECT_EQ(stored("challenges_notifications_hour"), "<none>") << c.what;
        // Both texts are still the defaults, so the time asked for was not taken over before the
        // answer.
        EXPECT_EQ(cubit->motivationalTimeText(), "20:00") << c.what;
        EXPECT_EQ(cubit->challengesTimeText(), "19:00") << c.what;
    }
}

TEST_F(NotificationsSettingsTest, TheTribeSwitchFlipsOnlyAfterTheServerSaysSo)
{
    auto cubit = makeCubit();
    test::StateRecorder states(*cubit);

    network().on("GET", kTribePath).reply(200, answer(false, "Try later"));
    test::runTask(cubit->updateTribeNotifications());
    EXPECT_FALSE(test::account().tribeNotificationsEnabled());
    EXPECT_EQ(cubit->stateData().value("message").toString(), "Try later");

    network().on("GET", kTribePath).fail(QNetworkReply::ConnectionRefusedError);
    test::runTask(cubit->updateTribeNotifications());
    EXPECT_FALSE(test::account().tribeNotificationsEnabled());
    EXPECT_EQ(cubit->stateData().value("message").toString(), "No internet connection");

    network().on("GET", kTribePath).reply(200, answer(true));
    test::runTask(cubit->updateTribeNotifications());
    EXPECT_TRUE(test::account().tribeNotificationsEnabled());
    // The same successful answer switches the flag off again. The new value is the opposite of the
    // current flag, not something the answer states.
    test::runTask(cubit->updateTribeNotifications());
    EXPECT_FALSE(test::account().tribeNotificationsEnabled());

    // Four calls give four pairs, and each loading state is followed by its own error or success.
    EXPECT_EQ(states.names, (QStringList{"UpdateTribeNotificationsLoading", "UpdateTribeNotificationsError",
                                         "UpdateTribeNotificationsLoading", "UpdateTribeNotificationsError",
                                         "UpdateTribeNotificationsLoading", "UpdateTribeNotificationsSuccess",
                                         "UpdateTribeNotificationsLoading", "UpdateTribeNotificationsSuccess"}));
}

TEST_F(NotificationsSettingsTest, TurningAReminderOnAsksForATimeAndACancelledPickerSendsNothing)
{
    // Both paths have an answer ready, so a request sent too early would succeed and show up in
    // the checks after the cancelled picker.
    network().on("POST", kMotivationalPath).reply(200, answer(true));
    network().on("POST", kChallengePath).reply(200, answer(true));
    auto cubit = makeCubit();
    NotificationsSettingsPageState page;
    page.wireByModule(); // as its view does
    page.setCubit(cubit.get());
    QSignalSpy pick(&page, &NotificationsSettingsPageState::pickTime);

    page.motivationalSwitchTapped();
    ASSERT_EQ(pick.size(), 1);
    // The signal carries which reminder the time is for, and timePicked has to be given the same
    // value back.
    EXPECT_EQ(pick.at(0).at(0).toInt(), NotificationsSettingsPageState::Motivational);
    settle(); // the picker is cancelled: nothing is answered
    EXPECT_TRUE(network().requests().isEmpty());
    EXPECT_FALSE(test::account().dailyMotivationOn());
    // While the reminder is off, the subtitle is a general description; once it is on, it names
    // the time.
    EXPECT_EQ(page.motivationalSubtitle(), "رسائل تحفيزية يومية");

    page.timePicked(NotificationsSettingsPageState::Motivational, 8, 45);
    // timePicked returns while the request is still running, so the dialog is open at this point
    // and the result has to be waited for.
    EXPECT_TRUE(page.loadingDialogOpen());
    settle();
    // Runs the event loop until the flag changes and gives false when the time is up, which ends
    // the test here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return test::account().dailyMotivationOn(); }));
    EXPECT_FALSE(page.loadingDialogOpen());
    EXPECT_EQ(page.motivationalSubtitle(), "سيتم إرسال الإشعار يومياً عند الساعة 08:45");

    // Off goes at once, without a picker.
    page.challengesSwitchTapped();
    // The spy counts for both switches: one request for a time from the message of the day and one
    // from the challenges reminder.
    EXPECT_EQ(pick.size(), 2);
    page.timePicked(NotificationsSettingsPageState::Challenges, 19, 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return test::account().challengeReminderOn(); }));
    EXPECT_EQ(page.challengesSubtitle(), "سيتم إرسال الإشعار يومياً عند الساعة 19:05");
    page.challengesSwitchTapped();
    // Still 2: this tap found the reminder on and asked for no time.
    EXPECT_EQ(pick.size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !test::account().challengeReminderOn(); }));
    // One request for switching on and one for switching off. They are counted after the wait,
    // when the second has been answered.
    EXPECT_EQ(network().requestsTo("POST", kChallengePath).size(), 2);
}

TEST_F(NotificationsSettingsTest, AnErrorClosesTheLoadingDialogWithAToast)
{
    network().on("GET", kTribePath).reply(200, answer(false, "Not now"));
    auto cubit = makeCubit();
    NotificationsSettingsPageState page;
    page.wireByModule(); // as its view does
    page.setCubit(cubit.get());

    page.tribeSwitchTapped();
    // The tribe switch needs no time, so the dialog opens with the tap itself.
    EXPECT_TRUE(page.loadingDialogOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.loadingDialogOpen(); }));
    // Read as soon as the dialog has closed, so the toast has to be there by then.
    const auto toast = lastToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message, "Not now");
    EXPECT_EQ(toast->state, ToastStates::error);
}
