/*
 * Reads and writes the waiting time as three independent numbers: nothing is carried between them,
 * so 90 minutes stay 90.
 */
#include "core/models/join_tribe_remaining_time.h"

#include "core/utilities/json_fields.h"

namespace tamsel {

JoinTribeRemainingTime JoinTribeRemainingTime::fromJson(const QJsonObject &json)
{
    // Each a number or a numeric text ("1"); 0 when absent or unreadable.
    return JoinTribeRemainingTime{json::lenientInt(json, "days").value_or(0),
                                  json::lenientInt(json, "hours").value_or(0),
                                  json::lenientInt(json, "minutes").value_or(0)};
}

QJsonObject JoinTribeRemainingTime::toJson() const
{
    // Writes numbers whatever form was read: "1" comes back as 1.
    return QJsonObject{{QStringLiteral("days"), days},
                       {QStringLiteral("hours"), hours},
                       {QStringLiteral("minutes"), minutes}};
}

} // namespace tamsel
