// The tribe models read from both forms of an answer: a parsed object and the answer's bytes.
#include "core/models/join_tribe_remaining_time.h"
#include "core/models/tribe_model.h"
#include "core/network/http_exception.h"
#include "core/utilities/json_byte_document.h"
#include "shared/tribes/single_tribe_data.h"
#include "shared/tribes/tribes_responses.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// Reads `json` both ways and checks that they agree.
template <class T>
T both(const QJsonObject &json)
{
    // Reads the parsed object first; this value is the one handed back, and the byte reading below
    // is only compared with it. T therefore needs both fromJson overloads and an operator==.
    const T parsed = T::fromJson(json);
    // The bytes are declared before the document made from them, so they outlive it. Keep that
    // order if these lines move.
    const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Compact);
    const std::optional<json::ByteDocument> doc = json::ByteDocument::parse(bytes);
    // EXPECT is used because gtest's ASSERT macros return void and cannot stand in a function that
    // returns T. The `if` below then keeps an unparsed document from being dereferenced.
    EXPECT_TRUE(doc.has_value());
    if (doc) {
        const T fromBytes = T::fromJson(doc->root().toObject());
        EXPECT_TRUE(fromBytes == parsed) << bytes.toStdString();
    }
    return parsed;
}

// Builds one entry for a record's "members" list. `id` is a QJsonValue so that a test can pass it
// as a number or as text, while the tribe and user ids stay text because the record refuses
// numbers there.
QJsonObject member(const QJsonValue &id, bool owner, const QJsonValue &user = QJsonValue::Undefined)
{
    QJsonObject m{{"id", id}, {"tribe_id", "11"}, {"user_id", "1500"}, {"title_name", "Leader"},
                  {"next_title_name", "x"}, {"member_count", 3}};
    // An ordinary member gets no "is_owner" key rather than a false one, so the reader's default
    // for a missing flag is exercised.
    if (owner)
        m.insert("is_owner", true);
    // Undefined stands for "no user key at all", which differs from passing a JSON null.
    if (!user.isUndefined())
        m.insert("user", user);
    return m;
}

} // namespace

// A count that is missing, null or unreadable becomes 0 instead of throwing, in the summary and in
// the record, and from the object as well as from the bytes.
TEST(TribeModels, LenientNumbersReadInEveryForm)
{
    struct Row {
        QJsonValue value;
        int cups;
    };
    // "3000" and 3000 both read as 3000; the missing value, "many" and null each read as 0.
    const Row rows[] = {{"3000", 3000}, {3000, 3000}, {QJsonValue::Undefined, 0}, {"many", 0}, {QJsonValue::Null, 0}};
    for (const Row &row : rows) {
        QJsonObject json{{"id", "1"}};
        // The Undefined row leaves the key out, so that row tests a missing field and the last row
        // a null one.
        if (!row.value.isUndefined())
            json.insert("required_cups_count", row.value);
        EXPECT_EQ(both<TribeModel>(json).requiredCupsCount, row.cups);
        EXPECT_EQ(both<SingleTribeData>(json).requiredCupsCount, row.cups);
    }
    // The tribe's cups: text in the summary, a number in the record.
    const QJsonObject cups{{"total_cups", 1200}};
    // The same input, the number 1200, becomes the text "1200" here and stays the number 1200 in
    // the record below.
    EXPECT_EQ(both<TribeModel>(cups).totalCups, QStringLiteral("1200"));
    EXPECT_EQ(both<SingleTribeData>(cups).totalCups, 1200);
}

// Unlike the counts above, these fields are not converted: a number where text belongs throws
// JsonTypeError. Each object holds a single field, so nothing else can be the cause of the throw.
TEST(TribeModels, TextFieldsTakeOnlyText)
{
    const std::pair<const char *, QJsonValue> summary[] = {{"id", 14}, {"tribe_chef", 9}, {"name", 5}};
    for (const auto &[key, value] : summary) {
        // The key is printed on failure because the loop runs the same assertion for three
        // different fields.
        EXPECT_THROW(TribeModel::fromJson(QJsonObject{{QLatin1String(key), value}}), JsonTypeError) << key;
    }
    EXPECT_THROW(TribeIcon::fromJson(QJsonObject{{"id", 3}}), JsonTypeError);
    EXPECT_THROW(TribeUserTitle::fromJson(QJsonObject{{"id", 5}}), JsonTypeError);
}

