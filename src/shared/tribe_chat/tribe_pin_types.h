/*
 * Declares the answer that lists pin types, where a missing list stays distinct from an empty one.
 */
#pragma once

#include "shared/tribe_chat/tribe_message_model.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// {data: [{id, name}]}
struct TribePinTypesResponse {
    std::optional<QList<MessagePinType>> data;
    static TribePinTypesResponse fromJson(const QJsonObject &json);
};

} // namespace tamsel
