#include "core/models/join_tribe_remaining_time.h"

namespace tamsel {

JoinTribeRemainingTime JoinTribeRemainingTime::fromJson(const QJsonObject &json)
{
    return JoinTribeRemainingTime{json.value(QStringLiteral("days")).toInt(),
                                  json.value(QStringLiteral("hours")).toInt(),
                                  json.value(QStringLiteral("minutes")).toInt()};
}

QJsonObject JoinTribeRemainingTime::toJson() const
{
    return QJsonObject{{QStringLiteral("days"), days},
                       {QStringLiteral("hours"), hours},
                       {QStringLiteral("minutes"), minutes}};
}

} // namespace tamsel
