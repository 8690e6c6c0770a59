/*
 * Tests the promises feature from its JSON models up to the holders behind the feed, the composer,
 * the rules and the moderation page. Holder cases run over the fake network: a case sets the
 * answer for a route, starts a call, waits for it, then looks at the recorded requests, the lists
 * and the states. A call kept unawaited behind a delayed answer stands for a double tap or a
 * refresh during loading. Time comes from a fake clock where a rule depends on it. The fixtures
 * close their holder before the network is torn down.
 */
#include "shared/account/current_user.h"
#include "shared/account/pending_promises_counter.h"
#include "core/di/injection.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "features/promises/data/repo/admin_promises_repo.h"
#include "features/promises/data/repo/promises_repository.h"
#include "features/promises/data/models/promise_models.h"
#include "features/promises/presentation/admin_promises/admin_promises_cubit.h"
#include "features/promises/presentation/create_promise/create_promise_cubit.h"
#include "features/promises/presentation/promises_cubit.h"
#include "support/doubles/clock_double.h"
#include "support/network_test.h"
#include "support/signed_in_user.h"
#include "support/state_recorder.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <ctime>

using namespace tamsel;
using namespace tamsel::promises;
using namespace tamsel::test;

namespace {

// The fixed present of these tests, in UTC so that it is the same instant on every machine.
// Cool-down moments and tap times are given as distances from it.
const QDateTime kNow(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);

// ---- models ----

TEST(PromiseModelsTest, FieldsDefaultsAndAnonymity)
{
    const PromiseModel bare = PromiseModel::fromJson(QJsonObject{{"id", 7}});
    EXPECT_FALSE(bare.user.has_value());
    EXPECT_TRUE(bare.hashtags.isEmpty());
    // An answer without "synced" counts as 1, not as 0.
    EXPECT_EQ(bare.synced, 1);

    // The server may still send an author with an anonymous promise: nothing of it shows.
    const PromiseModel anonymous = PromiseModel::fromJson(QJsonObject{
        {"id", 8}, {"anonymous", true}, {"user", QJsonObject{{"name", "Omar"}, {"picture", "https://pics.test/o.png"}, {"is_admin", true}}}});
    // The flag decides, not the absence of the author: the JSON above carries a full user, yet
    // name and picture come out empty. Code that shows an author has to go through these two
    // methods and not read `user` directly.
    EXPECT_EQ(anonymous.authorName(), "");
    EXPECT_EQ(anonymous.authorPicture(), "");
}

TEST(PromiseModelsTest, HashtagNumbersFromTextOrNumber)
{
    EXPECT_EQ(HashtagModel::fromJson(QJsonObject{{"id", "12"}}).id, 12);
    EXPECT_EQ(HashtagModel::fromJson(QJsonObject{{"id", 12}}).id, 12);
    // Text that is no number gives 0 instead of failing the read, and a null count does the same
    // on the next line.
    EXPECT_EQ(HashtagModel::fromJson(QJsonObject{{"id", "x"}, {"promises_num", QJsonValue()}}).id, 0);
    EXPECT_EQ(HashtagModel::fromJson(QJsonObject{{"promises_num", QJsonValue()}}).promisesNum, 0);
    // The timer is stricter than the hashtag: text where its number belongs throws, so a misread
    // wait cannot pass for zero days.
    EXPECT_THROW(PromisesTimerModel::fromJson(QJsonObject{{"remaining_days", "soon"}}), JsonTypeError);
    // A next moment that is no date fails the answer like any other misread field.
    EXPECT_THROW(PromisesTimerModel::fromJson(QJsonObject{{"next_publish", "tomorrow"}}), JsonTypeError);
    // Null is a valid answer that means no next moment, unlike the unreadable text above.
    EXPECT_FALSE(PromisesTimerModel::fromJson(QJsonObject{{"next_publish", QJsonValue()}}).nextPublish.has_value());
}

// A page of promises carries how many promises hold the hashtag asked for, in any form.
TEST(PromiseModelsTest, HashtagCountsFromTheValuesText)
{
    const struct {
        QJsonValue value;
        std::optional<int> counts;
    } cases[] = {{QJsonValue("12"), 12}, {QJsonValue(12), 12}, {QJsonValue("many"), std::nullopt}, {QJsonValue(), std::nullopt}};
    for (const auto &c : cases) {
        QJsonObject data{{"items", QJsonArray{QJsonObject{{"id", 1}}}}};
        // A null row leaves the key out altogether, so the last row covers a missing count rather
        // than an explicit null.
        if (!c.value.isNull())
            data["hashtag_counts"] = c.value;
        const PromisesData read = PromisesData::fromJson(data);
        EXPECT_EQ(read.hashtagCounts, c.counts) << c.value.toVariant().toString().toStdString();
        // An unreadable count must not cost the page: "many" leaves hashtagCounts empty while the
        // one promise is still read.
        EXPECT_EQ(read.itemsOrEmpty().size(), 1);
    }
}

// The cool-down's next moment is an instant; the table runs in two zones.
TEST(PromiseModelsTest, CoolDownOpensUnderOneMinute)
{
    // nextInSeconds is the distance from kNow; nullopt sends no "next_publish" at all, which must
    // leave posting open.
    struct Case {
        const char *name;
        std::optional<qint64> nextInSeconds;
        bool open;
    } cases[] = {
        {"noNextMoment", std::nullopt, true},
        {"fortyFiveSecondsAhead", 45, true},
        {"twoMinutesAhead", 120, false},
        {"oneDayAhead", 86400, false},
        {"passed", -10, true},
    };
    // The zones lie on either side of UTC, so that reading the UTC text as local time shows in
    // both directions. In Riyadh 12:02 would become 09:02 UTC, already past, and open the
    // two-minute row; in New York the 45-second row would move five hours ahead and close.
    for (const char *zone : {"Asia/Riyadh", "America/New_York"}) {
        qputenv("TZ", zone);
        // Changing the variable alone is not enough: tzset makes the C library take up the new
        // zone.
        tzset();
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + c.name);
            QJsonObject json;
            if (c.nextInSeconds)
                json["next_publish"] = kNow.addSecs(*c.nextInSeconds).toString(Qt::ISODateWithMs);
            // 45 seconds ahead is already open and 120 is not. The moment passed ten seconds ago
            // is open as well, so a negative distance must not count as waiting.
            EXPECT_EQ(PromisesTimerModel::fromJson(json).canCreatePromise(kNow), c.open);
        }
    }
    // The zone belongs to the whole process; left in place, it would have later tests run in New
    // York time.
    qunsetenv("TZ");
    tzset();
}

