/*
 * Reads the tribe chat's JSON, from responses and socket payloads, into models, and answers a few
 * questions about a finished message. Each public fromJson comes in two forms, for QJsonObject and
 * for json::ByteObject, and both forward to one template, so the two sources are read by the same
 * rules. Those templates call the small readers at the top, and nested and listOf call fromJson
 * again for inner objects. Reading is lenient: a field of the wrong type becomes nothing or a
 * default and does not spoil the rest. The reaction queries work on the stored lists and end in
 * CustomEmojis.
 */
#include "shared/tribe_chat/tribe_message_model.h"

#include "core/utilities/app_date_formatter.h"
#include "core/utilities/clock.h"
#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_field_table.h"
#include "core/utilities/json_fields.h"
#include "shared/tribe_chat/custom_emojis.h"

#include <QRegularExpression>

#include <limits>

namespace tamsel {

namespace {

// ---- lenient field readers shared by every model here ----

// A flag written as a boolean, 0/1 or "0"/"1"; nothing when absent or of another type.
template <json::Value V>
std::optional<bool> flag(const V &value)
{
    if (value.isBool())
        return value.toBool();
    // Any number but zero counts as set, so 2 and -1 are true as well.
    if (value.isDouble())
        return value.toDouble() != 0.0;
    if (value.isString()) {
        const QString t = value.toString();
        // The match is exact and minds case: "True" or " 1" gives nothing, and the caller decides
        // what that means.
        if (t == QLatin1String("1") || t == QLatin1String("true"))
            return true;
        if (t == QLatin1String("0") || t == QLatin1String("false"))
            return false;
    }
    return std::nullopt;
}

// "absent means now": the key missing (or null) reads as the time of reading.
template <json::Value V>
std::optional<ChatInstant> instant(const V &value)
{
    // The clock gives milliseconds and a ChatInstant counts microseconds, hence the factor.
    // Reading the same payload twice can therefore give two different times.
    if (json::absent(value))
        return clockNowMSecs() * 1000;
    // A number is not taken as a timestamp. A value that is present but unreadable gives nothing,
    // unlike a missing one, which gives the present time.
    if (!value.isString())
        return std::nullopt;
    return parseChatInstant(value.toString());
}

// toObject() hands over the value's own kind of object and overloading picks the matching
// fromJson, so a Model used here needs a form for both kinds.
template <class Model, json::Value V>
std::optional<Model> nested(const V &value)
{
    if (!value.isObject())
        return std::nullopt;
    return Model::fromJson(value.toObject());
}

// Keeps "no list" apart from "empty list": a value that is not an array gives nothing, while []
// gives an empty list.
template <class Model, json::Value V>
std::optional<QList<Model>> listOf(const V &value)
{
    if (!value.isArray())
        return std::nullopt;
    QList<Model> list;
    for (const auto &item : value.toArray()) {
        // Items that are not objects are dropped, so [{...}, null, 3] gives one model and
        // positions may differ from those in the array.
        if (item.isObject())
            list.append(Model::fromJson(item.toObject()));
    }
    return list;
}

// ---- the models ----

constexpr const char *kSenderKeys[] = {"challenge_cups", "challenge_days_counter", "first_name", "id",
                                       "picture_url", "user_name"};
template <class Object>
TribeMessageSender readSender(const Object &json)
{
    // The names read through the table come from kSenderKeys. A new field needs its key there too,
    // at its sorted place, and the same goes for the other key lists.
    const json::FieldTable<kSenderKeys, Object> f(json);
    TribeMessageSender s;
    s.id = json::lenientText(f["id"]);
    s.firstName = json::lenientText(f["first_name"]);
    s.userName = json::lenientText(f["user_name"]);
    s.pictureUrl = json::lenientText(f["picture_url"]);
    s.challengeDaysCounter = json::lenientText(f["challenge_days_counter"]);
    s.challengeCups = json::lenientText(f["challenge_cups"]);
    return s;
}

constexpr const char *kParentKeys[] = {"content", "id", "image_message_url", "sender", "voice_message_url"};
template <class Object>
ParentMessage readParent(const Object &json)
{
    const json::FieldTable<kParentKeys, Object> f(json);
    ParentMessage p;
    p.id = json::lenientText(f["id"]);
    p.content = json::lenientText(f["content"]);
    p.voiceMessageUrl = json::lenientText(f["voice_message_url"]);
    p.imageMessageUrl = json::lenientText(f["image_message_url"]);
    // Only the first name is taken from the quoted message's sender. If the sender is not an
    // object, senderFirstName keeps its initial value.
    if (const auto sender = f["sender"]; sender.isObject())
        p.senderFirstName = json::lenientText(sender.toObject(), "first_name");
    return p;
}

// Users inside a reaction have camel-case keys ("firstName"), while a message's sender has
// "first_name", so the two readers cannot share a key list.
constexpr const char *kReactionUserKeys[] = {"firstName", "id", "pictureUrl"};
template <class Object>
ReactionUserModel readReactionUser(const Object &json)
{
    const json::FieldTable<kReactionUserKeys, Object> f(json);
    // Filled by position: id, first name, picture. The three values have the same type, so a
    // swapped pair would still compile.
    return {json::lenientText(f["id"]), json::lenientText(f["firstName"]), json::lenientText(f["pictureUrl"])};
}

constexpr const char *kReactionKeys[] = {"count", "reactionName", "users"};
template <class Object>
TribeMessageReactionModel readReaction(const Object &json)
{
    const json::FieldTable<kReactionKeys, Object> f(json);
    TribeMessageReactionModel r;
    r.reactionName = json::lenientText(f["reactionName"]).value_or(QString());
    // The count is the payload's own number and is not checked against the length of users.
    r.count = json::lenientInt(f["count"]).value_or(0);
    // Left without a value when the payload has no user list; myReaction checks for that before
    // looping.
    r.users = listOf<ReactionUserModel>(f["users"]);
    return r;
}

// In the order of a parsed object's keys.
constexpr const char *kMessageKeys[] = {
    "admin_message", "content", "converted_reactions", "created_at", "id", "image_message_url",
    "is_hidden", "is_join_message", "is_leader_message", "is_pinned", "is_related_to_prev", "member_title",
    "member_title_id", "next_member_title", "next_member_title_id", "parent", "pin_type", "pinned_at",
    "previous_member_title", "previous_member_title_id", "request_id", "sender", "tribe_id", "updated_at",
    "user_id", "user_join_leave", "voice_duration", "voice_message_url",
};

// Flags and lists differ in how they treat a missing field: some stay without a value so that
// callers can tell "not sent" from "no", others get a default here.
template <class Object>
TribeMessageModel readMessage(const Object &json)
{
    const json::FieldTable<kMessageKeys, Object> f(json);
    TribeMessageModel m;
    m.id = json::anyText(f["id"]);
    m.voiceMessageUrl = json::lenientText(f["voice_message_url"]);
    m.tribeId = json::anyText(f["tribe_id"]);
    m.userId = json::anyText(f["user_id"]);
    m.content = json::lenientText(f["content"]);
    m.imageMessageUrl = json::lenientText(f["image_message_url"]);
    m.adminMessage = json::lenientText(f["admin_message"]);
    m.isHidden = flag(f["is_hidden"]);
    m.isJoinMessage = flag(f["is_join_message"]);
    // A message without created_at gets the time of reading, but one with an unreadable created_at
    // gets nothing, and createdAtTime then returns an invalid time.
    m.createdAt = instant(f["created_at"]);
    // The same rule holds here, so a message without pinned_at still gets a pinnedAt. Whether it
    // is pinned is told by isPinned, not by this field being set.
    m.pinnedAt = instant(f["pinned_at"]);
    // Kept as the text that was sent; unlike the two times above it is not parsed.
    m.updatedAt = json::lenientText(f["updated_at"]);
    m.requestId = json::lenientInt(f["request_id"]);
    m.userJoinLeave = json::lenientInt(f["user_join_leave"]);
    m.isLeaderMessage = flag(f["is_leader_message"]);
    m.memberTitle = json::lenientText(f["member_title"]);
    m.memberTitleId = json::lenientText(f["member_title_id"]);
    m.nextMemberTitle = json::lenientText(f["next_member_title"]);
    m.nextMemberTitleId = json::lenientText(f["next_member_title_id"]);
    m.previousMemberTitle = json::lenientText(f["previous_member_title"]);
    m.previousMemberTitleId = json::lenientText(f["previous_member_title_id"]);
    m.voiceDuration = json::lenientText(f["voice_duration"]);
    m.isPinned = flag(f["is_pinned"]);
    m.sender = nested<TribeMessageSender>(f["sender"]);
    // The quoted message is read as the smaller ParentMessage, which has no parent of its own, so
    // quoting goes one level deep and cannot recurse.
    m.parent = nested<ParentMessage>(f["parent"]);
    m.isRelatedToPrev = flag(f["is_related_to_prev"]).value_or(false);
    // A missing list becomes an empty one, which lets myReaction loop over it without a check.
    m.convertedReactions = listOf<TribeMessageReactionModel>(f["converted_reactions"]).value_or(QList<TribeMessageReactionModel>{});
    m.pinType = nested<TribesPinTypeModel>(f["pin_type"]);
    return m;
}

constexpr const char *kMessagesKeys[] = {"data", "last_seen_message", "message", "pinnedMessages", "status",
                                         "unread_count", "unseen_mentioned_messages"};
template <class Object>
TribeMessagesResponse readMessages(const Object &json)
{
    const json::FieldTable<kMessagesKeys, Object> f(json);
    TribeMessagesResponse r;
    r.message = json::lenientText(f["message"]).value_or(QString());
    // A missing or unreadable status counts as false, so a malformed reply does not pass for a
    // success.
    r.status = flag(f["status"]).value_or(false);
    r.lastSeenMessage = json::lenientText(f["last_seen_message"]);
    r.unreadCount = json::lenientText(f["unread_count"]);
    // These three lists stay without a value when absent, so a caller must check before using
    // them; an empty list means the server sent one with no messages.
    r.pinnedMessages = listOf<TribeMessageModel>(f["pinnedMessages"]);
    r.unseenMentionedMessages = listOf<TribeMessageModel>(f["unseen_mentioned_messages"]);
    r.data = listOf<TribeMessageModel>(f["data"]);
    return r;
}

constexpr const char *kUserMessagesKeys[] = {"data", "message", "status"};
template <class Object>
TribeUserMessagesResponse readUserMessages(const Object &json)
{
    const json::FieldTable<kUserMessagesKeys, Object> f(json);
    TribeUserMessagesResponse r;
    r.status = flag(f["status"]).value_or(false);
    r.message = json::lenientText(f["message"]).value_or(QString());
    r.data = listOf<TribeMessageModel>(f["data"]);
    return r;
}

// Looks its two keys up directly, without a key table.
template <class Object>
SendTribeMessageResponse readSend(const Object &json)
{
    SendTribeMessageResponse r;
    r.status = flag(json.value(QLatin1String("status"))).value_or(false);
    r.message = json::lenientText(json.value(QLatin1String("message"))).value_or(QString());
    return r;
}

// The member's rights as a socket payload carries them; a flag that does not read is false.
template <class Object>
TribeAllowedActions readRights(const Object &json)
{
    // Rights are granted only by a flag that reads as true; a missing key or an odd value such as
    // "yes" refuses the right.
    const auto on = [&json](const char *key) { return flag(json::field(json, key)).value_or(false); };
    TribeAllowedActions a;
    a.editTribe = on("edit_tribe");
    a.acceptRejectJoinRequests = on("accept_reject_join_requests");
    a.pinMessage = on("pin_message");
    a.canSendVoiceMessage = on("can_send_voice_message");
    a.canPromoteMemberTitle = on("can_promote_member_title");
    a.canReduceMemberTitle = on("can_reduce_member_title");
    a.canRemoveMember = on("can_remove_member");
    a.canSendMessageToMembers = on("can_send_message_to_members");
    a.canSendImageMessages = on("can_send_image_messages");
    return a;
}

constexpr const char *kUserActionKeys[] = {"action", "allowed_actions", "tribe_id", "user_id"};
template <class Object>
TribeSocketUserActionResponse readUserAction(const Object &json)
{
    const json::FieldTable<kUserActionKeys, Object> f(json);
    TribeSocketUserActionResponse r;
    r.action = json::lenientText(f["action"]);
    r.userId = json::lenientText(f["user_id"]);
    r.tribeId = json::lenientText(f["tribe_id"]);
    // Read only from an object. Otherwise readRights would turn a payload that says nothing about
    // rights into one that refuses them all.
    if (const auto actions = f["allowed_actions"]; actions.isObject())
        r.allowedActions = readRights(actions.toObject());
    return r;
}

// When "message" is not an object, an empty object is read in its place, so the caller always gets
// a model. That model is not the same as TribeMessageModel::empty(): its createdAt and pinnedAt
// are the time of reading.
template <class Object>
TribeMessageModel readMessageOf(const Object &payload)
{
    const auto message = payload.value(QLatin1String("message"));
    return message.isObject() ? TribeMessageModel::fromJson(message.toObject()) : TribeMessageModel::fromJson(QJsonObject());
}

template <class Object>
QString readMemberOf(const Object &payload)
{
    return json::valueText(payload.value(QLatin1String("data")));
}

} // namespace

// Gives microseconds in two steps: the date reader supplies the time to the millisecond, then the
// remaining digits are picked out of the text and added. For a fraction of .123456 that is 123
// milliseconds plus 456 microseconds.
std::optional<ChatInstant> parseChatInstant(const QString &text)
{
    const std::optional<QDateTime> parsed = AppDateFormatter::parseIso(text.trimmed());
    if (!parsed || !parsed->isValid())
        return std::nullopt;
    // A time so far off that its microseconds do not fit is no message's time.
    const qint64 ms = parsed->toMSecsSinceEpoch();
    // Checked before multiplying, since signed overflow is undefined. The margin of one at the top
    // leaves room for the up to 999 microseconds added afterwards.
    if (ms > std::numeric_limits<ChatInstant>::max() / 1000 - 1 || ms < std::numeric_limits<ChatInstant>::min() / 1000 + 1)
        return std::nullopt;
    ChatInstant us = ms * 1000;
    // The date reader keeps milliseconds; the fraction's 4th to 6th digits are the rest.
    static const QRegularExpression fraction(QStringLiteral(R"(\d\d:?\d\d:?\d\d[.,]\d{3}(\d{1,3}))"));
    // The search is not tied to the start of the text, so the untrimmed text does no harm. It
    // needs at least four fraction digits; .12 or .123 does not match and adds nothing.
    const QRegularExpressionMatch m = fraction.match(text);
    // The digits are padded on the right because they are a fraction: .1234 captures "4", which
    // becomes "400", or 400 microseconds. Digits after the sixth are ignored.
    if (m.hasMatch())
        us += m.captured(1).leftJustified(3, QLatin1Char('0')).toLongLong();
    return us;
}

// The templates above are local to this file, so these pairs are what makes them callable from
// outside. A further kind of JSON object would need its own overload for each model.
TribeMessageSender TribeMessageSender::fromJson(const QJsonObject &json) { return readSender(json); }
TribeMessageSender TribeMessageSender::fromJson(const json::ByteObject &json) { return readSender(json); }
ParentMessage ParentMessage::fromJson(const QJsonObject &json) { return readParent(json); }
ParentMessage ParentMessage::fromJson(const json::ByteObject &json) { return readParent(json); }
ReactionUserModel ReactionUserModel::fromJson(const QJsonObject &json) { return readReactionUser(json); }
ReactionUserModel ReactionUserModel::fromJson(const json::ByteObject &json) { return readReactionUser(json); }
TribeMessageReactionModel TribeMessageReactionModel::fromJson(const QJsonObject &json) { return readReaction(json); }
TribeMessageReactionModel TribeMessageReactionModel::fromJson(const json::ByteObject &json) { return readReaction(json); }
TribeMessageModel TribeMessageModel::fromJson(const QJsonObject &json) { return readMessage(json); }
TribeMessageModel TribeMessageModel::fromJson(const json::ByteObject &json) { return readMessage(json); }
TribeMessagesResponse TribeMessagesResponse::fromJson(const QJsonObject &json) { return readMessages(json); }
TribeMessagesResponse TribeMessagesResponse::fromJson(const json::ByteObject &json) { return readMessages(json); }
TribeUserMessagesResponse TribeUserMessagesResponse::fromJson(const QJsonObject &json) { return readUserMessages(json); }
TribeUserMessagesResponse TribeUserMessagesResponse::fromJson(const json::ByteObject &json) { return readUserMessages(json); }
SendTribeMessageResponse SendTribeMessageResponse::fromJson(const QJsonObject &json) { return readSend(json); }
SendTribeMessageResponse SendTribeMessageResponse::fromJson(const json::ByteObject &json) { return readSend(json); }
TribeSocketUserActionResponse TribeSocketUserActionResponse::fromJson(const QJsonObject &json) { return readUserAction(json); }
TribeSocketUserActionResponse TribeSocketUserActionResponse::fromJson(const json::ByteObject &json) { return readUserAction(json); }

// Sets the three ids to empty strings and leaves the rest as the model initialises it. No clock is
// read, unlike when an empty JSON object is parsed.
TribeMessageModel TribeMessageModel::empty()
{
    TribeMessageModel m;
    m.id = QString();
    m.tribeId = QString();
    m.userId = QString();
    return m;
}

QDateTime TribeMessageModel::createdAtTime() const
{
    // The division drops the last three digits, so two messages within one millisecond get equal
    // times here; compare createdAt itself to order them. Without a createdAt the result is an
    // invalid QDateTime.
    return createdAt ? QDateTime::fromMSecsSinceEpoch(*createdAt / 1000) : QDateTime();
}

// The pointer leads into this message's convertedReactions. It must not be kept after the message
// is destroyed or that list changes, nor taken from a temporary message.
const TribeMessageReactionModel *TribeMessageModel::myReaction(const QString &currentUserId) const
{
    for (const TribeMessageReactionModel &reaction : convertedReactions) {
        if (!reaction.users)
            continue;
        for (const ReactionUserModel &user : *reaction.users) {
            // A user whose id is missing is passed over. If the user stands under several
            // reactions, the first in list order is returned.
            if (user.id && *user.id == currentUserId)
                return &reaction;
        }
    }
    return nullptr;
}

// Nothing has two meanings here: the user has not reacted, or the reaction's name is not exactly a
// text in the emoji table. Call myReaction to tell them apart.
std::optional<EmojiModel> TribeMessageModel::reactionEmojiModel(const QString &currentUserId) const
{
    const TribeMessageReactionModel *mine = myReaction(currentUserId);
    if (!mine)
        return std::nullopt;
    return CustomEmojis::byEmoji(mine->reactionName);
}

std::optional<int> TribeMessageModel::myReactionEmojiIndex(const QString &currentUserId) const
{
    const std::optional<EmojiModel> emoji = reactionEmojiModel(currentUserId);
    // Despite the method's name this is the emoji's id, counted from 1, not a list position: the
    // first entry gives 1, and CustomEmojis::byId takes the value as it is.
    return emoji ? std::optional<int>(emoji->id) : std::nullopt;
}

namespace tribe_events {
// A message event carries its message under "message", while memberOf reads its text from "data".
TribeMessageModel messageOf(const QJsonObject &payload) { return readMessageOf(payload); }
TribeMessageModel messageOf(const json::ByteObject &payload) { return readMessageOf(payload); }
QString memberOf(const QJsonObject &payload) { return readMemberOf(payload); }
QString memberOf(const json::ByteObject &payload) { return readMemberOf(payload); }
} // namespace tribe_events

} // namespace tamsel
