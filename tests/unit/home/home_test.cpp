/*
 * Exercises the home feature's tips, capsules and page wiring with objects taken from the service
 * locator, while network answers are scripted and links and advertisements are recording fakes. A
 * typical test registers a reply, runs a load through runTask, then compares the result with what
 * reached the TIPS table, the cache date, the widget store and the emitted states.
 * HomeListenersTest extends the HomeTest fixture: it wires a HomePageState to the fakes, emits
 * link signals and checks which calls, toasts and navigation follow. Filling the local copy can
 * outlast the load that started it, so tests wait for the cache date or an idle network before
 * reading it.
 */
#include "core/background_service/background_services.h"
#include "core/controllers/advertisement_prompt.h"
#include "core/controllers/home_session_links.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/network_info.h"
#include "core/platform/background_tasks/background_task_manager.h"
#include "core/platform/connectivity/connectivity_service.h"
#include "core/platform/home_widget/home_widget_bridge.h"
#include "core/router/page_arguments.h"
#include "core/utilities/toast_service.h"
#include "features/home/data/repo/home_local_service.h"
#include "features/home/data/repo/home_repository.h"
#include "features/home/presentation/capsules_cubit.h"
#include "features/home/presentation/home_counter_controller.h"
#include "features/home/presentation/home_cubit.h"
#include "features/home/presentation/home_page_state.h"
#include "features/home/presentation/home_profile_controller.h"
#include "support/state_recorder.h"
#include "unit/accounts/accounts_test.h"
#include "support/test_doubles.h"

#include <QJsonArray>
#include <algorithm>
#include <QSignalSpy>
#include <QTest>

using namespace tamsel;
using namespace tamsel::test;
using namespace tamsel::home;

namespace {

// Replies are registered under the bare path, although the tips request also carries page and
// per_page in its query.
const QString kTips = QStringLiteral("/api/v2/tips/app");
const QString kCapsules = QStringLiteral("/api/v2/capsules");
// A value stored under this key, whatever its age, is what closes the local copy to further
// writes.
const QString kCacheDate = QString::fromLatin1(SharedPrefKeys::tipsCacheDate);

// Builds a server answer whose ids run from 1 to count, so tipsAnswer(3) ends with id 3 and "tip
// 3". A count of 0 still sends an empty items array, and success = false still sends the tips,
// which proves that the flag alone causes a refusal.
QJsonObject tipsAnswer(int count, bool success = true)
{
    QJsonArray items;
    for (int i = 1; i <= count; ++i)
        items.append(QJsonObject{{"id", i}, {"description", QStringLiteral("tip %1").arg(i)}});
    return {{"success", success}, {"message", "ok"}, {"data", QJsonObject{{"items", items}}}};
}

// Gives the tests direct access to the stores behind the repository, so they can tell what was
// written from what was merely answered.
class HomeTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        db = getIt().get<DatabaseHelper>();
        // The cast yields null if the locator hands out another kind of bridge. The assertion then
        // stops the test here, because widgetTip() dereferences the pointer without checking it.
        bridge = std::dynamic_pointer_cast<InMemoryHomeWidgetBridge>(getIt().get<HomeWidgetBridge>());
        ASSERT_TRUE(bridge);
    }
    void TearDown() override
    {
        // A fill or request still running would otherwise meet services that the base tear-down is
        // taking apart, so this must come first.
        network().waitUntilIdle();
        AccountsTest::TearDown();
    }

    std::shared_ptr<HomeRepository> repository() { return getIt().get<HomeRepository>(); }
    QList<QVariantMap> tipRows() { return db->getFromDatabase(QStringLiteral("TIPS")); }
    // Looks only at whether a date is present; its format is checked separately in the first
    // repository test.
    bool cached() { return getIt().get<SharedPrefHelper>()->getString(kCacheDate).has_value(); }
    // Empty when nothing was ever stored for the widget. A stored value of a type other than
    // QString makes std::get throw, which fails the test.
    std::optional<QString> widgetTip() const
    {
        const auto value = bridge->value(QStringLiteral("group.halo_tally"), QStringLiteral("dailyInfo"));
        if (!value)
            return std::nullopt;
        return std::get<QString>(*value);
    }
    // Writes rows without touching the cache date, so a test can combine any table content with an
    // open or closed copy. Ids start at 100 to stay apart from the server's: two texts become 100
    // and 101, while the largest answer here ends at 30.
    void seedLocalTips(const QStringList &descriptions)
    {
        QList<QVariantMap> rows;
        for (int i = 0; i < descriptions.size(); ++i)
            rows << QVariantMap{{"tip_id", 100 + i}, {"description", descriptions[i]}};
        db->insertAll(rows, QStringLiteral("TIPS"));
    }

    std::shared_ptr<DatabaseHelper> db;
    std::shared_ptr<InMemoryHomeWidgetBridge> bridge;
};

