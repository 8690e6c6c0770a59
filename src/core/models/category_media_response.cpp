/*
 * Builds a playlist page from the server's JSON, the envelope first and then the page inside it. A
 * value of the wrong type in `items` throws JsonTypeError out of both functions, so the caller
 * gets no half-read page.
 */
#include "core/models/category_media_response.h"

#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

CategoryMediaData CategoryMediaData::fromJson(const QJsonObject &object)
{
    CategoryMediaData data;
    if (const auto paginate = json::optObject(object, "paginate"))
        data.paginate = PaginateModel::fromJson(*paginate);
    if (const auto category = json::optObject(object, "category"))
        data.category = MediaCategory::fromJson(*category);
    const QJsonValue items = json::field(object, "items");
    // An absent list leaves `items` unset, while an empty array gives a set but empty list.
    if (!json::absent(items)) {
        if (!items.isArray())
            throw JsonTypeError::mismatch(items, "List<dynamic>?");
        // Needs `category` read first; without one, the id is nullopt.
        const std::optional<int> categoryId = data.category ? data.category->id : std::nullopt;
        QList<VideoModel> videos;
        for (const QJsonValue &item : items.toArray()) {
            if (!item.isObject())
                throw JsonTypeError::mismatch(item, "Map<String, dynamic>");
            VideoModel video = VideoModel::fromJson(item.toObject());
            // Replaces whatever id the video's own JSON gave, even with nullopt.
            video.categoryId = categoryId;
            videos.append(std::move(video));
        }
        data.items = std::move(videos);
    }
    return data;
}

CategoryMediaResponse CategoryMediaResponse::fromJson(const QJsonObject &object)
{
    CategoryMediaResponse response;
    response.success = json::boolOr(object, "success", false);
    response.message = json::stringOr(object, "message", QString());
    if (const auto data = json::optObject(object, "data"))
        response.data = CategoryMediaData::fromJson(*data);
    return response;
}

} // namespace tamsel
