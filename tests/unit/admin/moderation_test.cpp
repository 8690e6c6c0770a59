/*
 * Checks moderation end to end: deciding on verification requests, settling reports, and opening
 * the administration pages. The fixture hands the cubits a moderator whose rights a test can
 * change, counters that record each decrease, and a toast service whose texts can be read back.
 * Cubit tests register replies, run a task and then compare rows, states, counters and sent
 * requests; route tests call the route builders and look for RouteNotAllowed. The last tests read
 * report and verification models directly from JSON, without the fixture.
 */
#include "features/reports/presentation/reports_cubit.h"
#include "features/verification_requests/presentation/admin_verification_requests_cubit.h"
#include "shared/account/admin_route_guard.h"
#include "shared/account/current_user.h"
#include "shared/account/pending_counters.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/network/http_exception.h"
#include "core/router/go_router_config.h"
#include "core/utilities/json_byte_document.h"
#include "core/utilities/toast_service.h"
#include "support/network_test.h"
#include "support/state_recorder.h"
#include "support/signed_in_user.h"
#include "support/stub_current_user.h"
#include "support/toast_texts.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSignalSpy>
#include <QUrlQuery>

using namespace tamsel;
using namespace tamsel::test;

namespace {

// A signed-in moderator holding exactly the given rights of the `report` area.
class FakeModerator final : public test::StubCurrentUser {
public:
    // Names of rights within the report area, such as "ignore"; both sets start empty, which
    // refuses everything.
    QSet<QString> reportRights;
    QSet<QString> grants; // "area/right" of any area
    QString id() const override { return QStringLiteral("2"); }
    // Fixed to true, so a refusal in these tests comes from a missing right and not from the role.
    bool isAdmin() const override { return true; }
    // A right counts when either set holds it. The second set is looked up by the joined form, so
    // area "ads" and right "view" need the entry "ads/view".
    bool can(const QString &area, const QString &right) const override
    {
        return (area == QStringLiteral("report") && reportRights.contains(right))
               || grants.contains(area + QLatin1Char('/') + right);
    }
};

// Counts calls instead of keeping a balance: a value of 1 means that the pending count was lowered
// exactly once.
struct CountingCounters final : PendingCounters {
    int reports = 0;
    int verifications = 0;
    void decreasePendingReports() override { ++reports; }
    void decreasePendingVerificationRequests() override { ++verifications; }
};

// This endpoint writes its ids as text and pages by current_page and last_page, unlike the
// reports, which have numeric ids and a hasMore flag.
QJsonObject requestsPage(int first, int count, int current, int last)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{{"id", QString::number(first + i)}, {"user_id", 2010 + i}, {"user_name", "Mariam"},
                                 {"attachment", "https://x.test/v.wav"}, {"created_at", "2025-01-01T10:00:00Z"}});
    return {{"success", true},
            {"data", QJsonObject{{"data", items}, {"current_page", current}, {"last_page", last}}}};
}

// Ids run on from first; each report carries a post with its writer as well as a reporter.
QJsonObject reportsPage(int first, int count, bool hasMore)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{{"id", first + i}, {"reason", "Spam"},
                                 {"post", QJsonObject{{"id", 900 + i}, {"content", "text"}, {"user", QJsonObject{{"id", 1}, {"name", "Ahmad"}}}}},
                                 {"reporter", QJsonObject{{"id", 4}, {"name", "Sara"}}}});
    QJsonObject data{{"items", items}};
    // On the last page the paginate block is left out altogether, not sent with hasMore false, so
    // the reader has to treat its absence as the end.
    if (hasMore)
        data.insert("paginate", QJsonObject{{"hasMore", true}});
    return {{"success", true}, {"data", data}};
}

class ModerationTest : public NetworkTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls just this override, so the base has to be called by hand or its network
        // setup would not run.
        NetworkTest::SetUp();
        session().appLanguage = QStringLiteral("en");
        session().sessionToken = QStringLiteral("tok");
        moderator = std::make_shared<FakeModerator>();
        counters = std::make_shared<CountingCounters>();
    }
    // Builds a new cubit at each call, with its own rows and page position, while the counters are
    // shared with the test.
    std::shared_ptr<AdminVerificationRequestsCubit> requests()
    {
        return std::make_shared<AdminVerificationRequestsCubit>(getIt().get<VerificationRequestsRepo>(), counters);
    }
    // Also gets the moderator and the toasts, because a tap on a report checks a right and may
    // have to tell the person why nothing happened.
    std::shared_ptr<ReportsCubit> reports()
    {
        return std::make_shared<ReportsCubit>(getIt().get<ReportsRepository>(), moderator, counters, toasts,
                                              getIt().get<OutsideLinks>());
    }
    // What the holders told the person.
    QStringList toastTexts() const { return test::toastTexts(*toasts); }

    std::shared_ptr<FakeModerator> moderator;
    std::shared_ptr<CountingCounters> counters;
    std::shared_ptr<ToastService> toasts = std::make_shared<ToastService>();
};

} // namespace

