// The forum feed holder against recorded answers: paging from 1 with the end flag, one page
// request per feed at a time, a new category's feed never taking the old one's page, like shown at
// once in the post's one copy and put back on failure, save left as loaded, the categories' offline copy, delete and pin,
// and the post menu's entries by the current user's rights.
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/network/download_service.h"
#include "core/network/network_info.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/toast_service.h"
#include "features/forum/data/repo/forum_repository.h"
#include "core/utilities/app_date_formatter.h"
#include "features/forum/presentation/forum_cubit.h"
#include "features/forum/presentation/forum_user_cubit.h"
#include "features/forum/presentation/text_block_list.h"
#include "shared/account/current_user.h"
#include "support/session_language.h"
#include "support/doubles/clipboard_double.h"
#include "support/network_test.h"
#include "support/state_recorder.h"
#include "support/stub_current_user.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <QJsonArray>
#include <QUrlQuery>

using namespace tamsel;
using namespace tamsel::test;
using namespace std::chrono_literals;

namespace {

class FakeNetworkInfo final : public NetworkInfo {
public:
    bool online = true;
    QCoro::Task<bool> checkConnectivity() override { co_return online; }
};

class FakeCurrentUser final : public test::StubCurrentUser {
public:
    QString userId = QStringLiteral("1");
    bool admin = false;
    QSet<QString> rights; // "area/right"

