#include "features/profile/data/models/permission_model.h"

#include "core/utilities/json_fields.h"

namespace tamsel {

namespace {

struct Right {
    const char *key;
    std::optional<bool> PermissionModel::*member;
};

constexpr Right kRights[] = {
    {"view", &PermissionModel::view},
    {"create", &PermissionModel::create},
    {"edit", &PermissionModel::edit},
    {"delete", &PermissionModel::delete_},
    {"send", &PermissionModel::send},
    {"attach_image", &PermissionModel::attachImage},
    {"attach_video", &PermissionModel::attachVideo},
    {"attach_audio", &PermissionModel::attachAudio},
    {"reject", &PermissionModel::reject},
    {"ignore", &PermissionModel::ignore},
    {"approve", &PermissionModel::approve},
    {"ban", &PermissionModel::ban},
    {"cancel", &PermissionModel::cancel},
    {"view-user-survey", &PermissionModel::viewUserSurvey},
    {"partial-ban", &PermissionModel::partialBan},
    {"copy_item", &PermissionModel::copyItem},
    {"mute", &PermissionModel::mute},
    {"send-message", &PermissionModel::sendMessage},
    {"view-hidden", &PermissionModel::viewHidden},
};

} // namespace

PermissionModel PermissionModel::fromJson(const QJsonObject &json)
{
    PermissionModel model;
    for (const Right &right : kRights)
        model.*right.member = json::optBool(json, right.key);
    return model;
}

QJsonObject PermissionModel::toJson() const
{
    QJsonObject json;
    for (const Right &right : kRights)
        json.insert(QLatin1String(right.key), json::orNull(this->*right.member));
    return json;
}

bool PermissionModel::allows(const QString &wireKey) const
{
    for (const Right &right : kRights) {
        if (wireKey == QLatin1String(right.key))
            return (this->*right.member).value_or(false);
    }
    return false;
}

} // namespace tamsel
