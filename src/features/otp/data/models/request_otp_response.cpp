/*
 * Reads the expiry as plain text, without parsing it as a date; a missing or non-text value leaves
 * it unset.
 */
#include "features/otp/data/models/request_otp_response.h"

#include <QJsonValue>

namespace tamsel {

RequestOtpData RequestOtpData::fromJson(const QJsonObject &json)
{
    RequestOtpData data;
    const QJsonValue expiresAt = json.value(QLatin1String("expires_at"));
    if (expiresAt.isString())
        data.expiresAt = expiresAt.toString();
    return data;
}

} // namespace tamsel
