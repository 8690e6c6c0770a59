/*
 * Checks where a tap on a notification leads: each test builds a message from keys and values,
 * hands it to the tap handler and compares the recorded pushes, the opened addresses and files or
 * the cup counter with what is expected. Messages reach the handler directly, through a simulated
 * tap of the plugin, or through a launch, where they are held in the session until the main
 * layout's first frame asks for them. The recorders keep their content within a test, so the
 * tables that expect pushes clear them before each case.
 */
#include "core/controllers/notifications/models/payload_model.h"
#include "core/controllers/notifications/notification_services.h"
#include "support/network_test.h"
#include <QJsonArray>
#include <QJsonObject>
#include "core/controllers/notifications/notification_prompts.h"
#include "core/controllers/notifications/notification_taps.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/utils.h"
#include "features/app_layout/presentation/layout_cubit.h"
#include "core/models/challenge_trophy_model.h"
#include "notifications_fixture.h"
#include "root/service_wiring.h"
#include "support/signed_in_user.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace tamsel;

namespace {

// Data values are text even where they hold a number, such as "3" for cups. Leaving the
// notification out gives a message with data only, which the trophy route cannot use.
RemoteMessage pushMessage(QVariantMap data, std::optional<RemoteNotification> notification = std::nullopt)
{
    RemoteMessage m;
    m.data = std::move(data);
    m.notification = std::move(notification);
    return m;
}

// The buttons travel as JSON text inside a single data value, so the list is written compactly
// into one string. The action id set here has to be the one later given to getCurrentAction
// together with the message's data.
QString buttons(const QString &url, const QString &action = QStringLiteral("1"))
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{QJsonObject{{"text", "Go"}, {"url", url}, {"action", action}}})
                                 .toJson(QJsonDocument::Compact));
}

class TapRoutingTest : public NotificationsTest {};

// Keeps the cups it is given.
struct RecordingCups final : ChallengeCupsCounter {
    // One entry for each call, in order, so a repeated call shows as well as a wrong amount: {3,
    // 3} instead of {3}.
    QList<int> added;
    void addCups(int cups) override { added << cups; }
};

// Carries a notification part because the trophy page takes its two texts from it; the same data
// without one makes the handler throw.
RemoteMessage wonChallenge(int cups)
{
    return pushMessage({{"type", "challenge"}, {"subtype", "achievement"}, {"cups", QString::number(cups)}},
                       RemoteNotification{"Well done", "Cups"});
}

} // namespace

