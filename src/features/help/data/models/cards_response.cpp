#include "features/help/data/models/cards_response.h"

#include "core/utilities/json_fields.h"

namespace tamsel {

CardModel CardModel::fromJson(const QJsonObject &json)
{
    CardModel m;
    m.id = json::lenientInt(json, "id");
    m.title = json::lenientText(json, "title");
    m.content = json::lenientText(json, "content");
    return m;
}

CardsResponse CardsResponse::fromJson(const QJsonObject &json)
{
    CardsResponse r;
    r.message = json.value(QLatin1String("message")).toString();
    r.success = json.value(QLatin1String("success")).toBool(false);
    const QJsonValue data = json.value(QLatin1String("data"));
    if (data.isObject())
        r.data = CardModel::fromJson(data.toObject());
    return r;
}

} // namespace tamsel
