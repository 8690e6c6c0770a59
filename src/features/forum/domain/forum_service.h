#pragma once

#include "core/models/forum_roles_response.h"
#include "core/network/http_client.h"
#include "core/network/http_request.h"
#include "core/network/models/general_response_model.h"
#include "features/forum/data/models/forum_responses.h"
#include "features/forum/data/models/forum_user_profile_data.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>
#include <optional>

namespace tamsel {

// The forum's endpoints of the main API. Ids and user names travel as one path segment each.
class ForumService {
public:
    virtual ~ForumService() = default;

    // GET /community/post_categories
    virtual QCoro::Task<PostCategoriesResponse> getPostCategories() = 0;
    // GET /community/instructions
    virtual QCoro::Task<ForumRolesResponse> getForumRules() = 0;
    // GET /posts?category_id&page&per_page (no category: every category)
    virtual QCoro::Task<PostsResponse> getPosts(std::optional<QString> categoryId, int page, int perPage) = 0;
    // GET /posts?hashtag&page&per_page
    virtual QCoro::Task<PostsResponse> getHashtagPosts(QString hashtag, int page, int perPage) = 0;
    // GET /posts?gender&type=pending&category_id&page&per_page
    virtual QCoro::Task<PostsResponse> getAdminPosts(std::optional<QString> gender, std::optional<QString> categoryId,
                                                     int page, int perPage) = 0;
    // GET /posts?user_id&page=1&per_page=100
    virtual QCoro::Task<PostsResponse> getUserPosts(QString userId) = 0;
    // GET /posts?type=bookmarked
    virtual QCoro::Task<PostsResponse> getUserBookmarkedPosts() = 0;
    // GET /posts/{id}
    virtual QCoro::Task<SinglePostResponse> getSinglePost(int id) = 0;
    // POST /posts (form)
    virtual QCoro::Task<CreatePostResponse> createPost(HttpFormData form) = 0;
    // POST /posts/{id} (form)
    virtual QCoro::Task<GeneralResponseModel> editPost(HttpFormData form, int id) = 0;
    // DELETE /posts/{id}
    virtual QCoro::Task<GeneralResponseModel> deletePost(int id) = 0;
    // POST /posts/{id}/like
    virtual QCoro::Task<LikePostResponse> likePost(int id) = 0;
    // POST /posts/{id}/bookmark
    virtual QCoro::Task<PostBookmarkResponse> bookmarkPost(int id) = 0;
    // POST /posts/{id}/report {reason}
    virtual QCoro::Task<GeneralResponseModel> reportPost(QJsonObject body, int id) = 0;
    // POST /posts/{id}/approve
    virtual QCoro::Task<GeneralResponseModel> adminApprovePost(int id) = 0;
    // POST /posts/{id}/reject
    virtual QCoro::Task<GeneralResponseModel> adminRejectPost(int id) = 0;
    // POST /user-action {user_id, post_id, action}
    virtual QCoro::Task<GeneralResponseModel> takeActionOnPost(QJsonObject body) = 0;
    // POST /posts/{id}/comments (form)
    virtual QCoro::Task<GeneralResponseModel> addComment(HttpFormData form, int postId) = 0;
    // POST /comments/{id} (form): a reply to that comment
    virtual QCoro::Task<GeneralResponseModel> replyToComment(HttpFormData form, int commentId) = 0;
    // POST /comments/{id} (form with _method=PUT)
    virtual QCoro::Task<GeneralResponseModel> editComment(HttpFormData form, int commentId) = 0;
    // DELETE /comments/{id}
    virtual QCoro::Task<GeneralResponseModel> deleteComment(int commentId) = 0;
    // POST /comments/{id}/like
    virtual QCoro::Task<GeneralResponseModel> likeComment(int commentId) = 0;
    // POST /comments/{id}/report {reason}
    virtual QCoro::Task<GeneralResponseModel> reportComment(QJsonObject body, int commentId) = 0;
    // GET /user/comments?user_id&page=1&per_page=100
    virtual QCoro::Task<UserCommentsResponse> getUserComments(QString userId) = 0;
    // GET /user/get-user-data-by-id/{userId}
    virtual QCoro::Task<ForumUserProfileResponse> getUserData(QString userId) = 0;

    static std::shared_ptr<ForumService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