TEST_F(TapRoutingTest, RoutesByTypeSubtypeAndModelId)
{
    // The two flags say which page the user is already on. An empty list of calls means that the
    // tap must leave the navigation alone, as it does when its target is open.
    struct Case {
        const char *name;
        QVariantMap data;
        bool tribesOpen;
        bool inboxOpen;
        QStringList calls;
    } cases[] = {
        {"reminder", {{"type", "challenge"}, {"subtype", "reminder"}}, false, false, {"push /challenges"}},
        {"comment", {{"type", "comment"}, {"model_id", "42"}}, false, false, {"push /single-post"}},
        {"tribe message", {{"type", "tribe-message"}}, false, false, {"push /tribes"}},
        {"tribe message, tribes open", {{"type", "tribe-message"}}, true, false, {}},
        {"general", {{"type", "general"}, {"subtype", "news"}}, false, false, {"push /notifications"}},
        {"unknown type", {{"type", "forum-like"}}, false, false, {"push /notifications"}},
        {"unknown type, inbox open", {{"type", "forum-like"}}, false, true, {}},
        {"no type", {}, false, false, {"push /notifications"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        nav.calls.clear();
        // Both flags are written for each row, so a page that was open in one row is closed again
        // in the next.
        session().tribesScreenOpen = c.tribesOpen;
        session().notificationsPageOpen = c.inboxOpen;
        taps->handleNotificationOnTap(pushMessage(c.data));
        EXPECT_EQ(nav.calls, c.calls);
    }
}

TEST_F(TapRoutingTest, ChallengeResultAddsCupsAndOpensTheTrophy)
{
    // Starting above zero shows that the cups are added and not set: 10 held and 3 won give 13.
    test::setCups(10);
    // Keeps the argument of the last push.
    struct TrophyNavigator final : RootNavigator {
        QStringList calls;
        QVariant extra;
        bool hasContext() const override { return true; }
        // A location other than the unlock page lets the tap through at once; on /biometric-auth
        // it would be held for later.
        QString currentLocation() const override { return QStringLiteral("/app-layout"); }
        void go(const QString &, const QVariant &) override {}
        void push(const QString &l, const QVariant &e) override
        {
            calls << "push " + l;
            extra = e;
        }
        void pushReplacement(const QString &, const QVariant &) override {}
        void pushAndRemoveUntil(const QString &, const QVariant &) override {}
    } trophyNav;
    // From here the pushes go to trophyNav and no longer to the fixture's nav, which is why the
    // checks below read trophyNav.
    setRootNavigator(&trophyNav);
    taps->handleNotificationOnTap(pushMessage({{"type", "challenge"}, {"subtype", "achievement"}, {"cups", "3"}},
                                           RemoteNotification{"Well done", "Three cups"}));
    EXPECT_EQ(trophyNav.calls, QStringList{"push /challenges-trophy"});
    EXPECT_EQ(test::account().counters().cups, 13);
    // The page gets the cups as the text "3", while the counter above took the same value as a
    // number.
    EXPECT_EQ(trophyNav.extra.value<ChallengeTrophyModel>(), (ChallengeTrophyModel{"Well done", "Three cups", "3"}));
}

TEST_F(TapRoutingTest, AWonChallengesCupsGoToTheCounterTheTapsWereHanded)
{
    // Cups that went to the account by mistake would show as 13 at the end.
    test::setCups(10);
    const auto cups = std::make_shared<RecordingCups>();
    // The second argument is a function, so the outside links are looked up in the registry when
    // it is called and not while this object is built.
    const NotificationTaps own(cups, [] { return getIt().get<OutsideLinks>(); });
    own.handleNotificationOnTap(wonChallenge(3));
    EXPECT_EQ(cups->added, QList<int>{3});
    EXPECT_EQ(nav.calls, QStringList{"push /challenges-trophy"});
    EXPECT_EQ(test::account().counters().cups, 10) << "the registry's counter is left alone";
}

// The process's listeners are set before the registry is filled, and it is filled again at
// each session: the cups go to the registry's counter of the moment they come.
TEST_F(TapRoutingTest, TheProcessTapsAddCupsToTheCounterTheRegistryHoldsThen)
{
    // Taken before either recording counter is registered, so this object cannot have kept one of
    // them and has to look the counter up at each tap.
    const std::shared_ptr<const NotificationTaps> process = wiring::notificationTaps();
    const auto first = std::make_shared<RecordingCups>();
    getIt().registerSingletonInstance<ChallengeCupsCounter>(first);
    process->handleNotificationOnTap(wonChallenge(2));
    const auto second = std::make_shared<RecordingCups>();
    // Registering again replaces the first counter. It already holds its 2 cups, and the 4 that
    // follow must reach the new one alone.
    getIt().registerSingletonInstance<ChallengeCupsCounter>(second);
    process->handleNotificationOnTap(wonChallenge(4));
    EXPECT_EQ(first->added, QList<int>{2});
    EXPECT_EQ(second->added, QList<int>{4});
    EXPECT_EQ(wiring::notificationTaps(), process) << "one for the process";
}

TEST_F(TapRoutingTest, MessagesThatCannotBeRoutedOpenNothing)
{
    // Both rows fail by throwing: "abc" is no number for a post, and the won challenge has no
    // texts for the trophy page. The throw has to come before any push, so the list of calls stays
    // empty.
    const QVariantMap cases[] = {
        {{"type", "comment"}, {"model_id", "abc"}},
        {{"type", "challenge"}, {"subtype", "achievement"}, {"cups", "2"}}, // no notification part
    };
    for (const QVariantMap &data : cases) {
        EXPECT_ANY_THROW(taps->handleNotificationOnTap(pushMessage(data)));
        EXPECT_TRUE(nav.calls.isEmpty());
    }
}

// A link button opens its address outside the application, web addresses only; what does not
// open tells nothing.
TEST_F(TapRoutingTest, ActionButtonsOpenOnlyWebLinksOutside)
{
    // A link button takes the place of the route by type, even when its address is refused, so the
    // refused rows expect both lists empty. Action "2" is not treated as a link, and that tap
    // falls back to the route of its type.
    struct Case {
        const char *url;
        const char *action;
        QList<QUrl> opened;
        QStringList calls;
    } cases[] = {
        {"https://tamsel.test/news", "1", {QUrl("https://tamsel.test/news")}, {}},
        {"http://tamsel.test", "1", {QUrl("http://tamsel.test")}, {}},
        {"/challenges", "1", {}, {}},
        {"file:///etc/passwd", "1", {}, {}},
        {"javascript:alert(1)", "1", {}, {}},
        {"https://tamsel.test/other", "2", {}, {"push /notifications"}}, // not a link button
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        nav.calls.clear();
        urls->openedUrls.clear();
        const RemoteMessage m = pushMessage({{"type", "general"}, {"buttons", buttons(c.url, c.action)}});
        const auto action = LocalNotificationsServices::getCurrentAction(QString::fromLatin1(c.action), m.data);
        // If the button were not found, the tap would be handled as one without a button and the
        // row would check the wrong path.
        ASSERT_TRUE(action);
        EXPECT_NO_THROW(taps->handleNotificationOnTap(m, action));
        EXPECT_EQ(urls->openedUrls, c.opened);
        EXPECT_EQ(nav.calls, c.calls);
        EXPECT_FALSE(getIt().get<ToastService>()->takeNext().has_value());
    }
}

TEST_F(TapRoutingTest, DownloadOpensOnlyFilesInTheDocumentsFolder)
{
    // QFile creates a missing file but not a missing folder, so the folder has to be there before
    // the loop below.
    QDir().mkpath(Utils::applicationDocumentsPath());
    const QString inside = QDir(Utils::applicationDocumentsPath()).filePath("book.pdf");
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("secret.txt");
    // As text this path begins with the documents folder, yet it names a file beside that folder.
    // A comparison of the beginning alone would accept it.
    const QString sneaky = QDir(Utils::applicationDocumentsPath()).filePath("../secret.txt");
    // All three files are created, so a refusal further down comes from the place of the file and
    // not from its absence.
    for (const QString &path : {inside, outside, QDir(Utils::applicationDocumentsPath()).filePath("../secret.txt")}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The payload is turned into text and read back on its way through the plugin's tap, so its
    // format is checked along with the route.
    const PayloadModel payload{QStringLiteral("download"), std::nullopt, inside};
    ASSERT_TRUE(plugin->simulateTap(NotificationResponse{5, payload.toJsonString(), std::nullopt}));
    EXPECT_EQ(urls->openedFiles, QStringList{QFileInfo(inside).absoluteFilePath()});

    // The accepted file is forgotten, so that the loop sees only its own openings.
    urls->openedFiles.clear();
    for (const QString &path : {outside, sneaky}) {
        EXPECT_ANY_THROW(taps->handleNotificationOnTap(pushMessage({{"type", "download"}, {"filePath", path}})));
        EXPECT_TRUE(urls->openedFiles.isEmpty());
    }
}

TEST_F(TapRoutingTest, TappedReminderPayloadOpensChallenges)
{
    const PayloadModel payload{QStringLiteral("challenge"), QStringLiteral("reminder"), std::nullopt};
    ASSERT_TRUE(plugin->simulateTap(NotificationResponse{0, payload.toJsonString(), std::nullopt}));
    EXPECT_EQ(nav.calls, QStringList{"push /challenges"});
    // A payload that is not a JSON object opens nothing.
    nav.calls.clear();
    plugin->simulateTap(NotificationResponse{1, QString(), std::nullopt});
    plugin->simulateTap(NotificationResponse{1, std::nullopt, std::nullopt});
    EXPECT_TRUE(nav.calls.isEmpty());
}

TEST_F(TapRoutingTest, RatingRequestAsksForTheRatingDialogOnce)
{
    // The prompts are one instance for the whole process. A request left by an earlier test is
    // taken away first, or the check below could pass without this tap.
    NotificationPrompts::instance()->takeRatingDialogRequest();
    taps->handleNotificationOnTap(pushMessage({{"type", "general"}, {"subtype", "rateapp"}}));
    EXPECT_TRUE(nav.calls.isEmpty());
    EXPECT_TRUE(NotificationPrompts::instance()->takeRatingDialogRequest());
    EXPECT_FALSE(NotificationPrompts::instance()->takeRatingDialogRequest());
}

TEST_F(TapRoutingTest, LaunchingNotificationWaitsForTheLayoutsFirstFrame)
{
    const RemoteMessage m = pushMessage({{"type", "comment"}, {"model_id", "7"}});
    // The launch has to be prepared before init, which finds it and keeps it in the session
    // instead of routing it at once.
    plugin->simulateLaunchFrom(NotificationResponse{3, m.toJsonString(), std::nullopt});
    LocalNotificationsServices::init(taps);
    EXPECT_TRUE(nav.calls.isEmpty());
    ASSERT_TRUE(session().pendingLaunchNotification);

    taps->handlePendingLaunchNotification(); // the main layout's first frame
    EXPECT_EQ(nav.calls, QStringList{"push /single-post"});
    EXPECT_FALSE(session().pendingLaunchNotification);
    taps->handlePendingLaunchNotification(); // once only
    EXPECT_EQ(nav.calls.size(), 1);
}

TEST_F(TapRoutingTest, LaunchThroughAButtonRunsTheButtonOnceAtTheFirstFrame)
{
    const RemoteMessage m = pushMessage({{"type", "general"}, {"buttons", buttons("https://tamsel.test/a")}});
    // The third field is the id of the pressed button. It has to be kept along with the message,
    // or the first frame would route the tap by its type and push /notifications.
    plugin->simulateLaunchFrom(NotificationResponse{3, m.toJsonString(), QStringLiteral("1")});
    LocalNotificationsServices::init(taps);
    EXPECT_TRUE(urls->openedUrls.isEmpty());
    taps->handlePendingLaunchNotification();
    taps->handlePendingLaunchNotification();
    EXPECT_EQ(urls->openedUrls, QList<QUrl>{QUrl("https://tamsel.test/a")});
    EXPECT_TRUE(nav.calls.isEmpty());
}

TEST_F(TapRoutingTest, PushLaunchMessageWaitsForTheLayoutsFirstFrame)
{
    push->status = PushAuthorizationStatus::Authorized;
    push->initialMessage = pushMessage({{"type", "tribe-message"}});
    // This init is a task and has to run to its end before the check: an unfinished one would show
    // no pushes either.
    test::runTask(NotificationServices::init(taps));
    EXPECT_TRUE(nav.calls.isEmpty());
    taps->handlePendingLaunchNotification();
    EXPECT_EQ(nav.calls, QStringList{"push /tribes"});
}

TEST_F(TapRoutingTest, TapWhileTheUnlockPageShowsWaitsUntilTheLockIsPassed)
{
    // With the unlock page on the stack, a tap is stored in the session and neither routed nor run
    // as a button.
    nav.stack = {QStringLiteral("/biometric-auth")};
    const RemoteMessage m = pushMessage({{"type", "tribe-message"}, {"buttons", buttons("https://tamsel.test/b")}});
    plugin->simulateTap(NotificationResponse{9, m.toJsonString(), std::nullopt});
    // This tap replaces the one held from the line before. Both carry the same message, but only
    // this one has a button, so later the link must open and /tribes must not be pushed.
    taps->handleNotificationOnTap(m, LocalNotificationsServices::getCurrentAction(QStringLiteral("1"), m.data));
    EXPECT_TRUE(nav.calls.isEmpty());
    EXPECT_TRUE(urls->openedUrls.isEmpty());
    ASSERT_TRUE(session().pendingLaunchNotification);

    // The lock is passed: the main layout opens and routes the held message (the last tap).
    nav.stack = {QStringLiteral("/app-layout")};
    taps->handlePendingLaunchNotification();
    EXPECT_EQ(urls->openedUrls, QList<QUrl>{QUrl("https://tamsel.test/b")});
    EXPECT_TRUE(nav.calls.isEmpty());
}

// A routed tap ends the wait of a launch message; a button that ran, or a tap that cannot be
// routed, leaves it waiting.
TEST_F(TapRoutingTest, OnlyARoutedTapClearsThePendingLaunchMessage)
{
    const struct {
        const char *name;
        QVariantMap data;
        // Null stands for a tap on the notification itself and not on one of its buttons.
        const char *action;
        bool stillPending;
    } cases[] = {
        {"routed", {{"type", "tribe-message"}}, nullptr, false},
        {"button", {{"type", "general"}, {"buttons", buttons("https://tamsel.test/c")}}, "1", true},
        {"not routable", {{"type", "comment"}, {"model_id", "abc"}}, nullptr, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each row, because the routed row clears it. The session holds the message
        // as a map and not as a RemoteMessage.
        session().pendingLaunchNotification = pushMessage({{"type", "comment"}, {"model_id", "5"}}).toMap();
        const RemoteMessage m = pushMessage(c.data);
        const auto action = c.action ? LocalNotificationsServices::getCurrentAction(QString::fromLatin1(c.action), m.data)
                                     : std::nullopt;
        // The last row throws. The exception is dropped here because the row asks only whether the
        // waiting message is still there afterwards.
        try {
            taps->handleNotificationOnTap(m, action);
        } catch (const std::exception &) {
        }
        EXPECT_EQ(session().pendingLaunchNotification.has_value(), c.stillPending);
    }
    // The last row leaves a message waiting, so the session is emptied before the test ends.
    session().pendingLaunchNotification.reset();
}