// isLeader is not read from the answer. It comes from comparing "tribe_chef" with the user id
// passed as the second argument of fromJson.
TEST(TribeModels, TheLeaderIsTheSignedInUserOnly)
{
    struct Row {
        QJsonValue chef;
        QString currentUser;
        bool leader;
    };
    // The last two rows matter most: with no chef, or an empty one, and an empty current user, a
    // plain comparison of "" with "" would make a signed-out user the leader. Both must give
    // false.
    const Row rows[] = {
        {"9", "9", true}, {"9", "10", false}, {QJsonValue::Undefined, "", false}, {"", "", false},
    };
    for (const Row &row : rows) {
        QJsonObject json;
        if (!row.chef.isUndefined())
            json.insert("tribe_chef", row.chef);
        EXPECT_EQ(SingleTribeData::fromJson(json, row.currentUser).isLeader, row.leader) << row.currentUser.toStdString();
    }
}

// Each row spoils one field, and one is enough to reject the whole record. The object reader and
// the byte reader must both throw, so a check added to one is needed in the other too.
TEST(TribeModels, WhatMakesARecordUnreadable)
{
    struct Row {
        const char *what;
        QJsonObject json;
    };
    // Leniency is decided field by field: "total_cups" as the text "1200" is refused here,
    // although "required_cups_count" accepts "3000" as text. A wrong type inside a nested member
    // also fails the whole record instead of dropping that member.
    const Row rows[] = {
        {"a number as name", {{"name", 5}}},
        {"a number as id", {{"id", 14}}},
        {"a number as leader", {{"tribe_chef", 9}}},
        {"a number as badge id", {{"icon_id", 3}}},
        {"a number as invitation type", {{"invitation_type", 1}}},
        {"a number as chat flag", {{"chat_enabled", 1}}},
        {"cups as text", {{"total_cups", "1200"}}},
        {"a member's tribe id as a number", {{"members", QJsonArray{QJsonObject{{"tribe_id", 11}}}}}},
        {"a member's user id as a number", {{"members", QJsonArray{QJsonObject{{"user_id", 1500}}}}}},
        {"members that are not a list", {{"members", "all"}}},
        {"a member that is not an object", {{"members", QJsonArray{1}}}},
        {"a connected member that is not text", {{"connected_members", QJsonArray{1500}}}},
        {"a flag as text", {{"can_join", "yes"}}},
        {"rights that are not an object", {{"allowed_actions", true}}},
    };
    for (const Row &row : rows) {
        EXPECT_THROW(SingleTribeData::fromJson(row.json, "1"), JsonTypeError) << row.what;
        const QByteArray bytes = QJsonDocument(row.json).toJson(QJsonDocument::Compact);
        const auto doc = json::ByteDocument::parse(bytes);
        // The bytes are valid JSON and must parse. This shows that the exception expected next
        // comes from reading the fields and not from a broken document.
        ASSERT_TRUE(doc);
        EXPECT_THROW(SingleTribeData::fromJson(doc->root().toObject(), "1"), JsonTypeError) << row.what;
    }
}

