// The notifications inbox holder: paging rules, errors, read marks and taps.
#include "core/config/app_config.h"
#include "core/di/service_locator.h"
#include "core/utilities/app_session.h"
#include "core/utilities/json_byte_document.h"
#include "features/notifications/data/models/notification_model.h"
#include "features/notifications/presentation/notification_tap_router.h"
#include "features/notifications/presentation/notifications_cubit.h"
#include "support/network_test.h"
#include "support/run_task.h"
#include "support/state_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace tamsel;
using namespace tamsel::notifications;
using namespace tamsel::test;

namespace {

// The list's path is also the start of the read-mark paths, which add the entry's id, as in
// "/100".
const QString kList = QStringLiteral("/api/user/notifications");

// Every test gets its holder from the registry after the network double is set up, and lets go of
// it before that double is torn down.
class NotificationsCubitTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        cubit = getIt().get<NotificationsCubit>();
    }
    void TearDown() override
    {
        // The router is set through a free function and outlives the test. A handler left behind
        // would still refer to the local list it captured.
        setInboxTapRouter({});
        cubit.reset();
        NetworkTest::TearDown();
    }
    QList<RecordedRequest> pageRequests() { return network().requestsTo("GET", kList); }

    std::shared_ptr<NotificationsCubit> cubit;
};

// Follows the paging through two pages of ten and two entries. page() names the page to ask for
// next, so it is already 2 once page 1 has loaded.
TEST_F(NotificationsCubitTest, LoadsPagesOfTenUntilTheLastOne)
{
    network().on("GET", kList).replyFile(200, "side_pages/notifications_page1.json").replyFile(200, "side_pages/notifications_page2.json");
    // Attached before the first load, so that the first loading state is recorded too.
    StateRecorder states(*cubit);

    runTask(cubit->getNotifications());
    ASSERT_EQ(pageRequests().size(), 1);
    EXPECT_EQ(pageRequests()[0].query().queryItemValue("page"), "1");
    EXPECT_EQ(pageRequests()[0].query().queryItemValue("per_page"), "10");
    // The inbox is served from the older API base, so moving the request to another base must fail
    // here.
    EXPECT_EQ(network().last().url.toString().startsWith(AppConfig::instance().olderApiBase()), true);
    EXPECT_EQ(cubit->count(), 10);
    EXPECT_EQ(cubit->page(), 2);
    EXPECT_FALSE(cubit->isEnd());

    // Only a scroll that reaches the very end asks for more.
    cubit->notificationsList()->viewedAt(100, 500);
    EXPECT_EQ(pageRequests().size(), 1);
    cubit->notificationsList()->viewedAt(500, 500);
    network().waitUntilIdle();
    ASSERT_EQ(pageRequests().size(), 2);
    EXPECT_EQ(pageRequests()[1].query().queryItemValue("page"), "2");
    EXPECT_EQ(cubit->count(), 12);
    EXPECT_TRUE(cubit->isEnd());
    // Index 10 is the first entry of the second page. It shows that the page was added behind the
    // ten entries already held and did not replace them.
    EXPECT_EQ(cubit->notifications().at(10).id, "110");

    // After the last page nothing more is asked.
    cubit->notificationsList()->viewedAt(900, 900);
    runTask(cubit->getNotifications());
    EXPECT_EQ(pageRequests().size(), 2);
    EXPECT_EQ(states.names, (QStringList{"GetNotificationsLoading", "GetNotificationsSuccess", "GetNotificationsLoading",
                                         "GetNotificationsSuccess"}));
}

// A first page too short to fill the view can never be scrolled to its end: the view reports
// a list that cannot scroll (no extent), and that asks for the next page as well.
TEST_F(NotificationsCubitTest, AFirstPageThatDoesNotFillTheViewStillLoadsTheNext)
{
    network().on("GET", kList).replyFile(200, "side_pages/notifications_page1.json").replyFile(200, "side_pages/notifications_page2.json");
    // Position and extent are equal here, which would otherwise count as the end of the list. With
    // no entries yet, the first page is left to getNotifications.
    cubit->notificationsList()->viewedAt(0, 0);
    network().waitUntilIdle();
    EXPECT_TRUE(pageRequests().isEmpty()) << "an empty list waits for its first page";

    runTask(cubit->getNotifications());
    // A negative extent means the content is shorter than the view, here by 120. Position 0 is
    // then already past the end, so page 2 is due.
    cubit->notificationsList()->viewedAt(0, -120);
    network().waitUntilIdle();
    ASSERT_EQ(pageRequests().size(), 2);
    EXPECT_EQ(pageRequests()[1].query().queryItemValue("page"), "2");
    EXPECT_EQ(cubit->count(), 12);
}

