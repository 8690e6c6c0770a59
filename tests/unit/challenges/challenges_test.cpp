/*
 * Checks the challenges feature from the reading of JSON up to the cubits behind its pages. The
 * cubit tests queue answers on the fake network, drive a cubit, and then read its lists, its state
 * and the recorded requests. A load can be awaited with runTask, but calls such as pressTask and
 * viewedAt return before their answer lands; those tests wait with waitUntilIdle and then with
 * qWait(0), which lets queued events run. An answer has to be queued before the call that asks for
 * it.
 */
#include "challenges_fixture.h"

#include "features/challenges/data/models/challenge_models.h"
#include "features/challenges/data/repo/challenges_repo.h"
#include "features/challenges/presentation/champions/champions_cubit.h"
#include "features/challenges/presentation/challenges_cubit.h"
#include "features/challenges/presentation/rules/challenges_rules_cubit.h"
#include "support/state_recorder.h"
#include "support/signed_in_user.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace tamsel;
using namespace tamsel::challenges;
using namespace tamsel::test;

namespace {

// ---- models ----

TEST(ChallengeModelsTest, TaskFieldsAndTheirDefaults)
{
    // Missing and null cups both earn the default of 3, while a written 0 stays 0, so absence must
    // not be treated as zero. Only type 2 makes a task difficult; a missing type does not.
    struct Case {
        const char *name;
        QJsonObject json;
        bool difficult;
        int cups;
    } cases[] = {
        {"noCupsEarnsThree", {{"id", 1}, {"type", 1}, {"text", "a"}}, false, 3},
        {"nullCupsEarnsThree", {{"id", 1}, {"text", "a"}, {"cups", QJsonValue()}}, false, 3},
        {"typeTwoIsDifficult", {{"id", 1}, {"type", 2}, {"text", "a"}, {"cups", 10}}, true, 10},
        {"typeThreeIsNot", {{"id", 1}, {"type", 3}, {"text", "a"}}, false, 3},
        {"noTypeIsNot", {{"id", 1}, {"text", "a"}, {"cups", 0}}, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TaskModel task = TaskModel::fromJson(c.json);
        EXPECT_EQ(task.isDifficult, c.difficult);
        EXPECT_EQ(task.cups, c.cups);
    }
}

TEST(ChallengeModelsTest, MalformedAnswersFailTheRead)
{
    // Two valid parts; each case below leaves out or spoils exactly one thing.
    const QJsonObject challenge{{"id", 1}, {"tasks", QJsonArray{}}};
    const QJsonObject profile{{"name", "x"}};
    const QJsonObject cases[] = {
        {{"challenge", challenge}},                                                            // no profile
        {{"profile", profile}},                                                                // no challenge
        {{"profile", profile}, {"challenge", QJsonObject{{"id", 1}, {"tasks", QJsonArray{1}}}}}, // a task not an object
        {{"profile", profile}, {"challenge", QJsonObject{{"id", "1"}, {"tasks", QJsonArray{}}}}}, // id not an integer
    };
    for (const QJsonObject &json : cases)
        EXPECT_THROW(ChallengesData::fromJson(json), JsonTypeError) << QJsonDocument(json).toJson().constData();
    // The same parts together read without error, so the failures above come from the defect in
    // each case. The own tasks and the round's end may be absent.
    const ChallengesData plain = ChallengesData::fromJson(QJsonObject{{"profile", profile}, {"challenge", challenge}});
    EXPECT_TRUE(plain.additionalTasks.isEmpty());
    EXPECT_FALSE(plain.roundEndAt.has_value());
}

TEST(ChallengeModelsTest, RoundEndIsTheWrittenWallClockInEveryZone)
{
    // The digits are taken as local time and the trailing Z is not applied. A conversion from UTC
    // would give midnight of the next day in Riyadh and 16:00 in New York, where both must read
    // 21:00.
    for (const char *zone : {"Asia/Riyadh", "America/New_York"}) {
        SCOPED_TRACE(zone);
        ZoneScope scope(zone);
        const auto end = ChallengesData::wallClock(QStringLiteral("2025-03-01T21:00:00.000000Z"));
        ASSERT_TRUE(end);
        EXPECT_EQ(end->timeSpec(), Qt::LocalTime);
        EXPECT_EQ(end->date(), QDate(2025, 3, 1));
        EXPECT_EQ(end->time(), QTime(21, 0));
    }
}

TEST(ChallengeModelsTest, CupsAndRankingAreTexts)
{
    // A number and a text are both accepted and both end as text: 5 becomes "5", and "45" stays.
    const auto completion = CompleteChallengeData::fromJson(QJsonObject{{"cups", 5}, {"user_cups", "45"}});
    EXPECT_EQ(completion.cups, "5");
    EXPECT_EQ(completion.userCups, QStringLiteral("45"));
    // Missing fields read "0", so the texts built from them always have a number to show.
    const auto bare = CompleteChallengeData::fromJson(QJsonObject{});
    EXPECT_EQ(bare.cups, "0");
    EXPECT_EQ(bare.userCups, "0");
    // Found by the fuzzer: a blank text made the toast read "You have got  cups".
    for (const QString &blank : {QString(), QStringLiteral("  ")}) {
        const auto empty = CompleteChallengeData::fromJson(QJsonObject{{"cups", blank}, {"user_cups", blank}});
        EXPECT_EQ(empty.cups, "0") << qPrintable(blank);
        EXPECT_EQ(empty.userCups, "0") << qPrintable(blank);
    }
    // The ranking becomes text, while the standing's cups are a number, with null read as 0.
    EXPECT_EQ(ChallengeUserModel::fromJson(QJsonObject{{"ranking", 12}}).ranking, QStringLiteral("12"));
    EXPECT_EQ(ChallengeUserModel::fromJson(QJsonObject{{"challenge_cups", QJsonValue()}}).challengeCups, 0);
}

// ---- the challenges holder ----

class ChallengesCubitTest : public ChallengesTest {
protected:
    // The cubit is taken from the registry after the base has prepared it. The season is opened
    // because a press on a task in a closed season completes nothing.
    void SetUp() override
    {
        ChallengesTest::SetUp();
        cubit = getIt().get<ChallengesCubit>();
        test::changeProfile([](ProfileModel &p) { p.challengesActivated = true; });
    }
    // Loads the standard answer, with own tasks if given. The assertion is fatal to this helper
    // only: the calling test goes on after a failed load.
    void load(QJsonArray additional = {})
    {
        network().on("GET", "/api/v2/challenges").reply(200, challengesAnswer(additional));
        runTask(cubit->getChallenges());
        ASSERT_EQ(cubit->status(), LoadStatus::Loaded);
    }
    // Compares the whole path, so a count for `additional_tasks` leaves out requests for a single
    // task such as `additional_tasks/950`.
    int requests(const QString &method, const QString &path)
    {
        int n = 0;
        for (const RecordedRequest &r : network().requests())
            n += r.method == method && r.path() == path;
        return n;
    }
    // Looks in both lists. False means either not completed or not listed, so a check for false
    // does not prove that the task is there.
    bool completed(int id) const
    {
        const TaskModel *t = cubit->basicList().find(id);
        if (!t)
            t = cubit->additionalList().find(id);
        return t && t->completed;
    }

    std::shared_ptr<ChallengesCubit> cubit;
};

TEST_F(ChallengesCubitTest, LoadFillsStandingTasksAndRoundEnd)
{
    // Attached before the load, so it also checks the signals the model sends while rows are put
    // in.
    QAbstractItemModelTester basic(cubit->basicTasks());
    load({task(901)});
    EXPECT_EQ(cubit->ranking(), "12");
    EXPECT_EQ(cubit->cups(), 7);
    EXPECT_EQ(cubit->basicList().items().size(), 2);
    EXPECT_EQ(cubit->additionalList().items().size(), 1);
    EXPECT_EQ(cubit->roundEndAt()->time(), QTime(21, 0));
}

TEST_F(ChallengesCubitTest, TwoQuickLoadsSendOneRequest)
{
    // The delay keeps the first request open while the second call is made; with an immediate
    // answer the two might not overlap.
    network().on("GET", "/api/v2/challenges").reply(200, challengesAnswer()).after(std::chrono::milliseconds(30));
    auto first = cubit->getChallenges();
    auto second = cubit->getChallenges();
    // Both tasks were started before either is awaited, and both are awaited so that none is still
    // running when the test ends.
    runTask(std::move(first));
    runTask(std::move(second));
    EXPECT_EQ(requests("GET", "/api/v2/challenges"), 1);
}

// The page loads once per view and the rules once per process, whatever the language does.
TEST_F(ChallengesCubitTest, LoadedOnceAndRulesOncePerProcess)
{
    session().appLanguage = QStringLiteral("ar");
    load();
    session().appLanguage = QStringLiteral("en");
    // Gives a reload caused by the change of language the chance to be sent before the requests
    // are counted.
    network().waitUntilIdle();
    QTest::qWait(0);
    EXPECT_EQ(requests("GET", "/api/v2/challenges"), 1);

    auto rules = std::make_shared<ChallengesRulesCubit>(getIt().get<ChallengesRepo>());
    network().on("GET", "/api/v2/challenges/instructions").reply(200, QJsonObject{{"success", true}, {"data", QJsonArray{"rule"}}});
    runTask(rules->getChallengesRules());
    session().appLanguage = QStringLiteral("ar");
    network().waitUntilIdle();
    QTest::qWait(0);
    // Asked in another language, and still answered from the rules already held.
    runTask(rules->getChallengesRules());
    EXPECT_EQ(rules->rules(), QStringList{"rule"});
    EXPECT_EQ(requests("GET", "/api/v2/challenges/instructions"), 1) << "a second opening sends nothing";
    rules->close();
}

TEST_F(ChallengesCubitTest, RefusedLoadIsAnErrorWithTheAnswersMessage)
{
    // Created before the load, so it records each state from the beginning.
    StateRecorder states(*cubit);
    // The HTTP status is 200; `success` set to false alone makes this a failure.
    network().on("GET", "/api/v2/challenges").reply(200, QJsonObject{{"success", false}, {"message", "closed"}});
    runTask(cubit->getChallenges());
    EXPECT_EQ(cubit->status(), LoadStatus::Failed);
    EXPECT_EQ(cubit->errorMessage(), "closed");
    // A refusal by the server must not be shown as a lost connection.
    EXPECT_FALSE(cubit->noInternet());
    EXPECT_EQ(states.names.last(), "GetChallengesError");
}

// The season's start is an instant; "now" stands still at 12:00 UTC. The table runs in two
// zones: an answer that hung on the zone would differ between them.
TEST_F(ChallengesCubitTest, SeasonCheckAgainstTheStartInstant)
{
    // The season opens when less than a full minute is left: 59 seconds open it, 60 do not. A
    // start in the past opens it, and an unknown start keeps it closed.
    struct Case {
        const char *name;
        qint64 startInSeconds; // from now; 0 with `noStart`
        bool noStart;
        bool open;
    } cases[] = {
        {"thirtySecondsAheadOpens", 30, false, true},
        {"fiftyNineSecondsAheadOpens", 59, false, true},
        {"oneMinuteAheadStaysClosed", 60, false, false},
        {"ninetySecondsAheadStaysClosed", 90, false, false},
        {"twoDaysAheadStaysClosed", 2 * 86400, false, false},
        {"passedOpens", -3600, false, true},
        {"noStartStaysClosed", 0, true, false},
    };
    for (const char *zone : {"Asia/Riyadh", "America/New_York"}) {
        ZoneScope scope(zone);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + c.name);
            // A successful check is stored in the account, so the flag must be closed again for
            // each row, or one open row would open all that follow.
            test::changeProfile([](ProfileModel &p) { p.challengesActivated = false; });
            // The start is given in a third zone, at UTC+5. It is still the same instant, so
            // neither this offset nor the local zone may change the answer.
            cubit->setUpcomingRoundAt(c.noStart ? QDateTime() : kNow.addSecs(c.startInSeconds).toTimeZone(QTimeZone(5 * 3600)));
            EXPECT_EQ(cubit->checkActivation(), c.open);
            EXPECT_EQ(test::account().challengesActivated(), c.open) << "an open season stays open for the session";
            EXPECT_EQ(cubit->checkActivation(), c.open) << "asked again";
        }
    }
}

