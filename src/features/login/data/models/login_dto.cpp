/*
 * Turns the two sign-in bodies into JSON objects under the server's key names, which can differ
 * from the field names, such as "FCM" for fcm.
 */
#include "features/login/data/models/login_dto.h"

#include "core/utilities/json_fields.h"

#include <QJsonValue>

namespace tamsel {

QJsonObject LoginDto::toJson() const
{
    return {
        {QStringLiteral("email"), email},
        {QStringLiteral("password"), password},
        {QStringLiteral("FCM"), fcm},
        {QStringLiteral("device_id"), deviceId},
    };
}

QJsonObject SocialLoginDto::toJson() const
{
    QJsonObject json{
        {QStringLiteral("FCM"), fcm},
        {QStringLiteral("provider_id"), providerId},
        {QStringLiteral("provider_name"), providerName},
        {QStringLiteral("email"), email},
        {QStringLiteral("first_name"), json::orNull(firstName)},
        {QStringLiteral("picture_url"), json::orNull(pictureUrl)},
        {QStringLiteral("device_id"), deviceId},
        {QStringLiteral("id_token"), idToken},
    };
    // The inviter is passed on as an optional, so the case of having none is left to addTo.
    InviterUserModel::addTo(json, inviter);
    return json;
}

} // namespace tamsel
