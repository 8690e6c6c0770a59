#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// One tip of the day. `id` is the server's id (table column `tip_id`); the description may
// be absent.
struct TipModel {
    int id = 0;
    std::optional<QString> description;

    // From the server's object (keys `id`, `description`); a value of the wrong type throws.
    static TipModel fromJson(const QJsonObject &json);
    // From a row of the local table TIPS.
    static TipModel fromDatabase(const QVariantMap &row);
    // The row of TIPS: `tip_id` and `description`.
    QVariantMap toJson() const;

    bool operator==(const TipModel &) const = default;
};

} // namespace tamsel
