#include "features/help/data/models/cards_response.h"

#include "core/network/models/json_reading.h"

namespace tamsel {

CardModel CardModel::fromJson(const QJsonObject &json)
{
    CardModel m;
    m.id = json_reading::optionalInt(json, "id");
    m.title = json_reading::optionalText(json, "title");
    m.content = json_reading::optionalText(json, "content");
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
