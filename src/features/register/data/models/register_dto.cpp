/*
 * Turns the registration form's data into the JSON object that is sent: nine fixed keys are
 * written even when their text is empty, then InviterUserModel adds what belongs to the inviter.
 */
#include "features/register/data/models/register_dto.h"

namespace tamsel {

QJsonObject RegisterDto::toJson() const
{
    QJsonObject json{
        {QStringLiteral("first_name"), firstName},
        {QStringLiteral("last_name"), lastName},
        {QStringLiteral("user_name"), userName},
        {QStringLiteral("email"), email},
        {QStringLiteral("password"), password},
        {QStringLiteral("password_confirmation"), passwordConfirmation},
        {QStringLiteral("gender"), gender},
        {QStringLiteral("FCM"), fcm},
        {QStringLiteral("device_id"), deviceId},
    };
    InviterUserModel::addTo(json, inviter);
    return json;
}

} // namespace tamsel
