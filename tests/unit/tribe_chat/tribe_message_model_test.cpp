// The chat's wire models: a message read from a parsed object and from the answer's bytes,
// the reaction table and the current user's reaction.
#include "core/utilities/json_byte_document.h"
#include "shared/tribe_chat/custom_emojis.h"
#include "shared/tribe_chat/tribe_message_model.h"
#include "support/doubles/clock_double.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Reads `json` both ways and checks that they agree.
template <class Model>
Model readBothWays(const QByteArray &json)
{
    const Model parsed = Model::fromJson(QJsonDocument::fromJson(json).object());
    const std::optional<json::ByteDocument> doc = json::ByteDocument::parse(json);
    EXPECT_TRUE(doc.has_value());
    if (doc) {
        EXPECT_EQ(Model::fromJson(doc->root().toObject()), parsed) << json.constData();
    }
    return parsed;
}

class TribeMessageModelTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::install(clock); }
    void TearDown() override { Clock::install(nullptr); }
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
};

TEST_F(TribeMessageModelTest, ReadsAFullMessageTheSameBothWays)
{
    const auto m = readBothWays<TribeMessageModel>(R"({
        "id": 812, "tribe_id": 7, "user_id": "1601", "content": "Hi #*Sara!!@sara_m*# ",
        "created_at": "2026-02-28T10:15:30.123456Z", "pinned_at": null, "is_pinned": 1,
        "is_join_message": false, "user_join_leave": "1", "request_id": 44, "voice_duration": "00:12",
        "sender": {"id": 1601, "first_name": "Ali", "user_name": "ali_k", "challenge_cups": 3},
        "parent": {"id": 800, "content": "first", "sender": {"first_name": "Sara"}},
        "converted_reactions": [{"reactionName": "👍", "count": 2, "users": [{"id": 5, "firstName": "Mona"}]},
                                {"reactionName": "🔥"}],
        "pin_type": {"id": 2, "name": "Rules"}, "is_related_to_prev": true})");
    EXPECT_EQ(m.id, "812");
    EXPECT_EQ(m.tribeId, "7");
    EXPECT_EQ(m.userId, "1601");
    EXPECT_EQ(m.isPinned, true);
    EXPECT_EQ(m.userJoinLeave, 1);
    EXPECT_EQ(m.requestId, 44);
    ASSERT_TRUE(m.createdAt);
    EXPECT_EQ(*m.createdAt % 1000000, 123456); // microseconds kept
    ASSERT_TRUE(m.sender);
    EXPECT_EQ(m.sender->id, "1601");
    EXPECT_EQ(m.sender->challengeCups, "3");
    ASSERT_TRUE(m.parent);
    EXPECT_EQ(m.parent->senderFirstName, "Sara");
    ASSERT_EQ(m.convertedReactions.size(), 2);
    EXPECT_EQ(m.convertedReactions[1].count, 0); // no count reads as 0
    EXPECT_FALSE(m.convertedReactions[1].users);
    ASSERT_TRUE(m.pinType);
    EXPECT_EQ(m.pinType->id, "2");
    EXPECT_TRUE(m.isRelatedToPrev);
}

TEST_F(TribeMessageModelTest, AbsentAndOddFieldsReadAsTheRulesSay)
{
    struct Case {
        const char *json;
        std::function<void(const TribeMessageModel &)> check;
    };
    const ChatInstant now = clock->now().toMSecsSinceEpoch() * 1000;
    const Case cases[] = {
        // No date: created now, so it sorts as the newest.
        {R"({"id": 1})", [&](const TribeMessageModel &m) { EXPECT_EQ(m.createdAt, now); EXPECT_EQ(m.pinnedAt, now); }},
        {R"({"id": 1, "created_at": null})", [&](const TribeMessageModel &m) { EXPECT_EQ(m.createdAt, now); }},
        // An unreadable date: no time at all (the oldest end).
        {R"({"id": 1, "created_at": "yesterday"})", [](const TribeMessageModel &m) { EXPECT_FALSE(m.createdAt); }},
        {R"({"id": 1, "created_at": 17})", [](const TribeMessageModel &m) { EXPECT_FALSE(m.createdAt); }},
        // No id: the text "null" (two such messages share it).
        {R"({"content": "x"})", [](const TribeMessageModel &m) { EXPECT_EQ(m.id, "null"); EXPECT_EQ(m.userId, "null"); }},
        {R"({"id": 1})", [](const TribeMessageModel &m) {
             EXPECT_TRUE(m.convertedReactions.isEmpty());
             EXPECT_FALSE(m.isRelatedToPrev);
             EXPECT_FALSE(m.sender);
         }},
        // A field of an unexpected type reads as absent instead of losing the room.
        {R"({"id": 1, "content": {"a": 1}, "sender": "x", "converted_reactions": {}, "is_pinned": "maybe"})",
         [](const TribeMessageModel &m) {
             EXPECT_FALSE(m.content);
             EXPECT_FALSE(m.sender);
             EXPECT_TRUE(m.convertedReactions.isEmpty());
             EXPECT_FALSE(m.isPinned);
         }},
        {R"({"id": "a1", "is_pinned": "0", "is_hidden": 0, "content": 12})", [](const TribeMessageModel &m) {
             EXPECT_EQ(m.isPinned, false);
             EXPECT_EQ(m.isHidden, false);
             EXPECT_EQ(m.content, "12");
         }},
    };
    for (const Case &c : cases)
        c.check(readBothWays<TribeMessageModel>(c.json));
}