TEST_F(ChallengesCubitTest, PressWhileTheSeasonIsClosedOpensTheCountdownAndSendsNothing)
{
    load();
    test::changeProfile([](ProfileModel &p) { p.challengesActivated = false; });
    // 90 seconds ahead is beyond the last minute, so the season counts as closed.
    cubit->setUpcomingRoundAt(kNow.addSecs(90));
    QSignalSpy closed(cubit.get(), &ChallengesCubit::seasonClosed);
    cubit->pressTask(102, false);
    // The press leads to one signal carrying the start time, which is what a countdown needs.
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed[0][0].toDateTime(), kNow.addSecs(90));
    EXPECT_FALSE(completed(102));
    // Waits before counting, so that a request sent late would be seen too.
    network().waitUntilIdle();
    EXPECT_EQ(requests("POST", "/api/v2/challenges/41/tasks/102"), 0);

    // The countdown ends: the next press completes.
    cubit->activateSeason();
    network().on("POST", "/api/v2/challenges/41/tasks/102").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"cups", 3}, {"user_cups", 10}}}});
    cubit->pressTask(102, false);
    // Checked before the network is idle: the task is marked on the press and does not wait for
    // the answer.
    EXPECT_TRUE(completed(102));
    network().waitUntilIdle();
    EXPECT_EQ(requests("POST", "/api/v2/challenges/41/tasks/102"), 1);
}

