#pragma once

#include "shared/tribe_chat/tribe_message_model.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace tamsel {

// The member's rights in a tribe (all false unless the server says otherwise).
struct TribeRoomRights {
    bool editTribe = false;
    bool acceptRejectJoinRequests = false;
    bool pinMessage = false;
    bool canSendVoiceMessage = false;
    bool canPromoteMemberTitle = false;
    bool canReduceMemberTitle = false;
    bool canRemoveMember = false;
    bool canSendMessageToMembers = false;
    bool canSendImageMessages = false;

    static TribeRoomRights fromJson(const QJsonObject &json);
    bool operator==(const TribeRoomRights &) const = default;
};

// One member of the room, as far as the chat needs it (mentions, the member list).
struct TribeRoomMember {
    QString userId;
    QString firstName;
    std::optional<QString> userName;
    QString picture;
    QString title;
    bool isOwner = false;
    bool operator==(const TribeRoomMember &) const = default;
};

// What the room reads of the tribe's details: its name and icon, the leader, the members,
// who is online and the user's rights.
struct TribeRoomInfo {
    QString id;
    QString name;
    QString icon;
    QString leaderId; // tribe_chef
    QList<TribeRoomMember> members;
    QSet<QString> connectedMembers;
    TribeRoomRights rights;

    static TribeRoomInfo fromJson(const QJsonObject &json);
    bool operator==(const TribeRoomInfo &) const = default;
};

// {success, message, data: tribe}
struct TribeRoomInfoResponse {
    bool success = false;
    QString message;
    std::optional<TribeRoomInfo> data;
    static TribeRoomInfoResponse fromJson(const QJsonObject &json);
};

// {data: [{id, name}]}
struct TribePinTypesResponse {
    std::optional<QList<MessagePinType>> data;
    static TribePinTypesResponse fromJson(const QJsonObject &json);
};

} // namespace tamsel
