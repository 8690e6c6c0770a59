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

RequestOtpResponse RequestOtpResponse::fromJson(const QJsonObject &json)
{
    RequestOtpResponse response;
    response.success = json.value(QLatin1String("success")).toBool(false);
    const QJsonValue message = json.value(QLatin1String("message"));
    response.message = message.isString() ? message.toString() : QString();
    const QJsonValue data = json.value(QLatin1String("data"));
    if (data.isObject())
        response.data = RequestOtpData::fromJson(data.toObject());
    return response;
}

} // namespace tamsel
