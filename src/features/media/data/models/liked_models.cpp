/*
 * Builds liked articles and videos from JSON, field by field, into optionals. Counts and the
 * video's category id go through the lenient readers, the rest through the stricter opt ones.
 */
#include "features/media/data/models/liked_models.h"

#include "core/utilities/json_fields.h"

namespace tamsel {

LikedArticleModel LikedArticleModel::fromJson(const QJsonObject &json)
{
    LikedArticleModel article;
    article.id = json::optInt(json, "id");
    article.pinned = json::optBool(json, "pinned");
    article.image = json::optString(json, "image");
    article.title = json::optString(json, "title");
    article.description = json::optString(json, "description");
    // The lenient reader also takes a number written as text, so "12" and 12 both give 12.
    article.views = json::lenientInt(json, "views");
    article.likesCount = json::lenientInt(json, "likes_count");
    article.isLiked = json::optBool(json, "is_liked");
    return article;
}

LikedVideoModel LikedVideoModel::fromJson(const QJsonObject &json)
{
    LikedVideoModel video;
    video.id = json::optInt(json, "id");
    video.link = json::optString(json, "link");
    video.youtubeId = json::optString(json, "youtube_id");
    video.title = json::optString(json, "title");
    // Kept as text, unlike the int category id of SessionModel, so the two can't be compared
    // without a conversion.
    video.categoryId = json::lenientText(json, "category_id");
    video.views = json::lenientInt(json, "views");
    video.likesCount = json::lenientInt(json, "likes_count");
    video.isLiked = json::optBool(json, "is_liked");
    return video;
}

} // namespace tamsel
