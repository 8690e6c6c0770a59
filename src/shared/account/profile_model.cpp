/*
 * Turns the profile JSON into a ProfileModel and back. Both fromJson overloads share one template,
 * which indexes the entries by key and then converts them field by field; an exception on the way
 * leaves the caller with no partial model. toViewJson writes the fields back, and toJson derives
 * the cached form from it by removing keys. A table of rights areas drives both the writing of the
 * blocks and the lookup in permissionsOf, while the reading names each area by hand, so a new area
 * has to be added in both places.
 */
#include "shared/account/profile_model.h"

#include "core/utilities/app_date_formatter.h"
#include "core/utilities/json_field_table.h"
#include "core/utilities/json_fields.h"
#include "core/utilities/json_lists.h"

#include <stdexcept>

namespace tamsel {

namespace {

using Block = std::optional<PermissionModel> ProfileModel::*;

// Ties a rights area to its fields through pointers to members, so one loop can serve any profile
// object. otherKey and otherMember must be both set or both null: toViewJson tests only the member
// before using the key, and permissionsOf tests only the key before using the member.
struct Area {
    const char *key;      // the key written to the cache
    const char *otherKey; // the other spelling some answers use, or null
    Block member;
    Block otherMember;    // that spelling's block when the answer carried both, or null
};

// A wire key may stand in one row only, in either key column, because permissionsOf stops at the
// first match.
constexpr Area kAreas[] = {
    {"announcement", nullptr, &ProfileModel::announcement, nullptr},
    {"ads", nullptr, &ProfileModel::ads, nullptr},
    {"user", nullptr, &ProfileModel::user, nullptr},
    {"tribes", "tribe", &ProfileModel::tribes, &ProfileModel::tribe},
    {"community", nullptr, &ProfileModel::community, nullptr},
    {"report", nullptr, &ProfileModel::report, nullptr},
    {"community.post", nullptr, &ProfileModel::communityPost, nullptr},
    {"community.story", "community_story", &ProfileModel::communityStory, &ProfileModel::communityStoryOther},
    {"community.comment", nullptr, &ProfileModel::communityComment, nullptr},
};

// The keys the cached copy leaves out.
constexpr const char *kNotCached[] = {
    "user_international_tribe", "muted_at", "unmute_at", "is_currently_muted",
    "partially_banned_at", "canSendStory", "timezone_offset", "tribe_data",
};

// Every key fromJson reads, in the order of a parsed object's keys.
constexpr const char *kProfileKeys[] = {
    "absence_message", "ads", "announcement", "apple_version", "avatar", "badge_name", "canSendStory",
    "can_view_any_tribe", "challenge_cups", "challenge_reminder_at", "challenge_reminder_on",
    "challenges_activated", "community", "community.comment", "community.post", "community.story",
    "community_story", "daily_motivation_at", "daily_motivation_on", "daily_tracked", "daily_tracker_points",
    "donations_on", "email", "female_verification_requests_count", "first_name", "gender", "has_password",
    "has_pending_verification_request", "id", "is_admin", "is_badged", "is_currently_muted",
    "is_female_verified", "is_social_login", "is_super_admin", "journey_start_date", "last_name",
    "max_number_of_tribe_members", "muted_at", "name", "partially_banned_at", "pending_posts",
    "pending_reports", "pending_stories", "picture", "profile_completed", "ranking", "report",
    "scheduled_announcements", "timezone_offset", "tracker", "tribe", "tribe_data",
    "tribe_notifications_enabled", "tribes", "unmute_at", "unread_notifications", "upcoming_round_at", "user",
    "user_international_tribe", "user_name", "users_questions", "verification_requests", "verified",
};

// Accepts text only: a JSON number is refused with a type error, not converted.
template <json::Value V>
double readAppleVersion(const V &value)
{
    if (json::absent(value))
        throw JsonTypeError::mismatch(value, "String");
    if (!value.isString())
        throw JsonTypeError::mismatch(value, "String");
    bool ok = false;
    const double version = value.toString().trimmed().toDouble(&ok);
    if (!ok)
        throw std::runtime_error("Invalid double: apple_version");
    return version;
}

// The fallback covers a missing text only. A text that is present goes to the formatter as it
// stands, and its result is used whatever it is.
template <json::Value V>
QTime timeOfDay(const V &value, QTime fallback)
{
    const std::optional<QString> text = json::optString(value);
    return text ? AppDateFormatter::stringToTimeOfDay(*text) : fallback;
}

// Reads the count from the value's text form in base ten: "12" gives 12, while "12.5", an empty
// text or a number too large for int, such as "3000000000", throws. The key is passed in only to
// name the field in the message.
template <json::Value V>
std::optional<int> wholeNumberText(const V &value, const char *key)
{
    if (json::absent(value))
        return std::nullopt;
    bool ok = false;
    const int number = json::valueText(value).toInt(&ok, 10);
    if (!ok)
        throw std::runtime_error(std::string("Invalid radix-10 number: ") + key);
    return number;
}

// A missing date is accepted, but a text that does not parse throws and so fails the whole profile
// read, not just this field.
template <json::Value V>
std::optional<QDateTime> isoDate(const V &value, const char *key)
{
    const std::optional<QString> text = json::optString(value);
    if (!text)
        return std::nullopt;
    std::optional<QDateTime> parsed = AppDateFormatter::parseIso(*text);
    if (!parsed)
        throw std::runtime_error(std::string("Invalid date format: ") + key);
    return parsed;
}

// The rights block of an area; the value under the area's other spelling when the first
// gives none.
template <json::Value V>
std::optional<PermissionModel> permissionBlock(const V &value, const V &other = V())
{
    std::optional<PermissionModel> block = json::optModel<PermissionModel>(value);
    // The choice is between whole blocks, with no merging: a right left out of the first block is
    // not looked up in the second.
    if (!block)
        block = json::optModel<PermissionModel>(other);
    return block;
}

// One walk over the entries, then the fields in the order their checks must run.
template <class Object>
ProfileModel readProfile(const Object &json)
{
    // A key looked up below has to be listed in kProfileKeys as well, since the table is built
    // from that list.
    const json::FieldTable<kProfileKeys, Object> f(json);
    ProfileModel p;
    // When an answer holds several bad values, the first one reached here decides which exception
    // the caller sees, so moving a line can change the reported error.
    p.id = json::optInt(f["id"]);
    p.name = json::optString(f["name"]);
    p.firstName = json::optString(f["first_name"]);
    p.lastName = json::optString(f["last_name"]);
    p.userName = json::optString(f["user_name"]);
    p.email = json::optString(f["email"]);
    p.verified = json::optBool(f["verified"]);
    p.hasPassword = json::optBool(f["has_password"]);
    p.gender = json::optString(f["gender"]);
    p.picture = json::optString(f["picture"]);
    p.avatar = json::optInt(f["avatar"]);
    p.challengeCups = json::optInt(f["challenge_cups"]);
    p.ranking = json::optInt(f["ranking"]);
    p.tribeNotificationsEnabled = json::optBool(f["tribe_notifications_enabled"]);
    p.pendingPosts = json::optInt(f["pending_posts"]);
    p.isSuperAdmin = json::optBool(f["is_super_admin"]);
    p.userInternationalTribe = json::optString(f["user_international_tribe"]);
    p.appleVersion = readAppleVersion(f["apple_version"]);
    p.profileCompleted = json::optBool(f["profile_completed"]);
    p.isSocialLogin = json::optBool(f["is_social_login"]);
    p.isBadged = json::boolOr(f["is_badged"], false);
    p.badgeName = json::optString(f["badge_name"]);
    p.unreadNotifications = json::intOr(f["unread_notifications"], 0);
    p.pendingStories = json::intOr(f["pending_stories"], 0);
    // The fallback of one repeats the member's default in the header; change both together, or a
    // default-made profile and one read without this key will differ.
    p.pendingReports = json::intOr(f["pending_reports"], 1);
    p.femaleVerificationRequestsCount =
        wholeNumberText(f["female_verification_requests_count"], "female_verification_requests_count");
    p.journeyStartDate = json::optString(f["journey_start_date"]);
    p.dailyTrackerPoints = json::intOr(f["daily_tracker_points"], 0);
    p.dailyTracked = json::boolOr(f["daily_tracked"], false);
    p.mutedAt = json::optString(f["muted_at"]);
    p.unmuteAt = json::optString(f["unmute_at"]);
    p.isCurrentlyMuted = json::optBool(f["is_currently_muted"]);
    p.partiallyBannedAt = json::optString(f["partially_banned_at"]);
    p.maxNumberOfTribeMembers = json::lenientInt(f["max_number_of_tribe_members"]);
    p.usersQuestions = json::optModel<UserQuestions>(f["users_questions"]);
    p.canSendStory = json::boolOr(f["canSendStory"], false);
    p.absenceMessage = json::optModel<ChallengeAbsenceModel>(f["absence_message"]);
    p.isAdmin = json::optBool(f["is_admin"]);
    p.tracker = json::optModel<TrackerModel>(f["tracker"]);
    p.challengeReminderOn = json::boolOr(f["challenge_reminder_on"], false);
    // The cached copy holds this time as the text timeOfDayToString writes, so stringToTimeOfDay
    // must be able to read that form back.
    p.challengeReminderAt = timeOfDay(f["challenge_reminder_at"], QTime(19, 0));
    p.dailyMotivationOn = json::boolOr(f["daily_motivation_on"], false);
    p.canViewAnyTribe = json::boolOr(f["can_view_any_tribe"], false);
    p.dailyMotivationAt = timeOfDay(f["daily_motivation_at"], QTime(20, 0));

    // In the order of kAreas.
    p.announcement = permissionBlock(f["announcement"]);
    p.ads = permissionBlock(f["ads"]);
    p.user = permissionBlock(f["user"]);
    p.tribes = permissionBlock(f["tribes"], f["tribe"]);
    // Kept apart only when both spellings came. If the answer has "tribe" alone, its block has
    // already become p.tribes and p.tribe stays empty; if it has both, each member holds its own
    // block.
    if (!json::absent(f["tribes"]))
        p.tribe = permissionBlock(f["tribe"]);
    p.community = permissionBlock(f["community"]);
    p.report = permissionBlock(f["report"]);
    p.communityPost = permissionBlock(f["community.post"]);
    p.communityStory = permissionBlock(f["community.story"], f["community_story"]);
    // Same rule as for the tribes above: without "community.story", the other spelling's block
    // already serves as communityStory.
    if (!json::absent(f["community.story"]))
        p.communityStoryOther = permissionBlock(f["community_story"]);
    p.communityComment = permissionBlock(f["community.comment"]);

    p.isFemaleVerified = json::boolOr(f["is_female_verified"], false);
    p.hasPendingVerificationRequest = json::boolOr(f["has_pending_verification_request"], false);
    // The object itself is required, but a missing "manage" inside it counts as false.
    const auto verification = json::optObject(f["verification_requests"]);
    if (!verification)
        throw JsonTypeError::mismatch(f["verification_requests"], "Map<String, dynamic>");
    p.verificationRequests.manage = json::boolOr(*verification, "manage", false);
    p.donationsOn = json::boolOr(f["donations_on"], false);
    p.challengesActivated = json::boolOr(f["challenges_activated"], false);
    p.upcomingRoundAt = isoDate(f["upcoming_round_at"], "upcoming_round_at");
    p.timezoneOffset = json::lenientInt(f["timezone_offset"]).value_or(0);
    p.tribeData = json::optModel<TribeModel>(f["tribe_data"]);

    // Only the container is checked. The elements are stored unread, so a malformed announcement
    // does not show up until someone parses it.
    const auto &announcements = f["scheduled_announcements"];
    if (!announcements.isArray())
        throw JsonTypeError::mismatch(announcements, "List<dynamic>");
    // The explicit QJsonValue lets this line serve both input types, since the member is a
    // QJsonArray whichever overload was called.
    p.scheduledAnnouncements = QJsonValue(announcements).toArray();
    return p;
}

} // namespace

ProfileModel ProfileModel::fromJson(const QJsonObject &json)
{
    return readProfile(json);
}

ProfileModel ProfileModel::fromJson(const json::ByteObject &json)
{
    return readProfile(json);
}

QJsonObject ProfileModel::toViewJson() const
{
    // Generic because the questions, the absence message, the tracker and the rights blocks are
    // optionals of different types; each type needs a toJson().
    const auto model = [](const auto &value) {
        return value ? QJsonValue(value->toJson()) : QJsonValue(QJsonValue::Null);
    };
    // apple_version goes out as text, 12.5 as "12.5", because readAppleVersion refuses a JSON
    // number and the cached copy has to pass through fromJson again.
    QJsonObject j{
        {QStringLiteral("id"), json::orNull(id)},
        {QStringLiteral("name"), json::orNull(name)},
        {QStringLiteral("first_name"), json::orNull(firstName)},
        {QStringLiteral("last_name"), json::orNull(lastName)},
        {QStringLiteral("user_name"), json::orNull(userName)},
        {QStringLiteral("email"), json::orNull(email)},
        {QStringLiteral("verified"), json::orNull(verified)},
        {QStringLiteral("has_password"), json::orNull(hasPassword)},
        {QStringLiteral("gender"), json::orNull(gender)},
        {QStringLiteral("picture"), json::orNull(picture)},
        {QStringLiteral("avatar"), json::orNull(avatar)},
        {QStringLiteral("challenge_cups"), json::orNull(challengeCups)},
        {QStringLiteral("ranking"), json::orNull(ranking)},
        {QStringLiteral("tribe_notifications_enabled"), json::orNull(tribeNotificationsEnabled)},
        {QStringLiteral("pending_posts"), json::orNull(pendingPosts)},
        {QStringLiteral("is_super_admin"), json::orNull(isSuperAdmin)},
        {QStringLiteral("user_international_tribe"), json::orNull(userInternationalTribe)},
        {QStringLiteral("apple_version"), QString::number(appleVersion)},
        {QStringLiteral("profile_completed"), json::orNull(profileCompleted)},
        {QStringLiteral("is_social_login"), json::orNull(isSocialLogin)},
        {QStringLiteral("is_badged"), isBadged},
        {QStringLiteral("badge_name"), json::orNull(badgeName)},
        {QStringLiteral("unread_notifications"), unreadNotifications},
        {QStringLiteral("pending_stories"), pendingStories},
        {QStringLiteral("pending_reports"), pendingReports},
        {QStringLiteral("female_verification_requests_count"), json::orNull(femaleVerificationRequestsCount)},
        {QStringLiteral("journey_start_date"), json::orNull(journeyStartDate)},
        {QStringLiteral("daily_tracker_points"), dailyTrackerPoints},
        {QStringLiteral("daily_tracked"), dailyTracked},
        {QStringLiteral("muted_at"), json::orNull(mutedAt)},
        {QStringLiteral("unmute_at"), json::orNull(unmuteAt)},
        {QStringLiteral("is_currently_muted"), json::orNull(isCurrentlyMuted)},
        {QStringLiteral("partially_banned_at"), json::orNull(partiallyBannedAt)},
        {QStringLiteral("max_number_of_tribe_members"), json::orNull(maxNumberOfTribeMembers)},
        {QStringLiteral("users_questions"), model(usersQuestions)},
        {QStringLiteral("canSendStory"), canSendStory},
        {QStringLiteral("absence_message"), model(absenceMessage)},
        {QStringLiteral("is_admin"), json::orNull(isAdmin)},
        {QStringLiteral("tracker"), model(tracker)},
        {QStringLiteral("challenge_reminder_on"), challengeReminderOn},
        {QStringLiteral("challenge_reminder_at"), AppDateFormatter::timeOfDayToString(challengeReminderAt)},
        {QStringLiteral("daily_motivation_on"), dailyMotivationOn},
        {QStringLiteral("can_view_any_tribe"), canViewAnyTribe},
        {QStringLiteral("daily_motivation_at"), AppDateFormatter::timeOfDayToString(dailyMotivationAt)},
    };
    // The main key is written for each area, as null when there is no block; the other spelling is
    // written only when its own block was kept. A block received as "tribe" alone therefore goes
    // out as "tribes", while an answer with both keeps both keys and reads back the same way.
    for (const Area &area : kAreas) {
        j.insert(QLatin1String(area.key), model(this->*area.member));
        if (area.otherMember && this->*area.otherMember)
            j.insert(QLatin1String(area.otherKey), model(this->*area.otherMember));
    }
    j.insert(QStringLiteral("is_female_verified"), isFemaleVerified);
    j.insert(QStringLiteral("has_pending_verification_request"), hasPendingVerificationRequest);
    // Written even when manage is false, because fromJson throws without this object.
    j.insert(QStringLiteral("verification_requests"), QJsonObject{{QStringLiteral("manage"), verificationRequests.manage}});
    j.insert(QStringLiteral("donations_on"), donationsOn);
    j.insert(QStringLiteral("challenges_activated"), challengesActivated);
    // Converted to UTC with milliseconds, so 15:00 at +03:00 is written as 12:00:00.000Z and the
    // stored text does not depend on the device's time zone.
    j.insert(QStringLiteral("upcoming_round_at"),
             upcomingRoundAt ? QJsonValue(upcomingRoundAt->toUTC().toString(Qt::ISODateWithMs)) : QJsonValue());
    j.insert(QStringLiteral("timezone_offset"), timezoneOffset);
    // An empty list is still written as an array, since fromJson refuses a profile without one.
    j.insert(QStringLiteral("scheduled_announcements"), scheduledAnnouncements);
    return j;
}

// Works by removal, so a field newly added to toViewJson is cached as well unless its key is put
// into kNotCached.
QJsonObject ProfileModel::toJson() const
{
    QJsonObject j = toViewJson();
    // Removing a key that is not there does nothing, which is the case for tribe_data, as
    // toViewJson does not write it.
    for (const char *key : kNotCached)
        j.remove(QLatin1String(key));
    return j;
}

// The result points into this object, so it must not outlive the profile, and assigning to the
// profile changes what it shows. There are two ways to get nothing: a null pointer for an unknown
// area, and a pointer to an empty optional for a known area without a block. Callers have to test
// both before reading a right.
const std::optional<PermissionModel> *ProfileModel::permissionsOf(const QString &area) const
{
    for (const Area &a : kAreas) {
        if (area == QLatin1String(a.key))
            return &(this->*a.member);
        // The controls that name the area by its other spelling read that spelling's block
        // where the answer carried both (the two may differ).
        if (a.otherKey && area == QLatin1String(a.otherKey))
            return this->*a.otherMember ? &(this->*a.otherMember) : &(this->*a.member);
    }
    return nullptr;
}

} // namespace tamsel