// ---- Repository ---------------------------------------------------------------------------

TEST_F(HomeTest, FirstAnswerIsReturnedAndFillsTheLocalCopyOnce)
{
    network().on("GET", kTips).reply(200, tipsAnswer(3));
    const auto result = runTask(repository()->getTips());
    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(result.data().data.items.size(), 3);
    const RecordedRequest request = network().last();
    // The whole list is requested as one page of up to 100 tips.
    EXPECT_EQ(request.query().queryItemValue("page"), "1");
    EXPECT_EQ(request.query().queryItemValue("per_page"), "100");

    // The result can be handed back while rows are still being written, so reading the table at
    // once would race the fill. The poll ends as soon as the date appears and gives up after five
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return cached(); }, 5000)) << "the fill stores its date when done";
    const auto rows = tipRows();
    // Must be an assertion that stops the test, as the next checks index rows 0 and 2.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].value("tip_id").toInt(), 1);
    EXPECT_EQ(rows[2].value("description").toString(), "tip 3");
    // Parsing gives an invalid QDateTime for any other layout, so this pins the stored format and
    // not just the presence of a value.
    EXPECT_TRUE(QDateTime::fromString(*getIt().get<SharedPrefHelper>()->getString(kCacheDate), Qt::ISODateWithMs).isValid());

    // A later answer is shown but never written: the copy is filled once per installation.
    network().on("GET", kTips).reply(200, tipsAnswer(5));
    const auto second = runTask(repository()->getTips());
    ASSERT_TRUE(second.isSuccess());
    EXPECT_EQ(second.data().data.items.size(), 5);
    // A write that must not happen gives nothing to wait for, so the event loop gets 50 ms in
    // which a stray fill could show. Replacing the rows would leave 5 and appending would leave 8;
    // only an untouched table still has 3.
    QTest::qWait(50);
    EXPECT_EQ(tipRows().size(), 3);
}

TEST_F(HomeTest, WithACacheDateStoredANewAnswerIsNotWritten)
{
    getIt().get<SharedPrefHelper>()->setString(kCacheDate, QStringLiteral("2024-05-01T10:00:00.000"));
    // One seeded row against four in the answer: the table size alone tells whether anything was
    // written. The date is compared afterwards as well, since a fill would have replaced it with
    // the current one.
    seedLocalTips({QStringLiteral("old")});
    network().on("GET", kTips).reply(200, tipsAnswer(4));
    const auto result = runTask(repository()->getTips());
    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(result.data().data.items.size(), 4);
    QTest::qWait(50);
    ASSERT_EQ(tipRows().size(), 1);
    EXPECT_EQ(*getIt().get<SharedPrefHelper>()->getString(kCacheDate), "2024-05-01T10:00:00.000");
}

TEST_F(HomeTest, AnEmptyFirstAnswerLeavesTheCacheOpen)
{
    network().on("GET", kTips).reply(200, tipsAnswer(0));
    ASSERT_TRUE(runTask(repository()->getTips()).isSuccess());
    QTest::qWait(50);
    // If an empty list counted as the fill, the date would be set and a later, real list could
    // never be stored.
    EXPECT_FALSE(cached());
}