    QString id() const override { return userId; }
    bool isAdmin() const override { return admin; }
    bool can(const QString &area, const QString &right) const override { return rights.contains(area + QLatin1Char('/') + right); }
};

QJsonObject post(int id, const QJsonObject &extra = {})
{
    QJsonObject p{{"id", id}, {"user_id", 7}, {"content", QStringLiteral("post %1").arg(id)}, {"liked", false},
                  {"likes_count", 3}, {"bookmarked", false},
                  {"user", QJsonObject{{"id", 7}, {"name", "Bilal"}, {"is_admin", false}}},
                  {"category", QJsonObject{{"id", 1}, {"name", "Victories"}, {"allow_comments", true}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

QJsonObject page(QList<int> ids, bool hasMore, int current = 1)
{
    QJsonArray items;
    for (int id : ids)
        items.append(post(id));
    return {{"success", true},
            {"message", "Posts"},
            {"data", QJsonObject{{"items", items},
                                 {"paginate", QJsonObject{{"hasMore", hasMore}, {"current", current}, {"total", 3}, {"total_items", 60}}}}}};
}

QList<int> ids(const ForumCubit &cubit)
{
    QList<int> list;
    for (const PostModel &p : cubit.posts())
        list << *p.id;
    return list;
}

class ForumCubitTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        getIt().get<SecureStorageHelper>()->removeData(QString::fromLatin1(SecureStorageKeys::postCategories));
        getIt().registerSingletonInstance<CurrentUser>(user);
        cubit = std::make_shared<ForumCubit>(getIt().get<ForumRepository>(), info, getIt().get<CurrentUser>(), toasts, getIt().get<ClipboardCopy>(), posts);
        tester.emplace(cubit->postsModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    QList<RecordedRequest> pageRequests() const { return const_cast<ForumCubitTest *>(this)->network().requestsTo("GET", "/api/v2/posts"); }

    std::shared_ptr<FakeNetworkInfo> info = std::make_shared<FakeNetworkInfo>();
    std::shared_ptr<FakeCurrentUser> user = std::make_shared<FakeCurrentUser>();
    std::shared_ptr<PostStore> posts = makePostStore();
    std::shared_ptr<ToastService> toasts = std::make_shared<ToastService>();
    std::shared_ptr<ForumCubit> cubit;
    std::optional<QAbstractItemModelTester> tester;
};

} // namespace

TEST_F(ForumCubitTest, PagesFromOneUntilTheEndFlag)
{
    network().on("GET", "/api/v2/posts").reply(200, page({1, 2}, true)).reply(200, page({3, 4}, true, 2)).reply(200, page({5}, false, 3));
    runTask(cubit->selectCategory(PostCategory::kAllId));
    runTask(cubit->getPosts());
    cubit->postsModel()->viewedAt(0, 0); // the feed's view stands at its end: the list asks
    ASSERT_TRUE(network().waitUntilIdle());
    cubit->postsModel()->viewedAt(0, 0); // after the last page: nothing more is asked
    runTask(cubit->getPosts());
    EXPECT_EQ(ids(*cubit), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(cubit->isEnd());
    const auto requests = pageRequests();
    ASSERT_EQ(requests.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[i].query().queryItemValue("page"), QString::number(i + 1));
        EXPECT_FALSE(requests[i].query().hasQueryItem("category_id")) << "All sends no category";
    }

    // A refresh starts from page 1 again; a hashtag feed asks by its tag.
    runTask(cubit->refreshPosts());
    EXPECT_EQ(pageRequests().last().query().queryItemValue("page"), "1");
    network().on("GET", "/api/v2/posts").reply(200, page({9}, false));
    runTask(cubit->selectHashtag(QStringLiteral("صبر")));
    EXPECT_EQ(pageRequests().last().query().queryItemValue("hashtag", QUrl::FullyDecoded), "صبر");
    EXPECT_EQ(ids(*cubit), (QList<int>{9}));
}

TEST_F(ForumCubitTest, AFailedPageKeepsThePostsAndIsAskedAgain)
{
    network().on("GET", "/api/v2/posts").reply(200, page({1, 2}, true)).reply(500, QJsonObject{{"message", "down"}}).reply(200, page({3}, false, 2));
    runTask(cubit->selectCategory(1));
    StateRecorder states(*cubit);
    runTask(cubit->getPosts());
    EXPECT_EQ(cubit->postsStatus(), LoadStatus::Failed);
    EXPECT_EQ(states.names.last(), "GetPostsError");
    EXPECT_EQ(ids(*cubit), (QList<int>{1, 2}));
    runTask(cubit->getPosts());
    EXPECT_EQ(pageRequests().last().query().queryItemValue("page"), "2");
    EXPECT_EQ(ids(*cubit), (QList<int>{1, 2, 3}));
}

TEST_F(ForumCubitTest, ANewCategoryDuringAPageLoadNeverTakesTheOldCategorysPage)
{
    network().on("GET", "/api/v2/posts").reply(200, page({1, 2, 3}, true)).after(200ms).reply(200, page({10, 11}, true));
    QCoro::Task<void> first = cubit->selectCategory(1);
    QCoro::Task<void> second = cubit->selectCategory(2);
    runTask(std::move(second));
    runTask(std::move(first));
    EXPECT_EQ(ids(*cubit), (QList<int>{10, 11}));
    const auto requests = pageRequests();
    ASSERT_EQ(requests.size(), 2) << "the first category's page was asked for, and came late";
    EXPECT_EQ(requests.first().query().queryItemValue("category_id"), "1");
    EXPECT_EQ(requests.last().query().queryItemValue("category_id"), "2");
    EXPECT_EQ(cubit->page(), 2);
}

TEST_F(ForumCubitTest, ALikeOrAScrollDuringAPageLoadStartsNoSecondPage)
{
    network().on("GET", "/api/v2/posts").reply(200, page({1, 2}, true));
    runTask(cubit->selectCategory(1));
    network().on("GET", "/api/v2/posts").reply(200, page({3, 4}, true, 2)).after(200ms);
    network().on("POST", "/api/v2/posts/1/like").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"liked", true}, {"likes_count", 4}}}});
    QCoro::Task<void> loading = cubit->getPosts();
    runTask(cubit->likePost(1));
    cubit->postsModel()->viewedAt(1000, 1000);
    runTask(cubit->getPosts());
    runTask(std::move(loading));
    network().waitUntilIdle();
    EXPECT_EQ(pageRequests().size(), 2) << "the first page and one second page";
    EXPECT_EQ(ids(*cubit), (QList<int>{1, 2, 3, 4}));
}