TEST_F(TribeMessageModelTest, ReadsTheAnswersAndEventPayloads)
{
    const auto history = readBothWays<TribeMessagesResponse>(R"({"status": true, "last_seen_message": 9,
        "unread_count": 3, "data": [{"id": 9}, 5, {"id": 10}], "pinnedMessages": [{"id": 9}]})");
    EXPECT_TRUE(history.status);
    EXPECT_EQ(history.lastSeenMessage, "9");
    EXPECT_EQ(history.unreadCount, "3");
    ASSERT_TRUE(history.data);
    EXPECT_EQ(history.data->size(), 2); // an entry that is not an object is left out
    EXPECT_FALSE(history.unseenMentionedMessages);

    const auto action = readBothWays<TribeSocketUserActionResponse>(
        R"({"action": "update-title", "user_id": 1601, "tribe_id": "7",
            "allowed_actions": {"pin_message": true, "can_remove_member": 1, "edit_tribe": "0", "can_send_voice_message": []}})");
    EXPECT_EQ(action.userId, "1601");
    ASSERT_TRUE(action.allowedActions);
    TribeAllowedActions rights; // flags read as the chat's flags: 1 is true, anything odd false
    rights.pinMessage = rights.canRemoveMember = true;
    EXPECT_EQ(*action.allowedActions, rights);
    EXPECT_FALSE(readBothWays<TribeSocketUserActionResponse>(R"({"action": "remove-user", "allowed_actions": true})").allowedActions);

    EXPECT_EQ(tribe_events::messageOf(object(R"({"message": {"id": 4}})")).id, "4");
    EXPECT_EQ(tribe_events::messageOf(object(R"({})")).id, "null");
    EXPECT_EQ(tribe_events::memberOf(object(R"({"data": 1602})")), "1602");
    EXPECT_EQ(tribe_events::memberOf(object(R"({"data": "1603"})")), "1603");
}

TEST(CustomEmojisTest, HoldsTheTableCodePointForCodePoint)
{
    const QList<EmojiModel> &list = CustomEmojis::emojisList();
    ASSERT_EQ(list.size(), 171);
    for (int i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].id, i + 1);
    const auto codePoints = [](int id) { return CustomEmojis::byId(id)->emoji.toUcs4(); };
    EXPECT_EQ(codePoints(1), QList<uint>({0x1F923}));
    EXPECT_EQ(codePoints(33), QList<uint>({0x270C, 0xFE0F}));
    EXPECT_EQ(codePoints(58), QList<uint>({0x2764, 0xFE0F, 0x200D, 0x1F525}));
    EXPECT_EQ(codePoints(59), QList<uint>({0x2764, 0xFE0F, 0x200D, 0x1FA79}));
    EXPECT_EQ(codePoints(93), QList<uint>({0x2615}));
    EXPECT_EQ(codePoints(133), QList<uint>({0x1F1E9, 0x1F1FF})); // DZ
    EXPECT_EQ(codePoints(171), QList<uint>({0x1F1FE, 0x1F1EA})); // YE
    EXPECT_FALSE(CustomEmojis::byId(0));
    EXPECT_FALSE(CustomEmojis::byId(172));
    // Without the joiner the heart on fire is not a table entry.
    const uint noJoiner[] = {0x2764, 0xFE0F, 0x1F525};
    EXPECT_FALSE(CustomEmojis::byEmoji(QString::fromUcs4(reinterpret_cast<const char32_t *>(noJoiner), 3)));
    // Every text is distinct, so a reaction matches one entry.
    QSet<QString> texts;
    for (const EmojiModel &e : list)
        texts.insert(e.emoji);
    EXPECT_EQ(texts.size(), 171);
}

TEST_F(TribeMessageModelTest, FindsTheCurrentUsersReaction)
{
    const auto m = TribeMessageModel::fromJson(object(R"({"id": 1, "converted_reactions": [
        {"reactionName": "🙂", "count": 1},
        {"reactionName": "🦜", "count": 1, "users": [{"id": 42}]},
        {"reactionName": "🔥", "count": 2, "users": [{"id": 5}, {"id": 42}]}]})"));
    // The first entry with the user counts, even when it is not one of the table's emoji.
    ASSERT_NE(m.myReaction("42"), nullptr);
    EXPECT_EQ(m.myReaction("42")->reactionName, "🦜");
    EXPECT_FALSE(m.reactionEmojiModel("42"));
    EXPECT_FALSE(m.myReactionEmojiIndex("42"));
    EXPECT_EQ(m.reactionEmojiModel("5"), CustomEmojis::byId(109));
    EXPECT_EQ(m.myReactionEmojiIndex("5"), 109);
    EXPECT_EQ(m.myReaction("7"), nullptr);
}

// A creation time hundreds of millennia away overflowed the microsecond count.
TEST(ChatInstantTest, ATimeTooFarToCountInMicrosecondsReadsAsNone)
{
    EXPECT_FALSE(parseChatInstant(QStringLiteral("404054-02-28T10:15:30.123456Z")).has_value());
    EXPECT_EQ(parseChatInstant(QStringLiteral("2026-12-14T10:15:30.123456Z")).value_or(0) % 1000000, 123456);
}

} // namespace
