#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// One ranked user of the daily follow-up.
struct TamselChampionModel {
    int id = 0;
    QString name;
    QString gender;
    QString picture;
    int points = 0; // "daily_tracker_points"
    int rank = 0;   // "recovery_ranking"

    static TamselChampionModel fromJson(const QJsonObject &json);
    // The map form: champion_id, name, gender, image, points, rank.
    QJsonObject toJson() const;
    bool operator==(const TamselChampionModel &) const = default;
};

struct TamselChampionsResponse {
    QString message;
    std::optional<QList<TamselChampionModel>> champions; // absent without `data`

    static TamselChampionsResponse fromJson(const QJsonObject &json);
};

} // namespace tamsel
