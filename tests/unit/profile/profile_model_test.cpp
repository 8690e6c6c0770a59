/*
 * Checks how profile JSON becomes ProfileModel, PermissionModel and UserProfileResponse, how the
 * first two are written back, and how GetProfileDto turns a moment into request values. The
 * profile cases take the data object of a fixture, or a small object built by hand, often change
 * one key through `with`, and send it through `parse`. That helper reads the same JSON through two
 * readers and compares the outcomes, so a value or exception expected in a case holds for both.
 * The rights block and envelope cases call fromJson directly and so cover the object reader alone.
 */
#include "core/network/http_exception.h"
#include "features/profile/data/models/get_profile_dto.h"
#include "shared/account/permission_model.h"
#include "shared/account/profile_model.h"
#include "features/profile/data/models/user_profile_response.h"
#include "core/utilities/json_byte_document.h"
#include "profile_test_support.h"

#include <QTimeZone>
#include <cstring>
#include <gtest/gtest.h>

using namespace tamsel;
using test::profileFixture;

namespace {

// Every case reads the same from a parsed object and from the answer's bytes: the same
// profile, or the same error.
ProfileModel parse(const QJsonObject &json)
{
    // The bytes are read first and their error is kept as text rather than let out, so that the
    // object reader still runs and the two outcomes can be compared.
    const QByteArray bytes = QJsonDocument(json).toJson();
    const std::optional<json::ByteDocument> doc = json::ByteDocument::parse(bytes);
    EXPECT_TRUE(doc) << "the byte reader refused " << bytes.toStdString();
    std::optional<ProfileModel> fromBytes;
    // Stays empty when the bytes were read without error. If the object reader then throws a
    // message, the comparison in the last catch fails, which shows that one reader accepted what
    // the other refused.
    std::string bytesError;
    try {
        if (doc)
            fromBytes = ProfileModel::fromJson(doc->root().toObject());
    } catch (const std::exception &e) {
        bytesError = e.what();
    }
    try {
        ProfileModel model = ProfileModel::fromJson(json);
        // When the bytes failed to read, fromBytes holds nothing and an empty optional never
        // equals a model, so a failure on the bytes side alone is caught here.
        EXPECT_TRUE(fromBytes == model);
        return model;
    } catch (const std::exception &e) {
        EXPECT_EQ(bytesError, e.what());
        // Rethrows the object reader's own exception with its type unchanged; the cases that
        // expect JsonTypeError depend on that.
        throw;
    }
}

// Takes the object by value, so the caller's base stays as it was and can serve the next row.
// Undefined stands for a missing key and removes it, while Null is inserted as an explicit null;
// the tables below use both.
QJsonObject with(QJsonObject json, const QString &key, const QJsonValue &value)
{
    if (value.isUndefined())
        json.remove(key);
    else
        json.insert(key, value);
    return json;
}

TEST(ProfileModel, ReadsARealisticMemberProfile)
{
    const ProfileModel p = parse(profileFixture("profile/member.json"));

    EXPECT_EQ(p.id, 1);
    EXPECT_EQ(p.userName, "ahmad_salem");
    EXPECT_DOUBLE_EQ(p.appleVersion, 4.6);
    EXPECT_EQ(p.femaleVerificationRequestsCount, 2); // sent as the text "2"
    EXPECT_EQ(p.maxNumberOfTribeMembers, 12);        // sent as the text "12"
    EXPECT_EQ(p.timezoneOffset, 3);                  // sent as the text "3"
    EXPECT_EQ(p.pendingPosts, std::nullopt);
    EXPECT_EQ(p.pendingReports, 1);                  // absent: one, not zero
    EXPECT_EQ(p.challengeReminderAt, QTime(21, 30)); // seconds ignored
    EXPECT_EQ(p.dailyMotivationAt, QTime(8, 5));
    EXPECT_EQ(p.upcomingRoundAt, QDateTime(QDate(2024, 3, 10), QTime(18, 0), Qt::UTC));

    // ASSERT rather than EXPECT before each optional block: the lines after it dereference the
    // block, so the case must stop here if it is empty.
    ASSERT_TRUE(p.tracker);
    EXPECT_EQ(p.tracker->counterStartDate, "2024-03-01T10:00:00");
    // The tracker's dates are compared as text, so the fraction ".000000" must survive exactly as
    // sent and not be normalised through a date type.
    EXPECT_EQ(p.tracker->lastCleanDate, "2024-03-05T08:30:00.000000");
    EXPECT_EQ(p.tracker->lastCertificateShown, 1);
    ASSERT_TRUE(p.usersQuestions);
    EXPECT_EQ(p.usersQuestions->questionOne, 27);
    EXPECT_EQ(p.usersQuestions->questionThirteen, "No");
    ASSERT_TRUE(p.absenceMessage);
    EXPECT_EQ(p.absenceMessage->days, 5);
    ASSERT_TRUE(p.tribeData);
    EXPECT_EQ(p.tribeData->id, "5");
    EXPECT_EQ(p.tribeData->numberOfCups, 300);
    EXPECT_EQ(p.tribeData->totalCups, "1200");
    EXPECT_EQ(p.scheduledAnnouncements.size(), 1);

    // Rights blocks: absent rights count as false.
    ASSERT_TRUE(p.communityPost && p.communityStory && p.tribes && p.report);
    EXPECT_TRUE(p.communityPost->allows("edit"));
    EXPECT_FALSE(p.communityPost->allows("delete"));
    EXPECT_TRUE(p.communityStory->allows("approve"));
    // A right that was not sent stays empty in the field, while allows() answers false for it. The
    // stored value thus still tells "not sent" from "refused".
    EXPECT_EQ(p.communityStory->ban, std::nullopt);
    EXPECT_FALSE(p.communityStory->allows("ban"));
    EXPECT_TRUE(p.tribes->allows("view-hidden"));
    EXPECT_TRUE(p.report->allows("view"));
    EXPECT_FALSE(p.report->allows("no-such-right"));
}

TEST(ProfileModel, ReadsTheOtherSpellingOfTheTribesAndPromisesBlocks)
{
    const ProfileModel p = parse(profileFixture("profile/admin_other_spelling.json"));

    ASSERT_TRUE(p.tribes) << "\"tribe\"";
    ASSERT_TRUE(p.communityStory) << "\"community_story\"";
    EXPECT_TRUE(p.tribes->allows("view-hidden"));
    EXPECT_TRUE(p.communityStory->allows("reject"));
    // Both spellings of an area must lead to the block, whichever one the JSON used. permissionsOf
    // gives a pointer to an optional, so two things are checked: a null pointer means an unknown
    // area, as for "forum" below, and an empty optional means a known area without a block.
    for (const char *area : {"tribes", "tribe", "community.story", "community_story", "announcement", "community.comment"}) {
        const std::optional<PermissionModel> *block = p.permissionsOf(area);
        ASSERT_TRUE(block && *block) << area;
        EXPECT_TRUE((*block)->allows("delete")) << area;
    }
    EXPECT_EQ(p.permissionsOf("forum"), nullptr);

    // The cache writes the first spelling; reading it back gives the same blocks.
    const QJsonObject cached = p.toJson();
    EXPECT_TRUE(cached.contains("tribes"));
    EXPECT_TRUE(cached.contains("community.story"));
    EXPECT_FALSE(cached.contains("tribe"));
    EXPECT_EQ(parse(cached).tribes, p.tribes);
    EXPECT_EQ(parse(cached).communityStory, p.communityStory);
}

// The expected model is the original with the left-out values set back to their defaults. A
// further value lost by toJson breaks the equality, and so does one of the eight starting to be
// written, so a change to what the cache holds has to be made here as well.
TEST(ProfileModel, TheCachedCopyReadsBackEqualButForTheEightValuesItLeavesOut)
{
    for (const char *fixture : {"profile/member.json", "profile/admin_other_spelling.json"}) {
        const ProfileModel original = parse(profileFixture(fixture));
        // Goes through JSON text and back, as a stored copy would, so that a value which exists
        // only in the in-memory object cannot pass.
        const QJsonObject cached = QJsonDocument::fromJson(QJsonDocument(original.toJson()).toJson()).object();
        const ProfileModel back = parse(cached);

        ProfileModel expected = original;
        expected.userInternationalTribe.reset();
        expected.mutedAt.reset();
        expected.unmuteAt.reset();
        expected.isCurrentlyMuted.reset();
        expected.partiallyBannedAt.reset();
        // This flag and the offset below are no optionals, so what is left out reads back as false
        // and 0 instead of empty.
        expected.canSendStory = false;
        expected.timezoneOffset = 0;
        expected.tribeData.reset();
        EXPECT_EQ(back, expected) << fixture;
        // The version must be written as text: a number under this key makes the profile
        // unreadable, so the cache could not be read again.
        EXPECT_EQ(cached.value("apple_version"), original.appleVersion == 4.6 ? "4.6" : "4.5");
        EXPECT_TRUE(cached.value("verification_requests").isObject());
    }
    const QJsonObject cached = parse(profileFixture("profile/member.json")).toJson();
    EXPECT_EQ(cached.value("challenge_reminder_at"), "21:30");
    EXPECT_EQ(cached.value("daily_motivation_at"), "08:05");
}

TEST(ProfileModel, DefaultsOfAbsentValues)
{
    // Holds just the three keys whose absence makes reading throw, as the table of unreadable
    // profiles shows; everything else here has to come from defaults.
    QJsonObject minimal{{"apple_version", "4.5"}, {"verification_requests", QJsonObject{}}, {"scheduled_announcements", QJsonArray{}}};
    const ProfileModel p = parse(minimal);
    EXPECT_EQ(p.unreadNotifications, 0);
    EXPECT_EQ(p.pendingStories, 0);
    EXPECT_EQ(p.pendingReports, 1);
    EXPECT_EQ(p.challengeReminderAt, QTime(19, 0));
    EXPECT_EQ(p.dailyMotivationAt, QTime(20, 0));
    EXPECT_EQ(p.timezoneOffset, 0);
    EXPECT_FALSE(p.verificationRequests.manage);
    EXPECT_FALSE(p.isBadged || p.dailyTracked || p.canSendStory || p.donationsOn || p.challengesActivated);
    // These are optionals tested for presence, not for their value: a count read as a present 0
    // would fail here too.
    EXPECT_FALSE(p.tracker || p.announcement || p.maxNumberOfTribeMembers || p.femaleVerificationRequestsCount);
}

TEST(ProfileModel, LenientWholeNumbers)
{
    const QJsonObject base = profileFixture("profile/member.json");
    // One raw value goes into two keys with different fallbacks. "twelve" leaves the tribe limit
    // empty but makes the offset 0, because the offset is a plain int.
    struct Row { QJsonValue value; std::optional<int> tribeMembers; int offset; };
    const Row rows[] = {
        {12, 12, 12},
        {"12", 12, 12},
        {"twelve", std::nullopt, 0},
        {QJsonValue::Undefined, std::nullopt, 0},
        {QJsonValue::Null, std::nullopt, 0},
    };
    for (const Row &row : rows) {
        QJsonObject json = with(base, "max_number_of_tribe_members", row.value);
        json = with(json, "timezone_offset", row.value);
        const ProfileModel p = parse(json);
        EXPECT_EQ(p.maxNumberOfTribeMembers, row.tribeMembers) << row.value.toVariant().toString().toStdString();
        EXPECT_EQ(p.timezoneOffset, row.offset);
    }
}

TEST(ProfileModel, WhatMakesTheProfileUnreadable)
{
    const QJsonObject base = profileFixture("profile/member.json");
    // Each row spoils one key of a readable profile. Leniency belongs to the key and not to the
    // type: "two" as the verification count throws, while "twelve" as the tribe limit above merely
    // reads as empty.
    struct Row { const char *what; const char *key; QJsonValue value; };
    const Row rows[] = {
        {"no required version", "apple_version", QJsonValue::Undefined},
        {"a number as version", "apple_version", 4.6},
        {"a version that is no number", "apple_version", "four"},
        {"no scheduled announcements", "scheduled_announcements", QJsonValue::Undefined},
        {"no verification rights", "verification_requests", QJsonValue::Undefined},
        {"a verification count that is no whole number", "female_verification_requests_count", "two"},
        {"text where a number belongs", "unread_notifications", "3"},
        {"a number where a flag belongs", "is_admin", 1},
        {"a fraction where a whole number belongs", "challenge_cups", 2.5},
        {"text where a rights block belongs", "community.post", "all"},
        {"a tribe name given as a number", "tribe_data", QJsonObject{{"name", 9}}},
    };
    for (const Row &row : rows)
        EXPECT_ANY_THROW(parse(with(base, row.key, row.value))) << row.what;
}

TEST(ProfileModel, TheTribesIdsAreText)
{
    const QJsonObject base = profileFixture("profile/member.json");
    const ProfileModel p = parse(with(base, "tribe_data", QJsonObject{{"id", "14"}, {"tribe_chef", "9"}}));
    ASSERT_TRUE(p.tribeData);
    EXPECT_EQ(p.tribeData->id, QStringLiteral("14"));
    EXPECT_EQ(p.tribeData->tribeChef, QStringLiteral("9"));
    // The same chef id that reads as "9" in text is refused as the number 9; ids of the tribe are
    // not converted.
    EXPECT_THROW(parse(with(base, "tribe_data", QJsonObject{{"id", "14"}, {"tribe_chef", 9}})), JsonTypeError);
}

TEST(ProfileModel, ARightsBlockReadsEveryRightByItsKey)
{
    // Each right set alone, so that a right read into another's slot shows; null and
    // unknown keys leave nothing, and a right that is no flag makes the block unreadable.
    const char *rights[] = {"view", "create", "edit", "delete", "send", "attach_image", "attach_video",
                            "attach_audio", "reject", "ignore", "approve", "ban", "cancel", "view-user-survey",
                            "partial-ban", "copy_item", "mute", "send-message", "view-hidden"};
    for (const char *right : rights) {
        // The unknown keys sort before and after every right name, so a reader that walks the
        // sorted keys meets a stranger at both ends. With 19 rights the inner loop makes 19 x 19 =
        // 361 checks, of which 19 must be true.
        const QJsonObject block{{QLatin1String(right), true}, {"aaa-unknown", true}, {"zzz-unknown", false}};
        const PermissionModel model = PermissionModel::fromJson(block);
        for (const char *other : rights)
            EXPECT_EQ(model.allows(QLatin1String(other)), std::strcmp(right, other) == 0) << right << " / " << other;
        EXPECT_EQ(PermissionModel::fromJson(block).toJson().value(QLatin1String(right)), QJsonValue(true)) << right;
    }
    const PermissionModel nulls = PermissionModel::fromJson(QJsonObject{{"view", QJsonValue::Null}, {"mute", false}});
    EXPECT_EQ(nulls.view, std::nullopt);
    EXPECT_EQ(nulls.mute, std::optional<bool>(false));
    // The valid "ban" does not save the block: one right of the wrong type fails the whole read.
    EXPECT_THROW(PermissionModel::fromJson(QJsonObject{{"ban", true}, {"edit", "yes"}}), JsonTypeError);
}

TEST(UserProfileResponse, EnvelopeDefaults)
{
    const UserProfileResponse empty = UserProfileResponse::fromJson(QJsonObject{});
    EXPECT_FALSE(empty.success);
    EXPECT_EQ(empty.message, "");
    EXPECT_FALSE(empty.data);

    // Uses the whole fixture, not profileFixture, because the envelope around "data" is what is
    // read here.
    const UserProfileResponse full = UserProfileResponse::fromJson(test::readJsonFixture("profile/member.json"));
    EXPECT_TRUE(full.success);
    ASSERT_TRUE(full.data);
    EXPECT_EQ(full.data->email, "member@tamsel.test");
}

TEST(GetProfileDto, WholeHourOffsetTruncatesTowardZero)
{
    const QDate day(2024, 3, 1);
    const QTime time(12, 0);
    EXPECT_EQ(GetProfileDto::wholeHourOffset(QDateTime(day, time, QTimeZone(5 * 3600 + 1800))), 5);
    // An offset of -3:30 is -12600 seconds, or -3.5 hours, and gives -3; rounding down would give
    // -4. The +5:30 above gives 5 either way, so this line is the one that fixes the direction.
    EXPECT_EQ(GetProfileDto::wholeHourOffset(QDateTime(day, time, QTimeZone(-(3 * 3600 + 1800)))), -3);
    EXPECT_EQ(GetProfileDto::wholeHourOffset(QDateTime(day, time, QTimeZone(3 * 3600))), 3);
    // Hours, minutes and seconds are padded to two digits and milliseconds to three: 9:5:7 and 42
    // ms become 09:05:07.042.
    EXPECT_EQ(GetProfileDto::counterDateText(QDateTime(day, QTime(9, 5, 7, 42))), "2024-03-01 09:05:07.042");
}

} // namespace

// Regression (found by fuzzing): a whole number beyond int was converted to int, which is
// undefined; it is a type error like any other value that is not an int.
TEST(ProfileModel, AWholeNumberBeyondIntIsATypeError)
{
    const QJsonObject member = profileFixture("profile/member.json");
    // JSON numbers arrive as doubles, so the range must be checked before converting. 3e10 and
    // -3e10 pass the int limits on either side, and 2.3e58 is beyond a 64-bit integer too, so a
    // detour through one would not be enough.
    for (const double number : {3e10, -3e10, 2.3e58})
        EXPECT_THROW(parse(with(member, "ranking", number)), JsonTypeError) << number;
    // The largest int itself is still accepted, which pins the upper limit exactly.
    EXPECT_EQ(parse(with(member, "ranking", 2147483647.0)).ranking, 2147483647);
}