TEST(PromiseModelsTest, NewPromiseBodyCarriesAtMostOneHashtag)
{
    // Content of one space is a valid promise and must reach the body untrimmed.
    CreatePromiseRequestModel request{QStringLiteral(" "), true, std::nullopt};
    EXPECT_EQ(request.toJson().value("hashtags").toArray(), QJsonArray{});
    EXPECT_EQ(request.toJson().value("content").toString(), " ");
    request.hashtagId = 4;
    // The hashtag is a single optional id, sent as a list of one, so a second can never get into
    // the body.
    EXPECT_EQ(request.toJson().value("hashtags").toArray(), QJsonArray{4});
}

// ---- the feed holder ----

QJsonObject promise(int id, bool pinned = false)
{
    // Every promise built here starts with three likes and without a "liked" flag; the like test
    // counts up from that 3.
    return {{"id", id}, {"content", QStringLiteral("promise %1").arg(id)}, {"pinned", pinned}, {"likes_count", 3}};
}

// The envelope of one page. hasMore decides whether a further getPromises has a page left to ask
// for, so cases that load twice pass true.
QJsonObject page(const QJsonArray &items, bool hasMore)
{
    return {{"success", true}, {"data", QJsonObject{{"items", items}, {"paginate", QJsonObject{{"hasMore", hasMore}}}}}};
}

// Runs the feed holder with the user's language, clock and repositories in place, and keeps a
// model tester on the latest list, so that row signals that do not match the real changes are
// reported in every case of this fixture.
class PromisesCubitTest : public NetworkTest {
protected:
    using Kind = PromisesCubit::Kind;
    void SetUp() override
    {
        NetworkTest::SetUp();
        session().appLanguage = QStringLiteral("en");
        // The clock is installed before the holder is built, so nothing in the holder can see the
        // real time, not even during construction.
        clock = std::make_shared<FakeClock>(kNow);
        Clock::install(clock);
        cubit = std::make_shared<PromisesCubit>(getIt().get<PromisesRepository>(), getIt().get<CurrentUser>());
        tester.emplace(cubit->latestList());
    }
    void TearDown() override
    {
        // The holder is closed while clock and network are still there, so that work it has under
        // way does not meet a network already torn down.
        cubit->close();
        Clock::install(nullptr);
        NetworkTest::TearDown();
    }
    QList<int> ids(Kind kind) const
    {
        QList<int> out;
        for (const PromiseModel &p : cubit->list(kind).items())
            out << p.id;
        return out;
    }
    // Counts recorded page requests of one list by the "type" they carry; a pageNumber of 0 counts
    // all its pages.
    int requestsOfType(const QString &type, int pageNumber = 0)
    {
        int n = 0;
        for (const RecordedRequest &r : network().requests())
            n += r.path() == "/api/v2/stories" && r.query().queryItemValue("type") == type
                 && (pageNumber == 0 || r.query().queryItemValue("page") == QString::number(pageNumber));
        return n;
    }
    // Loads one page that is also the last one, as hasMore is false. A case that wants to page on
    // from here first has to refresh with a page that says true.
    void loadLatest(const QJsonArray &items)
    {
        network().on("GET", "/api/v2/stories").reply(200, page(items, false));
        runTask(cubit->getPromises(Kind::Latest));
    }

    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<PromisesCubit> cubit;
    // Declared after the holder and therefore destroyed before it: the tester watches a model that
    // belongs to the holder.
    std::optional<QAbstractItemModelTester> tester;
};

