#pragma once

#include "core/models/forum_roles_response.h"
#include "core/network/http_request.h"
#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"
#include "features/forum/data/models/forum_responses.h"
#include "features/forum/data/models/forum_user_profile_data.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>
#include <optional>

namespace tamsel {

class DownloadService;
class ForumService;
class NetworkInfo;
class SecureStorageHelper;

// Every forum call: a failure becomes a result. It also keeps the categories for offline use,
// reads the offline post list, checks the connection before posting and saves post media.
class ForumRepository {
public:
    static constexpr int kPageSize = 25;

    ForumRepository(std::shared_ptr<ForumService> service, std::shared_ptr<NetworkInfo> networkInfo,
                    std::shared_ptr<DownloadService> downloads, std::shared_ptr<SecureStorageHelper> secure);
    virtual ~ForumRepository() = default;

    // On success the whole answer is kept on the device (post_categories).
    virtual QCoro::Task<NetworkResult<PostCategoriesResponse>> getPostCategories();
    // The categories of the kept answer; empty when none is kept.
    virtual QList<PostCategory> getOfflineCategories();
    // The kept post list, oldest first; nothing when none is kept.
    virtual std::optional<QList<PostModel>> getOfflinePosts();

    virtual QCoro::Task<NetworkResult<PostsResponse>> getPosts(std::optional<QString> categoryId, int page);
    virtual QCoro::Task<NetworkResult<PostsResponse>> getHashtagPosts(QString hashtag, int page);
    virtual QCoro::Task<NetworkResult<PostsResponse>> getAdminPosts(std::optional<QString> gender,
                                                                    std::optional<QString> categoryId, int page);
    virtual QCoro::Task<NetworkResult<PostsResponse>> getUserPosts(QString userId);
    virtual QCoro::Task<NetworkResult<UserCommentsResponse>> getUserComments(QString userId);
    virtual QCoro::Task<NetworkResult<PostsResponse>> getUserBookmarkedPosts();
    virtual QCoro::Task<NetworkResult<SinglePostResponse>> getSinglePost(int id);
    // Offline, fails at once without a request.
    virtual QCoro::Task<NetworkResult<CreatePostResponse>> createPost(HttpFormData form);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> editPost(HttpFormData form, int id);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> deletePost(int id);
    virtual QCoro::Task<NetworkResult<LikePostResponse>> likePost(int id);
    virtual QCoro::Task<NetworkResult<PostBookmarkResponse>> bookmarkPost(int id);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> reportPost(QJsonObject body, int id);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> adminApprovePost(int id);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> adminRejectPost(int id);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> takeActionOnPost(QJsonObject body);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> addComment(HttpFormData form, int postId);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> replyToComment(HttpFormData form, int commentId);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> editComment(HttpFormData form, int commentId);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> deleteComment(int commentId);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> likeComment(int commentId);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> reportComment(QJsonObject body, int commentId);
    virtual QCoro::Task<NetworkResult<ForumRolesResponse>> getForumRules();
    virtual QCoro::Task<NetworkResult<ForumUserProfileResponse>> getUserData(QString userId);
    // Saves an attachment into the documents folder under a name made from its address;
    // answers the saved file's path.
    virtual QCoro::Task<NetworkResult<QString>> downloadMedia(QString url, QString mimeType);

private:
    std::shared_ptr<ForumService> m_service;
    std::shared_ptr<NetworkInfo> m_networkInfo;
    std::shared_ptr<DownloadService> m_downloads;
    std::shared_ptr<SecureStorageHelper> m_secure;
};

} // namespace tamsel
