// The forum's client and repository against recorded answers: what each call sends, the
// category copy kept for offline use, the offline post list, posting offline and failures.
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/network/download_service.h"
#include "core/network/network_info.h"
#include "core/utilities/app_session.h"
#include "features/forum/data/repo/forum_repository.h"
#include "features/forum/domain/forum_service.h"
#include "support/network_test.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace tamsel;
using namespace tamsel::test;

namespace {

// Stands in for the device's connection. The flag is read at each call, so a test can go offline
// and online again with the same repository.
class FakeNetworkInfo final : public NetworkInfo {
public:
    bool online = true;
    QCoro::Task<bool> checkConnectivity() override { co_return online; }
};

// The least a successful answer holds, without data. It serves the calls of which only the request
// is checked.
const QJsonObject kDone{{"success", true}, {"message", "Done"}};

class ForumRepositoryTest : public NetworkTest {
protected:
    // The base class sets up first, because the lines after it take services from the container.
    // The repository is then built by hand with the real service and storage; only the connection
    // check is replaced.
    void SetUp() override
    {
        NetworkTest::SetUp();
        // Both kept copies are removed before each test, since what one test saves could otherwise
        // be found by the next, and two tests start by expecting nothing.
        getIt().get<SecureStorageHelper>()->removeData(QString::fromLatin1(SecureStorageKeys::postCategories));
        getIt().get<SecureStorageHelper>()->removeData(QString::fromLatin1(SecureStorageKeys::offlinePosts));
        repository = std::make_shared<ForumRepository>(getIt().get<ForumService>(), networkInfo, getIt().get<DownloadService>(),
                                                       getIt().get<SecureStorageHelper>());
    }

    // Created with the fixture, so it exists before SetUp hands it to the repository. The test and
    // the repository share the object, which is how a change of online reaches the repository.
    std::shared_ptr<FakeNetworkInfo> networkInfo = std::make_shared<FakeNetworkInfo>();
    std::shared_ptr<ForumRepository> repository;
};

} // namespace

