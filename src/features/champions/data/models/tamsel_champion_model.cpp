/*
 * Turns the champions answer into models, and a model back into a map. The two directions use
 * different keys for the id, picture, points and rank, so what toJson writes does not fully read
 * back through fromJson.
 */
#include "features/champions/data/models/tamsel_champion_model.h"

#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

TamselChampionModel TamselChampionModel::fromJson(const QJsonObject &json)
{
    TamselChampionModel m;
    m.id = json::looseInt(json, "id");
    m.name = json::looseText(json, "name");
    m.gender = json::looseText(json, "gender");
    m.picture = json::looseText(json, "picture");
    m.points = json::looseInt(json, "daily_tracker_points");
    m.rank = json::looseInt(json, "recovery_ranking");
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
    r.message = json::looseText(json, "message");
    const QJsonValue data = json::field(json, "data");
    // Without an object in data the list stays unset, which is not the same as empty:
    // TamselChampionsCubit treats an unset list as a failure and an empty one as loaded.
    if (data.isObject()) {
        QList<TamselChampionModel> list;
        for (const QJsonValue &v : json::looseArray(data.toObject(), "champions"))
            list.append(TamselChampionModel::fromJson(json::looseObject(v)));
        r.champions = list;
    }
    return r;
}

} // namespace tamsel
