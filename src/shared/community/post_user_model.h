#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// The author of a forum post or comment, as the forum and the report screens show it.
struct PostUserModel {
    std::optional<int> id;
    std::optional<QString> name;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> gender;
    std::optional<QString> picture;
    std::optional<int> avatar;
    std::optional<bool> isAdmin;
    std::optional<QString> trackerPoints; // a number is kept as its digits
    std::optional<int> lastShieldShown;
    std::optional<bool> isBadged;
    std::optional<QString> badgeName;

    static PostUserModel fromJson(const QJsonObject &json);
    static PostUserModel fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const PostUserModel &) const = default;
};

} // namespace tamsel