// Regression: a like lived only in the card that was tapped, so a card bound to the post again,
// the post's own page and the member's page showed the like as loaded, and a second tap undid
// the server's like. The tap flips the post's one copy at once; the server's answer settles it
// there, and a like that fails puts back what the post showed before the tap.
TEST_F(ForumCubitTest, RegressionALikeIsWrittenIntoThePostsOneCopy)
{
    network().on("GET", "/api/v2/posts").reply(200, page({1}, false));
    runTask(cubit->selectCategory(1));
    // Another page that shows the post (its own page, the member's page).
    auto elsewhere = std::make_unique<PostListModel>(posts, postRoles());
    elsewhere->resetItems({PostModel::fromJson(post(1))}, false);
    auto shown = [&](const PostModel &p) { return std::pair(p.liked.value_or(false), p.likesCount.value_or(-1)); };

    struct Case {
        const char *what;
        int status;
        QJsonObject answer;
        const char *state;
        std::pair<bool, int> after;
    };
    const Case cases[] = {
        {"refused", 200, QJsonObject{{"success", false}, {"message", "no"}}, "LikePostError", {false, 3}},
        {"failed", 500, QJsonObject{{"message", "down"}}, "LikePostError", {false, 3}},
        {"wrong shape", 200, QJsonObject{{"success", true}, {"data", QJsonObject{{"likes_count", "9"}}}}, "LikePostError", {false, 3}},
        {"accepted", 200, QJsonObject{{"success", true}, {"data", QJsonObject{{"liked", true}, {"likes_count", 9}}}}, "LikePostSuccess", {true, 9}},
    };
    for (const Case &c : cases) {
        StateRecorder states(*cubit);
        network().on("POST", "/api/v2/posts/1/like").reply(c.status, c.answer).after(50ms);
        cubit->toggleLike(1);
        EXPECT_TRUE(cubit->isLiking(1)) << c.what;
        EXPECT_EQ(shown(cubit->posts().first()), std::pair(true, 4)) << c.what << ": at once";
        EXPECT_EQ(shown(*elsewhere->find(1)), std::pair(true, 4)) << c.what << ": on every page";
        cubit->toggleLike(1); // a second tap while the first is on its way: ignored
        EXPECT_EQ(shown(cubit->posts().first()), std::pair(true, 4)) << c.what;
        QTRY_VERIFY(!cubit->isLiking(1));
        EXPECT_EQ(states.names.last(), c.state) << c.what;
        EXPECT_EQ(shown(cubit->posts().first()), c.after) << c.what;
        EXPECT_EQ(shown(*elsewhere->find(1)), c.after) << c.what;
        EXPECT_EQ(network().requestsTo("POST", "/api/v2/posts/1/like").size(), 1) << c.what;
        network().clearRequests();
    }
    // A tap on the liked post takes the like back, from the server's count.
    network().on("POST", "/api/v2/posts/1/like").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"liked", false}, {"likes_count", 8}}}});
    cubit->toggleLike(1);
    EXPECT_EQ(shown(*elsewhere->find(1)), std::pair(false, 8));
    QTRY_VERIFY(!cubit->isLiking(1));
    EXPECT_EQ(shown(cubit->posts().first()), std::pair(false, 8));

    network().on("POST", "/api/v2/posts/1/bookmark").reply(200, QJsonObject{{"success", true}, {"message", "Saved"}, {"data", QJsonObject{{"bookmarked", true}}}});
    runTask(cubit->bookmarkPost(1));
    EXPECT_EQ(cubit->posts().first().bookmarked, false) << "the save entry keeps its label until the post loads again";
    network().on("POST", "/api/v2/posts/1").reply(200, QJsonObject{{"success", true}, {"message", "Closed"}});
    runTask(cubit->disablePostComments(1, true));
    EXPECT_TRUE(network().requestsTo("POST", "/api/v2/posts/1").last().body.contains("name=\"deactivate_comments\"\r\n\r\n1"));
    EXPECT_FALSE(cubit->posts().first().allowComments.has_value()) << "the comments entry follows the post as loaded";
}

