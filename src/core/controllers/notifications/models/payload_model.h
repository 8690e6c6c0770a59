#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

// The payload of the application's own local notifications, written under a `data` key
// so that a tap reads it like a push message.
struct PayloadModel {
    std::optional<QString> type;
    std::optional<QString> subtype;
    std::optional<QString> filePath;

    // {"data": {"type": ..., "subtype": ..., "filePath": ...}} (absent values as null).
    QJsonObject toJson() const;
    // The JSON text of toJson, handed to the platform as the payload.
    QString toJsonString() const;

    bool operator==(const PayloadModel &) const = default;
};

} // namespace tamsel