TEST_F(NotificationsCubitTest, NoSecondRequestWhileAPageLoads)
{
    // The delay keeps the first request open while the scroll and the second call are tried.
    network().on("GET", kList).replyFile(200, "side_pages/notifications_page1.json").after(std::chrono::milliseconds(50));
    auto first = cubit->getNotifications();
    cubit->notificationsList()->viewedAt(10, 10);
    auto second = cubit->getNotifications();
    // The refused call must still finish by itself, so it is awaited before the one that carries
    // the request.
    runTask(std::move(second));
    runTask(std::move(first));
    EXPECT_EQ(pageRequests().size(), 1);
    // Ten entries, not twenty: the page was added once although it was asked for three times.
    EXPECT_EQ(cubit->count(), 10);
}

// Without paging details the holder cannot know of a further page, so it treats the list as
// complete. The page number stays at 1, and a further call sends nothing.
TEST_F(NotificationsCubitTest, APageWithoutPaginateEndsThePaging)
{
    network().on("GET", kList).replyFile(200, "side_pages/notifications_no_paginate.json");
    runTask(cubit->getNotifications());
    EXPECT_TRUE(cubit->isEnd());
    EXPECT_EQ(cubit->page(), 1);
    runTask(cubit->getNotifications());
    EXPECT_EQ(pageRequests().size(), 1);
}

// The list is first read to its end, because refresh has to lift the end mark as well. Otherwise
// the request for page 1 would be refused like any other after the last page.
TEST_F(NotificationsCubitTest, RefreshStartsOverFromTheFirstPage)
{
    network().on("GET", kList).replyFile(200, "side_pages/notifications_page1.json").replyFile(200, "side_pages/notifications_page2.json");
    runTask(cubit->getNotifications());
    runTask(cubit->getNotifications());
    ASSERT_TRUE(cubit->isEnd());

    network().on("GET", kList).replyFile(200, "side_pages/notifications_page1.json");
    runTask(cubit->refresh());
    EXPECT_EQ(pageRequests().last().query().queryItemValue("page"), "1");
    EXPECT_EQ(cubit->count(), 10);
    EXPECT_EQ(cubit->page(), 2);
    EXPECT_FALSE(cubit->isEnd());
}

// The slow answer belongs to the first request and the quick one to the refresh, so the outdated
// page arrives last. Had it been used, its ten entries would be in the list and the end mark would
// be off.
TEST_F(NotificationsCubitTest, RefreshWhileAPageLoadsDropsTheOldAnswer)
{
    network().on("GET", kList).replyFile(200, "side_pages/notifications_page1.json").after(std::chrono::milliseconds(80))
        .replyFile(200, "side_pages/notifications_no_paginate.json");
    // A QCoro task starts running when it is called, so this request is already under way when the
    // refresh begins.
    auto old = cubit->getNotifications();
    runTask(cubit->refresh());
    // Waits until the outdated answer has come in. Checking sooner would pass even if that answer
    // were going to be added.
    runTask(std::move(old));
    EXPECT_EQ(cubit->count(), 1) << "only the refreshed list is kept";
    EXPECT_TRUE(cubit->isEnd());
}

// Covers a refusal with status 200, a server error and a lost connection. None of them may remove
// entries or move the page on, so a retry asks for the same page.
TEST_F(NotificationsCubitTest, FailuresKeepTheEntriesAndSayWhy)
{
    network().on("GET", kList).replyFile(200, "side_pages/notifications_page1.json")
        .reply(200, QJsonObject{{"success", false}, {"message", "Not now"}})
        .reply(500, QJsonObject{{"success", false}, {"message", "Server down"}});
    runTask(cubit->getNotifications());

    runTask(cubit->getNotifications());
    ASSERT_TRUE(cubit->isIn<GetNotificationsError>());
    EXPECT_EQ(cubit->stateAs<GetNotificationsError>()->message, "Not now");

    runTask(cubit->getNotifications());
    EXPECT_EQ(cubit->stateAs<GetNotificationsError>()->message, "Server down");
    EXPECT_EQ(cubit->count(), 10);
    EXPECT_EQ(cubit->page(), 2) << "the same page is asked again next time";

    // With no answer there is no server message to show, so the holder supplies its own text.
    network().on("GET", kList).fail(QNetworkReply::ConnectionRefusedError);
    runTask(cubit->getNotifications());
    EXPECT_EQ(cubit->stateAs<GetNotificationsError>()->message, "No internet connection");
}

