#pragma once

#include "core/models/video_model.h"
#include "core/network/models/api_response.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// A video playlist of the full list, with its videos; each video takes the playlist's id as
// its category id.
struct MediaCategoryModel {
    std::optional<int> id;
    std::optional<QString> image;
    std::optional<QString> imageExtension; // "image_extension"
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> itemsCount; // "items_count": the count the playlist shows
    std::optional<QList<VideoModel>> videos;

    static MediaCategoryModel fromJson(const QJsonObject &json);
    // The count a playlist card shows: `items_count` when given, else its videos.
    QString countText() const;
    bool operator==(const MediaCategoryModel &) const = default;
};

// GET /videos: a page of playlists.
using AllMediaResponse = ApiResponse<Page<MediaCategoryModel>>;

} // namespace tamsel
