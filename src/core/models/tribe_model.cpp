#include "core/models/tribe_model.h"

#include "core/utilities/json_fields.h"

#include <tuple>

namespace tamsel {

namespace {

// "lenient integer": a number or numeric text; 0 when absent or unreadable.
int lenientOrZero(const QJsonObject &json, const char *key)
{
    return json::lenientInt(json::field(json, key)).value_or(0);
}

std::optional<QString> valueText(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json::field(json, key);
    if (json::absent(value))
        return std::nullopt;
    return json::valueText(value);
}

} // namespace

TribeModel TribeModel::fromJson(const QJsonObject &json)
{
    TribeModel model;
    model.id = json::optString(json, "id");
    model.name = json::optString(json, "name");
    model.description = json::optString(json, "description");
    model.location = json::optString(json, "location");
    model.icon = json::optString(json, "icon");
    model.invitationType = json::optString(json, "invitation_type");
    model.tribeChef = json::optString(json, "tribe_chef");
    model.createdAt = json::optString(json, "created_at");
    model.updatedAt = json::optString(json, "updated_at");
    model.invitationCode = json::optString(json, "invitation_code");
    model.identifier = json::optString(json, "identifier");
    model.memberCount = json::optString(json, "member_count");
    model.currentTribeMembersCount = json::optString(json, "current_tribe_members_count");
    model.numberOfCups = lenientOrZero(json, "number_of_cups");
    model.requiredCupsCount = lenientOrZero(json, "required_cups_count");
    model.totalCups = valueText(json, "total_cups");
    model.isRequested = json::boolOr(json, "is_requested", false);
    return model;
}

bool TribeModel::operator==(const TribeModel &o) const
{
    const auto key = [](const TribeModel &t) {
        return std::tie(t.id, t.name, t.description, t.location, t.icon, t.invitationType, t.tribeChef, t.createdAt,
                        t.updatedAt, t.invitationCode, t.identifier, t.currentTribeMembersCount, t.numberOfCups,
                        t.requiredCupsCount, t.isRequested);
    };
    return key(*this) == key(o);
}

} // namespace tamsel
