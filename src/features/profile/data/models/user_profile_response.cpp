/*
 * Reads and writes the envelopes around a profile. The wrapper fields are lenient and take
 * defaults when missing, while a profile that is present goes through the strict
 * ProfileModel::fromJson, whose exceptions pass on to the caller.
 */
#include "features/profile/data/models/user_profile_response.h"

#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_fields.h"

namespace tamsel {

namespace {

// One body serves both input types, so parsed JSON and the byte-based object follow the same
// rules; a new input type needs matching json:: readers.
template <class Object>
UserProfileResponse readResponse(const Object &json)
{
    UserProfileResponse response;
    response.success = json::boolOr(json, "success", false);
    response.message = json::stringOr(json, "message", QString());
    if (const auto data = json::optObject(json, "data"))
        response.data = ProfileModel::fromJson(*data);
    return response;
}

} // namespace

UserProfileResponse UserProfileResponse::fromJson(const QJsonObject &json)
{
    return readResponse(json);
}

UserProfileResponse UserProfileResponse::fromJson(const json::ByteObject &json)
{
    return readResponse(json);
}

QJsonObject UserProfileResponse::toJson() const
{
    return QJsonObject{
        {QStringLiteral("success"), success},
        {QStringLiteral("message"), message},
        {QStringLiteral("data"), data ? QJsonValue(data->toJson()) : QJsonValue()},
    };
}

UpdateProfileResponse UpdateProfileResponse::fromJson(const QJsonObject &json)
{
    UpdateProfileResponse response;
    response.message = json::stringOr(json, "message", QString());
    response.success = json::boolOr(json, "success", false);
    // Either level may be missing: without "data", or without "user" inside it, user stays empty
    // and the rest of the answer is still returned.
    if (const std::optional<QJsonObject> data = json::optObject(json, "data")) {
        if (const std::optional<QJsonObject> user = json::optObject(*data, "user"))
            response.user = ProfileModel::fromJson(*user);
    }
    return response;
}

} // namespace tamsel