TEST_F(PromisesCubitTest, LatestPageAsksOnlyForPageAndType)
{
    network().on("GET", "/api/v2/stories").reply(200, page({promise(1)}, true));
    runTask(cubit->getPromises(Kind::Latest));
    runTask(cubit->getPromises(Kind::Latest));
    const QUrlQuery query = network().last().query();
    // The second call asks for page 2 because the first answer said hasMore; together with the
    // count of two query items this also shows that no empty filter is sent along.
    EXPECT_EQ(query.queryItemValue("page"), "2");
    EXPECT_EQ(query.queryItemValue("type"), "default");
    EXPECT_EQ(query.queryItems().size(), 2);
}

// Each list pages on its own: a page on its way in one list does not stop another, and the
// same list never asks twice.
TEST_F(PromisesCubitTest, PagingGuardsArePerList)
{
    // The delay keeps the first request open while the next two calls begin; with an instant
    // answer the guard might never be tried.
    network().on("GET", "/api/v2/stories").reply(200, page({promise(1), promise(2)}, true)).after(std::chrono::milliseconds(30));
    // The calls start working at once and runTask merely waits for them, so all three are under
    // way together. The second one finds its list loading and sends nothing, which makes two
    // requests out of three calls.
    auto latest = cubit->getPromises(Kind::Latest);
    auto again = cubit->getPromises(Kind::Latest);
    auto mine = cubit->getPromises(Kind::Mine);
    runTask(std::move(latest));
    runTask(std::move(again));
    runTask(std::move(mine));
    EXPECT_EQ(requestsOfType("default"), 1);
    EXPECT_EQ(requestsOfType("mine"), 1);
    EXPECT_EQ(ids(Kind::Latest), (QList<int>{1, 2}));
    EXPECT_EQ(ids(Kind::Mine), (QList<int>{1, 2}));
}

// Regression: a pull to refresh while a page was on its way lost pages (the late page landed
// in the refreshed list, or the refresh was refused as "loading").
TEST_F(PromisesCubitTest, RefreshDuringPagingDropsNoPages)
{
    loadLatest({promise(1), promise(2)});
    // loadLatest ended the list, so this refresh answers with hasMore true and makes paging
    // possible again.
    network().on("GET", "/api/v2/stories").reply(200, page({promise(1), promise(2)}, true));
    runTask(cubit->refresh(Kind::Latest));
    network().on("GET", "/api/v2/stories").reply(200, page({promise(3)}, true)).after(std::chrono::milliseconds(40));
    // This request is on its way with the delayed answer before the route gets its new, immediate
    // one. The refresh therefore finishes first and page [3] arrives late, for a list that no
    // longer exists.
    auto paging = cubit->getPromises(Kind::Latest);
    network().on("GET", "/api/v2/stories").reply(200, page({promise(1), promise(2)}, true));
    runTask(cubit->refresh(Kind::Latest));
    runTask(std::move(paging));
    // The late page is dropped. Had it been added, the list would read 1, 2, 3 here, and the next
    // paging would go on from the wrong place.
    EXPECT_EQ(ids(Kind::Latest), (QList<int>{1, 2}));
    network().on("GET", "/api/v2/stories").reply(200, page({promise(3)}, false));
    runTask(cubit->getPromises(Kind::Latest));
    // Promise 3 comes back through regular paging, so dropping the late answer lost nothing.
    EXPECT_EQ(ids(Kind::Latest), (QList<int>{1, 2, 3}));
    EXPECT_TRUE(cubit->isEnd(Kind::Latest));
}

