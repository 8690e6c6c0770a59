#include "shared/account/permission_model.h"

#include "core/utilities/json_field_table.h"
#include "core/utilities/json_fields.h"

#include <array>
#include <iterator>

namespace tamsel {

namespace {

struct Right {
    const char *key;
    std::optional<bool> PermissionModel::*member;
};

// In the order of the keys in a parsed block (QJsonObject keeps its keys sorted), so that
// fromJson finds each entry's right at the first try.
constexpr Right kRights[] = {
    {"approve", &PermissionModel::approve},
    {"attach_audio", &PermissionModel::attachAudio},
    {"attach_image", &PermissionModel::attachImage},
    {"attach_video", &PermissionModel::attachVideo},
    {"ban", &PermissionModel::ban},
    {"cancel", &PermissionModel::cancel},
    {"copy_item", &PermissionModel::copyItem},
    {"create", &PermissionModel::create},
    {"delete", &PermissionModel::delete_},
    {"edit", &PermissionModel::edit},
    {"ignore", &PermissionModel::ignore},
    {"mute", &PermissionModel::mute},
    {"partial-ban", &PermissionModel::partialBan},
    {"reject", &PermissionModel::reject},
    {"send", &PermissionModel::send},
    {"send-message", &PermissionModel::sendMessage},
    {"view", &PermissionModel::view},
    {"view-hidden", &PermissionModel::viewHidden},
    {"view-user-survey", &PermissionModel::viewUserSurvey},
};
constexpr std::size_t kRightCount = std::size(kRights);

// The keys alone, in the same order, for the field table.
constexpr std::array<const char *, kRightCount> kRightKeys = [] {
    std::array<const char *, kRightCount> keys{};
    for (std::size_t i = 0; i < kRightCount; ++i)
        keys[i] = kRights[i].key;
    return keys;
}();

// A profile carries about ten blocks of nineteen rights, each read in one walk over the
// block's entries.
template <class Object>
PermissionModel readPermissions(const Object &json)
{
    const json::FieldTable<kRightKeys, Object> f(json);
    PermissionModel model;
    for (std::size_t i = 0; i < kRightCount; ++i)
        model.*kRights[i].member = json::optBool(f.at(i));
    return model;
}

} // namespace

PermissionModel PermissionModel::fromJson(const QJsonObject &json)
{
    return readPermissions(json);
}

PermissionModel PermissionModel::fromJson(const json::ByteObject &json)
{
    return readPermissions(json);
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
