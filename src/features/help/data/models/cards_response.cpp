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

} // namespace tamsel
