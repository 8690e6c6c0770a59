#include "features/invite_friends/data/models/invitations_response.h"

#include "core/network/models/json_reading.h"

#include <QJsonArray>

namespace tamsel {

InvitedUserModel InvitedUserModel::fromJson(const QJsonObject &json)
{
    InvitedUserModel m;
    m.id = json_reading::optionalInt(json, "id");
    m.inviteeName = json_reading::optionalText(json, "invitee_name");
    m.inviteePicture = json_reading::optionalText(json, "invitee_picture");
    return m;
}

InvitationsData InvitationsData::fromJson(const QJsonObject &json)
{
    InvitationsData d;
    d.count = json_reading::optionalInt(json, "count").value_or(0);
    d.target = json_reading::optionalInt(json, "target");
    for (const QJsonValue &item : json.value(QLatin1String("invitations")).toArray())
        d.invitations << InvitedUserModel::fromJson(item.toObject());
    return d;
}

} // namespace tamsel
