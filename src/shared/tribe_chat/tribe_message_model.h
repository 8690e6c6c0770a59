#pragma once

#include "shared/tribe_chat/custom_emojis.h"
#include "shared/tribes/single_tribe_data.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// The models of a tribe room's messages, as the chat server sends them both in its REST
// answers (the room's history, one member's messages) and in its socket events. The tribes
// directory's client and the chat room read the same objects, so they live here.
//
// Every reader takes a parsed object or one read from an answer's bytes and gives the same
// model either way. Texts the server writes as numbers read as their text; flags it writes as
// 0/1 read as booleans; a value of an unexpected type reads as absent, so that one odd field
// never loses the whole room.

// The author of a message.
struct TribeMessageSender {
    std::optional<QString> id;
    std::optional<QString> firstName;
    std::optional<QString> userName;
    std::optional<QString> pictureUrl;
    std::optional<QString> challengeDaysCounter;
    std::optional<QString> challengeCups;

    static TribeMessageSender fromJson(const QJsonObject &json);
    static TribeMessageSender fromJson(const json::ByteObject &json);
    bool operator==(const TribeMessageSender &) const = default;
};

// The message a reply answers, as the server embeds it.
struct ParentMessage {
    std::optional<QString> id;
    std::optional<QString> content;
    std::optional<QString> voiceMessageUrl;
    std::optional<QString> imageMessageUrl;
    std::optional<QString> senderFirstName; // the nested sender's first_name

    static ParentMessage fromJson(const QJsonObject &json);
    static ParentMessage fromJson(const json::ByteObject &json);
    bool operator==(const ParentMessage &) const = default;
};

// One member who reacted (camel-case keys on the wire).
struct ReactionUserModel {
    std::optional<QString> id;
    std::optional<QString> firstName;
    std::optional<QString> pictureUrl;

    static ReactionUserModel fromJson(const QJsonObject &json);
    static ReactionUserModel fromJson(const json::ByteObject &json);
    bool operator==(const ReactionUserModel &) const = default;
};

// One emoji on a message: the emoji itself, how many chose it and who.
struct TribeMessageReactionModel {
    QString reactionName; // absent: ""
    int count = 0;        // absent: 0
    std::optional<QList<ReactionUserModel>> users;

    static TribeMessageReactionModel fromJson(const QJsonObject &json);
    static TribeMessageReactionModel fromJson(const json::ByteObject &json);
    bool operator==(const TribeMessageReactionModel &) const = default;
};

// A time as the chat orders messages: microseconds since the epoch (the server writes six
// decimals of a second; two messages a few microseconds apart keep their order).
using ChatInstant = qint64;

// Reads the server's ISO-8601 time to microseconds; nothing when it does not read.
std::optional<ChatInstant> parseChatInstant(const QString &text);

// One chat message.
struct TribeMessageModel {
    QString id = QStringLiteral("null"); // text of the value; absent: "null"
    std::optional<QString> voiceMessageUrl;
    QString tribeId = QStringLiteral("null");
    QString userId = QStringLiteral("null");
    std::optional<QString> content; // may hold mention markup (see mention_markup.h)
    std::optional<QString> imageMessageUrl;
    std::optional<QString> adminMessage;
    std::optional<bool> isHidden;
    std::optional<bool> isJoinMessage;
    // Absent on the wire: the time of reading (a message without a date is new); present but
    // unreadable: none (such a message sorts at the oldest end).
    std::optional<ChatInstant> createdAt;
    std::optional<ChatInstant> pinnedAt;
    std::optional<QString> updatedAt; // the server's text, not read
    std::optional<int> requestId;
    std::optional<int> userJoinLeave; // 1 joined, 3 and others: left or removed
    std::optional<bool> isLeaderMessage;
    std::optional<QString> memberTitle;
    std::optional<QString> memberTitleId;
    std::optional<QString> nextMemberTitle;
    std::optional<QString> nextMemberTitleId;
    std::optional<QString> previousMemberTitle;
    std::optional<QString> previousMemberTitleId;
    std::optional<QString> voiceDuration; // "mm:ss"
    std::optional<bool> isPinned;
    std::optional<TribeMessageSender> sender;
    std::optional<ParentMessage> parent;
    bool isRelatedToPrev = false;
    QList<TribeMessageReactionModel> convertedReactions;
    std::optional<TribesPinTypeModel> pinType;

