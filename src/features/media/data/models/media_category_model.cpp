/*
 * Reads a playlist with its videos and works out the count its card shows. A list or item of the
 * wrong JSON type throws, so no partly read playlist is returned.
 */
#include "features/media/data/models/media_category_model.h"

#include "core/network/http_exception.h"
#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

MediaCategoryModel MediaCategoryModel::fromJson(const QJsonObject &json)
{
    MediaCategoryModel category;
    category.id = json::optInt(json, "id");
    category.image = json::optString(json, "image");
    category.imageExtension = json::optString(json, "image_extension");
    category.title = json::optString(json, "title");
    category.description = json::optString(json, "description");
    category.itemsCount = json::lenientText(json, "items_count");
    const QJsonValue videos = json.value(QLatin1String("videos"));
    // An absent key leaves videos as nullopt, while [] gives an empty list.
    if (!json::absent(videos)) {
        if (!videos.isArray())
            throw JsonTypeError::mismatch(videos, "List<dynamic>?");
        QList<VideoModel> list;
        for (const QJsonValue &item : videos.toArray()) {
            if (!item.isObject())
                throw JsonTypeError::mismatch(item, "Map<String, dynamic>");
            VideoModel video = VideoModel::fromJson(item.toObject());
            // Replaces whatever category id the video was read with, so category.id must be read
            // before this loop; without a playlist id it becomes nullopt.
            video.categoryId = category.id;
            list << std::move(video);
        }
        category.videos = std::move(list);
    }
    return category;
}

QString MediaCategoryModel::countText() const
{
    // The server's count wins even when it differs from the list: "12" with 3 videos shows "12".
    // Without it the card shows "3", or "0" when there are no videos.
    if (itemsCount)
        return *itemsCount;
    return QString::number(videos ? videos->size() : 0);
}

} // namespace tamsel
