/*
 * Turns JSON for tribes, their members, users, rights, waiting times and pin types into plain
 * value records. One reader template per record serves both kinds of JSON object, so the public
 * fromJson overloads only forward to it. A tribe is read from the outside in: readTribe takes its
 * own fields and passes the nested records to their own fromJson. The leader flag is worked out
 * during that read from a user id, given by the caller or taken from the session. Hand-written
 * comparisons leave chosen fields out, and a sample member can be built from an id alone.
 */
#include "shared/tribes/single_tribe_data.h"

#include "core/utilities/account_facts.h"
#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_field_table.h"
#include "core/utilities/json_fields.h"
#include "core/utilities/json_lists.h"

#include <QCoreApplication>

#include <iterator>
#include <tuple>

namespace tamsel {

namespace {

template <class Object>
TribeUser readTribeUser(const Object &json)
{
    TribeUser user;
    user.id = json::lenientText(json, "id");
    user.firstName = json::optString(json, "first_name");
    user.userName = json::optString(json, "user_name");
    // The count may come as a number or as text: 12 and "12" both give 12. An absent value gives
    // 0, so a 0 here does not prove that a count was sent.
    user.challengeCups = json::lenientInt(json::field(json, "challenge_cups")).value_or(0);
    return user;
}

template <class Object>
TribesPinTypeModel readPinType(const Object &json)
{
    // The braces fill the struct in its declared order, id first. Both fields are optional texts,
    // so swapping them would still compile.
    return {json::lenientText(json, "id"), json::lenientText(json, "name")};
}

// Kept in alphabetical order. readMember looks its fields up through this list, so a new field
// needs an entry here as well as a line there.
constexpr const char *kMemberKeys[] = {
    "accept_reject_join_requests", "created_at", "edit_tribe", "id", "is_banned", "is_owner",
    "member_image", "title_name", "tribe_id", "updated_at", "user", "user_id",
};

template <class Object>
TribeMember readMember(const Object &json)
{
    const json::FieldTable<kMemberKeys, Object> f(json);
    TribeMember member;
    member.id = json::lenientText(f["id"]);
    member.tribeId = json::optString(f["tribe_id"]);
    member.userId = json::optString(f["user_id"]);
    member.isBanned = json::lenientText(f["is_banned"]);
    member.createdAt = json::optString(f["created_at"]);
    member.updatedAt = json::optString(f["updated_at"]);
    member.titleName = json::optString(f["title_name"]);
    // These two rights stay empty when their key is missing, which keeps "not told" apart from
    // "refused"; isOwner falls back to false instead.
    member.editTribe = json::optBool(f["edit_tribe"]);
    member.acceptRejectJoinRequests = json::optBool(f["accept_reject_join_requests"]);
    member.isOwner = json::boolOr(f["is_owner"], false);
    member.memberImage = json::optString(f["member_image"]);
    member.user = json::optModel<TribeUser>(f["user"]);
    return member;
}

template <class Object>
TribeBlockingSettings readBlocking(const Object &json)
{
    TribeBlockingSettings settings;
    // Absence has two levels: an object without this key gives "0", while a tribe without the
    // whole object has no settings at all, so the tribe's optional must be tested before the texts
    // are used.
    settings.joinOldLeaveTribeAfter = json::lenientText(json, "join_old_leave_tribe_after").value_or(QStringLiteral("0"));
    settings.joinNewLeaveTribeAfter = json::lenientText(json, "join_new_leave_tribe_after").value_or(QStringLiteral("0"));
    return settings;
}

// A right has to be granted explicitly: {"edit_tribe": true} yields that one right and leaves the
// other eight false.
template <class Object>
TribeAllowedActions readActions(const Object &json)
{
    TribeAllowedActions a;
    a.editTribe = json::boolOr(json, "edit_tribe", false);
    a.acceptRejectJoinRequests = json::boolOr(json, "accept_reject_join_requests", false);
    a.pinMessage = json::boolOr(json, "pin_message", false);
    a.canSendVoiceMessage = json::boolOr(json, "can_send_voice_message", false);
    a.canPromoteMemberTitle = json::boolOr(json, "can_promote_member_title", false);
    a.canReduceMemberTitle = json::boolOr(json, "can_reduce_member_title", false);
    a.canRemoveMember = json::boolOr(json, "can_remove_member", false);
    a.canSendMessageToMembers = json::boolOr(json, "can_send_message_to_members", false);
    a.canSendImageMessages = json::boolOr(json, "can_send_image_messages", false);
    return a;
}

// The keys in the order of a parsed object's keys.
constexpr const char *kTribeKeys[] = {
    "allowed_actions", "can_accept_decline_requests", "can_edit_tribe", "can_join", "chat_enabled",
    "connected_members", "connected_users_count", "created_at", "current_tribe_members_count",
    "description", "icon", "icon_id", "id", "identifier", "invitation_code", "invitation_type",
    "location", "member_count", "members", "name", "required_cups_count", "total_cups",
    "tribe_blocking_settings", "tribe_chef", "updated_at",
};

// `currentUserId` serves the leader flag alone; an empty one is accepted and means that no user is
// known.
template <class Object>
SingleTribeData readTribe(const Object &json, const QString &currentUserId)
{
    const json::FieldTable<kTribeKeys, Object> f(json);
    SingleTribeData t;
    t.id = json::optString(f["id"]);
    t.name = json::optString(f["name"]);
    t.description = json::optString(f["description"]);
    t.location = json::optString(f["location"]);
    t.icon = json::optString(f["icon"]);
    t.iconId = json::optString(f["icon_id"]);
    t.invitationType = json::optString(f["invitation_type"]);
    // This count, like the two member counts below, falls back to 0. totalCups stays empty when
    // absent, so only there can a missing count be told from a real 0.
    t.requiredCupsCount = json::lenientInt(f["required_cups_count"]).value_or(0);
    t.tribeChef = json::optString(f["tribe_chef"]);
    t.createdAt = json::optString(f["created_at"]);
    t.updatedAt = json::optString(f["updated_at"]);
    t.invitationCode = json::optString(f["invitation_code"]);
    t.chatEnabled = json::optString(f["chat_enabled"]);
    t.identifier = json::optString(f["identifier"]);
    t.canAcceptDeclineRequests = json::optBool(f["can_accept_decline_requests"]);
    t.canEditTribe = json::optBool(f["can_edit_tribe"]);
    t.canJoin = json::optBool(f["can_join"]);
    t.currentTribeMembersCount = json::lenientInt(f["current_tribe_members_count"]).value_or(0);
    t.memberCount = json::lenientInt(f["member_count"]).value_or(0);
    t.totalCups = json::optInt(f["total_cups"]);
    // Computed, not read from the JSON, and it must come after tribeChef is filled. The has_value
    // test guards the dereference. The empty test matters without a signed-in user: a tribe_chef
    // of "" would otherwise equal the empty user id and make nobody a leader. With tribe_chef "7",
    // user "7" gets true, user "8" and user "" get false.
    t.isLeader = t.tribeChef.has_value() && !currentUserId.isEmpty() && *t.tribeChef == currentUserId;
    t.connectedUsersCount = json::lenientText(f["connected_users_count"]);
    t.tribeBlockingSettings = json::optModel<TribeBlockingSettings>(f["tribe_blocking_settings"]);
    t.members = json::objectList<TribeMember>(f["members"]);
    t.connectedMembers = json::optTextList(f["connected_members"]);
    t.allowedActions = json::optModel<TribeAllowedActions>(f["allowed_actions"]);
    return t;
}

// The sample persons: a first name and a full name each.
constexpr const char *kSampleNames[][2] = {
    {QT_TRANSLATE_NOOP("TribeMember", "Khalid"), QT_TRANSLATE_NOOP("TribeMember", "Khalid Al-Amin")},
    {QT_TRANSLATE_NOOP("TribeMember", "Yusuf"), QT_TRANSLATE_NOOP("TribeMember", "Yusuf Al-Harbi")},
    {QT_TRANSLATE_NOOP("TribeMember", "Abdullah"), QT_TRANSLATE_NOOP("TribeMember", "Abdullah Al-Qahtani")},
    {QT_TRANSLATE_NOOP("TribeMember", "Omar"), QT_TRANSLATE_NOOP("TribeMember", "Omar Al-Farsi")},
    {QT_TRANSLATE_NOOP("TribeMember", "Hamza"), QT_TRANSLATE_NOOP("TribeMember", "Hamza Al-Shami")},
    {QT_TRANSLATE_NOOP("TribeMember", "Bilal"), QT_TRANSLATE_NOOP("TribeMember", "Bilal Al-Masri")},
    {QT_TRANSLATE_NOOP("TribeMember", "Sami"), QT_TRANSLATE_NOOP("TribeMember", "Sami Al-Otaibi")},
    {QT_TRANSLATE_NOOP("TribeMember", "Tariq"), QT_TRANSLATE_NOOP("TribeMember", "Tariq Al-Zahrani")},
    {QT_TRANSLATE_NOOP("TribeMember", "Idris"), QT_TRANSLATE_NOOP("TribeMember", "Idris Al-Maghribi")},
    {QT_TRANSLATE_NOOP("TribeMember", "Mustafa"), QT_TRANSLATE_NOOP("TribeMember", "Mustafa Al-Iraqi")},
};

} // namespace

// The one id serves as the member's id, his user id and the user's own id, so lookups by any of
// them agree. Fields not set here keep their defaults: no tribe id, no title, not an owner.
TribeMember TribeMember::dummy(const QString &id)
{
    bool numeric = false;
    const uint number = id.toUInt(&numeric);
    // A numeric id picks its row by remainder: with ten rows, "12" gives 12 % 10 = 2, the third
    // row. Text that is no unsigned number, such as "abc" or "-1", is hashed first. The remainder
    // keeps the index in range for a table of any length, but adding a row changes which name an
    // id gets.
    const auto &names = kSampleNames[(numeric ? number : qHash(id)) % std::size(kSampleNames)];
    TribeUser user;
    user.id = id;
    // The table holds source texts only; the translation happens here, at the call, so a member
    // made earlier keeps its old language. The context must match the one the table marks its
    // texts with, or no translation is found.
    user.firstName = QCoreApplication::translate("TribeMember", names[0]);
    user.userName = QCoreApplication::translate("TribeMember", names[1]);
    TribeMember member;
    member.id = id;
    member.userId = id;
    member.memberImage = QStringLiteral("qrc:/assets/images/profile_place_holder.png");
    member.user = std::move(user);
    return member;
}

TribeUser TribeUser::fromJson(const QJsonObject &json) { return readTribeUser(json); }
TribeUser TribeUser::fromJson(const json::ByteObject &json) { return readTribeUser(json); }

TribeMember TribeMember::fromJson(const QJsonObject &json) { return readMember(json); }
TribeMember TribeMember::fromJson(const json::ByteObject &json) { return readMember(json); }

// The tuples hold references, so nothing is copied. Since memberImage is not among them, a member
// whose picture alone changed still counts as equal, and code that skips equal records would not
// notice it. A new field takes part only once it is added to this list.
bool TribeMember::operator==(const TribeMember &o) const
{
    const auto key = [](const TribeMember &m) {
        return std::tie(m.id, m.tribeId, m.userId, m.isBanned, m.createdAt, m.updatedAt, m.titleName, m.editTribe,
                        m.acceptRejectJoinRequests, m.isOwner, m.user);
    };
    return key(*this) == key(o);
}

TribesPinTypeModel TribesPinTypeModel::fromJson(const QJsonObject &json) { return readPinType(json); }
TribesPinTypeModel TribesPinTypeModel::fromJson(const json::ByteObject &json) { return readPinType(json); }
TribeBlockingSettings TribeBlockingSettings::fromJson(const QJsonObject &json) { return readBlocking(json); }
TribeBlockingSettings TribeBlockingSettings::fromJson(const json::ByteObject &json) { return readBlocking(json); }

TribeAllowedActions TribeAllowedActions::fromJson(const QJsonObject &json) { return readActions(json); }
TribeAllowedActions TribeAllowedActions::fromJson(const json::ByteObject &json) { return readActions(json); }

SingleTribeData SingleTribeData::fromJson(const QJsonObject &json, const QString &currentUserId)
{
    return readTribe(json, currentUserId);
}

SingleTribeData SingleTribeData::fromJson(const json::ByteObject &json, const QString &currentUserId)
{
    return readTribe(json, currentUserId);
}

namespace {

// Gives an empty id when there is no current user, which readTribe turns into "not the leader".
QString signedInUserId()
{
    const AccountFacts *user = AccountFacts::current();
    return user ? user->userId() : QString();
}

} // namespace

// The session is asked once, at the read. isLeader is then a stored value and does not follow a
// later change of user; the record has to be read again for that.
SingleTribeData SingleTribeData::fromJson(const QJsonObject &json)
{
    return readTribe(json, signedInUserId());
}

SingleTribeData SingleTribeData::fromJson(const json::ByteObject &json)
{
    return readTribe(json, signedInUserId());
}

// Members are compared by their own operator, so a new member picture does not make two tribes
// differ either, nor do changed waiting times. isLeader does count: the same JSON read for the
// leader and for another user gives unequal records.
bool SingleTribeData::operator==(const SingleTribeData &o) const
{
    const auto key = [](const SingleTribeData &t) {
        return std::tie(t.id, t.name, t.description, t.location, t.icon, t.iconId, t.invitationType,
                        t.requiredCupsCount, t.tribeChef, t.createdAt, t.updatedAt, t.invitationCode, t.chatEnabled,
                        t.identifier, t.canAcceptDeclineRequests, t.canEditTribe, t.canJoin,
                        t.currentTribeMembersCount, t.memberCount, t.totalCups, t.isLeader, t.connectedUsersCount,
                        t.members, t.connectedMembers, t.allowedActions);
    };
    return key(*this) == key(o);
}

} // namespace tamsel
