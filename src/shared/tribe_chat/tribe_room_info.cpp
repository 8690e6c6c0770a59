/*
 * Turns the JSON of a tribe's details into the plain values a chat room uses, and reads the list
 * of pin types. The response reader checks the outer object and hands its `data` to the tribe
 * reader, which walks the members and passes the rights object on. Missing texts become empty
 * strings instead of failing, so a partly filled answer still gives a usable room.
 */
#include "shared/tribe_chat/tribe_room_info.h"

#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

namespace {

// Absent or unreadable text collapses to "" here, so callers can't tell it from text the server
// sent empty.
QString textOf(const QJsonValue &value)
{
    return json::lenientText(value).value_or(QString());
}

bool flagOf(const QJsonValue &value)
{
    return json::lenientBool(value);
}

} // namespace

TribeRoomRights TribeRoomRights::fromJson(const QJsonObject &json)
{
    TribeRoomRights r;
    r.editTribe = flagOf(json.value(QLatin1String("edit_tribe")));
    r.acceptRejectJoinRequests = flagOf(json.value(QLatin1String("accept_reject_join_requests")));
    r.pinMessage = flagOf(json.value(QLatin1String("pin_message")));
    r.canSendVoiceMessage = flagOf(json.value(QLatin1String("can_send_voice_message")));
    r.canPromoteMemberTitle = flagOf(json.value(QLatin1String("can_promote_member_title")));
    r.canReduceMemberTitle = flagOf(json.value(QLatin1String("can_reduce_member_title")));
    r.canRemoveMember = flagOf(json.value(QLatin1String("can_remove_member")));
    r.canSendMessageToMembers = flagOf(json.value(QLatin1String("can_send_message_to_members")));
    r.canSendImageMessages = flagOf(json.value(QLatin1String("can_send_image_messages")));
    return r;
}

TribeRoomInfo TribeRoomInfo::fromJson(const QJsonObject &json)
{
    TribeRoomInfo info;
    info.id = textOf(json.value(QLatin1String("id")));
    info.name = textOf(json.value(QLatin1String("name")));
    info.icon = textOf(json.value(QLatin1String("icon")));
    info.leaderId = textOf(json.value(QLatin1String("tribe_chef")));
    // toArray gives an empty array for a missing or mistyped value, so the loop then simply adds
    // no members.
    for (const QJsonValue &value : json.value(QLatin1String("members")).toArray()) {
        if (!value.isObject())
            continue;
        const QJsonObject m = value.toObject();
        // A member without a nested user still gets an entry: the empty object yields an empty
        // first name and no user name.
        const QJsonObject user = m.value(QLatin1String("user")).toObject();
        TribeRoomMember member;
        member.userId = textOf(m.value(QLatin1String("user_id")));
        member.firstName = textOf(user.value(QLatin1String("first_name")));
        member.userName = json::lenientText(user.value(QLatin1String("user_name")));
        member.picture = textOf(m.value(QLatin1String("member_image")));
        // The picture set on the membership wins; the user's own picture fills in only when that
        // one is empty.
        if (member.picture.isEmpty())
            member.picture = textOf(user.value(QLatin1String("picture")));
        member.title = textOf(m.value(QLatin1String("title_name")));
        member.isOwner = flagOf(m.value(QLatin1String("is_owner")));
        info.members.append(member);
    }
    // Ids count here only when sent as strings, so ["7", 8] adds just "7"; the set drops
    // duplicates.
    for (const QJsonValue &id : json.value(QLatin1String("connected_members")).toArray()) {
        if (id.isString())
            info.connectedMembers.insert(id.toString());
    }
    info.rights = TribeRoomRights::fromJson(json.value(QLatin1String("allowed_actions")).toObject());
    return info;
}

TribeRoomInfoResponse TribeRoomInfoResponse::fromJson(const QJsonObject &json)
{
    TribeRoomInfoResponse r;
    r.success = flagOf(json.value(QLatin1String("success")));
    r.message = textOf(json.value(QLatin1String("message")));
    // Success and data are read independently, so a true success doesn't promise a tribe: check
    // data before using it.
    if (const QJsonValue data = json.value(QLatin1String("data")); data.isObject())
        r.data = TribeRoomInfo::fromJson(data.toObject());
    return r;
}

TribePinTypesResponse TribePinTypesResponse::fromJson(const QJsonObject &json)
{
    TribePinTypesResponse r;
    // {"data": [5]} gives a present but empty list, {"data": null} gives none.
    if (const QJsonValue data = json.value(QLatin1String("data")); data.isArray()) {
        QList<MessagePinType> list;
        for (const QJsonValue &item : data.toArray()) {
            if (item.isObject())
                list.append(MessagePinType::fromJson(item.toObject()));
        }
        r.data = list;
    }
    return r;
}

} // namespace tamsel
