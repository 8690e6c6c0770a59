#pragma once

#include "core/network/models/api_response.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

// A card of tasks drawn by the help roulette.
struct CardModel {
    std::optional<int> id;
    std::optional<QString> title;
    std::optional<QString> content;

    static CardModel fromJson(const QJsonObject &json);
    bool operator==(const CardModel &) const = default;
};

using CardsResponse = ApiResponse<CardModel>;

} // namespace tamsel
