/*
 * Turns each forum operation into one HTTP request and names the type its answer is decoded into.
 * Small helpers build the addresses and queries, and fetchJson from the RestClient base sends the
 * request and reads the reply. Nothing is caught here: errors pass to the awaiting caller, and
 * ForumRepository makes results of them. The implementing class is local to these sources and is
 * reached through ForumService::create.
 */
#include "features/forum/domain/forum_service.h"

#include "core/network/rest_client.h"

#include <QUrl>

namespace tamsel {

namespace {

// Encodes the value so that it stays one segment: "a/b" becomes "a%2Fb" instead of adding a level
// to the address. The encoded form is pure ASCII, so reading it as Latin-1 loses nothing.
QString pathSegment(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// A number has no characters that need encoding, so its digits are used as they are.
QString pathSegment(int id)
{
    return QString::number(id);
}

// The base address of one post: 7 gives "/posts/7", to which callers append parts such as "/like".
QString post(int id)
{
    return QStringLiteral("/posts/") + pathSegment(id);
}

QString comment(int id)
{
    return QStringLiteral("/comments/") + pathSegment(id);
}

// Returned by value, so each caller can add its own filters to the map: page 2 of 25 starts as
// page=2, per_page=25.
QVariantMap paging(int page, int perPage)
{
    return {{QStringLiteral("page"), page}, {QStringLiteral("per_page"), perPage}};
}

// A query value that may be absent: an absent one is not sent at all.
void putOptional(QVariantMap &query, const char *key, const std::optional<QString> &value)
{
    // Only an unset value is left out. One that is set but empty still goes into the query under
    // its key.
    if (value)
        query.insert(QString::fromLatin1(key), *value);
}

// RestClient is a private base, so holders see only the ForumService interface and not the request
// machinery. Its constructors are inherited, which is how create passes the client and base
// address through.
class ForumServiceImpl final : public ForumService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<PostCategoriesResponse> getPostCategories() override
    {
        // The template argument decides how the reply is read, so it must match the type in the
        // method's signature.
        return fetchJson<PostCategoriesResponse>(HttpRequest::get(QStringLiteral("/community/post_categories")));
    }

    QCoro::Task<ForumRolesResponse> getForumRules() override
    {
        return fetchJson<ForumRolesResponse>(HttpRequest::get(QStringLiteral("/community/instructions")));
    }

    QCoro::Task<PostsResponse> getPosts(std::optional<QString> categoryId, int page, int perPage) override
    {
        QVariantMap query = paging(page, perPage);
        putOptional(query, "category_id", categoryId);
        return fetchJson<PostsResponse>(HttpRequest::get(QStringLiteral("/posts"), query));
    }

    QCoro::Task<PostsResponse> getHashtagPosts(QString hashtag, int page, int perPage) override
    {
        QVariantMap query = paging(page, perPage);
        // Query values go into the map unencoded; pathSegment is only for parts of the address
        // itself.
        query.insert(QStringLiteral("hashtag"), hashtag);
        return fetchJson<PostsResponse>(HttpRequest::get(QStringLiteral("/posts"), query));
    }

    QCoro::Task<PostsResponse> getAdminPosts(std::optional<QString> gender, std::optional<QString> categoryId, int page,
                                             int perPage) override
    {
        QVariantMap query = paging(page, perPage);
        // The fixed type is what sets this apart from getPosts, which asks the same address. Both
        // filters after it are optional and independent.
        query.insert(QStringLiteral("type"), QStringLiteral("pending"));
        putOptional(query, "gender", gender);
        putOptional(query, "category_id", categoryId);
        return fetchJson<PostsResponse>(HttpRequest::get(QStringLiteral("/posts"), query));
    }

    QCoro::Task<PostsResponse> getUserPosts(QString userId) override
    {
        // Asks for a single page of 100, and callers have no way to request a second one.
        QVariantMap query = paging(1, 100);
        query.insert(QStringLiteral("user_id"), userId);
        return fetchJson<PostsResponse>(HttpRequest::get(QStringLiteral("/posts"), query));
    }

    QCoro::Task<PostsResponse> getUserBookmarkedPosts() override
    {
        // The type is the whole query: no page or size is sent, unlike the other lists.
        return fetchJson<PostsResponse>(
            HttpRequest::get(QStringLiteral("/posts"), {{QStringLiteral("type"), QStringLiteral("bookmarked")}}));
    }

    QCoro::Task<SinglePostResponse> getSinglePost(int id) override
    {
        return fetchJson<SinglePostResponse>(HttpRequest::get(post(id)));
    }

    QCoro::Task<CreatePostResponse> createPost(HttpFormData form) override
    {
        return fetchJson<CreatePostResponse>(HttpRequest::post(QStringLiteral("/posts"), std::move(form)));
    }

    QCoro::Task<GeneralResponseModel> editPost(HttpFormData form, int id) override
    {
        // Sent as a POST to the post's own address, with the form passed on untouched. Any field
        // the server needs to see an edit must be put there by the caller.
        return fetchJson<GeneralResponseModel>(HttpRequest::post(post(id), std::move(form)));
    }

    QCoro::Task<GeneralResponseModel> deletePost(int id) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::del(post(id)));
    }

