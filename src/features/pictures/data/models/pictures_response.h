#pragma once

#include "features/pictures/data/models/picture_model.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// The set of pictures and the server's version stamp of the whole set.
struct PicturesData {
    QList<PictureModel> files;
    std::optional<QString> lastModifiedAt; // last_modified_at

    static PicturesData fromJson(const QJsonObject &json);
};

// The answer of GET /offline_content. `data` must be an object (JsonTypeError otherwise);
// the answer's message is read and not kept.
struct PicturesResponse {
    bool success = false;
    PicturesData data;

    static PicturesResponse fromJson(const QJsonObject &json);
};

} // namespace tamsel
