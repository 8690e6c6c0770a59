/*
 * Turns the invitations JSON into plain value types, with InvitationsData building one
 * InvitedUserModel per array entry.
 */
#include "features/invite_friends/data/models/invitations_response.h"

#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

InvitedUserModel InvitedUserModel::fromJson(const QJsonObject &json)
{
    InvitedUserModel m;
    m.id = json::lenientInt(json, "id");
    m.inviteeName = json::lenientText(json, "invitee_name");
    m.inviteePicture = json::lenientText(json, "invitee_picture");
    return m;
}

InvitationsData InvitationsData::fromJson(const QJsonObject &json)
{
    InvitationsData d;
    // A missing count falls back to 0, whereas target stays optional so that its absence can be
    // told from 0.
    d.count = json::lenientInt(json, "count").value_or(0);
    d.target = json::lenientInt(json, "target");
    // An entry that is not an object becomes an empty one and still adds a row.
    for (const QJsonValue &item : json::looseArray(json, "invitations"))
        d.invitations << InvitedUserModel::fromJson(item.toObject());
    return d;
}

} // namespace tamsel