TEST_F(HomeTest, OfflineTheLocalCopyAnswersAndOtherFailuresStayFailures)
{
    // The items count is read only for cases that succeed; in the failing case it is a filler.
    struct Case {
        const char *name;
        bool offline;
        QStringList local;
        bool success;
        int items;
    };
    const Case cases[] = {
        {"offline with a local copy", true, {QStringLiteral("a"), QStringLiteral("b")}, true, 2},
        {"offline with an empty table", true, {}, true, 0},
        {"server error with a local copy", false, {QStringLiteral("a")}, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so without this the "empty table" case would still find
        // the rows "a" and "b" of the case before it.
        db->clearTable(QStringLiteral("TIPS"));
        seedLocalTips(c.local);
        // A refused connection means that the server was never reached, and the local copy steps
        // in. A 500 is an answer from a reachable server, so it stays a failure even though a
        // local tip is available.
        if (c.offline)
            network().on("GET", kTips).fail(QNetworkReply::ConnectionRefusedError);
        else
            network().on("GET", kTips).reply(500, QJsonObject{{"success", false}, {"message", "busy"}});
        const auto result = runTask(repository()->getTips());
        ASSERT_EQ(result.isSuccess(), c.success);
        if (c.success) {
            // The local copy comes back as a complete successful answer with a message of its own.
            // An empty table is a success with zero items, not an error, so callers have to cope
            // with an empty list.
            EXPECT_EQ(result.data().message, "Success");
            EXPECT_TRUE(result.data().success);
            EXPECT_EQ(result.data().data.items.size(), c.items);
        } else {
            EXPECT_EQ(result.error().kind(), NetworkExceptions::Case::internalServerError);
        }
    }
}

TEST_F(HomeTest, AWronglyTypedTipFailsTheWholeAnswer)
{
    // The id is the string "7" instead of a number. It is neither converted nor skipped: the one
    // bad tip turns the whole answer into a failure, despite the HTTP status 200.
    network().on("GET", kTips).reply(200, QJsonObject{{"success", true},
                                                      {"data", QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "7"}}}}}}});
    const auto result = runTask(repository()->getTips());
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().kind(), NetworkExceptions::Case::unableToProcess);
}

// ---- HomeCubit ------------------------------------------------------------------------------

// The copy is filled once per installation: a language switch asks the server for nothing,
// and offline the copy answers in whatever language it was filled in.
TEST_F(HomeTest, ALanguageSwitchKeepsTheTipsAndTheirCopy)
{
    session().appLanguage = QStringLiteral("ar");
    network().on("GET", kTips).reply(200, tipsAnswer(3));
    auto cubit = getIt().get<HomeCubit>();
    runTask(cubit->getTips());
    ASSERT_TRUE(QTest::qWaitFor([this] { return cached(); }, 5000));
    EXPECT_EQ(network().last().header("X-App_Locale"), "ar");
    // Request count and shown text are noted before the switch, so that any reload or new draw
    // caused by it shows up as a difference.
    const int asked = network().requests().size();
    const QString shown = cubit->tipText();

    session().appLanguage = QStringLiteral("en");
    QTest::qWait(50);
    EXPECT_EQ(network().requests().size(), asked);
    EXPECT_EQ(cubit->tipText(), shown);

    // With the connection refused, only the local copy can answer. Three items show that the rows
    // filled under "ar" survived the switch to "en".
    network().on("GET", kTips).fail(QNetworkReply::ConnectionRefusedError);
    const auto offline = runTask(repository()->getTips());
    ASSERT_TRUE(offline.isSuccess());
    EXPECT_EQ(offline.data().data.items.size(), 3);
    network().waitUntilIdle();
    // Puts back the language the test began with, once no request is under way.
    session().appLanguage = QStringLiteral("ar");
}

TEST_F(HomeTest, TheTipShownAfterALoadIsTheWidgetsTipAndLaterDrawsLeaveTheWidget)
{
    network().on("GET", kTips).reply(200, tipsAnswer(30));
    auto cubit = getIt().get<HomeCubit>();
    // Attached before the load, otherwise the loading state would be missed.
    StateRecorder states(*cubit);
    runTask(cubit->getTips());
    network().waitUntilIdle();
    QTest::qWait(20);
    // The order matters: the tip is drawn before success is announced, so whoever reacts to the
    // success state already finds a tip to show.
    EXPECT_EQ(states.names, (QStringList{"GetHomeDataLoading", "RandomRender", "GetHomeDataSuccess"}));
    ASSERT_TRUE(cubit->tipVisible());
    const QString shown = cubit->tipText();
    EXPECT_EQ(widgetTip(), shown);

    // Searches for the one task by its unique name, so other registrations do not disturb the
    // check.
    const auto tasks = getIt().get<BackgroundTaskManager>()->registrations();
    EXPECT_TRUE(std::any_of(tasks.begin(), tasks.end(), [](const PeriodicTaskRegistration &r) {
        return r.uniqueName == BackgroundServices::dailyInfoTask().uniqueName;
    })) << "the daily tip task is registered";

    // A draw may return the tip already on show, so one tap proves nothing. If all 30 tips are
    // equally likely, twenty repeats in a row have a chance of (1/30)^20; the loop stops at the
    // first different text.
    bool changed = false;
    for (int i = 0; i < 20 && !changed; ++i) {
        cubit->getRandomTip();
        changed = cubit->tipText() != shown;
    }
    EXPECT_TRUE(changed) << "a tap draws again";
    QTest::qWait(20);
    EXPECT_EQ(widgetTip(), shown) << "taps do not touch the widget store";
    cubit->close();
}

