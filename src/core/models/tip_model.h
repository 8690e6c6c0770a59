#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// One tip of the day. `id` is the server's id (table column `tip_id`); the description may
// be absent.
struct TipModel {
    int id = 0;
    std::optional<QString> description;

    // From a row of the local table TIPS.
    static TipModel fromDatabase(const QVariantMap &row);
};

} // namespace tamsel
