#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// A tribe as the directory lists it and as the profile names the user's own tribe.
struct TribeModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> location;
    std::optional<QString> icon;
    std::optional<QString> invitationType;           // "1" join by request, "2" closed
    std::optional<QString> tribeChef;                // user id of the leader
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> invitationCode;
    std::optional<QString> identifier;
    std::optional<QString> memberCount;              // capacity
    std::optional<QString> currentTribeMembersCount;
    int numberOfCups = 0;
    int requiredCupsCount = 0;
    std::optional<QString> totalCups;                // text of the value
    bool isRequested = false;

    // Throws JsonTypeError when a text field holds another JSON type.
    static TribeModel fromJson(const QJsonObject &json);
    static TribeModel fromJson(const json::ByteObject &json);

    // Every field but the capacity and the total cups.
    bool operator==(const TribeModel &other) const;
};

} // namespace tamsel