// The server answered page 3 of 2: the list ends there all the same.
TEST_F(ModerationTest, VerificationPagingStopsAtTheLastPageEvenWhenTheServerOvershoots)
{
    // The list ends once current reaches or passes last: page 1 of 3 goes on, 3 of 3 and 4 of 3
    // end, and so does 1 of 0. A test for equality alone would keep asking in the last two cases.
    struct Case {
        int current;
        int last;
        bool ends;
    } cases[] = {{1, 3, false}, {3, 3, true}, {4, 3, true}, {1, 0, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.current);
        network().on("GET", "/api/v2/female-verify-requests").reply(200, requestsPage(c.current * 100, 2, c.current, c.last));
        auto cubit = requests();
        runTask(cubit->getVerificationRequests());
        EXPECT_EQ(cubit->isEnd(), c.ends);
        // Forgets the first load, so the count below belongs to the second call alone.
        network().clearRequests();
        // In the row that goes on, the same reply answers again; just the number of requests
        // matters here, not the rows.
        runTask(cubit->getVerificationRequests());
        EXPECT_EQ(network().requests().size(), c.ends ? 0 : 1);
    }
}

TEST_F(ModerationTest, TheSetAsideListAlwaysAsksForRequestsToRevise)
{
    // A single page with a single request is enough, since the test looks at the query and not at
    // the rows.
    network().on("GET", "/api/v2/female-verify-requests").reply(200, requestsPage(1, 1, 1, 1));
    auto waiting = requests();
    runTask(waiting->getVerificationRequests());
    EXPECT_FALSE(network().last().query().hasQueryItem("to_revise"));
    auto aside = requests();
    // Set before the first load, because the flag goes into that request. The cubit above, which
    // never sets it, sends no to_revise parameter at all.
    aside->setToRevise(true);
    runTask(aside->getVerificationRequests());
    EXPECT_EQ(network().last().query().queryItemValue("to_revise"), "1");
}