TEST_F(PromisesCubitTest, PinAndUnpinReorderTheLatestList)
{
    // `after` is the whole order expected once promise 7 was pinned or unpinned. Unpinning 7 in 7,
    // 5 (both pinned), 3, 9 leaves 5 as the last pinned one, so 7 goes in before 3 and gives 5, 7,
    // 3, 9. With no unpinned promise to stop at, it goes to the end.
    struct Case {
        const char *name;
        QJsonArray list;
        bool pin;
        QList<int> after;
    } cases[] = {
        {"pinMovesToTheFront", {promise(3), promise(7), promise(9)}, true, {7, 3, 9}},
        {"unpinGoesBeforeTheFirstUnpinned", {promise(7, true), promise(5, true), promise(3), promise(9)}, false, {5, 7, 3, 9}},
        {"unpinAmongPinnedOnlyGoesLast", {promise(7, true), promise(5, true)}, false, {5, 7}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The tester must let go of the old list before its holder is replaced. A new holder for
        // each row keeps the previous row's promises and paging out of this one.
        tester.reset();
        cubit->close();
        cubit = std::make_shared<PromisesCubit>(getIt().get<PromisesRepository>(), getIt().get<CurrentUser>());
        tester.emplace(cubit->latestList());
        loadLatest(c.list);
        network().on("POST", c.pin ? "/api/v2/stories/pin-posts" : "/api/v2/stories/unpin-posts").reply(200, QJsonObject{{"success", true}});
        runTask(c.pin ? cubit->pinPromise(7) : cubit->unPinPromise(7));
        EXPECT_EQ(ids(Kind::Latest), c.after);
        // The flag has to change together with the position, because the next unpin looks for the
        // first unpinned promise.
        EXPECT_EQ(cubit->list(Kind::Latest).find(7)->pinned, c.pin);
        EXPECT_EQ(network().last().json().value("posts_ids").toArray(), QJsonArray{7});
    }
}

TEST_F(PromisesCubitTest, SavingAppendsToTheSavedListAndUnsavingRemoves)
{
    network().on("GET", "/api/v2/stories").reply(200, page({promise(4), promise(5)}, false));
    runTask(cubit->getPromises(Kind::Bookmarked));
    // Saving and unsaving use the same request, so the holder learns the direction from the
    // "bookmarked" flag of the returned promise: false takes 4 out of the saved list.
    QJsonObject unsaved = promise(4);
    unsaved["bookmarked"] = false;
    network().on("POST", "/api/v2/stories/4/bookmark").reply(200, QJsonObject{{"success", true}, {"message", "Removed"}, {"data", unsaved}});
    runTask(cubit->bookMarkPromise(4));
    EXPECT_EQ(ids(Kind::Bookmarked), QList<int>{5});
    const auto *removed = cubit->stateAs<BookMarkPromiseSuccess>();
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->message, "Removed");
    EXPECT_EQ(removed->promiseId, 4);
    EXPECT_FALSE(removed->bookmarked);

    // Promise 9 is in no list loaded here, so the row that appears can only be built from the
    // promise in the answer.
    QJsonObject saved = promise(9);
    saved["bookmarked"] = true;
    network().on("POST", "/api/v2/stories/9/bookmark").reply(200, QJsonObject{{"success", true}, {"message", "Saved"}, {"data", saved}});
    runTask(cubit->bookMarkPromise(9));
    EXPECT_EQ(ids(Kind::Bookmarked), (QList<int>{5, 9})) << "the returned promise at the end";
    EXPECT_TRUE(cubit->stateAs<BookMarkPromiseSuccess>()->bookmarked);
}

// Each list tells of its own loading, success and error.
TEST_F(PromisesCubitTest, EachListHasItsOwnStates)
{
    const struct {
        Kind kind;
        QString loading, success, error;
    } cases[] = {
        {Kind::Latest, "GetLatestPromisesLoading", "GetLatestPromisesSuccess", "GetLatestPromisesError"},
        {Kind::MostLiked, "GetMostLikedPromisesLoading", "GetMostLikedPromisesSuccess", "GetMostLikedPromisesError"},
        {Kind::Mine, "GetMyPromisesLoading", "GetMyPromisesSuccess", "GetMyPromisesError"},
        {Kind::Bookmarked, "GetBookmarkedPromisesLoading", "GetBookmarkedPromisesSuccess", "GetBookmarkedPromisesError"},
        {Kind::Hashtag, "GetHashtagPromisesLoading", "GetHashtagPromisesSuccess", "GetHashtagPromisesError"},
    };
    // The hashtag list needs a chosen hashtag, and choosing one starts a load of its own. It is
    // waited out here so that its states do not get into the first recording.
    cubit->selectHashtag(HashtagModel{2, QStringLiteral("FirstMonth"), 12});
    network().waitUntilIdle();
    QTest::qWait(0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.loading.toStdString());
        StateRecorder states(*cubit);
        // hasMore is true so that the second getPromises of the row still has a page to ask for
        // and can reach the error.
        network().on("GET", "/api/v2/stories").reply(200, page({promise(1)}, true));
        runTask(cubit->getPromises(c.kind));
        EXPECT_EQ(states.names, (QStringList{c.loading, c.success}));
        states.names.clear();
        // A refusal arrives with HTTP status 200 and success false; it must end in the list's
        // error state just like a failed request.
        network().on("GET", "/api/v2/stories").reply(200, QJsonObject{{"success", false}, {"message", "no"}});
        runTask(cubit->getPromises(c.kind));
        EXPECT_EQ(states.names, (QStringList{c.loading, c.error}));
    }
}

TEST_F(PromisesCubitTest, TwoQuickLikesSendTwoRequestsAndEndOnTheServersValue)
{
    loadLatest({promise(1)});
    QJsonObject liked = promise(1);
    liked["liked"] = true;
    liked["likes_count"] = 4;
    const QJsonObject unliked = promise(1);
    // The answers are used in order: the first tap is told liked with 4 likes, the second unliked
    // with 3.
    network().on("POST", "/api/v2/stories/1/like")
        .reply(200, QJsonObject{{"success", true}, {"data", liked}})
        .reply(200, QJsonObject{{"success", true}, {"data", unliked}});
    // Not awaited: the list changes before the server answers, from 3 likes to 4, as the two
    // checks below see without any waiting.
    cubit->toggleLike(1);
    EXPECT_TRUE(cubit->list(Kind::Latest).find(1)->liked) << "at once";
    EXPECT_EQ(cubit->list(Kind::Latest).find(1)->likesCount, 4);
    // The second tap comes while the first answer is still due. It must be sent too and not be
    // swallowed as a repeat, or the server would keep the like the user took back.
    cubit->toggleLike(1);
    network().waitUntilIdle();
    // An idle network does not mean that the holder has handled the answer; one turn of the event
    // loop lets the waiting code go on.
    QTest::qWait(0);
    int likes = 0;
    for (const RecordedRequest &r : network().requests())
        likes += r.path() == "/api/v2/stories/1/like";
    EXPECT_EQ(likes, 2);
    EXPECT_FALSE(cubit->list(Kind::Latest).find(1)->liked);
    // The end is the last answer's 3. An answer added on top of the early change, instead of
    // replacing it, would show another count.
    EXPECT_EQ(cubit->list(Kind::Latest).find(1)->likesCount, 3);
}

