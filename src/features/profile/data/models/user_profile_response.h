#pragma once

#include "shared/account/profile_model.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// The envelope of GET /v2/user and of the cached copy.
struct UserProfileResponse {
    bool success = false;               // false when absent
    QString message;                    // empty when absent
    std::optional<ProfileModel> data;   // absent when the key is absent

    static UserProfileResponse fromJson(const QJsonObject &json);
    static UserProfileResponse fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const UserProfileResponse &) const = default;
};

// The answer of POST /settings/account: the updated user under data.user.
struct UpdateProfileResponse {
    QString message;
    bool success = false;
    std::optional<ProfileModel> user;   // data.user

    static UpdateProfileResponse fromJson(const QJsonObject &json);
    bool operator==(const UpdateProfileResponse &) const = default;
};

} // namespace tamsel
