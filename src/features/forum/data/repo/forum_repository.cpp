/*
 * Puts a result type around the forum's endpoints. Most methods only hand a ForumService method
 * and its arguments to guardCall and return the task it makes. The categories also take a path
 * through the device: a successful answer is stored as JSON text and can be read back later
 * without a request. The two offline readers are plain synchronous functions that answer with
 * nothing or an empty list when the stored text is missing or unreadable. Coroutines that wait
 * copy the members they need first.
 */
#include "features/forum/data/repo/forum_repository.h"

#include "core/helpers/secure_storage_helper.h"
#include "core/logging/app_log.h"
#include "core/network/download_service.h"
#include "core/network/network_exceptions.h"
#include "core/network/network_info.h"
#include "core/utilities/app_session.h"
#include "features/forum/domain/forum_service.h"
#include "shared/community/post_rules.h"
#include "l10n/translated_into.h"

#include <QJsonDocument>

#include <algorithm>

namespace tamsel {

namespace {

// The writer in getPostCategories and the reader in getOfflineCategories both take the key from
// here, so they cannot drift apart.
QString categoriesKey()
{
    return QString::fromLatin1(SecureStorageKeys::postCategories);
}

// The stored object under `key`; nothing when absent, empty or not a JSON object.
std::optional<QJsonObject> storedObject(const SecureStorageHelper &secure, const QString &key)
{
    const std::optional<QString> text = secure.getData(key);
    // An empty entry counts as a missing one, so neither is reported as unreadable by the callers.
    if (!text || text->isEmpty())
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    // Text that does not parse gives a null document, which is not an object either. Broken JSON
    // and a top-level array such as [1,2] therefore both end here, without an exception.
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

ForumRepository::ForumRepository(std::shared_ptr<ForumService> service, std::shared_ptr<NetworkInfo> networkInfo,
                                 std::shared_ptr<DownloadService> downloads, std::shared_ptr<SecureStorageHelper> secure)
    : m_service(std::move(service)), m_networkInfo(std::move(networkInfo)), m_downloads(std::move(downloads)),
      m_secure(std::move(secure))
{
}

QCoro::Task<NetworkResult<PostCategoriesResponse>> ForumRepository::getPostCategories()
{
    // Copied before the first wait: the code after co_await uses this copy and no member, so the
    // store stays alive even if the repository is gone by then.
    const std::shared_ptr<SecureStorageHelper> secure = m_secure;
    QCoro::Task<NetworkResult<PostCategoriesResponse>> call = guardCall(m_service, &ForumService::getPostCategories);
    NetworkResult<PostCategoriesResponse> result = co_await std::move(call);
    // A failed call leaves the stored entry alone, so offline reading keeps the last successful
    // answer. A successful one replaces it, even when it carries no categories.
    if (result.isSuccess()) {
        const QJsonObject kept = toJson(result.data());
        // storedObject undoes this step by step: text to UTF-8, then UTF-8 to a JSON object.
        secure->saveData(categoriesKey(), QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)));
    }
    co_return result;
}

// Goes through the same strict reading as a network answer, so a stored value of the wrong type
// throws and ends in the catch below.
QList<PostCategory> ForumRepository::getOfflineCategories()
{
    try {
        const std::optional<QJsonObject> stored = storedObject(*m_secure, categoriesKey());
        if (!stored)
            return {};
        const PostCategoriesResponse answer = PostCategoriesResponse::fromJson(*stored);
        // Two levels can be absent: the data in the envelope and the list in the data. Both must
        // be checked before the dereference below.
        if (!answer.data || !answer.data->categories)
            return {};
        return *answer.data->categories;
    } catch (const std::exception &e) {
        qCWarning(lcStorage).noquote() << "the kept forum categories are unreadable:" << e.what();
        // The caller sees the same empty list as when nothing was kept; only the log tells the two
        // apart.
        return {};
    }
}

// This class reads the entry but does not write it. A list that is present but empty comes back as
// an empty list, which differs from nothing.
std::optional<QList<PostModel>> ForumRepository::getOfflinePosts()
{
    try {
        const std::optional<QJsonObject> stored = storedObject(*m_secure, QString::fromLatin1(SecureStorageKeys::offlinePosts));
        if (!stored)
            return std::nullopt;
        OfflinePostsResponse answer = OfflinePostsResponse::fromJson(*stored);
        if (!answer.data)
            return std::nullopt;
        // The kept order is newest first and callers expect the opposite: posts dated 3, 2, 1
        // become 1, 2, 3. Dropping this line would silently turn the list around.
        std::reverse(answer.data->begin(), answer.data->end());
        return answer.data;
    } catch (const std::exception &e) {
        qCWarning(lcStorage).noquote() << "the kept forum posts are unreadable:" << e.what();
        return std::nullopt;
    }
}

QCoro::Task<NetworkResult<PostsResponse>> ForumRepository::getPosts(std::optional<QString> categoryId, int page)
{
    // The caller picks only the page; the size is fixed, so page 2 goes out as page=2 and
    // per_page=25. An unset category is passed on as unset.
    return guardCall(m_service, &ForumService::getPosts, std::move(categoryId), page, kPageSize);
}

QCoro::Task<NetworkResult<PostsResponse>> ForumRepository::getHashtagPosts(QString hashtag, int page)
{
    // The tag is passed on unchanged, with or without a leading #, as the caller gave it.
    return guardCall(m_service, &ForumService::getHashtagPosts, std::move(hashtag), page, kPageSize);
}

QCoro::Task<NetworkResult<PostsResponse>> ForumRepository::getAdminPosts(std::optional<QString> gender,
                                                                         std::optional<QString> categoryId, int page)
{
    // Gender and category have the same type, so swapping them would still compile. The order must
    // match the service's parameters.
    return guardCall(m_service, &ForumService::getAdminPosts, std::move(gender), std::move(categoryId), page, kPageSize);
}

QCoro::Task<NetworkResult<PostsResponse>> ForumRepository::getUserPosts(QString userId)
{
    // There is no page to choose: the service itself asks for page 1 with 100 entries.
    return guardCall(m_service, &ForumService::getUserPosts, std::move(userId));
}

QCoro::Task<NetworkResult<UserCommentsResponse>> ForumRepository::getUserComments(QString userId)
{
    return guardCall(m_service, &ForumService::getUserComments, std::move(userId));
}

QCoro::Task<NetworkResult<PostsResponse>> ForumRepository::getUserBookmarkedPosts()
{
    return guardCall(m_service, &ForumService::getUserBookmarkedPosts);
}

QCoro::Task<NetworkResult<SinglePostResponse>> ForumRepository::getSinglePost(int id)
{
    return guardCall(m_service, &ForumService::getSinglePost, id);
}

QCoro::Task<NetworkResult<CreatePostResponse>> ForumRepository::createPost(HttpFormData form)
{
    // Both pointers are copied before the connection check suspends, because the service is needed
    // after it. The form is a by-value parameter and so lives in the coroutine as well.
    const std::shared_ptr<ForumService> service = m_service;
    const std::shared_ptr<NetworkInfo> networkInfo = m_networkInfo;
    QCoro::Task<bool> checking = networkInfo->checkConnectivity();
    const bool online = co_await std::move(checking);
    // The form is dropped here, not queued. The caller gets an ordinary failed result with a
    // message it can show, and must send the post again itself.
    if (!online)
        co_return NetworkResult<CreatePostResponse>(
            Failure{NetworkExceptions::badRequest(
                l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "Sending posts requires an internet connection")))});
    // The connection can still drop after the check; guardCall turns that into a failed result
    // too.
    QCoro::Task<NetworkResult<CreatePostResponse>> call = guardCall(service, &ForumService::createPost, std::move(form));
    NetworkResult<CreatePostResponse> result = co_await std::move(call);
    co_return result;
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForumRepository::editPost(HttpFormData form, int id)
{
    // Unlike createPost, this does no connection check of its own, so being offline shows only as
    // the failure of the request.
    return guardCall(m_service, &ForumService::editPost, std::move(form), id);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForumRepository::deletePost(int id)
{
    return guardCall(m_service, &ForumService::deletePost, id);
}

QCoro::Task<NetworkResult<LikePostResponse>> ForumRepository::likePost(int id)
{
    // The answer carries both the liked flag and the count, so a caller can take the new state
    // from it instead of working it out.
    return guardCall(m_service, &ForumService::likePost, id);
}

QCoro::Task<NetworkResult<PostBookmarkResponse>> ForumRepository::bookmarkPost(int id)
{
    return guardCall(m_service, &ForumService::bookmarkPost, id);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForumRepository::reportPost(QJsonObject body, int id)
{
    return guardCall(m_service, &ForumService::reportPost, std::move(body), id);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForumRepository::adminApprovePost(int id)
{
    return guardCall(m_service, &ForumService::adminApprovePost, id);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForumRepository::adminRejectPost(int id)
{
    return guardCall(m_service, &ForumService::adminRejectPost, id);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForumRepository::takeActionOnPost(QJsonObject body)
{
    // No id is passed beside the body: the member, the post and the action must already be in it.
    return guardCall(m_service, &ForumService::takeActionOnPost, std::move(body));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForumRepository::addComment(HttpFormData form, int postId)
{
    // This id is a post's, while the comment methods below take a comment's. Both are plain ints,
    // so the compiler will not notice a mix-up.
    return guardCall(m_service, &ForumService::addComment, std::move(form), postId);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForumRepository::replyToComment(HttpFormData form, int commentId)
{
    return guardCall(m_service, &ForumService::replyToComment, std::move(form), commentId);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForumRepository::editComment(HttpFormData form, int commentId)
{
    return guardCall(m_service, &ForumService::editComment, std::move(form), commentId);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForumRepository::deleteComment(int commentId)
{
    return guardCall(m_service, &ForumService::deleteComment, commentId);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForumRepository::likeComment(int commentId)
{
    return guardCall(m_service, &ForumService::likeComment, commentId);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForumRepository::reportComment(QJsonObject body, int commentId)
{
    return guardCall(m_service, &ForumService::reportComment, std::move(body), commentId);
}

QCoro::Task<NetworkResult<ForumRolesResponse>> ForumRepository::getForumRules()
{
    // Nothing is stored here, unlike the categories, so the rules have no offline copy in this
    // class.
    return guardCall(m_service, &ForumService::getForumRules);
}

QCoro::Task<NetworkResult<ForumUserProfileResponse>> ForumRepository::getUserData(QString userId)
{
    return guardCall(m_service, &ForumService::getUserData, std::move(userId));
}

QCoro::Task<NetworkResult<QString>> ForumRepository::downloadMedia(QString url, QString mimeType)
{
    const std::shared_ptr<DownloadService> downloads = m_downloads;
    // The name must be made before the next statement, which moves the address away and leaves
    // nothing reliable to build it from.
    const QString fileName = post_rules::mediaFileName(url, mimeType);
    QCoro::Task<QString> download = downloads->downloadFile(fileName, session().appLanguage, {}, std::move(url), false);
    // The download is not a ForumService method, so its task is guarded directly, where guardCall
    // takes a service and a method. A failed download then also comes back as a result.
    NetworkResult<QString> result = co_await guardNetworkCall(std::move(download));
    co_return result;
}

} // namespace tamsel