TEST_F(ChallengesCubitTest, CompletionTakesTheNewTotalIntoTheStandingOnly)
{
    load();
    // Gives the account's own counter a known value, so the check below can show that it stays
    // apart from the page's standing.
    test::setCups(7);
    StateRecorder states(*cubit);
    network().on("POST", "/api/v2/challenges/41/tasks/102")
        .reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"cups", 3}, {"user_cups", 45}}}});
    cubit->pressTask(102, false);
    network().waitUntilIdle();
    QTest::qWait(0);
    // The answer's `user_cups` is the new total and replaces the old one; adding the 3 earned cups
    // to 7 would give 10.
    EXPECT_EQ(cubit->cups(), 45);
    EXPECT_EQ(test::account().counters().cups, 7) << "the process-wide cups are not touched here";
    ASSERT_NE(cubit->stateAs<CompleteTaskSuccess>(), nullptr);
    EXPECT_EQ(cubit->stateAs<CompleteTaskSuccess>()->cups, "3");
    EXPECT_TRUE(completed(102));
    // The task is already marked as completed, so the count of requests stays at one.
    cubit->pressTask(102, false); // done: nothing more
    network().waitUntilIdle();
    EXPECT_EQ(requests("POST", "/api/v2/challenges/41/tasks/102"), 1);
}