// A refused accept or reject (answered with status false) removed the card and lowered the
// pending count as if it had been decided: the request now stays, the count too, and the
// administrator is told.
TEST_F(ModerationTest, ARefusedDecisionKeepsTheRequestAndTheCount)
{
    // Four requests with ids "1" to "4", one for each way a decision can end below.
    network().on("GET", "/api/v2/female-verify-requests").reply(200, requestsPage(1, 4, 1, 1));
    auto cubit = requests();
    // Aborts on a wrong row removal, which matters here because rows leave from the top and from
    // between others.
    QAbstractItemModelTester tester(const_cast<VerificationRequestsListModel *>(&cubit->items()),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    runTask(cubit->getVerificationRequests());
    // Decisions are sent as GET requests with the id in the path. The four replies stand for a
    // success, a refusal inside a 200 answer, a success without a message, and no connection.
    network().on("GET", "/api/v2/accept-request/1").reply(200, QJsonObject{{"success", true}, {"message", "ok"}});
    network().on("GET", "/api/v2/decline-request/2").reply(200, QJsonObject{{"success", false}, {"message", "no"}});
    network().on("GET", "/api/v2/sent-to-revise/3").reply(200, QJsonObject{{"success", true}});
    network().on("GET", "/api/v2/accept-request/4").fail(QNetworkReply::ConnectionRefusedError);
    StateRecorder states(*cubit);
    const qsizetype toastsBefore = toastTexts().size();

    runTask(cubit->decide(VerificationDecision::accept, "1"));
    runTask(cubit->decide(VerificationDecision::reject, "2")); // refused: stays
    runTask(cubit->decide(VerificationDecision::pend, "3"));
    runTask(cubit->decide(VerificationDecision::accept, "4")); // no answer: stays

    // Requests 1 and 3 were settled and left, so two of four remain. The check is an ASSERT
    // because the next lines read both rows by index.
    ASSERT_EQ(cubit->items().rowCount(), 2);
    EXPECT_EQ(cubit->items().at(0).id, "2");
    EXPECT_EQ(cubit->items().at(1).id, "4");
    EXPECT_EQ(counters->verifications, 1) << "only the accepted request lowers the count; a pend never does";
    // A refusal must end in the error state and must not pass through the success state on the
    // way.
    EXPECT_TRUE(states.names.contains("RejectRequestError"));
    EXPECT_FALSE(states.names.contains("RejectRequestSuccess"));
    EXPECT_EQ(states.names.last(), "AcceptRequestError");
    EXPECT_EQ(toastTexts().size(), toastsBefore) << "errors of an action are not shown";
    // Each id has to be released when its decision ends, after a refusal or a lost connection as
    // well; otherwise the two requests that stay would remain marked busy.
    EXPECT_TRUE(cubit->busyIds().isEmpty());
}

TEST_F(ModerationTest, EachReportListPagesOnItsOwn)
{
    // The boolean passed to getReports picks the list and goes out as tribe_reports, 0 for false
    // and 1 for true.
    network().on("GET", "/api/v2/reports").reply(200, reportsPage(1, 10, true));
    auto cubit = reports();
    QAbstractItemModelTester tester(const_cast<ReportsListModel *>(&cubit->items(false)),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    runTask(cubit->getReports(false));
    QUrlQuery query = network().last().query();
    EXPECT_EQ(query.queryItemValue("per_page"), "10");
    EXPECT_EQ(query.queryItemValue("tribe_reports"), "0");
    network().on("GET", "/api/v2/reports").reply(200, reportsPage(50, 3, false)); // no paginate: the last page
    runTask(cubit->getReports(true));
    EXPECT_EQ(network().last().query().queryItemValue("tribe_reports"), "1");
    network().clearRequests();
    // The list for true has ended after one page, so this call sends nothing, while the list for
    // false still goes on.
    runTask(cubit->getReports(true));
    EXPECT_TRUE(network().requests().isEmpty()) << "an answer without paginate ends its list";
    runTask(cubit->getReports(false));
    // Page 2 although the other list was loaded in between: each list counts its own pages.
    EXPECT_EQ(network().last().query().queryItemValue("page"), "2");
    // The reply registered last still stands and gives three more rows, so 10 and 3 make 13.
    EXPECT_EQ(cubit->items(false).rowCount(), 13);
    EXPECT_EQ(cubit->items(true).rowCount(), 3);
}

// Without the right, a tap says so and nothing is sent; with it the settled report leaves its
// own list only and the pending count goes down once.
TEST_F(ModerationTest, ATapWithoutTheRightSendsNothingAndSettledReportsLeaveTheirList)
{
    // Both lists get this same answer, so ids 1 to 3 exist in each. That is what lets the test see
    // whether a settled report leaves the right list.
    network().on("GET", "/api/v2/reports").reply(200, reportsPage(1, 3, false));
    auto cubit = reports();
    runTask(cubit->getReports(false));
    runTask(cubit->getReports(true));
    network().clearRequests();

    // The moderator holds no rights yet, so the tap ends in a toast without any request.
    cubit->tap(ReportsCubit::Ignore, 1, true);
    EXPECT_TRUE(network().requests().isEmpty());
    EXPECT_EQ(toastTexts().last(), "You do not have the permission to take this action");

    // Changed on the moderator the cubit already holds: rights are looked up at the time of the
    // tap, not kept from construction.
    moderator->reportRights = {"ignore", "mute"};
    network().on("POST", "/api/v2/reports/1/ignore").reply(200, QJsonObject{{"success", true}, {"message", "Ignored"}});
    StateRecorder ignored(*cubit);
    // Starts the action directly and waits for it, so its states and rows can be checked right
    // after.
    runTask(cubit->ignoreReport(1, true));
    EXPECT_EQ(ignored.names, QStringList({"IgnoreReportLoading", "IgnoreReportSuccess"}));
    EXPECT_EQ(cubit->items(true).rowCount(), 2);
    EXPECT_EQ(cubit->items(false).rowCount(), 3) << "the same id in the forum list stays";
    EXPECT_EQ(counters->reports, 1);

    QSignalSpy asked(cubit.get(), &ReportsCubit::confirmRequested);
    // With the right granted, the tap still does not mute; it emits confirmRequested, and the
    // muting itself is the separate call to muteReport below.
    cubit->tap(ReportsCubit::Mute, 2, false);
    EXPECT_EQ(asked.count(), 1) << "mute asks first";
    network().on("POST", "/api/v2/reports/2/muteUser").reply(403, QJsonObject{{"success", false}, {"message", "Refused"}});
    StateRecorder states(*cubit);
    runTask(cubit->muteReport(2, false));
    EXPECT_EQ(states.names, QStringList({"MuteReportLoading", "MuteReportError"}));
    EXPECT_EQ(cubit->items(false).rowCount(), 3) << "a refused action leaves the report";
    // Still 1 from the ignored report: a refused mute must not lower the pending count.
    EXPECT_EQ(counters->reports, 1);
}

// Regression: the pending promises page opened for any member, whose moderation requests
// the server then refused.
TEST_F(ModerationTest, EveryAdministrationRouteNeedsItsRight)
{
    // The promises page stands in two rows because either right, approve or reject, opens it by
    // itself.
    struct Row {
        const char *path;
        const char *area;
        const char *right;
    } rows[] = {
        {"/promises-admin", "community_story", "approve"},
        {"/promises-admin", "community_story", "reject"},
        {"/admin-advertisements", "ads", "view"},
        {"/create-advertisement", "ads", "view"},
        {"/admin-notifications", "announcement", "view"},
        {"/admin-create-notification", "announcement", "view"},
        {"/reports", "report", "view"},
        {"/female-verification-requests", "verification_requests", "manage"},
        {"/pending-verification-requests", "verification_requests", "manage"},
    };
    // The route builders take the current user from the container, so the moderator has to be
    // registered before one is called.
    getIt().registerSingletonInstance<CurrentUser>(moderator);
    const QList<GoRoute> routes = GoRouterConfig::routes();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        const auto route = std::find_if(routes.begin(), routes.end(), [&](const GoRoute &r) { return r.path == row.path; });
        // A path that is no longer registered stops the test here, before the iterator is used.
        ASSERT_NE(route, routes.end());
        const GoRouterState state{row.path, row.path, {}, row.path, {}};
        // True only for RouteNotAllowed. Any other standard exception counts as let through,
        // because the right is checked before the page misses its arguments.
        const auto refused = [&] {
            try {
                route->builder(state);
            } catch (const RouteNotAllowed &) {
                return true;
            } catch (const std::exception &) {
                // A missing argument: the right itself was granted.
            }
            return false;
        };
        // Another area's right, or the area's other rights, do not open the page.
        moderator->grants = {QStringLiteral("report/delete"), QString::fromLatin1(row.area) + QLatin1String("/other")};
        EXPECT_TRUE(refused());
        // Exactly the one right of this row, for example "ads/view", and nothing else.
        moderator->grants = {QString::fromLatin1(row.area) + QLatin1Char('/') + QString::fromLatin1(row.right)};
        EXPECT_FALSE(refused());
    }

    // A notification's in-app path goes through the same router: the reader sees the error page.
    moderator->grants.clear();
    // Called directly, a builder throws; through the router the same refusal becomes the error
    // page, so a push does not throw to its caller.
    GoRouter router(routes);
    router.push(QStringLiteral("/promises-admin"));
    EXPECT_EQ(router.top()->view(), GoRouter::errorPageView());
    EXPECT_TRUE(network().requests().isEmpty()) << "no moderation request leaves";
}

// Regression: /promises-admin refused an administrator whose "community_story" rights allow
// approving and rejecting, because the answer's "community.story" block (allowing neither) was
// read in its place; and /adminPosts opened for a member, whose pending posts the server then
// refused. Each route reads the signed-in profile's rights of the area as its pages name it.
TEST_F(ModerationTest, PendingPromisesAndPostsOpenByTheProfilesRightsOfTheirArea)
{
    // The stored member profile supplies the fields and rights that a case does not replace.
    QFile fixture(testDataPath("profile/member.json"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QJsonObject member = QJsonDocument::fromJson(fixture.readAll()).object().value("data").toObject();
    // Unlike the check in the test above, this lets exceptions other than RouteNotAllowed out, so
    // they fail the test instead of counting as an open page.
    const auto opens = [](const char *path) {
        const QList<GoRoute> routes = GoRouterConfig::routes();
        const auto route = std::find_if(routes.begin(), routes.end(), [&](const GoRoute &r) { return r.path == path; });
        // An ASSERT cannot be used in a lambda that returns a value, so a missing route is
        // reported by an exception.
        if (route == routes.end())
            throw std::runtime_error("no route");
        try {
            route->builder(GoRouterState{path, path, {}, path, {}});
        } catch (const RouteNotAllowed &) {
            return false;
        }
        return true;
    };
    // A null block stands for a missing one. Reject alone opens the promises page. The second and
    // third rows leave the post rights of the fixture in place, and the posts page opens; in the
    // last row a lone view right does not open it.
    struct Case {
        const char *name;
        QJsonObject rights; // the blocks that replace the member's
        bool promises;
        bool posts;
    } cases[] = {
        {"both spellings, only community_story allows",
         {{"community.story", QJsonObject{{"approve", false}, {"reject", false}}},
          {"community_story", QJsonObject{{"approve", true}, {"reject", true}}},
          {"community.post", QJsonObject{{"edit", false}}}},
         true, false},
        {"only community_story, which may only reject",
         {{"community.story", QJsonValue::Null}, {"community_story", QJsonObject{{"reject", true}}}}, true, true},
        {"no promise rights, a moderator of posts",
         {{"community.story", QJsonObject{{"approve", false}}}, {"community_story", QJsonValue::Null}}, false, true},
        {"a member", {{"community.story", QJsonValue::Null}, {"community.post", QJsonObject{{"view", true}}}}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject profile = member;
        // Set for each case, the plain member included, so the outcomes differ by their rights and
        // not by this flag.
        profile.insert("is_admin", true);
        // Each block is replaced whole, not merged: in the first row community.post keeps nothing
        // but edit, set to false.
        for (auto it = c.rights.begin(); it != c.rights.end(); ++it)
            profile.insert(it.key(), it.value());
        // Makes this profile the signed-in account, which the next calls of opens then read.
        test::account().takeLoaded(ProfileModel::fromJson(profile));
        EXPECT_EQ(opens("/promises-admin"), c.promises);
        EXPECT_EQ(opens("/adminPosts"), c.posts);
        // The cached copy, read back, opens the same pages.
        test::account().takeLoaded(ProfileModel::fromJson(ProfileModel::fromJson(profile).toJson()));
        EXPECT_EQ(opens("/promises-admin"), c.promises);
        EXPECT_EQ(opens("/adminPosts"), c.posts);
    }
}

TEST(ReportModel, OwnerIsThePostsWriterElseTheCommentsAndFieldsMayBeAbsent)
{
    // An empty object is a valid report without id or owner. Absent fields are allowed here; a
    // field of the wrong type, as in the last check of this test, is not.
    const ReportModel empty = ReportModel::fromJson(QJsonObject{});
    EXPECT_FALSE(empty.id);
    EXPECT_FALSE(empty.owner());
    // There is no post, so the owner is the writer of the comment.
    const ReportModel comment = ReportModel::fromJson(QJsonObject{
        {"id", 3}, {"comment", QJsonObject{{"comment", "x"}, {"user", QJsonObject{{"name", "Huda"}}}}}});
    EXPECT_EQ(comment.owner()->name, QString("Huda"));
    // Both writers are given, and the post's writer wins.
    const ReportModel both = ReportModel::fromJson(QJsonObject{
        {"post", QJsonObject{{"user", QJsonObject{{"name", "Post writer"}}}}},
        {"comment", QJsonObject{{"user", QJsonObject{{"name", "Commenter"}}}}}});
    EXPECT_EQ(both.owner()->name, QString("Post writer"));
    EXPECT_THROW(ReportModel::fromJson(QJsonObject{{"id", "seven"}}), JsonTypeError);
}

// The report page is read from the answer's bytes; it must read what the parsed answer reads,
// and refuse what it refuses.
TEST(ReportModel, APageReadsTheSameFromItsBytesAsFromTheParsedAnswer)
{
    // The points are a number here but are read as the text "12", so the conversion is tested on
    // both paths.
    const QJsonObject user{{"id", 4}, {"name", "Sara"}, {"picture", "https://x.test/s.jpg"}, {"tracker_points", 12}};
    const QJsonObject post{{"id", 9},           {"title", "t"},          {"content", "نص طويل"},  {"pinned", false},
                           {"anonymous", false}, {"attachement", "a.jpg"}, {"attachement_type", "image"},
                           {"attachement_mime", "image/jpeg"}, {"link", "https://x.test"}, {"link_title", "x"},
                           {"created_at", "2026-12-14"}, {"liked", true}, {"bookmarked", false}, {"commented", true},
                           {"likes_count", 3}, {"bookmarks_count", 1}, {"comments_count", 2}, {"is_owner", false},
                           {"user", user}};
    const QJsonObject comment{{"id", 5}, {"comment", "rude"}, {"attachement", "v.m4a"}, {"attachement_type", "voice"},
                              {"attachement_mime", "audio/mp4"}, {"created_at", "2026-12-14"}, {"pinned", false},
                              {"anonymous", true}, {"liked", false}, {"likes_count", 0}, {"user", user}};
    // Carries a post and a comment together, although its type names just the post, so one report
    // takes both nested readers through their fields.
    const QJsonObject report{{"id", 700}, {"reason", "Spam"}, {"reporter", user}, {"created_at", "2026-12-14T08:00:00Z"},
                             {"has_seen", false}, {"type", "post"}, {"reportable_id", 9}, {"post", post}, {"comment", comment}};
    // Wraps one item in a full page and turns it into bytes, so both readers start from the same
    // text.
    auto answer = [](const QJsonValue &item) {
        return QJsonDocument(QJsonObject{{"success", true},
                                         {"data", QJsonObject{{"items", QJsonArray{item}}, {"paginate", QJsonObject{{"hasMore", true}}}}}})
            .toJson();
    };
    const QByteArray bytes = answer(report);
    const auto document = json::ByteDocument::parse(bytes);
    // Parsing may yield nothing, so the result is checked before its root is read.
    ASSERT_TRUE(document);
    const ReportsResponse fromBytes = ReportsResponse::fromJson(document->root().toObject());
    const ReportsResponse fromObject = ReportsResponse::fromJson(QJsonDocument::fromJson(bytes).object());
    // Equality alone would also hold if both readers lost the same field, so the lines below pin
    // some values as well.
    EXPECT_EQ(fromBytes, fromObject);
    const ReportModel &read = fromBytes.data->items->first();
    EXPECT_EQ(read.reportableId, QString("9")) << "a number reads as its digits";
    EXPECT_EQ(read.post->likesCount, 3);
    EXPECT_EQ(read.comment->attachementType, QString("voice"));
    EXPECT_EQ(read.reporter->trackerPoints, QString("12"));

    struct Case {
        const char *what;
        QJsonObject report;
    };
    // Works on a copy, so the valid report stays as it was and each case differs from it in one
    // top-level field.
    auto with = [&report](const char *key, const QJsonValue &value) {
        QJsonObject changed = report;
        changed.insert(QLatin1String(key), value);
        return changed;
    };
    // Numbers pass as text for reportable_id and the points, but an id, a count, a flag or a name
    // must have its own type, at the top as well as inside a post, a comment or their writers.
    const Case refused[] = {
        {"id as text", with("id", "700")},
        {"has_seen as 1", with("has_seen", 1)},
        {"reporter as text", with("reporter", "Sara")},
        {"a post id as text", with("post", QJsonObject{{"id", "9"}})},
        {"a comment's likes as text", with("comment", QJsonObject{{"likes_count", "2"}})},
        {"a post writer's name as a number", with("post", QJsonObject{{"user", QJsonObject{{"name", 3}}}})},
    };
    for (const Case &c : refused) {
        const QByteArray wrong = answer(c.report);
        EXPECT_THROW(ReportsResponse::fromJson(QJsonDocument::fromJson(wrong).object()), JsonTypeError) << c.what;
        // The bytes are well-formed JSON with a wrong type inside, so parsing succeeds and the
        // exception comes from reading the model.
        EXPECT_THROW(ReportsResponse::fromJson(json::ByteDocument::parse(wrong)->root().toObject()), JsonTypeError) << c.what;
    }
}

// A date the server writes in a form QDateTime cannot write back (a five-digit year) used to
// come back as another text from the request's cached copy.
TEST(VerificationRequestModel, WritesItsDateAsTheServerWroteIt)
{
    // Three spellings: a five-digit year, a timestamp with six decimals and a zone, and one with a
    // space in place of the T.
    for (const char *date : {"21754-01-01", "2025-01-01T10:00:00.000000Z", "2025-01-01 10:00:00"}) {
        const QJsonObject json{{"id", "1"}, {"user_id", "2"}, {"attachment", "a"}, {"created_at", date}};
        // Declared outside the try so that the model can still be compared after it.
        std::optional<VerificationRequestModel> read;
        try {
            read = VerificationRequestModel::fromJson(json);
        } catch (const JsonTypeError &) {
            continue; // a date that does not read fails the request instead
        }
        // The text must come back character for character; the same moment written in another form
        // would fail.
        EXPECT_EQ(read->toJson().value("created_at"), date);
        // Reading the written copy must give an equal model, so a trip through the cache changes
        // nothing.
        EXPECT_EQ(VerificationRequestModel::fromJson(read->toJson()), *read) << date;
    }
}
