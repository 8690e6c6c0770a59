/*
 * Describes the rows of the favourites lists and names their paged answers. Articles and videos
 * have their own structs with optional fields throughout, while liked sessions reuse SessionModel,
 * whose two ids are required.
 */
#pragma once

#include "core/network/models/api_response.h"
#include "features/media/data/models/session_model.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

// An article in the favourites.
struct LikedArticleModel {
    // May be nullopt, so test it before using it as a key.
    std::optional<int> id;
    std::optional<bool> pinned;
    std::optional<QString> image;
    std::optional<QString> title;
    std::optional<QString> description;
    // nullopt means no count was read, which differs from a count of 0.
    std::optional<int> views;
    std::optional<int> likesCount; // "likes_count"
    std::optional<bool> isLiked;   // "is_liked"

    static LikedArticleModel fromJson(const QJsonObject &json);
    // Compares field by field: two nullopt values are equal, but nullopt and 0 are not.
    bool operator==(const LikedArticleModel &) const = default;
};

// A video in the favourites (its category id comes as a text here).
struct LikedVideoModel {
    std::optional<int> id;
    std::optional<QString> link;
    std::optional<QString> youtubeId; // "youtube_id"
    std::optional<QString> title;
    std::optional<QString> categoryId; // "category_id"
    std::optional<int> views;
    std::optional<int> likesCount;
    // Three outcomes: liked, not liked, or not stated.
    std::optional<bool> isLiked;

    static LikedVideoModel fromJson(const QJsonObject &json);
    bool operator==(const LikedVideoModel &) const = default;
};

using LikerArticlesResponse = ApiResponse<Page<LikedArticleModel>>;
using LikedVideosResponse = ApiResponse<Page<LikedVideoModel>>;
using LikedSessionsResponse = ApiResponse<Page<SessionModel>>;

} // namespace tamsel
