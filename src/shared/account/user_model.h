#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

// The user as a sign-in answer describes it. Kept for completeness: the full user comes
// with the profile load.
struct UserModel {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> email;
    std::optional<bool> verified;
    std::optional<bool> hasPassword;
    std::optional<QString> gender;
    std::optional<QString> picture;
    std::optional<QString> avatar;
    std::optional<int> challengeCups;
    std::optional<bool> profileCompleted;

    static UserModel fromJson(const QJsonObject &json);
    bool operator==(const UserModel &) const = default;
};

} // namespace tamsel
