/*
 * Reads the pin types from an answer: an array under `data` gives a list, perhaps empty, anything
 * else leaves it absent; items that aren't objects are skipped.
 */
#include "shared/tribe_chat/tribe_pin_types.h"


#include <QJsonArray>

namespace tamsel {

TribePinTypesResponse TribePinTypesResponse::fromJson(const QJsonObject &json)
{
    TribePinTypesResponse r;
    if (const QJsonValue data = json.value(QLatin1String("data")); data.isArray()) {
        QList<MessagePinType> list;
        for (const QJsonValue &item : data.toArray()) {
            if (item.isObject())
                list.append(MessagePinType::fromJson(item.toObject()));
        }
        r.data = list;
    }
    return r;
}

} // namespace tamsel
