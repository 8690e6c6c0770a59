/*
 * Reads a sign-in answer in two layers, the outer result and its optional data; a token or user of
 * another JSON type is left unset and does not fail the read.
 */
#include "shared/account/login_response.h"

#include "core/utilities/json_fields.h"

#include <QJsonValue>

namespace tamsel {

LoginData LoginData::fromJson(const QJsonObject &json)
{
    LoginData data;
    const QJsonValue token = json::field(json, "token");
    if (token.isString())
        data.token = token.toString();
    data.verified = json::looseBool(json, "verified");
    const QJsonValue user = json::field(json, "user");
    if (user.isObject())
        data.user = UserModel::fromJson(user.toObject());
    return data;
}

LoginResponse LoginResponse::fromJson(const QJsonObject &json)
{
    LoginResponse response;
    response.success = json::looseBool(json, "success");
    response.message = json::looseText(json, "message");
    const QJsonValue data = json::field(json, "data");
    if (data.isObject())
        response.data = LoginData::fromJson(data.toObject());
    return response;
}

std::optional<QString> LoginResponse::acceptedToken() const
{
    // An answer with success true but no data object gives nullopt too, so callers handle it as
    // they do a refusal.
    if (!success || !data)
        return std::nullopt;
    return data->token.value_or(QString());
}

} // namespace tamsel
