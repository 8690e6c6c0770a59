#include "shared/account/login_response.h"

#include <QJsonValue>

namespace tamsel {

LoginData LoginData::fromJson(const QJsonObject &json)
{
    LoginData data;
    const QJsonValue token = json.value(QLatin1String("token"));
    if (token.isString())
        data.token = token.toString();
    data.verified = json.value(QLatin1String("verified")).toBool(false);
    const QJsonValue user = json.value(QLatin1String("user"));
    if (user.isObject())
        data.user = UserModel::fromJson(user.toObject());
    return data;
}

LoginResponse LoginResponse::fromJson(const QJsonObject &json)
{
    LoginResponse response;
    response.success = json.value(QLatin1String("success")).toBool(false);
    const QJsonValue message = json.value(QLatin1String("message"));
    response.message = message.isString() ? message.toString() : QString();
    const QJsonValue data = json.value(QLatin1String("data"));
    if (data.isObject())
        response.data = LoginData::fromJson(data.toObject());
    return response;
}

std::optional<QString> LoginResponse::acceptedToken() const
{
    if (!success || !data || !data->token || data->token->isEmpty())
        return std::nullopt;
    return data->token;
}

} // namespace tamsel
