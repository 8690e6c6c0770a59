#pragma once

#include "core/models/tip_model.h"

#include <QList>
#include <QString>

namespace tamsel {

// The list of tips (JSON key `items`).
struct TipsData {
    QList<TipModel> items;
};

// The tips answer: message, success flag and the list.
struct TipsResponse {
    QString message;
    bool success = false;
    TipsData data;
};

} // namespace tamsel
