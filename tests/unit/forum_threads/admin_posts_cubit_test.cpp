// The pending posts holder against fixture replies: the paging (one page at a time, none
// after the last, a filter's change never mixing two lists), the category filter over the
// feed's tabs, and the decisions.
#include "core/di/injection.h"
#include "features/forum/data/repo/forum_repository.h"
#include "features/forum/presentation/admin_posts/admin_posts_cubit.h"
#include "forum_threads_fixture.h"
#include "support/state_recorder.h"

#include <QAbstractItemModelTester>

using namespace tamsel;
using namespace tamsel::test;
using namespace std::chrono_literals;

namespace {

const QString kPosts = QStringLiteral("/api/v2/posts");

// Builds a page as the server sends it, with the list under items and the paging flag under
// paginate. hasMore decides whether the cubit asks for another page.
QJsonObject page(const QList<int> &ids, bool hasMore)
{
    QJsonArray items;
    for (int id : ids)
        items.append(QJsonObject{{"id", id}, {"user_id", 3}, {"content", QStringLiteral("post %1").arg(id)}});
    return QJsonObject{{"success", true},
                       {"message", "ok"},
                       {"data", QJsonObject{{"paginate", QJsonObject{{"hasMore", hasMore}}}, {"items", items}}}};
}

// Runs the cubit on the real repository over the fake network, so the tests check both the
// requests sent and the list that results.
class AdminPostsCubitTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        user = std::make_shared<FakeCurrentUser>();
        // Set before the cubit is built; the first request must carry this gender.
        user->userGender = "F";
        cubit = std::make_shared<AdminPostsCubit>(getIt().get<ForumRepository>(), user);
        // The tester follows the model's signals and checks that rows and indexes stay consistent
        // as posts are added and removed. In Warning mode a problem is logged and does not fail
        // the test.
        tester = std::make_unique<QAbstractItemModelTester>(cubit->postsModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    // A post without an id appears as -1, so it shows in a comparison instead of being dropped.
    QList<int> ids() const
    {
        QList<int> list;
        for (const PostModel &p : cubit->postsModel()->items())
            list << p.id.value_or(-1);
        return list;
    }

    std::shared_ptr<FakeCurrentUser> user;
    std::shared_ptr<AdminPostsCubit> cubit;
    // Declared after the cubit and so destroyed before it, while the model it watches still
    // exists.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Four calls to getPosts may lead to only two requests: one call falls into a running load, and
// one comes after the last page.
TEST_F(AdminPostsCubitTest, PagesComeOneAtATimeUntilTheLast)
{
    network().on("GET", kPosts).reply(200, page({1, 2}, true)).reply(200, page({3}, false));
    runTask(cubit->getPosts());
    const QUrlQuery first = network().last().query();
    EXPECT_EQ(first.queryItemValue("type"), "pending");
    EXPECT_EQ(first.queryItemValue("page"), "1");
    EXPECT_EQ(first.queryItemValue("gender"), "F") << "the moderator's own gender first";
    EXPECT_FALSE(first.hasQueryItem("category_id"));

    // The task starts running when it is called, so the second page is already requested before
    // anything waits for it.
    QCoro::Task<void> second = cubit->getPosts();
    runTask(cubit->getPosts()); // while the second page is on its way
    runTask(std::move(second));
    runTask(cubit->getPosts()); // after the last page
    // Counts every request since the start of the test, so an extra one from either surplus call
    // would make it three or more.
    EXPECT_EQ(network().requestsTo("GET", kPosts).size(), 2);
    EXPECT_EQ(ids(), (QList<int>{1, 2, 3}));
}

TEST_F(AdminPostsCubitTest, APageOfTheOldFilterNeverJoinsTheNewList)
{
    network().on("GET", kPosts).reply(200, page({1, 2}, true)).after(80ms).reply(200, page({7}, false));
    // Both loads are started before either is awaited, so they overlap and the answer for the old
    // list is still due when the new one is requested.
    QCoro::Task<void> old = cubit->getPosts();
    QCoro::Task<void> filtered = cubit->refreshPosts(); // stands for a category chosen meanwhile
    runTask(std::move(filtered));
    runTask(std::move(old));
    // Only the new list's post may remain; 1 and 2 must neither stand beside 7 nor replace it.
    EXPECT_EQ(ids(), QList<int>{7});
}

TEST_F(AdminPostsCubitTest, TheCategoryFilterSendsItsIdAndAllSendsNone)
{
    network().on("GET", kPosts).reply(200, page({1}, false));
    struct Case {
        int chosen;
        QString expected; // "" when no category_id is sent
    };
    // Besides a real id, both the constant for All and -1 stand for no filter, and neither may be
    // sent as a category id.
    for (const Case &c : {Case{4, "4"}, Case{AdminPostsCubit::kAllCategories, ""}, Case{-1, ""}}) {
        SCOPED_TRACE(c.chosen);
        cubit->selectCategory(c.chosen);
        // selectCategory starts the load without returning a task to wait for, so the network has
        // to settle before its last request is read.
        network().waitUntilIdle();
        const QUrlQuery query = network().last().query();
        EXPECT_EQ(query.queryItemValue("category_id"), c.expected);
        // The value of a missing key also reads as empty, so the line above cannot tell a missing
        // key from an empty one; this one can.
        EXPECT_EQ(query.hasQueryItem("category_id"), !c.expected.isEmpty());
        EXPECT_EQ(query.queryItemValue("page"), "1");
    }
}

TEST_F(AdminPostsCubitTest, AnAcceptedPostLeavesTheListARefusedOneStays)
{
    network().on("GET", kPosts).reply(200, page({1, 2}, false));
    runTask(cubit->getPosts());
    network().on("POST", "/api/v2/posts/1/approve").reply(200, envelope(true, "approved"));
    // The refusal comes with status 200 and success false, so the cubit has to go by the envelope
    // and not by the status alone.
    network().on("POST", "/api/v2/posts/2/reject").reply(200, envelope(false, "not now"));
    // Created after the list is loaded, so the names below hold only the states of the two
    // decisions.
    StateRecorder states(*cubit);
    runTask(cubit->approvePost(1));
    runTask(cubit->rejectPost(2));
    EXPECT_EQ(ids(), QList<int>{2});
    EXPECT_EQ(states.names,
              (QStringList{"ApprovePostLoading", "ApprovePostSuccess", "RejectPostLoading", "RejectPostFailure"}));
    // Gives null when the current state is of another type, hence the ASSERT before postId is
    // read.
    const auto *refused = cubit->stateAs<admin_posts::RejectPostFailure>();
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->postId, 2) << "each decision names its post";
}

TEST_F(AdminPostsCubitTest, TheFilterListsTheFeedsTabsAndTheChipFollowsTheChoice)
{
    int categoryLoads = 0;
    // The cubit does not load categories itself: it calls this function when the page opens and
    // receives the result later through setCategories.
    cubit->setCategoriesLoader([&categoryLoads] { ++categoryLoads; });
    network().on("GET", kPosts).reply(200, page({1}, false));
    cubit->load();
    network().waitUntilIdle();
    EXPECT_EQ(categoryLoads, 1) << "opening the page has the feed load its categories";

    EXPECT_EQ(cubit->categories().size(), 1) << "before the categories arrive: All only";
    EXPECT_EQ(cubit->selectedCategory().value("id").toInt(), AdminPostsCubit::kAllCategories);
    // One category is passed in and two choices come out, because All stays in front; Support is
    // therefore at index 1.
    cubit->setCategories({PostCategory::fromJson(QJsonObject{{"id", 4}, {"name", "Support"}, {"icon", "https://cdn.test/s.svg"}})});
    const QVariantList choices = cubit->categories();
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices.at(1).toMap().value("label").toString(), "Support");

    cubit->selectCategory(4);
    network().waitUntilIdle();
    EXPECT_EQ(cubit->selectedCategory().value("name").toString(), "Support");
    // No tab has the id 99. The choice is still accepted, but there is no tab to describe it, so
    // the selected category is an empty map.
    cubit->selectCategory(99);
    network().waitUntilIdle();
    EXPECT_TRUE(cubit->selectedCategory().isEmpty()) << "a filter that matches no tab shows no chip";
}

} // namespace
