/*
 * Drives the cubit of the battle tours against a real local table, scripted back-end replies and a
 * fixed clock. A test usually saves or serves a list of tours, calls the cubit, waits with
 * settle() and then compares three places: the stored tours, the cubit's own lists and the
 * requests that were posted. The rules checked are when a tour starts, falls due or slips, and
 * that the back end's progress wins over freshly seeded tours. Stored tours and replies must be in
 * place before the cubit is called, since that call reads them.
 */
#include "core/helpers/database_helper.h"
#include "support/run_task.h"
#include "core/network/network_info.h"
#include "core/utilities/clock.h"
#include "core/utilities/toast_service.h"
#include "features/battle/data/repo/battle_local_service.h"
#include "features/battle/data/repo/battle_repo.h"
#include "features/battle/presentation/battle_cubit.h"
#include "support/test_doubles.h"
#include "unit/accounts/accounts_test.h"

#include <QJsonArray>

using namespace tamsel;
using namespace tamsel::battle;
using namespace tamsel::test;

namespace {

// Gives a local time without milliseconds. A text in another form gives an invalid QDateTime
// rather than an error.
QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Answers the connectivity question from a flag, so a test can be offline for the cubit while the
// scripted network still replies.
class StaticNetworkInfo final : public NetworkInfo {
public:
    bool online = true;
    QCoro::Task<bool> checkConnectivity() override { co_return online; }
};

class BattleCubitTest : public AccountsTest {
protected:
    // The base class goes first, since the services and the scripted network used below come with
    // it. The table is emptied so that a test meets stored tours only if it saves them. By default
    // the back end has no tours and accepts a post; a test that needs another answer registers the
    // same route again.
    void SetUp() override
    {
        AccountsTest::SetUp();
        clock = std::make_shared<FakeClock>(at("2024-05-10 12:00:00"));
        Clock::install(clock);
        getIt().get<DatabaseHelper>()->clearTable(QStringLiteral("challenges"));
        local = getIt().get<BattleLocalService>();
        info = std::make_shared<StaticNetworkInfo>();
        cubit = std::make_shared<BattleCubit>(getIt().get<BattleRepo>(), info, getIt().get<ToastService>());
        network().on("GET", "/api/v2/battles").reply(200, QJsonObject{{"success", true}, {"message", "ok"}, {"data", QJsonArray{}}});
        network().on("POST", "/api/v2/battles").reply(200, QJsonObject{{"success", true}, {"message", "ok"}});
    }
    void TearDown() override
    {
        // Requests still under way finish while the cubit and the fake clock exist; closing and
        // restoring come after that.
        network().waitUntilIdle();
        cubit->close();
        Clock::install(nullptr);
        AccountsTest::TearDown();
    }
    // Once the network is idle, a pass of the event loop lets queued work run before the test
    // looks at the results.
    void settle() { network().waitUntilIdle(); QCoreApplication::processEvents(); }
    QList<RecordedRequest> posts() { return network().requestsTo("POST", "/api/v2/battles"); }

    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<BattleLocalService> local;
    std::shared_ptr<StaticNetworkInfo> info;
    std::shared_ptr<BattleCubit> cubit;
};

// An empty table is filled with the built-in tours. The cubit's list of available tours holds all
// eight although only the first has its `available` flag set: it lists the tours not yet
// completed, locked ones included.
TEST_F(BattleCubitTest, FirstOpenSeedsTheEightToursAndSendsNothing)
{
    runTask(cubit->initChallenges());
    settle();
    EXPECT_EQ(cubit->status(), LoadStatus::Loaded);
    const BattleChallenges stored = local->getChallenges();
    ASSERT_EQ(stored.size(), 8);
    EXPECT_TRUE(stored[0].available);
    EXPECT_FALSE(stored[1].available);
    EXPECT_TRUE(posts().isEmpty());
    EXPECT_EQ(cubit->availableChallenges().size(), 8);
}

// Three tries at the same tour: offline, refused with a 500, then accepted. The start date may be
// stored only after the third, or the device would show a running tour that the back end does not
// know.
TEST_F(BattleCubitTest, StartNeedsTheInternetAndTheBackEnd)
{
    runTask(cubit->initChallenges());
    settle();
    info->online = false;
    runTask(cubit->startChallenge());
    EXPECT_TRUE(cubit->isIn<InternetRequired>());
    EXPECT_FALSE(local->getChallenges()[0].challengeStartDate);
    ASSERT_FALSE(toasts().isEmpty());
    EXPECT_EQ(toasts().last().message, "Connect to internet to start challenge");

    info->online = true;
    // The device is online now, yet a refusal ends in the same state as a missing connection.
    network().on("POST", "/api/v2/battles").reply(500, QJsonObject{{"success", false}, {"message", "down"}});
    runTask(cubit->startChallenge());
    EXPECT_TRUE(cubit->isIn<InternetRequired>());
    EXPECT_FALSE(local->getChallenges()[0].challengeStartDate) << "refused by the back end: not started";
    EXPECT_FALSE(cubit->availableChallenges()[0].challengeStartDate);

    network().on("POST", "/api/v2/battles").reply(200, QJsonObject{{"success", true}, {"message", "ok"}});
    runTask(cubit->startChallenge());
    EXPECT_TRUE(cubit->isIn<StartChallengeSuccess>());
    EXPECT_EQ(local->getChallenges()[0].challengeStartDate, clock->now());
    // The post carries the whole list, not just the started tour, so a tour's position in it
    // equals its id.
    const QJsonArray sent = posts().last().json().value("data").toArray();
    ASSERT_EQ(sent.size(), 8);
    EXPECT_EQ(sent[0].toObject().value("challenge_id"), 0);
    EXPECT_EQ(sent[0].toObject().value("challenge_start_date"), "2024-05-10T12:00:00.000");
}

// With every tour won there is no tour to start: an error, not a call for the internet.
TEST_F(BattleCubitTest, StartWithNoOpenTourIsAnError)
{
    BattleChallenges tours = getAllChallenges();
    for (BattleChallengeModel &tour : tours)
        tour.completed = true;
    // Saved before the first open, so the table is not empty and no fresh tours are seeded over
    // the won ones.
    local->saveAllChallenges(tours);
    runTask(cubit->initChallenges());
    settle();
    runTask(cubit->startChallenge());
    EXPECT_TRUE(cubit->isIn<StartChallengeError>());
    EXPECT_TRUE(posts().isEmpty());
}

// The first tour lasts three days, so a start on 7 May at 12:00 falls due on 10 May at 12:00,
// exactly the clock's time: the last moment counts. Completing it also unlocks the next tour and
// posts the change.
TEST_F(BattleCubitTest, ADueTourIsCompletedAndTheNextBecomesAvailable)
{
    BattleChallenges tours = getAllChallenges();
    tours[0].challengeStartDate = at("2024-05-07 12:00:00"); // three days: due now
    local->saveAllChallenges(tours);
    runTask(cubit->initChallenges());
    settle();
    const BattleChallenges stored = local->getChallenges();
    EXPECT_TRUE(stored[0].completed);
    EXPECT_EQ(stored[0].endDate, at("2024-05-10 12:00:00"));
    EXPECT_TRUE(stored[1].available);
    EXPECT_EQ(cubit->completedChallenges().size(), 1);
    EXPECT_FALSE(posts().isEmpty());
}

// The period and the acquisition date read as the rest of the application's dates do.
TEST_F(BattleCubitTest, ToursShowTheirDatesInTheDayMonthYearForm)
{
    // The test switches the session's language, so the old one is kept here and put back at the
    // end.
    const QString language = session().appLanguage;
    session().appLanguage = QStringLiteral("en");
    BattleChallenges tours = getAllChallenges();
    tours[0].challengeStartDate = at("2024-05-07 12:00:00"); // due now: acquired today
    tours[1].available = true;
    // The second tour leads from 3 to 7 days and so lasts four: 8 May to 12 May. It comes first
    // among the available tours because the one before it is completed on opening.
    tours[1].challengeStartDate = at("2024-05-08 09:00:00");
    local->saveAllChallenges(tours);
    runTask(cubit->initChallenges());
    settle();
    const QVariantMap running = cubit->availableTours().first().toMap();
    EXPECT_EQ(running.value("startText").toString(), QStringLiteral("May 8, 2024"));
    EXPECT_EQ(running.value("endText").toString(), QStringLiteral("May 12, 2024"));
    EXPECT_EQ(cubit->completedTours().first().toMap().value("acquiredOn").toString(), QStringLiteral("May 10, 2024"));
    // No reload follows the switch: the date text is made when the list is asked for, in the
    // language of that moment.
    session().appLanguage = QStringLiteral("ar");
    EXPECT_EQ(cubit->completedTours().first().toMap().value("acquiredOn").toString(), QStringLiteral("10 مايو 2024"));
    session().appLanguage = language;
}

// Tour 0 is won and tour 1 is running. The slip marks tour 1, clears its start date and leaves it
// available, so it can be started again, while the won tour keeps its state.
TEST_F(BattleCubitTest, SlipFailsTheRunningTourOnly)
{
    BattleChallenges tours = getAllChallenges();
    tours[0].completed = true;
    tours[0].challengeStartDate = at("2024-05-01 12:00:00");
    tours[1].available = true;
    tours[1].challengeStartDate = at("2024-05-09 12:00:00");
    local->saveAllChallenges(tours);
    runTask(cubit->slipCurrentChallenge());
    settle();
    const BattleChallenges stored = local->getChallenges();
    EXPECT_TRUE(stored[1].slipped);
    EXPECT_FALSE(stored[1].challengeStartDate);
    EXPECT_TRUE(stored[1].available);
    EXPECT_FALSE(stored[0].slipped);
    // One slip makes one post, and the flag travels as the integer 1, not as a boolean.
    ASSERT_EQ(posts().size(), 1);
    EXPECT_EQ(posts()[0].json().value("data").toArray()[1].toObject().value("slipped"), 1);
}

// A slip made before the battle page had been opened since sign-in (the table still empty)
// did not reach the running tour: the back end's tours are read first, then the slip is
// made and posted.
TEST_F(BattleCubitTest, ASlipBeforeTheBattlePageOpensReachesTheRunningTour)
{
    BattleChallenges remote = getAllChallenges();
    remote[0].completed = true;
    remote[1].available = true;
    remote[1].challengeStartDate = at("2024-05-09 12:00:00");
    network().on("GET", "/api/v2/battles").reply(200, QJsonObject{
        {"success", true}, {"message", "ok"}, {"data", battleChallengesToJson(remote)}});
    // Guards the premise: with nothing stored, the running tour can be known only from the back
    // end's reply.
    ASSERT_TRUE(local->getChallenges().isEmpty());

    runTask(cubit->slipCurrentChallenge());
    settle();
    const BattleChallenges stored = local->getChallenges();
    ASSERT_EQ(stored.size(), 8);
    EXPECT_TRUE(stored[1].slipped);
    EXPECT_FALSE(stored[1].challengeStartDate);
    EXPECT_TRUE(stored[0].completed);
    ASSERT_EQ(posts().size(), 1);
    EXPECT_EQ(posts()[0].json().value("data").toArray()[1].toObject().value("slipped"), 1);
}

// A fresh install adopts the back end's tours before completing a due one, so it never
// posts its seeded tours over the user's progress.
TEST_F(BattleCubitTest, RemoteToursAreAdoptedBeforeADueOneIsCompletedAndPosted)
{
    BattleChallenges remote = getAllChallenges();
    // Tours 0 to 3 are won and tour 4 is running. It started nine days before the clock's time, so
    // it is due as soon as the list has been adopted.
    for (int i = 0; i < 4; ++i)
        remote[i].completed = true;
    remote[4].available = true;
    remote[4].challengeStartDate = at("2024-05-01 12:00:00"); // 21 -> 30: due after nine days
    network().on("GET", "/api/v2/battles").reply(200, QJsonObject{
        {"success", true}, {"message", "ok"}, {"data", battleChallengesToJson(remote)}});

    runTask(cubit->initChallenges()); // empty table: seeds, then fetches in the background
    // The first wait covers the fetch, the second the post that follows from the fetched list.
    settle();
    settle();

    const BattleChallenges stored = local->getChallenges();
    ASSERT_EQ(stored.size(), 8);
    EXPECT_TRUE(stored[3].completed) << "the back end's progress is kept";
    EXPECT_TRUE(stored[4].completed);
    ASSERT_FALSE(posts().isEmpty());
    // The first post is the one that matters: seeded tours sent too early would show up here with
    // the won tours not completed.
    const QJsonArray sent = posts().first().json().value("data").toArray();
    ASSERT_EQ(sent.size(), 8);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sent[i].toObject().value("completed"), 1) << i;
}