// An empty list (online or offline) used to make the random draw fail; it shows no tip card.
TEST_F(HomeTest, EmptyTipListShowsNoTipCardInsteadOfCrashing)
{
    // Both ways lead to a successful load with zero items, the one state in which there is no
    // index to draw.
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline, empty table" : "online, empty list");
        if (offline)
            network().on("GET", kTips).fail(QNetworkReply::ConnectionRefusedError);
        else
            network().on("GET", kTips).reply(200, tipsAnswer(0));
        auto cubit = getIt().get<HomeCubit>();
        StateRecorder states(*cubit);
        runTask(cubit->getTips());
        // The load still ends in success; the missing tip is visible only through tipVisible(),
        // the empty text and the absent tip().
        EXPECT_EQ(states.names.last(), "GetHomeDataSuccess");
        EXPECT_FALSE(cubit->tipVisible());
        EXPECT_EQ(cubit->tipText(), "");
        cubit->getRandomTip(); // a second draw on the empty list
        EXPECT_FALSE(cubit->tip().has_value());
        EXPECT_FALSE(widgetTip().has_value()) << "the widget keeps its tip";
        cubit->close();
    }
}

TEST_F(HomeTest, RefusedOrFailedTipsLeaveTheCardEmpty)
{
    struct Case {
        const char *name;
        int status;
        QJsonObject body;
        // An empty value demands an error without text. Otherwise only the presence of some text
        // is checked, not this exact wording.
        QString message;
    };
    // The first three cases arrive with HTTP status 200 and still count as failures. The first
    // even carries three valid tips, so nothing but its success flag can be the reason.
    const Case cases[] = {
        {"success false", 200, tipsAnswer(3, false), QString()},
        {"without data", 200, QJsonObject{{"success", true}, {"message", "ok"}}, QString()},
        {"without items", 200, QJsonObject{{"success", true}, {"data", QJsonObject{}}}, QString()},
        {"server error", 500, QJsonObject{{"success", false}, {"message", "Server busy"}}, QStringLiteral("Server busy")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        network().on("GET", kTips).reply(c.status, c.body);
        auto cubit = getIt().get<HomeCubit>();
        runTask(cubit->getTips());
        // The pointer is null when the cubit is in any other state, hence the stopping assertion
        // before the message is read.
        const auto *error = cubit->stateAs<GetHomeDataError>();
        ASSERT_NE(error, nullptr);
        if (c.message.isEmpty())
            EXPECT_EQ(error->message, "");
        else
            EXPECT_FALSE(error->message.isEmpty());
        EXPECT_FALSE(cubit->tipVisible());
        EXPECT_EQ(cubit->status(), LoadStatus::Failed);
        EXPECT_TRUE(toasts().isEmpty()) << "no toast for tips";
        cubit->close();
    }
}

// A failed tips load keeps the failure's text (empty for a refusal without one), and the next
// load asks for the tips alone.
TEST_F(HomeTest, AFailedTipsLoadKeepsItsTextAndTheNextLoadAsksForTheTipsAgain)
{
    // One cubit goes through all three loads, so each step also shows that nothing of the previous
    // outcome sticks, down to the failed flag being cleared by the last one.
    auto cubit = getIt().get<HomeCubit>();
    network().on("GET", kTips).reply(200, tipsAnswer(3, false));
    runTask(cubit->getTips());
    EXPECT_TRUE(cubit->failed());
    EXPECT_EQ(cubit->errorMessage(), "");

    network().on("GET", kTips).reply(500, QJsonObject{{"success", false}, {"message", "Server busy"}});
    runTask(cubit->getTips());
    EXPECT_TRUE(cubit->failed());
    const QString failure = cubit->errorMessage();
    EXPECT_FALSE(failure.trimmed().isEmpty());

    // Forgets the two failed requests, so that the list collected below holds only what this load
    // sends.
    network().clearRequests();
    network().on("GET", kTips).reply(200, tipsAnswer(2));
    // Unlike getTips(), this is started without a task to run to its end. The loading flag is read
    // before the event loop turns again, so it has to be set within the call itself.
    cubit->loadTips();
    EXPECT_TRUE(cubit->loading());
    network().waitUntilIdle();
    // The network being idle does not mean that the cubit has handled the reply; one more pass of
    // the event loop delivers what is still queued.
    QTest::qWait(0);
    EXPECT_TRUE(cubit->tipVisible());
    EXPECT_FALSE(cubit->failed());
    QStringList asked;
    for (const RecordedRequest &r : network().requests())
        if (r.method == "GET")
            asked << r.path();
    EXPECT_EQ(asked, QStringList{kTips}) << "the tips alone";
    cubit->close();
}

// ---- Listeners --------------------------------------------------------------------------------

class FakeLinks final : public HomeSessionLinks {
public:
    // The holders stay null because these tests feed the page through the plain getters and the
    // inherited signals.
    QObject *profileHolder() const override { return nullptr; }
    QObject *counterHolder() const override { return nullptr; }
    QObject *battleHolder() const override { return nullptr; }
    QObject *layoutHolder() const override { return nullptr; }
    bool hasProfile() const override { return profile; }
    std::optional<bool> profileCompleted() const override { return completed; }
    bool profileHasTracker() const override { return tracker; }
    bool counterRunning() const override { return running; }
    bool dailyTracked() const override { return tracked; }
    bool appRequireUpdate() const override { return requireUpdate; }
    QString profilePicture() const override { return {}; }
    int unreadNotifications() const override { return unread; }
    // Commands only append their name to calls, in the order made. They emit nothing back, so each
    // entry in the list comes from the page's own reaction to a signal.
    void restoreCounterFromProfile() override { calls << "restoreCounter"; }
    void showChallengeAbsenceMessage() override { calls << "absenceMessage"; }
    void increaseTrackingPoints() override { calls << "increasePoints"; }
    void decreaseTrackingPoints() override { calls << "decreasePoints"; }
    void confirmSlip() override { calls << "confirmSlip"; }
    void resetNotificationCount() override { calls << "resetNotifications"; }
    void viewShield() override { calls << "viewShield"; }
    void initCounterData() override { calls << "initCounter"; }
    void refreshChampions() override { calls << "refreshChampions"; }
    // The index becomes part of the entry, so selectTab(3) is recorded as "tab3".
    void selectTab(int index) override { calls << QStringLiteral("tab%1").arg(index); }

    // The defaults describe a completed profile with a tracker, no running counter and no
    // follow-up yet today. With them a profile load restores the counter and asks for an
    // advertisement; tests change only what they are about.
    bool profile = true;
    bool running = false;
    // Has three values: std::nullopt means that the profile does not say, which must not be
    // treated like false.
    std::optional<bool> completed = true;
    bool tracker = true;
    bool tracked = false;
    bool requireUpdate = false;
    int unread = 0;
    QStringList calls;
};

// Counts the requests for an advertisement and shows nothing.
class FakeAdvertisements final : public AdvertisementPrompt {
public:
    void getAdvertisement() override { ++asked; }
    int asked = 0;
};

class HomeListenersTest : public HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        // A profile load makes the page load tips, so a reply has to be registered before any test
        // emits a signal.
        network().on("GET", kTips).reply(200, tipsAnswer(2));
        ads = std::make_shared<FakeAdvertisements>();
        links = std::make_shared<FakeLinks>();
        state = std::make_unique<HomePageState>();
        // Comes last, when everything it connects exists. Cubit, network info and toasts come from
        // the locator; only links and ads are the local fakes.
        state->wire(links, getIt().get<HomeCubit>(), getIt().get<NetworkInfo>(), getIt().get<ToastService>(), ads);
    }
    void TearDown() override
    {
        // The page goes first, while the services it is wired to are still there.
        state.reset();
        HomeTest::TearDown();
    }

    std::shared_ptr<FakeAdvertisements> ads;
    std::shared_ptr<FakeLinks> links;
    std::unique_ptr<HomePageState> state;
};

