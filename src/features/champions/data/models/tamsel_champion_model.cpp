#include "features/champions/data/models/tamsel_champion_model.h"

#include <QJsonArray>

namespace tamsel {

TamselChampionModel TamselChampionModel::fromJson(const QJsonObject &json)
{
    TamselChampionModel m;
    m.id = json.value(QLatin1String("id")).toInt();
    m.name = json.value(QLatin1String("name")).toString();
    m.gender = json.value(QLatin1String("gender")).toString();
    m.picture = json.value(QLatin1String("picture")).toString();
    m.points = json.value(QLatin1String("daily_tracker_points")).toInt();
    m.rank = json.value(QLatin1String("recovery_ranking")).toInt();
    return m;
}

QJsonObject TamselChampionModel::toJson() const
{
    return QJsonObject{{QStringLiteral("champion_id"), id}, {QStringLiteral("name"), name},
                       {QStringLiteral("gender"), gender}, {QStringLiteral("image"), picture},
                       {QStringLiteral("points"), points}, {QStringLiteral("rank"), rank}};
}

TamselChampionsResponse TamselChampionsResponse::fromJson(const QJsonObject &json)
{
    TamselChampionsResponse r;
    r.message = json.value(QLatin1String("message")).toString();
    const QJsonValue data = json.value(QLatin1String("data"));
    if (data.isObject()) {
        QList<TamselChampionModel> list;
        for (const QJsonValue &v : data.toObject().value(QLatin1String("champions")).toArray())
            list.append(TamselChampionModel::fromJson(v.toObject()));
        r.champions = list;
    }
    return r;
}

} // namespace tamsel
