/*
 * Reads the user object of a sign-in answer into a UserModel. The two local helpers accept more
 * than one JSON form for numbers and flags and give nothing for the rest, so an odd value there
 * leaves its field empty and the other fields are still read.
 */
#include "shared/account/user_model.h"

#include "core/utilities/json_fields.h"

#include <QJsonValue>

namespace tamsel {

namespace {

// A number counts by being non-zero, so 1 gives true and 0 false; a text such as "true", a null or
// a missing key gives nothing.
std::optional<bool> optBool(const QJsonValue &v)
{
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    return std::nullopt;
}

// A number loses its fraction (3.7 gives 3); a text must convert as a whole, so "12" gives 12 but
// "12.5" gives nothing.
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
    user.name = json::looseOptText(json.value(QLatin1String("name")));
    user.firstName = json::looseOptText(json.value(QLatin1String("first_name")));
    user.lastName = json::looseOptText(json.value(QLatin1String("last_name")));
    user.email = json::looseOptText(json.value(QLatin1String("email")));
    user.verified = optBool(json.value(QLatin1String("verified")));
    user.hasPassword = optBool(json.value(QLatin1String("has_password")));
    user.gender = json::looseOptText(json.value(QLatin1String("gender")));
    user.picture = json::looseOptText(json.value(QLatin1String("picture")));
    user.avatar = json::looseOptText(json.value(QLatin1String("avatar")));
    if (const auto cups = optInt(json.value(QLatin1String("challenge_cups"))))
        user.challengeCups = int(*cups);
    user.profileCompleted = optBool(json.value(QLatin1String("profile_completed")));
    return user;
}

} // namespace tamsel