// An answer without `data` reads "0" for both cup fields, and the standing takes that total.
TEST_F(ChallengesCubitTest, AnswerWithoutDataReadsZeroCups)
{
    load();
    network().on("POST", "/api/v2/challenges/41/tasks/101").reply(200, QJsonObject{{"success", true}});
    runTask(cubit->completeTask(101));
    // The load had set 7. The missing total reads "0" and replaces it.
    EXPECT_EQ(cubit->cups(), 0);
    EXPECT_EQ(cubit->stateAs<CompleteTaskSuccess>()->cups, "0");
}

TEST_F(ChallengesCubitTest, FailedCompletionUnmarksExactlyThePressedTask)
{
    load({task(901), task(902)});
    network().on("POST", "/api/v2/challenges/additional_tasks/901")
        .reply(422, QJsonObject{{"success", false}, {"message", "already completed"}});
    network().on("POST", "/api/v2/challenges/additional_tasks/902")
        .reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"cups", 1}, {"user_cups", 8}}}});
    // Two completions are on their way together, one to succeed and one to fail, so undoing the
    // failed one must go by its id and not by the latest press.
    cubit->pressTask(902, true);
    cubit->pressTask(901, true);
    EXPECT_TRUE(completed(901)) << "marked at once";
    network().waitUntilIdle();
    QTest::qWait(0);
    EXPECT_FALSE(completed(901));
    EXPECT_TRUE(completed(902));
    ASSERT_NE(cubit->stateAs<CompleteTasksError>(), nullptr);
    // The error names the task it belongs to, although another one was pressed as well.
    EXPECT_EQ(cubit->stateAs<CompleteTasksError>()->taskId, 901);
    EXPECT_EQ(cubit->cups(), 8) << "a failure keeps the earlier total";
}

TEST_F(ChallengesCubitTest, OwnTasksAddEditDelete)
{
    load();
    // Queued with the text as typed, spaces included, as the new row is built from an answer.
    network().on("POST", "/api/v2/challenges/additional_tasks")
        .reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"id", 950}, {"text", "  walk  "}, {"completed", false}}}});
    runTask(cubit->addChallenge(QStringLiteral("  walk  ")));
    EXPECT_EQ(network().last().json().value("text").toString(), "  walk  ") << "sent untrimmed";
    ASSERT_EQ(cubit->additionalList().items().size(), 1);
    // The flag has to fall once the answer is in, or the page would go on showing the add as under
    // way.
    EXPECT_FALSE(cubit->adding());

    // The answer carries another text on purpose, to show which of the two the list keeps.
    network().on("PUT", "/api/v2/challenges/additional_tasks/950")
        .reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"id", 950}, {"text", "server copy"}}}});
    runTask(cubit->editChallenge(QStringLiteral("run"), 950));
    EXPECT_EQ(cubit->additionalList().find(950)->text, "run") << "the text as typed";

    network().on("DELETE", "/api/v2/challenges/additional_tasks/950").reply(200, QJsonObject{{"success", true}, {"message", "deleted"}});
    runTask(cubit->deleteChallenge(950));
    EXPECT_TRUE(cubit->additionalList().items().isEmpty());
    EXPECT_TRUE(cubit->isIn<DeleteChallengeSuccess>());
}

