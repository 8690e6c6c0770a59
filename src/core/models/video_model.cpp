/*
 * Reads videos and their playlist from the back end's JSON and writes videos back out. The video's
 * id is kept as the raw JSON value, so toJson returns it in the type it came in, and idText makes
 * a text of it when one is needed.
 */
#include "core/models/video_model.h"

#include "core/utilities/json_fields.h"

namespace tamsel {

QString VideoModel::idText() const
{
    return json::valueText(id);
}

VideoModel VideoModel::fromJson(const QJsonObject &object)
{
    VideoModel video;
    video.id = object.value(QLatin1String("id"));
    // A missing key gives Undefined, which QJsonObject does not store: toJson would then leave out
    // "id". Null keeps the key, and makes a missing id equal to a null one.
    if (video.id.isUndefined())
        video.id = QJsonValue(QJsonValue::Null);
    video.link = json::optString(object, "link");
    video.youtubeId = json::optString(object, "youtube_id");
    video.title = json::optString(object, "title");
    // Counts come as numbers or as number texts.
    video.views = json::lenientInt(json::field(object, "views"));
    video.likesCount = json::lenientInt(json::field(object, "likes_count"));
    video.isLiked = json::optBool(object, "is_liked");
    video.isWatched = json::optBool(object, "is_watched");
    return video;
}

// `category_id` is written here but not read by fromJson, so a video read back from this object
// has no category until its caller sets one.
QJsonObject VideoModel::toJson() const
{
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("link"), json::orNull(link)},
        {QStringLiteral("youtube_id"), json::orNull(youtubeId)},
        {QStringLiteral("title"), json::orNull(title)},
        {QStringLiteral("views"), json::orNull(views)},
        {QStringLiteral("likes_count"), json::orNull(likesCount)},
        {QStringLiteral("is_liked"), json::orNull(isLiked)},
        {QStringLiteral("is_watched"), json::orNull(isWatched)},
        {QStringLiteral("category_id"), json::orNull(categoryId)},
    };
}

MediaCategory MediaCategory::fromJson(const QJsonObject &object)
{
    MediaCategory category;
    category.id = json::optInt(object, "id");
    category.image = json::optString(object, "image");
    category.imageExtension = json::optString(object, "image_extension");
    category.title = json::optString(object, "title");
    return category;
}

} // namespace tamsel
