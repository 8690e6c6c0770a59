/*
 * Converts the author of a post or comment from and to JSON. Both fromJson overloads run one
 * template, so a parsed object and a byte object are read by the same rules, and toJson writes
 * back the same set of keys.
 */
#include "shared/community/post_user_model.h"

#include "core/utilities/json_field_table.h"
#include "core/utilities/json_fields.h"

namespace tamsel {

namespace {
// In the order a parsed object keeps its keys.
constexpr const char *kPostUserKeys[] = {"avatar",    "badge_name", "first_name",        "gender", "id",      "is_admin",
                                 "is_badged", "last_name",  "last_shield_shown", "name",   "picture", "tracker_points"};

// A new field needs three matching changes: its key in kPostUserKeys, at its alphabetical place, a
// read here and an entry in toJson.
template <class Object>
PostUserModel readPostUser(const Object &json)
{
    const json::FieldTable<kPostUserKeys, Object> f(json);
    PostUserModel m;
    m.id = json::optInt(f["id"]);
    m.name = json::optString(f["name"]);
    m.firstName = json::optString(f["first_name"]);
    m.lastName = json::optString(f["last_name"]);
    m.gender = json::optString(f["gender"]);
    m.picture = json::optString(f["picture"]);
    m.avatar = json::optInt(f["avatar"]);
    m.isAdmin = json::optBool(f["is_admin"]);
    const auto &points = f["tracker_points"];
    // The points may come as a number or as text, and both end up as text: 12 and "12" are kept
    // alike. A missing value is no number, so it goes through optString like the other text
    // fields.
    if (points.isDouble())
        m.trackerPoints = json::anyText(points);
    else
        m.trackerPoints = json::optString(points);
    m.lastShieldShown = json::optInt(f["last_shield_shown"]);
    m.isBadged = json::optBool(f["is_badged"]);
    m.badgeName = json::optString(f["badge_name"]);
    return m;
}

} // namespace

PostUserModel PostUserModel::fromJson(const QJsonObject &json)
{
    return readPostUser(json);
}

PostUserModel PostUserModel::fromJson(const json::ByteObject &json)
{
    return readPostUser(json);
}

QJsonObject PostUserModel::toJson() const
{
    // Unset fields go through orNull instead of being skipped, so the object holds every key
    // whatever the author lacks.
    return {
        {QStringLiteral("id"), json::orNull(id)},
        {QStringLiteral("name"), json::orNull(name)},
        {QStringLiteral("first_name"), json::orNull(firstName)},
        {QStringLiteral("last_name"), json::orNull(lastName)},
        {QStringLiteral("gender"), json::orNull(gender)},
        {QStringLiteral("picture"), json::orNull(picture)},
        {QStringLiteral("avatar"), json::orNull(avatar)},
        {QStringLiteral("is_admin"), json::orNull(isAdmin)},
        {QStringLiteral("last_shield_shown"), json::orNull(lastShieldShown)},
        {QStringLiteral("is_badged"), json::orNull(isBadged)},
        {QStringLiteral("badge_name"), json::orNull(badgeName)},
        {QStringLiteral("tracker_points"), json::orNull(trackerPoints)},
    };
}

} // namespace tamsel