TEST_F(HomeListenersTest, ProfileLoadRestoresTheCounterAndAsksForCompletionOrTheAdvertisement)
{
    // The first four flags are the situation, the last two the expected reaction: whether the
    // counter is restored, and whether completion is asked for instead of the advertisement.
    struct Case {
        const char *name;
        bool profile;
        std::optional<bool> completed;
        bool tracker;
        bool localCounter;
        bool restored;
        bool completion;
    };
    // Restoring needs a profile with a tracker and no counter running here, so the fourth case
    // leaves a running counter alone. Completion is asked for only when the profile says false:
    // the second case does, while the two with std::nullopt get the advertisement.
    const Case cases[] = {
        {"complete profile with a tracker", true, true, true, false, true, false},
        {"incomplete profile", true, false, true, false, true, true},
        {"profile without a tracker", true, true, false, false, false, false},
        {"a counter runs here", true, true, true, true, false, false},
        {"completion not said", true, std::nullopt, true, false, true, false},
        {"no profile", false, std::nullopt, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, yet each expects exact counts. startCase() gives the
        // harness a new start, and the records of the two fakes are cleared by hand.
        startCase();
        links->calls.clear();
        ads->asked = 0;
        links->profile = c.profile;
        links->completed = c.completed;
        links->tracker = c.tracker;
        links->running = c.localCounter;

        emit links->profileLoaded();
        // The tips load started by the signal is asynchronous and has to end before requests are
        // counted and before the next case begins.
        network().waitUntilIdle();

        EXPECT_EQ(network().requestsTo("GET", kTips).size(), 1) << "the tips load on every profile load";
        EXPECT_EQ(links->calls.contains("restoreCounter"), c.restored);
        // The two outcomes exclude each other: either a warning with a push to the completion
        // page, or the advertisement with neither toast nor navigation. A missing profile falls
        // into the second group.
        if (c.completion) {
            ASSERT_EQ(toasts().size(), 1);
            EXPECT_EQ(toasts()[0].message, "Please complete your profile");
            EXPECT_EQ(toasts()[0].state, ToastStates::warning);
            ASSERT_EQ(navigator.calls.size(), 1);
            EXPECT_EQ(navigator.calls[0].op, "push");
            EXPECT_EQ(navigator.calls[0].location, "/complete-profile");
            EXPECT_EQ(ads->asked, 0);
        } else {
            EXPECT_TRUE(toasts().isEmpty());
            EXPECT_TRUE(navigator.calls.isEmpty());
            EXPECT_EQ(ads->asked, 1);
        }
    }
}

TEST_F(HomeListenersTest, ProfileOutcomesPromptUpdateToastErrorsAndOpenTheShields)
{
    QSignalSpy upgrade(state.get(), &HomePageState::upgradeRequested);
    links->requireUpdate = true;
    emit links->profileLoaded();
    EXPECT_EQ(upgrade.size(), 1);

    emit links->profileFailed(QStringLiteral("No connection"));
    ASSERT_FALSE(toasts().isEmpty());
    EXPECT_EQ(toasts().last().message, "No connection");
    EXPECT_EQ(toasts().last().state, ToastStates::error);

    emit links->challengeAbsenceShown();
    EXPECT_TRUE(links->calls.contains("viewShield"));

    // A closed page prompts nothing.
    state->dispose();
    emit links->profileLoaded();
    // The links still require an update and the signal was sent again, so a count that stays at 1
    // can only come from dispose().
    EXPECT_EQ(upgrade.size(), 1);
}

TEST_F(HomeListenersTest, EverySuccessfulTipsLoadAsksForTheChallengeAbsenceMessage)
{
    runTask(state->home()->getTips());
    EXPECT_EQ(links->calls.count("absenceMessage"), 1);
    network().on("GET", kTips).reply(500, QJsonObject{{"success", false}, {"message", "x"}});
    runTask(state->home()->getTips());
    // The count stays at 1 after a failed load: the message depends on success, not on the load
    // having ended.
    EXPECT_EQ(links->calls.count("absenceMessage"), 1);
}

TEST_F(HomeListenersTest, FollowupOutcomes)
{
    struct Case {
        const char *name;
        // A pointer to the signal lets one table drive both outcomes through the same steps.
        void (HomeSessionLinks::*outcome)();
        QStringList calls;
    };
    // The lists are compared whole, so the order counts too: points change first, then the
    // champions are refreshed.
    const Case cases[] = {
        {"victory", &HomeSessionLinks::victoryAdded, {"increasePoints", "refreshChampions"}},
        {"slip", &HomeSessionLinks::slipAdded, {"decreasePoints", "refreshChampions"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        links->calls.clear();
        emit links->followupLoading();
        EXPECT_TRUE(state->waiting()) << "the waiting dialog";
        // The inner parentheses are required, because a call binds tighter than ->*. The emit
        // macro adds nothing to the expression and only marks it as a signal.
        emit(links.get()->*c.outcome)();
        // Every outcome, including the failure below, has to end the waiting that followupLoading
        // started, or the dialog would stay open.
        EXPECT_FALSE(state->waiting());
        EXPECT_EQ(links->calls, c.calls);
    }

    startCase();
    links->calls.clear();
    emit links->followupLoading();
    emit links->followupFailed(QStringLiteral("Already tracked"));
    EXPECT_FALSE(state->waiting());
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts()[0].message, "Already tracked");
    EXPECT_EQ(toasts()[0].state, ToastStates::error);
    EXPECT_TRUE(links->calls.isEmpty()) << "no point, no champions refresh";
}

TEST_F(HomeListenersTest, FollowUpButtonChecksTheInternetThenTheDay)
{
    // The fake type is needed for setOnline(), which the ConnectivityService interface is not
    // asked for here.
    auto connectivity = std::dynamic_pointer_cast<FakeConnectivityService>(getIt().get<ConnectivityService>());
    ASSERT_TRUE(connectivity);
    struct Case {
        const char *name;
        bool online;
        bool tracked;
        const char *expected;
    };
    const Case cases[] = {
        {"offline", false, false, "internet"},
        {"already followed today", true, true, "tracked"},
        {"first follow-up today", true, false, "question"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        connectivity->setOnline(c.online);
        links->tracked = c.tracked;
        // The spies are created anew in each round, so their counts start at 0 and hold only what
        // this press of the button emits.
        QSignalSpy internet(state.get(), &HomePageState::internetRequiredShown);
        QSignalSpy tracked(state.get(), &HomePageState::alreadyTrackedShown);
        QSignalSpy question(state.get(), &HomePageState::followupQuestionRequested);
        state->followUp();
        // The internet check may finish after followUp() has returned. Waiting ends once the check
        // is decided, and only then are the three counts final.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !state->waiting(); }, 3000));
        // Exactly one of the three signals may fire: for "tracked" the expected counts are 0, 1
        // and 0.
        EXPECT_EQ(internet.size(), QString::fromLatin1(c.expected) == "internet" ? 1 : 0);
        EXPECT_EQ(tracked.size(), QString::fromLatin1(c.expected) == "tracked" ? 1 : 0);
        EXPECT_EQ(question.size(), QString::fromLatin1(c.expected) == "question" ? 1 : 0);
    }
    EXPECT_TRUE(network().requestsTo("POST", "/api/v2/victory").isEmpty()) << "the button itself sends nothing";
}

TEST_F(HomeListenersTest, BellClearsTheBadgeAndOpensTheInbox)
{
    state->openNotifications();
    // Comparing the whole list shows that the bell makes this single call on the links and no
    // other.
    EXPECT_EQ(links->calls, QStringList{"resetNotifications"});
    ASSERT_EQ(navigator.calls.size(), 1);
    EXPECT_EQ(navigator.calls[0].location, "/notifications");
    state->openCounterTab();
    EXPECT_EQ(links->calls.last(), "tab3");
}

// ---- Capsules --------------------------------------------------------------------------------

QJsonObject capsulesAnswer(bool success, bool withData = true)
{
    // Only the first capsule has a category_id, and as a string, so the list covers entries with
    // and without that field.
    QJsonArray items{QJsonObject{{"id", 501}, {"title", "The first week"}, {"image", "http://x/501.svg"}, {"category_id", "50"}},
                     QJsonObject{{"id", 502}, {"title", "Know your triggers"}, {"image", "http://x/502.svg"}}};
    QJsonObject answer{{"success", success}, {"message", "ok"}};
    // Without data the key is missing altogether, rather than present with a null or empty value.
    if (withData)
        answer.insert("data", QJsonObject{{"items", items}});
    return answer;
}

TEST_F(HomeTest, CapsulesLoadShowAndOpenTheirArticle)
{
    network().on("GET", kCapsules).reply(200, capsulesAnswer(true));
    auto cubit = getIt().get<CapsulesCubit>();
    StateRecorder states(*cubit);
    runTask(cubit->getCapsules());
    EXPECT_EQ(states.names, (QStringList{"GetCapsulesLoading", "GetCapsulesSuccess"}));
    EXPECT_EQ(cubit->status(), LoadStatus::Loaded);
    ASSERT_EQ(cubit->capsulesList().size(), 2);
    EXPECT_EQ(cubit->capsulesList()[1].toMap().value("title").toString(), "Know your triggers");
    EXPECT_FALSE(network().last().url.hasQuery()) << "no page or per_page";

    // Position 0 in the list must lead to the article with id 501, not to one looked up by number.
    cubit->openCapsule(0);
    ASSERT_EQ(navigator.calls.size(), 1);
    EXPECT_EQ(navigator.calls[0].location, "/single-article");
    // If the navigation carried another type, value() would return default arguments and the
    // comparison with 501 would fail.
    const auto args = navigator.calls[0].extra.value<SingleArticleArgs>();
    EXPECT_EQ(args.article.toMap().value("id").toInt(), 501);
    EXPECT_EQ(args.article.toMap().value("category_id").toString(), "50");
    cubit->close();
}

TEST_F(HomeTest, CapsulesRefusedKeepTheLoaderAndFailuresShowTheMessage)
{
    struct Case {
        const char *name;
        int status;
        QJsonObject body;
        LoadStatus expected;
        QString lastState;
    };
    // A refusal is not an error here: the first two cases end with the loading state still showing
    // and no message. This differs from the tips, where the same answers put the cubit into its
    // failed state.
    const Case cases[] = {
        {"success false", 200, capsulesAnswer(false), LoadStatus::Loading, "GetCapsulesLoading"},
        {"without data", 200, capsulesAnswer(true, false), LoadStatus::Loading, "GetCapsulesLoading"},
        {"server error", 500, QJsonObject{{"success", false}, {"message", "Server busy"}}, LoadStatus::Failed,
         "GetCapsulesError"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        network().on("GET", kCapsules).reply(c.status, c.body);
        auto cubit = getIt().get<CapsulesCubit>();
        // The task does end in every case; for a refusal, Loading is simply the last state that
        // was emitted.
        runTask(cubit->getCapsules());
        EXPECT_EQ(cubit->status(), c.expected);
        EXPECT_EQ(cubit->stateName(), c.lastState);
        EXPECT_TRUE(cubit->capsulesList().isEmpty());
        if (c.expected == LoadStatus::Failed) {
            EXPECT_FALSE(cubit->errorMessage().isEmpty());
        }
        cubit->close();
    }
}

TEST_F(HomeTest, CapsulesLoadedAgainAfterAFailureShowTheListOnce)
{
    network().on("GET", kCapsules).reply(500, QJsonObject{{"success", false}, {"message", "Server busy"}});
    auto cubit = getIt().get<CapsulesCubit>();
    runTask(cubit->getCapsules());
    ASSERT_EQ(cubit->status(), LoadStatus::Failed);

    // Loaded again, then a second load of the same page: the list is the answer's.
    network().on("GET", kCapsules).reply(200, capsulesAnswer(true));
    cubit->load();
    // load() gives the test no task to run, so the status is polled for up to three seconds.
    QTRY_COMPARE_WITH_TIMEOUT(cubit->status(), LoadStatus::Loaded, 3000);
    EXPECT_EQ(cubit->capsulesList().size(), 2);
    // The cubit already holds two capsules. Replacing them leaves 2, adding to them would give 4.
    runTask(cubit->getCapsules());
    EXPECT_EQ(cubit->capsulesList().size(), 2) << "a second load replaces, never adds a copy";
    const auto &sent = network().requests();
    // Three requests: the failed one, the one from load() and the last getCapsules(). A loaded
    // list therefore does not keep the next load from asking the server.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const auto &r) { return r.path() == kCapsules; }), 3);
    cubit->close();
}

} // namespace