// Regression: a refused add, edit or delete left its operation loading for ever.
TEST_F(ChallengesCubitTest, RefusedAddEditDeleteEndWithTheAnswersMessage)
{
    // One own task is loaded, so that the edit and the deletion have something to be refused on.
    load({task(901)});
    // Again a refusal inside a 200 answer, used for all three operations.
    const QJsonObject refusal{{"success", false}, {"message", "refused here"}};
    network().on("POST", "/api/v2/challenges/additional_tasks").reply(200, refusal);
    network().on("PUT", "/api/v2/challenges/additional_tasks/901").reply(200, refusal);
    network().on("DELETE", "/api/v2/challenges/additional_tasks/901").reply(200, refusal);

    runTask(cubit->addChallenge(QStringLiteral("x")));
    ASSERT_NE(cubit->stateAs<AddChallengeError>(), nullptr);
    EXPECT_EQ(cubit->stateAs<AddChallengeError>()->message, "refused here");
    EXPECT_FALSE(cubit->adding());

    runTask(cubit->editChallenge(QStringLiteral("y"), 901));
    EXPECT_EQ(cubit->stateAs<AddChallengeError>()->message, "refused here");
    // The new text must not stay in the list when the server refused it.
    EXPECT_EQ(cubit->additionalList().find(901)->text, "task 901");

    runTask(cubit->deleteChallenge(901));
    ASSERT_NE(cubit->stateAs<DeleteChallengeError>(), nullptr);
    EXPECT_EQ(cubit->stateAs<DeleteChallengeError>()->message, "refused here");
    // The operation has ended and the task is still listed, so the deletion can be tried again.
    EXPECT_FALSE(cubit->deleting());
    EXPECT_EQ(cubit->additionalList().items().size(), 1);
}

TEST_F(ChallengesCubitTest, BlankTitleIsRefusedWithoutARequest)
{
    load();
    // Spaces alone count as no title. The user learns of it through a toast, which is in English
    // here because the fixture sets that language.
    cubit->saveTask(QStringLiteral("   "), -1);
    network().waitUntilIdle();
    EXPECT_EQ(requests("POST", "/api/v2/challenges/additional_tasks"), 0);
    EXPECT_TRUE(test::toastTexts().contains("Enter Challenge Title"));
}

TEST_F(ChallengesCubitTest, OnlyWebLinksReachTheView)
{
    // Three tasks that differ only in the scheme of their link; the web link must pass and the
    // other two must reach the view as empty texts.
    QJsonObject web = task(101);
    web["link"] = "https://tamsel.test/a";
    QJsonObject script = task(102);
    script["link"] = "javascript:alert(1)";
    QJsonObject file = task(103);
    file["link"] = "file:///etc/passwd";
    QJsonObject answer = challengesAnswer();
    // QJsonObject hands out copies, so the changed `data` has to be put back into the answer
    // below, or the change would be lost.
    QJsonObject data = answer["data"].toObject();
    data["challenge"] = QJsonObject{{"id", 41}, {"tasks", QJsonArray{web, script, file}}};
    answer["data"] = data;
    network().on("GET", "/api/v2/challenges").reply(200, answer);
    runTask(cubit->getChallenges());
    // Reads through the list model by role name, as a view does, so the filter is checked where
    // the link is handed over.
    const auto link = [this](int row) { return cubit->basicTasks()->value(row, "link").toString(); };
    EXPECT_EQ(link(0), "https://tamsel.test/a");
    EXPECT_EQ(link(1), "");
    EXPECT_EQ(link(2), "");
}

// ---- the champions ----

QJsonArray championsPage(int first, int count)
{
    // Consecutive ranks from `first`: a page from 11 with 10 entries holds user 11 to user 20,
    // with 489 down to 480 cups. A count of 0 gives an empty page.
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{{"name", QStringLiteral("user %1").arg(first + i)}, {"challenge_cups", 500 - first - i}, {"ranking", first + i}});
    return items;
}