// Reads a fuller record through both forms and then looks at the nested parts, mainly at how ids
// and numbers are converted and what missing keys turn into.
TEST(TribeModels, ARecordReadsItsMembersAndRights)
{
    // The forms are mixed on purpose: the first member's id is the number 1 and the second's is
    // the text "2", the user's id is a number, and his cups are text.
    const QJsonObject json{
        {"id", "11"},
        {"members", QJsonArray{member(1, true, QJsonObject{{"id", 1500}, {"first_name", "خالد"}, {"challenge_cups", "5400"}}),
                               member("2", false)}},
        {"connected_members", QJsonArray{"1500"}},
        {"allowed_actions", QJsonObject{{"pin_message", true}, {"can_remove_member", true}}},
        {"tribe_blocking_settings", QJsonObject{{"join_old_leave_tribe_after", 3}}},
    };
    const SingleTribeData tribe = both<SingleTribeData>(json);
    // The list is optional, so its presence is asserted before it is dereferenced; the size check
    // likewise guards the at() calls below.
    ASSERT_TRUE(tribe.members);
    ASSERT_EQ(tribe.members->size(), 2);
    const TribeMember &leader = tribe.members->at(0);
    // A member's own id may be a number and is kept as text, so 1 becomes "1". The tribe's id and
    // the member's tribe and user ids do not have this freedom.
    EXPECT_EQ(leader.id, QStringLiteral("1"));
    EXPECT_TRUE(leader.isOwner);
    ASSERT_TRUE(leader.user);
    EXPECT_EQ(leader.user->id, QStringLiteral("1500"));
    // The text "5400" in the answer arrives as the number 5400.
    EXPECT_EQ(leader.user->challengeCups, 5400);
    EXPECT_FALSE(tribe.members->at(1).isOwner); // absent is an ordinary member
    EXPECT_FALSE(tribe.members->at(1).user);
    EXPECT_EQ(tribe.connectedMembers, QStringList{"1500"});
    ASSERT_TRUE(tribe.allowedActions);
    EXPECT_TRUE(tribe.allowedActions->pinMessage);
    EXPECT_TRUE(tribe.allowedActions->canRemoveMember);
    // A right that the answer does not name is not granted: "allowed_actions" holds two keys, and
    // this one is missing from it.
    EXPECT_FALSE(tribe.allowedActions->editTribe);
    ASSERT_TRUE(tribe.tribeBlockingSettings);
    // The settings are held as text: the number 3 becomes "3", and the sibling key that was not
    // sent becomes "0" rather than an empty string.
    EXPECT_EQ(tribe.tribeBlockingSettings->joinOldLeaveTribeAfter, "3");
    EXPECT_EQ(tribe.tribeBlockingSettings->joinNewLeaveTribeAfter, "0");
}

// Covers the list answer for a user with a tribe and for one without. A missing "tribes" key
// leaves the list unset, which is a different value from a list with no entries.
TEST(TribeModels, TheListAnswer)
{
    // "user_tribe" is sent as the number 15 and read as the text "15".
    const TribesResponse none = both<TribesResponse>({{"status", true}, {"data", QJsonObject{{"user_tribe", 15}}}});
    ASSERT_TRUE(none.data);
    EXPECT_EQ(none.data->userTribe, QStringLiteral("15"));
    EXPECT_FALSE(none.data->tribes); // no list: the directory shows it as empty

    const TribesResponse list = both<TribesResponse>(
        {{"status", true}, {"message", ""}, {"data", QJsonObject{{"user_tribe", QJsonValue::Null}, {"tribes", QJsonArray{QJsonObject{{"id", "11"}}}}}}});
    // Both levels are optional; the && stops before `tribes` is touched when there is no data.
    ASSERT_TRUE(list.data && list.data->tribes);
    // A null "user_tribe" means no tribe and gives an unset value, not an empty id.
    EXPECT_FALSE(list.data->userTribe);
    EXPECT_EQ(list.data->tribes->size(), 1);
    // An entry of the list must be an object. The bare id "11" throws instead of being skipped.
    EXPECT_THROW(TribesResponse::fromJson(QJsonObject{{"data", QJsonObject{{"tribes", QJsonArray{"11"}}}}}), JsonTypeError);
}