TEST_F(ForumCubitTest, CategoriesLoadOnceFromTheServerOrTheKeptCopyOffline)
{
    network().on("GET", "/api/v2/community/post_categories").reply(500, QJsonObject{}).replyFile(200, "forum/categories.json");
    runTask(cubit->getPostCategories());
    EXPECT_EQ(cubit->categoriesStatus(), LoadStatus::Failed);
    EXPECT_TRUE(cubit->categories().isEmpty());
    runTask(cubit->getPostCategories()); // tried again after a failure
    const qsizetype count = cubit->categories().size();
    EXPECT_GT(count, 3);
    EXPECT_EQ(cubit->tabs().size(), count + 1) << "All leads the tabs";
    EXPECT_EQ(cubit->tabs().first().toMap().value("id"), PostCategory::kAllId);
    runTask(cubit->getPostCategories());
    {
        const test::SessionLanguage other(session().appLanguage == "en" ? "ar" : "en");
        network().waitUntilIdle();
    }
    EXPECT_EQ(network().requestsTo("GET", "/api/v2/community/post_categories").size(), 2) << "loaded once per run, in any language";

    auto offline = std::make_shared<ForumCubit>(getIt().get<ForumRepository>(), info, getIt().get<CurrentUser>(), toasts, getIt().get<ClipboardCopy>());
    info->online = false;
    runTask(offline->getPostCategories());
    EXPECT_EQ(offline->categories().size(), count) << "the kept copy";
    runTask(offline->selectCategory(2));
    EXPECT_TRUE(offline->isEnd());
    EXPECT_EQ(network().requestsTo("GET", "/api/v2/posts").size(), 0);
}

TEST_F(ForumCubitTest, DeleteRemovesTheRowAndAPinLeavesTheReloadToThePages)
{
    network().on("GET", "/api/v2/posts").reply(200, page({1, 2, 3}, false));
    runTask(cubit->selectCategory(1));
    network().on("DELETE", "/api/v2/posts/2").reply(200, QJsonObject{{"success", true}, {"message", "Deleted"}});
    runTask(cubit->deletePost(2));
    EXPECT_EQ(ids(*cubit), (QList<int>{1, 3}));

    network().on("POST", "/api/v2/posts/3").reply(200, QJsonObject{{"success", true}, {"message", "Pinned"}});
    const qsizetype pages = pageRequests().size();
    StateRecorder states(*cubit);
    runTask(cubit->pinPost(3, false));
    EXPECT_EQ(states.names.last(), "PinPostSuccess");
    EXPECT_EQ(pageRequests().size(), pages) << "the feed's page reloads it";
    EXPECT_EQ(ids(*cubit), (QList<int>{1, 3}));
    EXPECT_TRUE(network().requestsTo("POST", "/api/v2/posts/3").last().body.contains("name=\"pinned\"\r\n\r\n1"));
}

TEST_F(ForumCubitTest, AReportWithoutAReasonSendsNothingAndAsksForOne)
{
    network().on("GET", "/api/v2/posts").reply(200, page({1, 2}, false));
    runTask(cubit->selectCategory(1));
    const qsizetype sent = network().requests().size();
    cubit->report(2);
    EXPECT_EQ(network().requests().size(), sent);
    ASSERT_EQ(toasts->pendingCount(), 1);
    EXPECT_EQ(toasts->pending().first().state, ToastStates::warning);
}

TEST_F(ForumCubitTest, TheMenuOffersEachEntryOnlyWithItsRight)
{
    network().on("GET", "/api/v2/posts").reply(200, QJsonObject{
        {"success", true},
        {"data", QJsonObject{{"items", QJsonArray{post(1), post(2, {{"user_id", 1}}),
                                                  post(3, {{"user", QJsonObject{{"id", 8}, {"is_admin", true}}}}),
                                                  post(4, {{"user", QJsonObject{{"id", 9}}}, {"attachement", "https://cdn.test/p.jpg"},
                                                           {"category", QJsonObject{{"id", 4}, {"allow_comments", false}}}})}},
                             {"paginate", QJsonObject{{"hasMore", false}}}}}});
    runTask(cubit->selectCategory(1));
    auto actions = [this](int id) {
        QStringList list;
        for (const QVariant &entry : cubit->menu(id))
            list << entry.toMap().value("action").toString();
        return list;
    };
    const QStringList always{"bookmark", "copyLink", "copy"};
    // A member on another's post, and on his own.
    EXPECT_EQ(actions(1), (QStringList{"report"} + always));
    EXPECT_EQ(actions(2), (QStringList{"edit"} + always + QStringList{"comments", "delete"}));

    // A moderator with every right: no report; moderation only on members known not to be
    // administrators; no comments entry where the category closes comments.
    user->admin = true;
    user->rights = {"community.post/edit", "community.post/delete", "user/mute", "user/ban", "user/partial-ban"};
    EXPECT_EQ(actions(1), (QStringList{"pin"} + always + QStringList{"mute", "ban", "partialBan", "comments", "delete"}));
    EXPECT_EQ(actions(3), (QStringList{"pin"} + always + QStringList{"comments", "delete"})) << "the author is an administrator";
    EXPECT_EQ(actions(4), (QStringList{"pin", "download"} + always + QStringList{"delete"})) << "is_admin absent; comments closed by the category";
    // A moderator who may only mute.
    user->rights = {"user/mute"};
    EXPECT_EQ(actions(1), (always + QStringList{"mute"}));
}

