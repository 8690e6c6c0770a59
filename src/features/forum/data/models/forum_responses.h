#pragma once

#include "core/network/models/api_response.h"
#include "shared/community/comment_model.h"
#include "shared/community/post_category.h"
#include "shared/community/post_model.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// The answers of the forum's endpoints. Every field is read strictly: a value of another
// JSON type fails the request.

struct PostCategoriesData {
    std::optional<QList<PostCategory>> categories;

    static PostCategoriesData fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const PostCategoriesData &) const = default;
};
using PostCategoriesResponse = ApiResponse<PostCategoriesData, JsonReading::Strict>;
// The whole answer, as the device keeps it for offline use.
QJsonObject toJson(const PostCategoriesResponse &response);

// A page of posts, read straight from the answer's bytes.
using PostsData = Page<PostModel, JsonReading::Strict>;
using PostsResponse = ApiResponse<PostsData, JsonReading::Strict>;

using SinglePostResponse = ApiResponse<PostModel, JsonReading::Strict>;

struct CreatePostData {
    std::optional<bool> posted; // false: the posting limit was reached
    QString nextPostAt;         // when the member may post again

    static CreatePostData fromJson(const QJsonObject &json);
    bool operator==(const CreatePostData &) const = default;
};
using CreatePostResponse = ApiResponse<CreatePostData, JsonReading::Strict>;

struct LikePostData {
    bool liked = false;
    int likesCount = 0;

    static LikePostData fromJson(const QJsonObject &json);
    bool operator==(const LikePostData &) const = default;
};
using LikePostResponse = ApiResponse<LikePostData, JsonReading::Strict>;

struct PostBookmarkData {
    bool bookmarked = false;

    static PostBookmarkData fromJson(const QJsonObject &json);
    bool operator==(const PostBookmarkData &) const = default;
};
using PostBookmarkResponse = ApiResponse<PostBookmarkData, JsonReading::Strict>;

struct UserCommentsData {
    std::optional<QList<CommentModel>> items;

    static UserCommentsData fromJson(const QJsonObject &json);
    bool operator==(const UserCommentsData &) const = default;
};
using UserCommentsResponse = ApiResponse<UserCommentsData, JsonReading::Strict>;

// The post list the device may keep for offline reading: its posts newest first (by the text
// of created_at).
struct OfflinePostsResponse {
    QString message;
    bool success = false;
    std::optional<QList<PostModel>> data;

    static OfflinePostsResponse fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

} // namespace tamsel