// A table of calls, each run alone and compared with the method, encoded path and query it must
// send. The bodies are checked after the loop, from the requests collected on the way.
TEST_F(ForumRepositoryTest, EachCallSendsItsMethodPathQueryAndBody)
{
    network().on("GET", "/api/v2/posts").replyFile(200, "forum/posts_page.json");
    // Each path answers both POST and DELETE, which keeps the list short although a case uses only
    // one of them.
    for (const char *path : {"/api/v2/posts/5", "/api/v2/posts/5/report", "/api/v2/user-action", "/api/v2/comments/9",
                             "/api/v2/posts/5/comments", "/api/v2/comments/9/like", "/api/v2/posts/5/approve"}) {
        network().on("POST", QString::fromLatin1(path)).reply(200, kDone);
        network().on("DELETE", QString::fromLatin1(path)).reply(200, kDone);
    }
    // The fake network matches the decoded path; the check below reads the encoded one.
    network().on("GET", "/api/v2/user/get-user-data-by-id/a/b c").reply(200, kDone);

    struct Case {
        const char *what;
        std::function<void()> call;
        const char *method;
        const char *path;
        QMap<QString, QString> query; // "" : the key must be absent
    };
    // The two forms differ in more than their content: editing a comment carries _method=PUT
    // inside a POST, while closing a post's comments is a plain POST. The checks at the end hold
    // both to this.
    HttpFormData closeComments;
    closeComments.addField("deactivate_comments", "1");
    HttpFormData editComment;
    editComment.addField("_method", "PUT").addField("comment", "new text");
    // Two cases are about escaping. The member id "12&type=pending" must arrive whole as user_id
    // without adding a type key, and the user id "a/b c" must stay one path segment, written
    // a%2Fb%20c.
    const Case cases[] = {
        {"All: no category", [&] { runTask(repository->getPosts(std::nullopt, 1)); }, "GET", "/api/v2/posts",
         {{"page", "1"}, {"per_page", "25"}, {"category_id", ""}}},
        {"one category", [&] { runTask(repository->getPosts(QStringLiteral("3"), 2)); }, "GET", "/api/v2/posts",
         {{"page", "2"}, {"category_id", "3"}}},
        {"hashtag", [&] { runTask(repository->getHashtagPosts(QStringLiteral("صبر"), 1)); }, "GET", "/api/v2/posts",
         {{"hashtag", "صبر"}, {"per_page", "25"}}},
        {"pending", [&] { runTask(repository->getAdminPosts(QStringLiteral("F"), std::nullopt, 1)); }, "GET", "/api/v2/posts",
         {{"type", "pending"}, {"gender", "F"}, {"category_id", ""}}},
        {"saved posts: no paging", [&] { runTask(repository->getUserBookmarkedPosts()); }, "GET", "/api/v2/posts",
         {{"type", "bookmarked"}, {"page", ""}, {"per_page", ""}}},
        {"member's posts", [&] { runTask(repository->getUserPosts(QStringLiteral("12&type=pending"))); }, "GET",
         "/api/v2/posts", {{"user_id", "12&type=pending"}, {"per_page", "100"}, {"type", ""}}},
        {"close comments", [&] { runTask(repository->editPost(closeComments, 5)); }, "POST", "/api/v2/posts/5", {}},
        {"edit a comment", [&] { runTask(repository->editComment(editComment, 9)); }, "POST", "/api/v2/comments/9", {}},
        {"delete a post", [&] { runTask(repository->deletePost(5)); }, "DELETE", "/api/v2/posts/5", {}},
        {"report", [&] { runTask(repository->reportPost(QJsonObject{{"reason", "Impersonation"}}, 5)); }, "POST",
         "/api/v2/posts/5/report", {}},
        {"member action", [&] {
             runTask(repository->takeActionOnPost(QJsonObject{{"user_id", "4"}, {"post_id", 5}, {"action", "partial_ban"}}));
         }, "POST", "/api/v2/user-action", {}},
        {"a user id is one path segment", [&] { runTask(repository->getUserData(QStringLiteral("a/b c"))); }, "GET",
         "/api/v2/user/get-user-data-by-id/a%2Fb%20c", {}},
    };
    // Keyed by method and path, such as "POST /api/v2/posts/5". The GET cases share a path and
    // overwrite each other, which does no harm because only POST entries are read back.
    QMap<QString, RecordedRequest> sentTo;
    for (const Case &c : cases) {
        // Cleared before each call, so a count of one below means that this call sent exactly one
        // request.
        network().clearRequests();
        c.call();
        ASSERT_EQ(network().requests().size(), 1) << c.what;
        // Taken as a copy, because the next round clears the recorded requests.
        const RecordedRequest request = network().last();
        sentTo.insert(QString::fromLatin1(c.method) + QLatin1Char(' ') + QString::fromLatin1(c.path), request);
        EXPECT_EQ(request.method, QString::fromLatin1(c.method)) << c.what;
        // Compared in encoded form: once decoded, a slash inside the id could not be told from one
        // that separates segments.
        EXPECT_EQ(request.url.path(QUrl::FullyEncoded), QString::fromLatin1(c.path)) << c.what;
        for (auto it = c.query.begin(); it != c.query.end(); ++it) {
            // An empty expected value asks for the key to be missing altogether; a key sent with
            // an empty value fails here.
            if (it.value().isEmpty())
                EXPECT_FALSE(request.query().hasQueryItem(it.key())) << c.what << " " << it.key().toStdString();
            else
                EXPECT_EQ(request.query().queryItemValue(it.key(), QUrl::FullyDecoded), it.value()) << c.what;
        }
    }
    // A path that was not recorded gives a default request with an empty body, so the positive
    // checks below fail on it.
    const auto sent = [&sentTo](const char *path) { return sentTo.value(QStringLiteral("POST ") + QString::fromLatin1(path)); };
    // In a multipart body a blank line separates a field's headers from its value, hence the two
    // line breaks between the name and the 1.
    EXPECT_TRUE(sent("/api/v2/posts/5").body.contains("name=\"deactivate_comments\"\r\n\r\n1"));
    EXPECT_FALSE(sent("/api/v2/posts/5").body.contains("_method"));
    EXPECT_TRUE(sent("/api/v2/comments/9").body.contains("name=\"_method\"\r\n\r\nPUT"));
    EXPECT_EQ(sent("/api/v2/posts/5/report").json(), (QJsonObject{{"reason", "Impersonation"}}));
    EXPECT_EQ(sent("/api/v2/user-action").json().value("action"), "partial_ban");
}

// The kept copy is written by a successful load and must outlive a failed one, so that the
// categories remain available offline.
TEST_F(ForumRepositoryTest, OnlyASuccessfulLoadReplacesTheKeptCategories)
{
    EXPECT_TRUE(repository->getOfflineCategories().isEmpty()) << "nothing kept yet";
    // The replies are used in order: the first load gets the fixture, the second a 500.
    network().on("GET", "/api/v2/community/post_categories").replyFile(200, "forum/categories.json").reply(500, kDone);
    const auto loaded = runTask(repository->getPostCategories());
    ASSERT_TRUE(loaded.isSuccess());
    const QList<PostCategory> kept = repository->getOfflineCategories();
    // A copy of the loaded list, so that the flag can be changed before comparing. The kept list
    // was written and read back, which turns activated into false.
    QList<PostCategory> written = *loaded.data().data->categories;
    for (PostCategory &c : written)
        c.activated = false; // not part of the written category
    EXPECT_EQ(kept, written);
    // Makes sure that the fixture has a category without a maximum, and that it is still without
    // one after being stored. Turned into a number on the way, it would limit the post's length.
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [](const PostCategory &c) { return !c.maxContentLength; }));

    EXPECT_TRUE(runTask(repository->getPostCategories()).isFailure());
    EXPECT_EQ(repository->getOfflineCategories(), kept) << "a failed load leaves the copy";
}