// `hasMore` decides whether the cubit takes this page for the last, whatever the number of items.
QJsonObject championsAnswer(int first, int count, bool hasMore)
{
    return {{"success", true},
            {"data", QJsonObject{{"items", championsPage(first, count)}, {"paginate", QJsonObject{{"hasMore", hasMore}}}}}};
}

class ChampionsCubitTest : public ChallengesTest {
protected:
    void SetUp() override
    {
        ChallengesTest::SetUp();
        cubit = getIt().get<ChampionsCubit>();
        tester.emplace(cubit->championsList());
    }
    // Counts requests by the page number in the query, so a repeated request and a skipped page
    // both show.
    int pageRequests(int page)
    {
        int n = 0;
        for (const RecordedRequest &r : network().requests())
            n += r.path() == "/api/v2/challenges/champions" && r.query().queryItemValue("page") == QString::number(page);
        return n;
    }
    std::shared_ptr<ChampionsCubit> cubit;
    // Declared after the cubit, so it is destroyed first, while the model it watches still exists.
    std::optional<QAbstractItemModelTester> tester;
};

TEST_F(ChampionsCubitTest, FirstPageFillsThePodiumAndLaterPagesAppend)
{
    network().on("GET", "/api/v2/challenges/champions").reply(200, championsAnswer(1, 10, true));
    runTask(cubit->getChampions());
    ASSERT_EQ(cubit->podium().size(), 3);
    // Of the ten users, three go to the podium and seven to the list, which therefore begins at
    // rank 4.
    EXPECT_EQ(cubit->list().items().size(), 7);
    EXPECT_EQ(*cubit->list().items().first().ranking, "4");
    // `page` is the page to be asked for next, not the one last read.
    EXPECT_EQ(cubit->page(), 2);

    network().on("GET", "/api/v2/challenges/champions").reply(200, championsAnswer(11, 10, false));
    runTask(cubit->getChampions());
    EXPECT_EQ(cubit->podium().size(), 3);
    // The second page is appended whole: 7 + 10 = 17.
    EXPECT_EQ(cubit->list().items().size(), 17);
    EXPECT_TRUE(cubit->isLastPage());
    // No third answer is queued, so the call has to end by itself without a request.
    runTask(cubit->getChampions());
    EXPECT_EQ(pageRequests(3), 0) << "nothing after the last page";
}

TEST_F(ChampionsCubitTest, ShortFirstPageStandsOnThePodiumAndStillAsksForMoreAtTheEnd)
{
    network().on("GET", "/api/v2/challenges/champions").reply(200, championsAnswer(1, 2, true));
    runTask(cubit->getChampions());
    // With two users the podium stays incomplete and the list is empty, and `hasMore` still
    // promises another page.
    EXPECT_EQ(cubit->podium().size(), 2);
    EXPECT_EQ(cubit->count(), 0);
    // The view cannot scroll (it is not full): it reports no extent, and the next page comes.
    network().on("GET", "/api/v2/challenges/champions").reply(200, championsAnswer(3, 5, false));
    cubit->championsList()->viewedAt(0, 0);
    network().waitUntilIdle();
    QTest::qWait(0);
    EXPECT_EQ(pageRequests(2), 1);
}

// A first page with no users still lists the viewer's card and the (empty) podium; while no
// champion is listed, a page on its way or one that failed shows no list.
TEST_F(ChampionsCubitTest, AFirstPageWithNoUsersListsTheCardAndThePodium)
{
    // Nothing has been loaded yet, so not even the viewer's card is shown.
    EXPECT_EQ(cubit->shownRows(), 0);
    network().on("GET", "/api/v2/challenges/champions").reply(200, QJsonObject{{"success", false}, {"message", "down"}});
    runTask(cubit->getChampions());
    EXPECT_EQ(cubit->shownRows(), 0) << "the error shows";
    // After the failure the same call tries again and may now succeed.
    network().on("GET", "/api/v2/challenges/champions").reply(200, championsAnswer(1, 0, false));
    runTask(cubit->getChampions());
    // The single row is the one that holds the card and the podium, since no champion is listed.
    EXPECT_EQ(cubit->shownRows(), 1);
    EXPECT_TRUE(cubit->topRanked().isEmpty());
}

// The podium in reading order: the second before the first, the third after it.
TEST(ChampionsPodium, ReadsSecondFirstThirdOfThoseWhoStand)
{
    // The results are positions in the podium, with 0 for the first. Places that nobody holds are
    // left out, so two users read second, then first.
    EXPECT_EQ(ChampionsCubit::podiumOrder(0), QList<int>{});
    EXPECT_EQ(ChampionsCubit::podiumOrder(1), QList<int>{0});
    EXPECT_EQ(ChampionsCubit::podiumOrder(2), (QList<int>{1, 0}));
    EXPECT_EQ(ChampionsCubit::podiumOrder(3), (QList<int>{1, 0, 2}));
}

