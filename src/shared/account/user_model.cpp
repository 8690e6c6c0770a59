#include "shared/account/user_model.h"

#include <QJsonValue>

namespace tamsel {

namespace {

std::optional<QString> stringOrNone(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    return std::nullopt;
}

std::optional<bool> optBool(const QJsonValue &v)
{
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    return std::nullopt;
}

std::optional<qint64> optInt(const QJsonValue &v)
{
    if (v.isDouble())
        return qint64(v.toDouble());
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

} // namespace

UserModel UserModel::fromJson(const QJsonObject &json)
{
    UserModel user;
    user.id = optInt(json.value(QLatin1String("id")));
    user.name = stringOrNone(json.value(QLatin1String("name")));
    user.firstName = stringOrNone(json.value(QLatin1String("first_name")));
    user.lastName = stringOrNone(json.value(QLatin1String("last_name")));
    user.email = stringOrNone(json.value(QLatin1String("email")));
    user.verified = optBool(json.value(QLatin1String("verified")));
    user.hasPassword = optBool(json.value(QLatin1String("has_password")));
    user.gender = stringOrNone(json.value(QLatin1String("gender")));
    user.picture = stringOrNone(json.value(QLatin1String("picture")));
    user.avatar = stringOrNone(json.value(QLatin1String("avatar")));
    if (const auto cups = optInt(json.value(QLatin1String("challenge_cups"))))
        user.challengeCups = int(*cups);
    user.profileCompleted = optBool(json.value(QLatin1String("profile_completed")));
    return user;
}

} // namespace tamsel
