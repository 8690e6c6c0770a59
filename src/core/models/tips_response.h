#pragma once

#include "core/models/tip_model.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// The list of tips (JSON key `items`).
struct TipsData {
    QList<TipModel> items;
    // Whether the answer carried `items` at all.
    bool hasItems = true;

    static TipsData fromJson(const QJsonObject &json);
};

// The tips answer: message, success flag and the list.
struct TipsResponse {
    QString message;
    bool success = false;
    TipsData data;
    // Whether the answer carried `data` at all.
    bool hasData = true;

    static TipsResponse fromJson(const QJsonObject &json);
};

} // namespace tamsel