TEST_F(NotificationsCubitTest, OpeningMarksReadOnceAndRoutesComments)
{
    network().on("GET", kList).replyFile(200, "side_pages/notifications_page1.json");
    // Marking an entry read is a GET to the list's path plus the entry's id. Entry 0 gets a good
    // answer and entry 1 a failing one.
    network().on("GET", kList + "/100").reply(200, QJsonObject{{"success", true}});
    network().on("GET", kList + "/101").reply(500, QJsonObject{{"success", false}});
    QList<QVariantMap> routed;
    setInboxTapRouter([&routed](const QVariantMap &payload) { routed << payload; });
    runTask(cubit->getNotifications());

    // Entry 0: an unread comment on post 5.
    cubit->openNotification(0);
    cubit->openNotification(0);
    network().waitUntilIdle();
    // The first tap marks the entry read in the list, so the second one finds nothing to report.
    // Routing does not depend on the read mark.
    EXPECT_EQ(network().requestsTo("GET", kList + "/100").size(), 1);
    ASSERT_EQ(routed.size(), 2) << "a comment opens its post on every tap";
    EXPECT_EQ(routed[0].value("type"), "comment");
    EXPECT_EQ(routed[0].value("model_id"), "5");
    EXPECT_TRUE(cubit->notifications().at(0).read);

    // Entry 1: unread, not a comment; the failed read request is ignored.
    cubit->openNotification(1);
    network().waitUntilIdle();
    EXPECT_EQ(routed.size(), 2);
    // The mark is set in the list and is not taken back when the server answers 500.
    EXPECT_TRUE(cubit->notifications().at(1).read);

    // Entry 5 was read already: no request.
    const int before = int(network().requests().size());
    cubit->openNotification(5);
    network().waitUntilIdle();
    EXPECT_EQ(network().requests().size(), before);
}

TEST_F(NotificationsCubitTest, PageFlagFollowsThePage)
{
    network().on("GET", kList).replyFile(200, "side_pages/notifications_page1.json");
    // Opening the page does two things: it sets the session's flag at once and starts loading the
    // first page.
    cubit->pageOpened();
    EXPECT_TRUE(session().notificationsPageOpen);
    network().waitUntilIdle();
    EXPECT_EQ(cubit->count(), 10);
    cubit->pageClosed();
    EXPECT_FALSE(session().notificationsPageOpen);
}

// An inbox entry reads the same from a parsed object and from the answer's bytes.
NotificationModel readBothWays(const QJsonObject &json)
{
    const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Compact);
    const std::optional<json::ByteDocument> doc = json::ByteDocument::parse(bytes);
    const NotificationModel parsed = NotificationModel::fromJson(json);
    // A failed parse is caught by the first half of the condition and reported instead of being
    // dereferenced. EXPECT is needed because the ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(doc && NotificationModel::fromJson(doc->root().toObject()) == parsed) << bytes.toStdString();
    return parsed;
}

TEST(NotificationModelTest, ReadsAnyIdAsTextAndDefaults)
{
    // An id of any JSON type becomes text: 2.5 reads as "2.5", null as the word "null", and
    // objects and arrays as compact JSON.
    struct Case { QJsonValue id; QString text; };
    for (const Case &c : {Case{12, "12"}, Case{"a-7", "a-7"}, Case{true, "true"}, Case{QJsonValue(), "null"},
                          Case{2.5, "2.5"}, Case{QJsonObject{{"k", 1}}, R"({"k":1})"}, Case{QJsonArray{1, "x"}, R"([1,"x"])"}}) {
        // Only the id is given, so the checks below also fix the defaults: unread, with no data
        // and no title.
        const NotificationModel m = readBothWays(QJsonObject{{"id", c.id}});
        EXPECT_EQ(m.id, c.text);
        EXPECT_FALSE(m.read);
        EXPECT_FALSE(m.data.has_value());
        EXPECT_FALSE(m.title.has_value());
    }
}

TEST(NotificationModelTest, AnEntryReadsTheSameFromTheAnswerBytes)
{
    // One full entry, one whose fields have unexpected types, and one that is nearly empty. Only
    // agreement between the two readers is checked here, not the values they arrive at.
    const QJsonObject entries[] = {
        {{"id", 7}, {"type", "comment"}, {"title", "تعليق جديد"}, {"read", true}, {"created_at", "2025-01-01T10:00:00Z"},
         {"data", QJsonObject{{"body", "نص"}, {"model_type", "post"}, {"model_id", 500}, {"parent_id", QJsonValue()}}}},
        {{"id", "x"}, {"subtype", 3}, {"title", false}, {"read", "yes"}, {"data", "not an object"}},
        {{"data", QJsonObject{}}, {"type", QJsonValue()}},
    };
    for (const QJsonObject &entry : entries)
        readBothWays(entry);
}

} // namespace