TEST_F(ForumCubitTest, AnAttachmentIsSavedUnderItsAddresssLastSegmentWithoutTheSessionHeaders)
{
    session().sessionToken = QStringLiteral("tok-1");
    network().on("GET", "/storage/posts/ab12").replyRaw(200, QByteArray("\xFF\xD8\xFF picture", 11), "image/jpeg").after(50ms);
    StateRecorder states(*cubit);
    QCoro::Task<void> first = cubit->downloadMedia(QStringLiteral("https://cdn.tamsel.test/storage/posts/ab12"), QStringLiteral("image/jpeg"));
    runTask(cubit->downloadMedia(QStringLiteral("https://cdn.tamsel.test/storage/posts/ab12"), QStringLiteral("image/jpeg")));
    runTask(std::move(first));
    EXPECT_EQ(states.names, (QStringList{"DownloadMediaLoading", "DownloadMediaSuccess"})) << "a second tap while it loads is ignored";
    const QString saved = DownloadService::localPath() + QStringLiteral("/ab12.jpeg");
    EXPECT_TRUE(QFile::exists(saved)) << saved.toStdString();
    QFile::remove(saved);
    const RecordedRequest request = network().requestsTo("GET", "/storage/posts/ab12").first();
    EXPECT_FALSE(request.hasHeader("Authorization")) << "a media host never gets the session";
    EXPECT_FALSE(request.hasHeader("X_APP_SECRET"));
}

// The single post and the member page draw their posts with the feed's card, whose actions
// run on this holder: it finds those posts in the forum's store and changes them there.
TEST_F(ForumCubitTest, APostShownOutsideTheFeedTakesTheCardsActions)
{
    network().on("GET", "/api/v2/posts").reply(200, page({1}, false));
    runTask(cubit->selectCategory(1));
    auto elsewhere = std::make_unique<PostListModel>(posts, postRoles());
    QAbstractItemModelTester elsewhereTester(elsewhere.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    elsewhere->resetItems({PostModel::fromJson(post(1)), PostModel::fromJson(post(50, {{"user_id", 12}}))}, false);

    // A like of a post only the other list shows goes out, and that list shows the answer.
    network().on("POST", "/api/v2/posts/50/like").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"liked", true}, {"likes_count", 4}}}});
    runTask(cubit->likePost(50));
    EXPECT_EQ(network().requestsTo("POST", "/api/v2/posts/50/like").size(), 1);
    EXPECT_EQ(elsewhere->find(50)->likesCount, 4);
    EXPECT_EQ(elsewhere->find(50)->liked, true);

    // The menu and the moderator's action know a post that only the other list shows.
    user->admin = true;
    user->rights = {"user/mute"};
    EXPECT_FALSE(cubit->menu(50).isEmpty());
    network().on("POST", "/api/v2/user-action").reply(200, QJsonObject{{"success", true}, {"message", "Muted"}});
    StateRecorder states(*cubit);
    cubit->actOnAuthor(50, QStringLiteral("mute"));
    ASSERT_TRUE(network().waitUntilIdle());
    QTRY_VERIFY(states.names.contains("TakeActionOnPostSuccess"));
    ASSERT_EQ(network().requestsTo("POST", "/api/v2/user-action").size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(network().requestsTo("POST", "/api/v2/user-action").first().body).object();
    EXPECT_EQ(body.value("user_id").toString(), "12");
    EXPECT_EQ(body.value("post_id").toInt(), 50);
    EXPECT_EQ(body.value("action").toString(), "mute");

    // A deletion leaves every list; a list that goes is forgotten.
    network().on("DELETE", "/api/v2/posts/1").reply(200, QJsonObject{{"success", true}, {"message", "Deleted"}});
    runTask(cubit->deletePost(1));
    EXPECT_TRUE(cubit->posts().isEmpty());
    EXPECT_EQ(elsewhere->find(1), nullptr);
    elsewhere.reset();
    EXPECT_EQ(cubit->findPost(50), nullptr);
}

