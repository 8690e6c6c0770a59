#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// The user behind a tribe member.
struct TribeUser {
    std::optional<QString> id;        // text of the value
    std::optional<QString> firstName;
    std::optional<QString> userName;
    int challengeCups = 0;            // a number or a numeric text; 0 when absent

    static TribeUser fromJson(const QJsonObject &json);
    static TribeUser fromJson(const json::ByteObject &json);
    bool operator==(const TribeUser &) const = default;
};

// One member of a tribe, with the title the tribe gave him.
struct TribeMember {
    std::optional<QString> id;        // text of the value
    std::optional<QString> tribeId;   // text of the value
    std::optional<QString> userId;    // text of the value
    std::optional<QString> isBanned;  // carried as text
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> titleName;
    std::optional<bool> editTribe;
    std::optional<bool> acceptRejectJoinRequests;
    bool isOwner = false;             // the tribe's leader
    std::optional<QString> memberImage;
    std::optional<TribeUser> user;

    static TribeMember fromJson(const QJsonObject &json);
    static TribeMember fromJson(const json::ByteObject &json);
    // A sample member with the given id, for screens that show made-up members: his user has
    // a fixed first name and full name (chosen by the id, in the interface's language) and the
    // fixed sample photo.
    static TribeMember dummy(const QString &id);
    // Every field but the picture.
    bool operator==(const TribeMember &other) const;
};

// How long a member who left must wait: before joining this tribe again, before joining
// another (days, as text; "0" when absent).
struct TribeBlockingSettings {
    QString joinOldLeaveTribeAfter = QStringLiteral("0");
    QString joinNewLeaveTribeAfter = QStringLiteral("0");

    static TribeBlockingSettings fromJson(const QJsonObject &json);
    static TribeBlockingSettings fromJson(const json::ByteObject &json);
    bool operator==(const TribeBlockingSettings &) const = default;
};

// A category a pinned message is filed under: the server's list of pin types and a message's
// `pin_type` (in a list answer and in a socket event alike).
struct TribesPinTypeModel {
    std::optional<QString> id;   // text of the value
    std::optional<QString> name; // text of the value

    static TribesPinTypeModel fromJson(const QJsonObject &json);
    static TribesPinTypeModel fromJson(const json::ByteObject &json);
    bool operator==(const TribesPinTypeModel &) const = default;
};

// What the current member may do in the tribe (each false when absent).
struct TribeAllowedActions {
    bool editTribe = false;
    bool acceptRejectJoinRequests = false;
    bool pinMessage = false;
    bool canSendVoiceMessage = false;
    bool canPromoteMemberTitle = false;
    bool canReduceMemberTitle = false;
    bool canRemoveMember = false;
    bool canSendMessageToMembers = false;
    bool canSendImageMessages = false;

    static TribeAllowedActions fromJson(const QJsonObject &json);
    static TribeAllowedActions fromJson(const json::ByteObject &json);
    bool operator==(const TribeAllowedActions &) const = default;
};

// A tribe's full record: its members, the current user's rights and the rules after leaving.
struct SingleTribeData {
    std::optional<QString> id;            // text of the value
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> location;
    std::optional<QString> icon;
    std::optional<QString> iconId;        // text of the value
    std::optional<QString> invitationType; // "1" join by request, "2" closed
    int requiredCupsCount = 0;
    std::optional<QString> tribeChef;     // text of the value: the leader's user id
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> invitationCode;
    std::optional<QString> chatEnabled;   // text of the value
    std::optional<QString> identifier;
    std::optional<bool> canAcceptDeclineRequests;
    std::optional<bool> canEditTribe;
    std::optional<bool> canJoin;
    int currentTribeMembersCount = 0;
    int memberCount = 0;                  // capacity
    std::optional<int> totalCups;
    bool isLeader = false;                // the leader is the signed-in user
    std::optional<QString> connectedUsersCount;
    std::optional<TribeBlockingSettings> tribeBlockingSettings;
    std::optional<QList<TribeMember>> members;
    std::optional<QStringList> connectedMembers;
    std::optional<TribeAllowedActions> allowedActions;

    // `isLeader` compares the leader's id with `currentUserId`, the signed-in user's id.
    static SingleTribeData fromJson(const QJsonObject &json, const QString &currentUserId);
    static SingleTribeData fromJson(const json::ByteObject &json, const QString &currentUserId);
    // As above for the session's signed-in user.
    static SingleTribeData fromJson(const QJsonObject &json);
    static SingleTribeData fromJson(const json::ByteObject &json);

    // Every field but the blocking settings.
    bool operator==(const SingleTribeData &other) const;
};

} // namespace tamsel
