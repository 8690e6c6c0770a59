#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

namespace tamsel {

// One picture of the library: its address, always a network one.
struct PictureModel {
    enum class Kind { network };

    QString url;
    Kind kind = Kind::network;

    // {"url": ...}; a missing or non-text `url` throws JsonTypeError.
    static PictureModel fromJson(const QJsonObject &json);
    // A row of the PICTURES table.
    static PictureModel fromDatabase(const QVariantMap &row);

    bool operator==(const PictureModel &) const = default;
};

} // namespace tamsel
