/*
 * Reads a tribe from either of two JSON representations through one shared template, and compares
 * tribes by a chosen set of fields. Most values are kept as optional texts, the two plain cup
 * counts as numbers with 0 for none.
 */
#include "core/models/tribe_model.h"

#include "core/utilities/json_field_table.h"
#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_fields.h"

#include <tuple>

namespace tamsel {

namespace {

// The keys in the order of a parsed object's keys.
constexpr const char *kTribeModelKeys[] = {
    "created_at", "current_tribe_members_count", "description", "icon", "id", "identifier",
    "invitation_code", "invitation_type", "is_requested", "location", "member_count", "name",
    "number_of_cups", "required_cups_count", "total_cups", "tribe_chef", "updated_at",
};

// Turns the value into text instead of demanding a JSON string as optString does; absent stays
// unset and does not become an empty text.
template <json::Value V>
std::optional<QString> textOrNothing(const V &value)
{
    if (json::absent(value))
        return std::nullopt;
    return json::valueText(value);
}

} // namespace

namespace {

template <class Object>
TribeModel readTribe(const Object &json)
{
    const json::FieldTable<kTribeModelKeys, Object> f(json);
    TribeModel model;
    model.id = json::optString(f["id"]);
    model.name = json::optString(f["name"]);
    model.description = json::optString(f["description"]);
    model.location = json::optString(f["location"]);
    model.icon = json::optString(f["icon"]);
    model.invitationType = json::optString(f["invitation_type"]);
    model.tribeChef = json::optString(f["tribe_chef"]);
    model.createdAt = json::optString(f["created_at"]);
    model.updatedAt = json::optString(f["updated_at"]);
    model.invitationCode = json::optString(f["invitation_code"]);
    model.identifier = json::optString(f["identifier"]);
    model.memberCount = json::optString(f["member_count"]);
    model.currentTribeMembersCount = json::optString(f["current_tribe_members_count"]);
    // An absent count and a real 0 look the same afterwards, for this field and the next.
    model.numberOfCups = json::lenientInt(f["number_of_cups"]).value_or(0);
    model.requiredCupsCount = json::lenientInt(f["required_cups_count"]).value_or(0);
    model.totalCups = textOrNothing(f["total_cups"]);
    model.isRequested = json::boolOr(f["is_requested"], false);
    return model;
}

} // namespace

TribeModel TribeModel::fromJson(const QJsonObject &json)
{
    return readTribe(json);
}

TribeModel TribeModel::fromJson(const json::ByteObject &json)
{
    return readTribe(json);
}

// Two tribes that differ just in memberCount or totalCups compare equal, so a change in those
// alone cannot be noticed with this operator. The list is kept by hand: a new field is ignored
// until it is added to the tie.
bool TribeModel::operator==(const TribeModel &o) const
{
    // std::tie builds a tuple of references, so no text is copied. The parameter has to stay a
    // reference: taken by value, it would be gone before the tuples are compared.
    const auto key = [](const TribeModel &t) {
        return std::tie(t.id, t.name, t.description, t.location, t.icon, t.invitationType, t.tribeChef, t.createdAt,
                        t.updatedAt, t.invitationCode, t.identifier, t.currentTribeMembersCount, t.numberOfCups,
                        t.requiredCupsCount, t.isRequested);
    };
    return key(*this) == key(o);
}

} // namespace tamsel
