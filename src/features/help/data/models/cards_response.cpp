/*
 * Builds a card from JSON with lenient readers whose results go into optionals, so a field may
 * stay unset.
 */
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

} // namespace tamsel