// A post in the feed and on the page in front (loaded again there): the menu read the feed's
// older copy.
// Regression: "Copy Link" showed "Text Copied!" and then "Link Copied", and "Copy" showed
// "Text Copied!" twice: the copy toasted, and the feed toasted again.
TEST_F(ForumCubitTest, RegressionCopyingAPostOrItsLinkShowsOneToast)
{
    session().appLanguage = QStringLiteral("en");
    network().on("GET", "/api/v2/posts").reply(200, page({5}, false));
    // The application's feed, on the application's one toast queue.
    const auto queue = getIt().get<ToastService>();
    auto feed = std::make_shared<ForumCubit>(getIt().get<ForumRepository>(), info, getIt().get<CurrentUser>(), queue,
                                             getIt().get<ClipboardCopy>());
    runTask(feed->selectCategory(PostCategory::kAllId));
    runTask(feed->getPosts());
    auto &clipboard = static_cast<FakeClipboard &>(*getIt().get<Clipboard>());

    feed->copyLink(5);
    EXPECT_TRUE(clipboard.content.endsWith("/5")) << clipboard.content.toStdString();
    ASSERT_EQ(queue->pendingCount(), 1);
    EXPECT_EQ(*queue->takeNext(), (Toast{"Link Copied", ToastStates::success}));

    feed->copyText(5);
    EXPECT_EQ(clipboard.content, "post 5");
    ASSERT_EQ(queue->pendingCount(), 1);
    EXPECT_EQ(*queue->takeNext(), (Toast{"Text Copied!", ToastStates::success}));

    // A long press on the text copies it too; the card says so in its snack bar, not a toast.
    clipboard.content.clear();
    TextBlockList text;
    text.wireByModule();
    text.setText(QStringLiteral("post 5"));
    text.copyText();
    EXPECT_EQ(clipboard.content, "post 5");
    EXPECT_EQ(queue->pendingCount(), 0);
}

TEST_F(ForumCubitTest, ThePostOnThePageInFrontIsTheOneTheMenuReads)
{
    network().on("GET", "/api/v2/posts").reply(200, page({1}, false));
    runTask(cubit->selectCategory(1));
    PostListModel single(posts, postRoles());
    single.resetItems({PostModel::fromJson(post(1, {{"bookmarked", true}}))}, false);
    EXPECT_EQ(cubit->findPost(1), single.find(1));
    session().appLanguage = QStringLiteral("en");
    const QVariantMap save = cubit->menu(1).at(1).toMap();
    EXPECT_EQ(save.value("action").toString(), "bookmark");
    EXPECT_EQ(save.value("label").toString(), "Remove From Favourites");
}

// The member page's "Member since" date had English month names on the Arabic page.
TEST_F(ForumCubitTest, AMembersJoiningDateIsWrittenInTheLanguageShown)
{
    network().on("GET", "/api/v2/user/get-user-data-by-id/7").reply(200, QJsonObject{
        {"success", true}, {"data", QJsonObject{{"id", 7}, {"first_name", "Sara"}, {"gender", "F"}, {"created_at", "2026-10-16T09:00:00Z"}}}});
    struct Case {
        const char *language;
        QString since;
    };
    const Case cases[] = {
        {"en", QStringLiteral("Member since 16 Oct 2026")},
        {"ar", QStringLiteral("عضوة منذ ") + AppDateFormatter::dateStringToFormat("2026-10-16T09:00:00Z", "dd MMM yyyy", QStringLiteral("ar"))},
    };
    for (const Case &c : cases) {
        session().appLanguage = QString::fromLatin1(c.language);
        auto member = std::make_shared<ForumUserCubit>(getIt().get<ForumRepository>(), user);
        runTask(member->getUserDataTask(QStringLiteral("7"), true));
        const QString since = member->member().value("roleSince").toString();
        EXPECT_EQ(since, c.since) << c.language;
        if (QLatin1String(c.language) == QLatin1String("ar")) {
            EXPECT_FALSE(since.contains(QRegularExpression("[A-Za-z]"))) << qPrintable(since);
        }
    }
}
