#include "features/profile/data/models/permission_model.h"

#include "core/utilities/json_fields.h"

#include <QCborMap>
#include <QCborValue>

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

// The keys as CBOR texts: a key of the block compares with them without being copied.
const std::array<QCborValue, kRightCount> &rightKeys()
{
    static const std::array<QCborValue, kRightCount> keys = [] {
        std::array<QCborValue, kRightCount> k;
        for (std::size_t i = 0; i < kRightCount; ++i)
            k[i] = QCborValue(QLatin1String(kRights[i].key));
        return k;
    }();
    return keys;
}

} // namespace

PermissionModel PermissionModel::fromJson(const QJsonObject &json)
{
    // A profile carries about ten blocks of nineteen rights: one walk over the block's
    // entries costs a third of looking every right up by its key. The object's CBOR form
    // shares its data, so nothing is copied.
    PermissionModel model;
    const std::array<QCborValue, kRightCount> &keys = rightKeys();
    const QCborMap block = QCborMap::fromJsonObject(json);
    std::size_t next = 0;
    for (auto it = block.constBegin(), end = block.constEnd(); it != end; ++it) {
        const QCborValue key = it.key();
        for (std::size_t n = 0; n < kRightCount; ++n) {
            const std::size_t i = (next + n) % kRightCount;
            if (key != keys[i])
                continue;
            next = i + 1;
            const QCborValueConstRef value = it.value();
            if (value.isBool())
                model.*kRights[i].member = value.toBool();
            else if (!value.isNull() && !value.isUndefined())
                json::optBool(json, kRights[i].key); // throws the mismatch, as every reader does
            break;
        }
    }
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