// While the round runs the results lie hidden: the list's view at its end asks for no more
// until they show.
TEST_F(ChampionsCubitTest, HiddenResultsAskForNoFurtherPageUntilTheyShow)
{
    ChampionsArgs args;
    // Three hours after the fixed clock, written as local time without an offset. The clock stands
    // still, so the round cannot end by itself during the test.
    args.roundEndAt = clockNow().toLocalTime().addSecs(3 * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    network().on("GET", "/api/v2/challenges/champions").reply(200, championsAnswer(1, 10, true));
    // Starting loads the first page even while the results are hidden, which is why page 2 is the
    // one watched below.
    cubit->start(args);
    network().waitUntilIdle();
    QTest::qWait(0);
    ASSERT_FALSE(cubit->available());
    // Queued before the first look at the end of the list, so a request sent too early would be
    // answered and counted, not lost.
    network().on("GET", "/api/v2/challenges/champions").reply(200, championsAnswer(11, 5, false));
    cubit->championsList()->viewedAt(0, 0);
    network().waitUntilIdle();
    QTest::qWait(0);
    EXPECT_EQ(pageRequests(2), 0);
    // Shows the results; the same report from the view that was ignored before now brings the
    // page.
    cubit->changeChampionsAvailability();
    cubit->championsList()->viewedAt(0, 0);
    network().waitUntilIdle();
    QTest::qWait(0);
    EXPECT_EQ(pageRequests(2), 1);
}

// Only the first page feeds the podium: a later page, asked for by the list's view at its end,
// lands whole in the list.
TEST_F(ChampionsCubitTest, OnlyTheFirstPageFeedsThePodium)
{
    // Five users leave two in the list after the podium, ranks 4 and 5.
    network().on("GET", "/api/v2/challenges/champions").reply(200, championsAnswer(1, 5, true));
    runTask(cubit->getChampions());
    network().on("GET", "/api/v2/challenges/champions").reply(200, championsAnswer(6, 4, true));
    cubit->championsList()->viewedAt(0, 0); // the view stands at its end
    network().waitUntilIdle();
    QTest::qWait(0);
    ASSERT_EQ(pageRequests(2), 1);
    QStringList podium, rows;
    for (const ChallengeUserModel &u : cubit->podium())
        podium << *u.ranking;
    for (const ChallengeUserModel &u : cubit->list().items())
        rows << *u.ranking;
    // If the second page fed the podium as well, its ranks 6 to 8 would be missing from the list
    // or would stand here.
    EXPECT_EQ(podium, QStringList({"1", "2", "3"}));
    EXPECT_EQ(rows, QStringList({"4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(cubit->topRanked().size(), 3);
}

// Members with equal cups share a rank: every row the server sends stands in its place, the
// shared ranks on the podium, in the list and across a page's end alike (rows were once told
// apart by rank, and a tie kept only the last of them).
TEST_F(ChampionsCubitTest, EqualRanksAllShowInTheServersOrder)
{
    // Builds a page from names and ranks chosen by hand, as the numbered helper above cannot make
    // ties.
    const auto page = [](const QList<std::pair<const char *, int>> &rows, bool hasMore) {
        QJsonArray items;
        for (const auto &[name, rank] : rows)
            items.append(QJsonObject{{"name", name}, {"challenge_cups", 100 - rank}, {"ranking", rank}});
        return QJsonObject{{"success", true},
                           {"data", QJsonObject{{"items", items}, {"paginate", QJsonObject{{"hasMore", hasMore}}}}}};
    };
    // Ranks 1 and 4 are shared, and the last two rows are equal in every field, so no field could
    // tell them apart: only their places in the answer do.
    network().on("GET", "/api/v2/challenges/champions")
        .reply(200, page({{"a", 1}, {"b", 1}, {"c", 3}, {"d", 4}, {"e", 4}, {"e", 4}}, true));
    runTask(cubit->getChampions());
    network().on("GET", "/api/v2/challenges/champions").reply(200, page({{"f", 4}, {"g", 7}}, false));
    runTask(cubit->getChampions());
    QStringList podium, rows;
    for (const ChallengeUserModel &u : cubit->podium())
        podium << *u.name + *u.ranking;
    for (const ChallengeUserModel &u : cubit->list().items())
        rows << *u.name + *u.ranking;
    EXPECT_EQ(podium, QStringList({"a1", "b1", "c3"}));
    // Both equal rows stay, and the tie at rank 4 goes on across the page's end in the order
    // received.
    EXPECT_EQ(rows, QStringList({"d4", "e4", "e4", "f4", "g7"}));
    // Eight rows in all, less the three on the podium.
    EXPECT_EQ(cubit->count(), 5);
}

// A second scroll to the end while a page is on its way sends no second request.
TEST_F(ChampionsCubitTest, OnePageRequestAtATime)
{
    network().on("GET", "/api/v2/challenges/champions").reply(200, championsAnswer(1, 10, true));
    runTask(cubit->getChampions());
    // The delay holds page 2 open while the second call is made.
    network().on("GET", "/api/v2/challenges/champions")
        .reply(200, championsAnswer(11, 10, true)).after(std::chrono::milliseconds(40));
    auto paging = cubit->getChampions();
    auto second = cubit->getChampions(); // a second scroll at the end: no second request
    runTask(std::move(paging));
    runTask(std::move(second));
    EXPECT_EQ(pageRequests(2), 1);
    EXPECT_EQ(cubit->podium().size(), 3);
    // 7 + 10 = 17 shows that the page was added once; a second landing would give 27.
    EXPECT_EQ(cubit->list().items().size(), 17);
    // The page number has moved on by one, not by two, so no page is skipped.
    EXPECT_EQ(cubit->page(), 3);
}

TEST_F(ChampionsCubitTest, RoundCheckHidesResultsUntilTheLastMinute)
{
    // The mirror of the season check: results are hidden while a full minute or more is left, so
    // 60 seconds hide them and 59 show them. Without a known end there is nothing to wait for.
    struct Case {
        const char *name;
        qint64 endInSeconds;
        bool hasEnd;
        bool available;
    } cases[] = {
        {"threeHoursLeftHides", 3 * 3600, true, false},
        {"oneMinuteLeftHides", 60, true, false},
        {"fiftyNineSecondsLeftShows", 59, true, true},
        {"endedShows", -60, true, true},
        {"noEndShows", 0, false, true},
    };
    for (const char *zone : {"Asia/Riyadh", "America/New_York"}) {
        ZoneScope scope(zone);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + c.name);
            // Taken from the registry for each row and closed at its end, since a row ends with
            // the results shown and that must not carry over to the next.
            auto fresh = getIt().get<ChampionsCubit>();
            ChampionsArgs args;
            if (c.hasEnd) {
                // The round's end is a local wall-clock reading.
                const QDateTime end = clockNow().toLocalTime().addSecs(c.endInSeconds);
                // The text has no offset, so it is right only if it is read back in the zone that
                // the scope has set.
                args.roundEndAt = end.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
            }
            network().on("GET", "/api/v2/challenges/champions").reply(200, championsAnswer(1, 5, false));
            // Attached before the start, because the signal may be sent while start is still
            // running.
            QSignalSpy running(fresh.get(), &ChampionsCubit::roundRunning);
            fresh->start(args);
            network().waitUntilIdle();
            QTest::qWait(0);
            EXPECT_EQ(fresh->available(), c.available);
            // The signal comes exactly once when the results are hidden, and not at all when they
            // show.
            EXPECT_EQ(running.size(), c.available ? 0 : 1);
            // Called in every row, also where the results already show: it must leave them shown
            // and not toggle them.
            fresh->changeChampionsAvailability();
            EXPECT_TRUE(fresh->available());
            fresh->close();
        }
    }
}

} // namespace

namespace {

TEST_F(ChallengesTest, RulesAreFetchedOnceWithTheForumsRulesAnswer)
{
    // Made directly with the registry's repository, so it begins without any rules.
    auto rules = std::make_shared<ChallengesRulesCubit>(getIt().get<ChallengesRepo>());
    network().on("GET", "/api/v2/challenges/instructions").reply(200, QJsonObject{{"success", true}, {"data", QJsonArray{"one", "two"}}});
    runTask(rules->getChallengesRules());
    // No second answer is queued; the rules of the first call are still held and must survive this
    // one unchanged.
    runTask(rules->getChallengesRules());
    EXPECT_EQ(rules->rules(), (QStringList{"one", "two"}));
    int asked = 0;
    for (const RecordedRequest &r : network().requests())
        asked += r.path() == "/api/v2/challenges/instructions";
    EXPECT_EQ(asked, 1);
}

} // namespace