TEST_F(PromisesCubitTest, CoolDownDecidesTheComposerOrTheCountdown)
{
    // Posting must be open in the profile for this case to be about the cool-down; with the flag
    // off, the composer is refused before the timer matters, as the next test shows.
    test::changeProfile([](ProfileModel &p) { p.canSendStory = true; });
    QSignalSpy available(cubit.get(), &PromisesCubit::creationAvailable);
    QSignalSpy waiting(cubit.get(), &PromisesCubit::creationNotAvailable);
    network().on("GET", "/api/v2/story-remaining-time")
        .reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"next_publish", kNow.addSecs(7200).toString(Qt::ISODate)}}}});
    runTask(cubit->getPromisesTimer());
    ASSERT_EQ(waiting.size(), 1);
    // The signal carries the moment itself, not a number of seconds. The two are compared as
    // instants: 7200 seconds after noon is 14:00 UTC.
    EXPECT_EQ(waiting[0][0].toDateTime(), kNow.addSecs(7200));
    // An empty data object is an answer with no next moment and opens the composer. Missing data,
    // further down, is an error that shows the server's message, so the two must not be treated
    // alike.
    network().on("GET", "/api/v2/story-remaining-time").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{}}});
    runTask(cubit->getPromisesTimer());
    EXPECT_EQ(available.size(), 1);
    network().on("GET", "/api/v2/story-remaining-time").reply(200, QJsonObject{{"success", true}, {"message", "no data"}});
    runTask(cubit->getPromisesTimer());
    ASSERT_NE(cubit->stateAs<GetPromisesTimerError>(), nullptr);
    EXPECT_EQ(cubit->stateAs<GetPromisesTimerError>()->message, "no data");
}

TEST_F(PromisesCubitTest, ClosedPostingShowsItsNoticeWithoutARequest)
{
    test::changeProfile([](ProfileModel &p) { p.canSendStory = false; });
    QSignalSpy closed(cubit.get(), &PromisesCubit::postingClosed);
    // The profile is looked at before anything is sent, so not even the remaining time is asked
    // for.
    cubit->requestComposer();
    network().waitUntilIdle();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_TRUE(network().requests().isEmpty());
}

TEST_F(PromisesCubitTest, SelectingAHashtagReloadsItsListFromTheFirstPage)
{
    // The first hashtag's page says there is more. A paging position carried over to the second
    // hashtag would then ask for page 2, which the last check rules out.
    network().on("GET", "/api/v2/stories").reply(200, page({promise(1)}, true));
    cubit->selectHashtag(HashtagModel{2, QStringLiteral("FirstMonth"), 12});
    network().waitUntilIdle();
    QTest::qWait(0);
    network().on("GET", "/api/v2/stories").reply(200, page({promise(5)}, true));
    cubit->selectHashtag(HashtagModel{4, QStringLiteral("Gratitude"), 3});
    network().waitUntilIdle();
    // selectHashtag gives nothing to wait on, so the list is polled, for up to 100 x 5 = 500 ms.
    // The loop ends early once promises are there, and a load that never fills the list fails the
    // check below instead of hanging.
    for (int i = 0; i < 100 && ids(Kind::Hashtag).isEmpty(); ++i)
        QTest::qWait(5);
    EXPECT_EQ(ids(Kind::Hashtag), QList<int>{5});
    // The brackets in "hashtags[]" may be percent-encoded in the address, hence the decoded query
    // for the comparison.
    EXPECT_TRUE(network().last().url.query(QUrl::FullyDecoded).contains("hashtags[]=4")) << network().last().url.toString().toStdString();
    EXPECT_EQ(network().last().query().queryItemValue("page"), "1");
}

} // namespace

namespace {

// ---- the composer and the rules ----

class ComposerTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        session().appLanguage = QStringLiteral("en");
        // Each test gets a composer of its own, with no text and no hashtag chosen.
        composer = std::make_shared<CreatePromiseCubit>(getIt().get<PromisesRepository>());
    }
    void TearDown() override
    {
        composer->close();
        NetworkTest::TearDown();
    }
    // Loading the feed uses the same path with GET, so the method has to be part of the count.
    int posts()
    {
        int n = 0;
        for (const RecordedRequest &r : network().requests())
            n += r.method == "POST" && r.path() == "/api/v2/stories";
        return n;
    }
    std::shared_ptr<CreatePromiseCubit> composer;
};