// A refusal may carry the time left before another request. It is optional, and its parts are read
// leniently.
TEST(TribeModels, JoinAnswerAndRemainingTime)
{
    const RequestToJoinTribeResponse refused = RequestToJoinTribeResponse::fromJson(
        {{"status", false}, {"message", "wait"}, {"remaining_time", QJsonObject{{"days", "1"}, {"hours", 2}}}});
    EXPECT_FALSE(refused.status);
    ASSERT_TRUE(refused.remainingTime);
    // Days come from the text "1" and hours from the number 2; the third part is not in the answer
    // and falls back to 0.
    EXPECT_EQ(*refused.remainingTime, (JoinTribeRemainingTime{1, 2, 0}));
    EXPECT_FALSE(RequestToJoinTribeResponse::fromJson({{"status", true}}).remainingTime);
}

// One short reading for each of the smaller answers. Except for the top tribes at the end, they
// are read from the parsed object alone.
TEST(TribeModels, SmallAnswers)
{
    const TribesIconsResponse icons = TribesIconsResponse::fromJson(
        {{"success", true}, {"data", QJsonArray{QJsonObject{{"id", "3"}, {"icon", "https://x.test/3.png"}}}}});
    ASSERT_TRUE(icons.data);
    EXPECT_EQ(icons.data->at(0).id, QStringLiteral("3"));
    const TribeUserTitlesResponse titles = TribeUserTitlesResponse::fromJson(
        {{"success", true}, {"data", QJsonObject{{"current_title", QJsonObject{{"id", "5"}, {"name", "Leader"}}}, {"next_title", QJsonValue::Null}}}});
    ASSERT_TRUE(titles.data && titles.data->currentTitle);
    EXPECT_EQ(titles.data->currentTitle->name, QStringLiteral("Leader"));
    // A null "next_title" is a valid answer and leaves the title unset, while the current title
    // beside it is still read.
    EXPECT_FALSE(titles.data->nextTitle);
    const TribesPinTypesResponse pins = TribesPinTypesResponse::fromJson({{"data", QJsonArray{QJsonObject{{"id", 1}, {"name", "Tip"}}}}});
    ASSERT_TRUE(pins.data);
    // A pin type's id may be a number and becomes "1". The ids of icons and user titles throw on a
    // number, so the readers cannot share one rule.
    EXPECT_EQ(pins.data->at(0).id, QStringLiteral("1"));
    const CreateTribeResponse created = CreateTribeResponse::fromJson({{"success", true}, {"data", QJsonObject{{"id", "17"}}}});
    // A message that was not sent stays unset; the answer is still usable without it.
    EXPECT_FALSE(created.message);
    ASSERT_TRUE(created.data);
    EXPECT_EQ(created.data->id, QStringLiteral("17"));
    const TopTribesResponse top = both<TopTribesResponse>({{"success", true}, {"data", QJsonArray{QJsonObject{{"id", "11"}}}}});
    ASSERT_TRUE(top.data);
    EXPECT_EQ(top.data->size(), 1);
}

// A sample member keeps the id he is made with and always has a named user and a photo; the
// same id gives the same person.
TEST(TribeModels, ASampleMemberIsFixedByItsId)
{
    // "x" is in the list so that an id which is not a number is covered too: dummy() must give a
    // complete member for it as well.
    for (const QString &id : {QStringLiteral("0"), QStringLiteral("8"), QStringLiteral("42"), QStringLiteral("x")}) {
        const TribeMember member = TribeMember::dummy(id);
        EXPECT_EQ(member.id, id);
        EXPECT_EQ(member.userId, id);
        ASSERT_TRUE(member.user.has_value());
        EXPECT_EQ(member.user->id, id);
        // value_or folds an unset name into an empty one, so a single check refuses both. The user
        // name and the photo are tested the same way.
        EXPECT_FALSE(member.user->firstName.value_or(QString()).isEmpty());
        EXPECT_FALSE(member.user->userName.value_or(QString()).isEmpty());
        EXPECT_FALSE(member.memberImage.value_or(QString()).isEmpty());
        EXPECT_TRUE(member == TribeMember::dummy(id));
    }
    // Guards against a dummy() that passes the checks above by giving the same person for each id:
    // "0" and "1" must differ in their first name.
    EXPECT_NE(TribeMember::dummy(QStringLiteral("0")).user->firstName, TribeMember::dummy(QStringLiteral("1")).user->firstName);
}
