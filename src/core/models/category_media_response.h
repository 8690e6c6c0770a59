#pragma once

#include "core/models/video_model.h"
#include "core/network/models/paginate_model.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// One page of a video playlist: its paging, its playlist and its videos. Every video takes
// the playlist's id as its category id.
struct CategoryMediaData {
    std::optional<PaginateModel> paginate;
    std::optional<MediaCategory> category;
    std::optional<QList<VideoModel>> items;

    static CategoryMediaData fromJson(const QJsonObject &json);
};

// The envelope of a playlist page (also the answer of the recovery guide).
struct CategoryMediaResponse {
    bool success = false;              // false when absent
    QString message;                   // "" when absent
    std::optional<CategoryMediaData> data; // absent when the key is missing or null

    static CategoryMediaResponse fromJson(const QJsonObject &json);
};

} // namespace tamsel