TEST_F(ComposerTest, OneSpaceIsEnoughAndIsSentAsTyped)
{
    EXPECT_FALSE(composer->canSend());
    // Sending with no text must do nothing; the total of one post at the end would be two if this
    // call got through.
    composer->send();
    composer->setText(QStringLiteral(" "));
    EXPECT_TRUE(composer->canSend());
    // One typed space already counts as something to lose when leaving.
    EXPECT_TRUE(composer->leaveNeedsConfirmation());
    network().on("POST", "/api/v2/stories").reply(200, QJsonObject{{"success", true}}).after(std::chrono::milliseconds(30));
    auto first = composer->createPromise();
    // Begins while the first post waits for its delayed answer and is dropped, so one promise is
    // not published twice. Both tasks still have to be awaited, because the dropped one must
    // finish as well.
    auto second = composer->createPromise(); // a double tap while posting
    runTask(std::move(first));
    runTask(std::move(second));
    EXPECT_EQ(posts(), 1);
    EXPECT_EQ(network().last().json().value("content").toString(), " ");
    EXPECT_EQ(network().last().json().value("hashtags").toArray(), QJsonArray{});
    EXPECT_TRUE(composer->isIn<CreatePromiseSuccess>());
}

TEST_F(ComposerTest, OneHashtagAtMostAndItsRemoval)
{
    // One id is a number and the other is text; both must end up as whole numbers, since the body
    // sent later holds the number 2.
    network().on("GET", "/api/v2/hashtags")
        .reply(200, QJsonObject{{"success", true}, {"data", QJsonArray{QJsonObject{{"id", 1}, {"hashtag", "a"}}, QJsonObject{{"id", "2"}, {"hashtag", "b"}}}}});
    QSignalSpy ready(composer.get(), &CreatePromiseCubit::hashtagsReady);
    runTask(composer->getHashtags());
    EXPECT_EQ(ready.size(), 1);
    composer->selectHashtag(0);
    composer->selectHashtag(1);
    EXPECT_EQ(composer->selected()->id, 2) << "a second choice replaces the first";
    composer->setText(QStringLiteral("x"));
    // Refused with HTTP status 200 and success false. The text must survive this, so that the user
    // can change the promise and send it again.
    network().on("POST", "/api/v2/stories").reply(200, QJsonObject{{"success", false}, {"message", "too soon"}});
    runTask(composer->createPromise());
    EXPECT_EQ(network().last().json().value("hashtags").toArray(), QJsonArray{2});
    ASSERT_NE(composer->stateAs<ErrorState>(), nullptr);
    EXPECT_EQ(composer->stateAs<ErrorState>()->message, "too soon");
    EXPECT_EQ(composer->text(), "x") << "a refusal keeps what was typed";
    composer->removeHashtag();
    // Sends again straight after the refusal, which shows that the failed post did not leave the
    // composer busy. Its body no longer holds the removed hashtag.
    runTask(composer->createPromise());
    EXPECT_EQ(network().last().json().value("hashtags").toArray(), QJsonArray{});
}

TEST_F(ComposerTest, EmptyOrMissingHashtagListIsAnErrorAndTheMenuStaysClosed)
{
    // Three ways to get no menu. An empty list has a message of the composer's own, although the
    // server said "ok"; a missing list shows the server's message; a refusal stays an error even
    // if a list comes with it.
    const struct {
        QJsonObject answer;
        QString message;
    } cases[] = {
        {QJsonObject{{"success", true}, {"message", "ok"}, {"data", QJsonArray{}}}, QStringLiteral("لا يوحد هاتشتاج")},
        {QJsonObject{{"success", true}, {"message", "no list"}}, QStringLiteral("no list")},
        {QJsonObject{{"success", false}, {"message", "refused"}, {"data", QJsonArray{QJsonObject{{"id", 1}}}}}, QStringLiteral("refused")},
    };
    for (const auto &c : cases) {
        network().on("GET", "/api/v2/hashtags").reply(200, c.answer);
        // Made anew for each row, before the call, so that a signal sent while loading is not
        // missed and none is carried over.
        QSignalSpy ready(composer.get(), &CreatePromiseCubit::hashtagsReady);
        runTask(composer->getHashtags());
        EXPECT_EQ(ready.size(), 0);
        ASSERT_NE(composer->stateAs<ErrorState>(), nullptr);
        EXPECT_EQ(composer->stateAs<ErrorState>()->message, c.message);
    }
}

// Send's activation is a state only when it changes; the switch and the hashtag have theirs.
TEST_F(ComposerTest, ActivationAnonymityAndHashtagStates)
{
    StateRecorder states(*composer);
    composer->setText(QStringLiteral("a"));
    composer->setText(QStringLiteral("ab"));
    composer->setText(QString());
    composer->setAnonymous(true);
    composer->selectHashtag(HashtagModel{3, QStringLiteral("Patience"), 2});
    composer->removeHashtag();
    // Five names for six calls: "a" switches Send on, "ab" changes nothing and is silent, and the
    // empty text switches it off. Removing the hashtag is told with the same state as choosing
    // one.
    EXPECT_EQ(states.names, (QStringList{"ChangeActivationButton", "ChangeActivationButton", "ChangeAnonymous", "SelectHashtag",
                                         "SelectHashtag"}));
}

