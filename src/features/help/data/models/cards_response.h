#pragma once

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

struct CardsResponse {
    QString message;
    bool success = false;
    std::optional<CardModel> data;

    static CardsResponse fromJson(const QJsonObject &json);
    bool operator==(const CardsResponse &) const = default;
};

} // namespace tamsel