    QCoro::Task<LikePostResponse> likePost(int id) override
    {
        return fetchJson<LikePostResponse>(HttpRequest::post(post(id) + QStringLiteral("/like")));
    }

    QCoro::Task<PostBookmarkResponse> bookmarkPost(int id) override
    {
        return fetchJson<PostBookmarkResponse>(HttpRequest::post(post(id) + QStringLiteral("/bookmark")));
    }

    QCoro::Task<GeneralResponseModel> reportPost(QJsonObject body, int id) override
    {
        // The body goes out as a JSON value, where creating and editing send a form.
        return fetchJson<GeneralResponseModel>(HttpRequest::post(post(id) + QStringLiteral("/report"), QJsonValue(body)));
    }

    QCoro::Task<GeneralResponseModel> adminApprovePost(int id) override
    {
        // The decision lies wholly in the address, so approving and rejecting differ only in the
        // last segment and carry no body.
        return fetchJson<GeneralResponseModel>(HttpRequest::post(post(id) + QStringLiteral("/approve")));
    }

    QCoro::Task<GeneralResponseModel> adminRejectPost(int id) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(post(id) + QStringLiteral("/reject")));
    }

    QCoro::Task<GeneralResponseModel> takeActionOnPost(QJsonObject body) override
    {
        // The address names no post or member, so the body has to identify both.
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/user-action"), QJsonValue(body)));
    }

    QCoro::Task<GeneralResponseModel> addComment(HttpFormData form, int postId) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(post(postId) + QStringLiteral("/comments"), std::move(form)));
    }

    QCoro::Task<GeneralResponseModel> replyToComment(HttpFormData form, int commentId) override
    {
        // The same method and address as editComment below. Only the form tells them apart, so a
        // reply must not carry _method=PUT.
        return fetchJson<GeneralResponseModel>(HttpRequest::post(comment(commentId), std::move(form)));
    }

    QCoro::Task<GeneralResponseModel> editComment(HttpFormData form, int commentId) override
    {
        // Nothing here adds _method=PUT. The caller must put it in the form, or the request is the
        // same as a reply to the comment.
        return fetchJson<GeneralResponseModel>(HttpRequest::post(comment(commentId), std::move(form)));
    }

    QCoro::Task<GeneralResponseModel> deleteComment(int commentId) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::del(comment(commentId)));
    }

    QCoro::Task<GeneralResponseModel> likeComment(int commentId) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(comment(commentId) + QStringLiteral("/like")));
    }

    QCoro::Task<GeneralResponseModel> reportComment(QJsonObject body, int commentId) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(comment(commentId) + QStringLiteral("/report"), QJsonValue(body)));
    }

    QCoro::Task<UserCommentsResponse> getUserComments(QString userId) override
    {
        // Fixed to one page of 100, as for the member's posts.
        QVariantMap query = paging(1, 100);
        query.insert(QStringLiteral("user_id"), userId);
        return fetchJson<UserCommentsResponse>(HttpRequest::get(QStringLiteral("/user/comments"), query));
    }

    QCoro::Task<ForumUserProfileResponse> getUserData(QString userId) override
    {
        // The id is text here, not a number, so it has to be encoded: a "/" or "?" in it would
        // otherwise change which address is asked.
        return fetchJson<ForumUserProfileResponse>(HttpRequest::get(QStringLiteral("/user/get-user-data-by-id/") + pathSegment(userId)));
    }
};

} // namespace

std::shared_ptr<ForumService> ForumService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    // The caller receives only the interface, and shares ownership of the HTTP client with whoever
    // else holds it.
    return std::make_shared<ForumServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