TEST_F(ComposerTest, RulesAreFetchedOncePerProcessButRetriedAfterAFailure)
{
    const auto holder = std::make_shared<PromisesInstructionsCubit>(getIt().get<PromisesRepository>());
    PromisesInstructionsCubit &rules = *holder;
    // The first answer fails on purpose: a failure must not be remembered as "already fetched", or
    // the rules would stay empty until the next start.
    network().on("GET", "/api/v2/stories/instructions").reply(500, QJsonObject{{"success", false}, {"message", "down"}});
    runTask(rules.getPromisesInstructions());
    EXPECT_EQ(rules.status(), LoadStatus::Failed);
    network().on("GET", "/api/v2/stories/instructions").reply(200, QJsonObject{{"success", true}, {"data", QJsonArray{"one", "two"}}});
    runTask(rules.getPromisesInstructions());
    // The third call finds the rules loaded and sends nothing, which is why the count below is 2:
    // the failed request and the one that succeeded.
    runTask(rules.getPromisesInstructions());
    EXPECT_EQ(rules.conditions(), (QStringList{"one", "two"}));
    int asked = 0;
    for (const RecordedRequest &r : network().requests())
        asked += r.path() == "/api/v2/stories/instructions";
    EXPECT_EQ(asked, 2);
}

} // namespace

namespace {

// ---- moderation ----

// The profile's count of pending promises, as the moderation page lowers it.
struct CountedPendingPromises final : PendingPromisesCounter {
    void decrease() override { ++decreases; }
    int decreases = 0;
};

// Runs the moderation holder with a counter that merely counts how often it was lowered, so a case
// can tell decisions that took effect from those ignored or refused. The model tester watches the
// males' list; the other list is checked by its ids alone.
class ModerationTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        admin = std::make_shared<AdminPromisesCubit>(getIt().get<AdminPromisesRepo>(), getIt().get<PromisesRepository>(), pending);
        tester.emplace(admin->malesList());
    }
    void TearDown() override
    {
        // The tester goes first, so that it no longer watches the list while the holder closes.
        tester.reset();
        admin->close();
        NetworkTest::TearDown();
    }
    QList<int> ids(bool male) const
    {
        QList<int> out;
        for (const PromiseModel &p : admin->list(male).items())
            out << p.id;
        return out;
    }
    // Made together with the fixture, before SetUp runs, because SetUp hands it to the holder.
    std::shared_ptr<CountedPendingPromises> pending = std::make_shared<CountedPendingPromises>();
    std::shared_ptr<AdminPromisesCubit> admin;
    std::optional<QAbstractItemModelTester> tester;
};

// Regression: a decided card was removed by its index in the list as it was drawn, which
// took another card once the list had moved; a double tap decided twice.
TEST_F(ModerationTest, DecidedCardLeavesByIdAndADoubleTapDecidesOnce)
{
    network().on("GET", "/api/v2/stories").reply(200, QJsonObject{{"success", true},
        {"data", QJsonObject{{"items", QJsonArray{promise(11), promise(12), promise(13)}}, {"paginate", QJsonObject{{"hasMore", false}}}}}});
    runTask(admin->getPromises(true));
    EXPECT_EQ(network().last().query().queryItemValue("type"), "pending");
    EXPECT_EQ(network().last().query().queryItemValue("gender"), "M");
    // The approval of 12 is slow and the rejection of 11 immediate, so 11 leaves the list while 12
    // is still undecided.
    network().on("POST", "/api/v2/stories/12/approve").reply(200, QJsonObject{{"success", true}, {"message", "accepted"}}).after(std::chrono::milliseconds(30));
    network().on("POST", "/api/v2/stories/11/reject").reply(200, QJsonObject{{"success", true}, {"message", "rejected"}});
    // When this starts, 12 is at index 1 of 11, 12, 13. By the time its answer comes, 11 is gone
    // and index 1 holds 13, so removal by the old index would leave 12 behind and take 13 out.
    auto first = admin->decide(12, true, true);
    // A second decision on a promise that is already being decided is dropped, which the counts of
    // one approval and two decreases confirm.
    auto again = admin->decide(12, true, true);
    runTask(admin->decide(11, true, false)); // the list moves while 12 is on its way
    runTask(std::move(first));
    runTask(std::move(again));
    EXPECT_EQ(ids(true), QList<int>{13});
    int approvals = 0;
    for (const RecordedRequest &r : network().requests())
        approvals += r.path() == "/api/v2/stories/12/approve";
    EXPECT_EQ(approvals, 1);
    EXPECT_EQ(pending->decreases, 2) << "each decided promise lowers the pending count once";
}