// The kept categories are the stored answer as written, whatever language is shown now.
TEST_F(ForumRepositoryTest, TheKeptCategoriesAreTheStoredAnswerInAnyLanguage)
{
    session().appLanguage = QStringLiteral("ar");
    network().on("GET", "/api/v2/community/post_categories").replyFile(200, "forum/categories.json");
    const auto loaded = runTask(repository->getPostCategories());
    ASSERT_TRUE(loaded.isSuccess());
    // The request names the session's language, so the stored answer is the one given for Arabic.
    EXPECT_EQ(network().last().header("X-App_Locale"), "ar");
    // The key is spelled out here instead of taken from the constant. Renaming the stored key
    // therefore fails this test, as copies already saved under the old one would no longer be
    // found.
    const std::optional<QString> stored = getIt().get<SecureStorageHelper>()->getData(QStringLiteral("post_categories"));
    ASSERT_TRUE(stored.has_value());
    // Both sides are compared as objects, so spacing in the stored text does not matter.
    EXPECT_EQ(QJsonDocument::fromJson(stored->toUtf8()).object(), toJson(loaded.data()));

    session().appLanguage = QStringLiteral("en");
    // After the switch to English the same number of categories is returned: the kept copy is not
    // tied to the language it was loaded in.
    EXPECT_EQ(repository->getOfflineCategories().size(), loaded.data().data->categories->size());
    session().appLanguage = QStringLiteral("ar");
}

TEST_F(ForumRepositoryTest, TheOfflinePostListIsAbsentWhenNothingIsKeptAndOldestFirstOtherwise)
{
    // No kept list is reported as an absent value and not as an empty list, so a caller can tell
    // the two apart.
    EXPECT_FALSE(repository->getOfflinePosts().has_value());
    // In the kept answer data is the list itself, unlike a page from the server, where the list is
    // under items. The dates put 3 first, then 1, then 2, which matches neither the stored order
    // nor the ids.
    const QJsonArray posts{QJsonObject{{"id", 1}, {"created_at", "2026-01-02T00:00:00Z"}},
                           QJsonObject{{"id", 2}, {"created_at", "2026-01-03T00:00:00Z"}},
                           QJsonObject{{"id", 3}, {"created_at", "2026-01-01T00:00:00Z"}}};
    getIt().get<SecureStorageHelper>()->saveData(QString::fromLatin1(SecureStorageKeys::offlinePosts),
                                  QString::fromUtf8(QJsonDocument(QJsonObject{{"success", true}, {"data", posts}}).toJson()));
    const auto kept = repository->getOfflinePosts();
    ASSERT_TRUE(kept.has_value());
    QList<int> ids;
    for (const PostModel &p : *kept)
        ids << *p.id;
    EXPECT_EQ(ids, (QList<int>{3, 1, 2}));
}

// Shows the same form first refused offline and then accepted online, so the connection is the
// only thing that differs between the two calls.
TEST_F(ForumRepositoryTest, PostingOfflineFailsAtOnceWithoutARequest)
{
    networkInfo->online = false;
    HttpFormData form;
    form.addField("title", "title");
    const auto result = runTask(repository->createPost(form));
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error(), NetworkExceptions::badRequest(QStringLiteral("إرسال المنشورات يتطلب وجود انترنت")));
    // The connection is checked before anything is sent; a request that was tried and failed would
    // be recorded here.
    EXPECT_TRUE(network().requests().isEmpty());

    networkInfo->online = true;
    // The server may answer with success and still not publish, giving the time of the next
    // allowed post. The repository reports this as a success, so its caller has to look at posted.
    network().on("POST", "/api/v2/posts").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"posted", false}, {"next_post_at", "2026-12-15T10:00:00Z"}}}});
    const auto posted = runTask(repository->createPost(form));
    ASSERT_TRUE(posted.isSuccess());
    EXPECT_EQ(posted.data().data->posted, false);
}

// Both answers have status 200 and success true, but hold one value of the wrong type. The model's
// exception must come back as a failure result and not escape from the task.
TEST_F(ForumRepositoryTest, AnAnswerOfTheWrongShapeIsAFailure)
{
    network().on("POST", "/api/v2/posts/5/like").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"liked", true}, {"likes_count", "4"}}}});
    EXPECT_TRUE(runTask(repository->likePost(5)).isFailure());
    // One bad item is enough to fail the whole page, here a text in place of the list of hashtags.
    network().on("GET", "/api/v2/posts").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"items", QJsonArray{QJsonObject{{"hashtags", "x"}}}}}}});
    EXPECT_TRUE(runTask(repository->getPosts(std::nullopt, 1)).isFailure());
}
