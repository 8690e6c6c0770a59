#pragma once

#include "shared/tribe_chat/tribe_message_model.h"
#include "shared/tribes/single_tribe_data.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace tamsel {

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
// who is online and the user's rights (the tribe's own rights record, all false when the
// answer has none). The tribes' repository answers with the tribe's record; the application
// reads this out of it.
struct TribeRoomInfo {
    QString id;
    QString name;
    QString icon;
    QString leaderId; // tribe_chef
    QList<TribeRoomMember> members;
    QSet<QString> connectedMembers;
    TribeAllowedActions rights;
    // The tribe's whole record as the answer gave it, for the own-tribe sheet and the member
    // actions, which read it from the room instead of asking for it again.
    std::optional<SingleTribeData> record;

    bool operator==(const TribeRoomInfo &) const = default;
};

// {success, message, data: tribe}
struct TribeRoomInfoResponse {
    bool success = false;
    QString message;
    std::optional<TribeRoomInfo> data;
};

// {data: [{id, name}]}
struct TribePinTypesResponse {
    std::optional<QList<MessagePinType>> data;
    static TribePinTypesResponse fromJson(const QJsonObject &json);
};

} // namespace tamsel
