/*
 * Reads the tips answer from the outside in: the envelope passes `data` to the list reader, which
 * passes each entry to TipModel. A missing level clears a flag, while a value of the wrong type
 * throws and no partial answer is returned.
 */
#include "core/models/tips_response.h"

#include "core/utilities/json_fields.h"

namespace tamsel {

TipsData TipsData::fromJson(const QJsonObject &json)
{
    TipsData data;
    const QJsonValue items = json::field(json, "items");
    if (json::absent(items)) {
        data.hasItems = false;
        return data;
    }
    if (!items.isArray())
        throw JsonTypeError::mismatch(items, "List<dynamic>?");
    for (const QJsonValue &item : items.toArray()) {
        if (!item.isObject())
            throw JsonTypeError::mismatch(item, "Map<String, dynamic>");
        data.items.append(TipModel::fromJson(item.toObject()));
    }
    return data;
}

TipsResponse TipsResponse::fromJson(const QJsonObject &json)
{
    TipsResponse response;
    response.message = json::stringOr(json, "message", QString());
    response.success = json::boolOr(json, "success", false);
    // Without `data` the default TipsData remains, whose hasItems is still true, so hasData has to
    // be looked at first.
    if (const auto data = json::optObject(json, "data"))
        response.data = TipsData::fromJson(*data);
    else
        response.hasData = false;
    return response;
}

} // namespace tamsel