// Every Accept button is busy while any acceptance is on its way; a rejection makes none busy.
// The outcome names the decided promise's place in its list.
TEST_F(ModerationTest, AcceptancesMakeEveryAcceptButtonBusy)
{
    auto clock = std::make_shared<FakeClock>(kNow);
    Clock::install(clock);
    network().on("GET", "/api/v2/stories").reply(200, QJsonObject{{"success", true},
        {"data", QJsonObject{{"items", QJsonArray{promise(11), promise(12)}}, {"paginate", QJsonObject{{"hasMore", false}}}}}});
    runTask(admin->getPromises(true));
    // These answers carry "status" where the other cases carry "success"; a decision has to accept
    // either as its success flag.
    network().on("POST", "/api/v2/stories/12/approve").reply(200, QJsonObject{{"status", true}, {"message", "accepted"}}).after(std::chrono::milliseconds(30));
    network().on("POST", "/api/v2/stories/11/reject").reply(200, QJsonObject{{"status", true}, {"message", "rejected"}}).after(std::chrono::milliseconds(30));
    StateRecorder states(*admin);
    auto approving = admin->decide(12, true, true);
    // Busy right after the call, before any answer, so there is no gap in which a second Accept
    // could be pressed.
    EXPECT_TRUE(admin->approving());
    runTask(std::move(approving));
    EXPECT_FALSE(admin->approving());
    const auto *approved = admin->stateAs<ApprovePromiseSuccess>();
    ASSERT_NE(approved, nullptr);
    // Card 12 was second in 11, 12, so its place is 1. The place has to be taken before the card
    // is removed, as it cannot be looked up afterwards.
    EXPECT_EQ(approved->index, 1);
    EXPECT_TRUE(approved->isMale);
    EXPECT_EQ(approved->message, "accepted");
    // Moves on far enough for the next decision not to be taken for the second tap of a double
    // tap; the following test shows that one after 150 ms is ignored.
    clock->setNow(kNow.addMSecs(600));
    auto rejecting = admin->decide(11, true, false);
    EXPECT_FALSE(admin->approving());
    runTask(std::move(rejecting));
    EXPECT_EQ(states.names, (QStringList{"ApprovePromiseLoad", "ApprovePromiseSuccess", "RejectPromiseLoad", "RejectPromiseSuccess"}));
    EXPECT_EQ(admin->stateAs<RejectPromiseSuccess>()->index, 0);
    // TearDown of this fixture leaves the clock alone, so the test has to take its fake one away
    // itself.
    Clock::install(nullptr);
}

// Regression: the second tap of a double tap on "Accept" landed on the card that had moved
// into the decided card's place and decided that one too.
TEST_F(ModerationTest, DoubleTapDoesNotDecideTheCardThatMovesIntoPlace)
{
    auto clock = std::make_shared<FakeClock>(kNow);
    Clock::install(clock);
    network().on("GET", "/api/v2/stories").reply(200, QJsonObject{{"success", true},
        {"data", QJsonObject{{"items", QJsonArray{promise(11), promise(12), promise(13)}}, {"paginate", QJsonObject{{"hasMore", false}}}}}});
    runTask(admin->getPromises(true));
    // All three approvals would succeed if sent. A decision let through by mistake therefore shows
    // in the list and in the count, instead of being hidden by a failed request.
    for (int id : {11, 12, 13})
        network().on("POST", QStringLiteral("/api/v2/stories/%1/approve").arg(id)).reply(200, QJsonObject{{"success", true}, {"message", "accepted"}});
    runTask(admin->decide(11, true, true));
    clock->setNow(kNow.addMSecs(150));
    // Promise 12 has never been decided, so a guard by id would let this through. What stops it is
    // the time since the last decision: 150 ms is ignored, while 750 ms below counts as a tap of
    // its own.
    runTask(admin->decide(12, true, true)); // the second tap, now on 12
    EXPECT_EQ(ids(true), (QList<int>{12, 13}));
    clock->setNow(kNow.addMSecs(750));
    runTask(admin->decide(12, true, true)); // a tap of its own
    EXPECT_EQ(ids(true), QList<int>{13});
    int approvals = 0;
    for (const RecordedRequest &r : network().requests())
        approvals += r.path().endsWith("/approve");
    // Three calls, two approvals: 11 at the start and 12 at 750 ms.
    EXPECT_EQ(approvals, 2);
    Clock::install(nullptr);
}

TEST_F(ModerationTest, RefusedDecisionLeavesTheCard)
{
    network().on("GET", "/api/v2/stories").reply(200, QJsonObject{{"success", true},
        {"data", QJsonObject{{"items", QJsonArray{promise(11)}}, {"paginate", QJsonObject{{"hasMore", false}}}}}});
    // Uses the other gender's list, so that the false passed on to decide() and ids() is covered
    // too.
    runTask(admin->getPromises(false));
    network().on("POST", "/api/v2/stories/11/reject").reply(403, QJsonObject{{"success", false}, {"message", "no right"}});
    runTask(admin->decide(11, false, false));
    // The card leaves on a successful answer and not on the tap, so a moderator without the right
    // still sees it after the 403.
    EXPECT_EQ(ids(false), QList<int>{11});
    EXPECT_NE(admin->stateAs<RejectPromiseError>(), nullptr);
    EXPECT_EQ(pending->decreases, 0) << "a refused decision leaves the pending count";
}

} // namespace