// Regression: a tour completed from the back end's list stayed first among the open tours
// until the battle page was opened again.
TEST_F(BattleCubitTest, ATourCompletedFromTheBackEndsListMovesToTheCompletedToursAtOnce)
{
    // With a full table nothing is seeded, and none of these tours has a start date, so whatever
    // gets completed comes from the back end's list.
    local->saveAllChallenges(getAllChallenges());
    BattleChallenges remote = getAllChallenges();
    remote[0].completed = true;
    remote[1].available = true;
    remote[1].challengeStartDate = at("2024-05-06 12:00:00"); // 3 -> 7: due after four days
    network().on("GET", "/api/v2/battles").reply(200, QJsonObject{
        {"success", true}, {"message", "ok"}, {"data", battleChallengesToJson(remote)}});

    runTask(cubit->initChallenges()); // nothing due here: the back end's list follows
    settle();
    settle();

    ASSERT_TRUE(local->getChallenges()[1].completed);
    const auto ids = [](const QVariantList &tours) {
        QList<int> list;
        for (const QVariant &tour : tours)
            list << tour.toMap().value("id").toInt();
        return list;
    };
    // Read without opening the page again: the cubit's own lists must have moved the tour, not
    // only the table.
    EXPECT_EQ(ids(cubit->completedTours()), (QList<int>{0, 1}));
    EXPECT_EQ(ids(cubit->availableTours()), (QList<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(cubit->availableTours().first().toMap().value("available").toBool()) << "the next tour is the one to start";
}

} // namespace