    static TribeMessageModel fromJson(const QJsonObject &json);
    static TribeMessageModel fromJson(const json::ByteObject &json);
    // Every field absent: a momentary placeholder, never shown.
    static TribeMessageModel empty();
    bool operator==(const TribeMessageModel &) const = default;

    QDateTime createdAtTime() const;

    // The current user's reaction: the first reaction whose users include that id.
    const TribeMessageReactionModel *myReaction(const QString &currentUserId) const;
    // The reaction table's entry of the current user's reaction, when it is one of the table's
    // emoji.
    std::optional<EmojiModel> reactionEmojiModel(const QString &currentUserId) const;
    // The id (1 to 171) of that entry.
    std::optional<int> myReactionEmojiIndex(const QString &currentUserId) const;
};

} // namespace tamsel

// A message is large and holds only Qt's implicitly shared values and plain ones, none of
// which points into itself: a list of them grows and inserts by moving bytes.
Q_DECLARE_TYPEINFO(tamsel::TribeMessageModel, Q_RELOCATABLE_TYPE);

namespace tamsel {

// The room's history: every message, the pins, the mentions of the user not yet seen.
struct TribeMessagesResponse {
    QString message;
    bool status = false;
    std::optional<QString> lastSeenMessage;
    std::optional<QString> unreadCount;
    std::optional<QList<TribeMessageModel>> pinnedMessages;
    std::optional<QList<TribeMessageModel>> unseenMentionedMessages;
    std::optional<QList<TribeMessageModel>> data;

    static TribeMessagesResponse fromJson(const QJsonObject &json);
    static TribeMessagesResponse fromJson(const json::ByteObject &json);
    bool operator==(const TribeMessagesResponse &) const = default;
};

// One member's messages.
struct TribeUserMessagesResponse {
    bool status = false;
    QString message;
    std::optional<QList<TribeMessageModel>> data;

    static TribeUserMessagesResponse fromJson(const QJsonObject &json);
    static TribeUserMessagesResponse fromJson(const json::ByteObject &json);
    bool operator==(const TribeUserMessagesResponse &) const = default;
};

// The answer to a send: the message itself comes back through the socket.
struct SendTribeMessageResponse {
    bool status = false;
    QString message;

    static SendTribeMessageResponse fromJson(const QJsonObject &json);
    static SendTribeMessageResponse fromJson(const json::ByteObject &json);
    bool operator==(const SendTribeMessageResponse &) const = default;
};

// The payload of `user_action` (and of the directory's `joined`): what happened to which
// member, and that member's rights in the tribe now (the tribe's rights record, its flags
// read as this file reads flags; none when the payload has no rights object).
struct TribeSocketUserActionResponse {
    std::optional<QString> action; // "remove-user", "update-title"
    std::optional<QString> userId;
    std::optional<QString> tribeId;
    std::optional<TribeAllowedActions> allowedActions;

    static TribeSocketUserActionResponse fromJson(const QJsonObject &json);
    static TribeSocketUserActionResponse fromJson(const json::ByteObject &json);
    bool operator==(const TribeSocketUserActionResponse &) const = default;
};

// The events the room listens to, and how their payloads read.
namespace tribe_events {
inline constexpr const char *kMessage = "message";
inline constexpr const char *kUserAction = "user_action";
inline constexpr const char *kConnectedMember = "connected_member";
inline constexpr const char *kDisconnectedMember = "disconnected_member";
inline constexpr const char *kReactionUpdated = "reaction_updated";
inline constexpr const char *kMessagePinned = "message_pinned";
inline constexpr const char *kEditPinMessage = "edit_pin_message";

// `reaction_updated`, `message_pinned`, `edit_pin_message`: the payload's `message` object
// (an empty object when absent).
TribeMessageModel messageOf(const QJsonObject &payload);
TribeMessageModel messageOf(const json::ByteObject &payload);
// `connected_member`, `disconnected_member`: the text of the payload's `data`.
QString memberOf(const QJsonObject &payload);
QString memberOf(const json::ByteObject &payload);
} // namespace tribe_events

} // namespace tamsel
