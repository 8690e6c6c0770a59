/*
 * Converts the user's JSON to a ProfileModel and back. fromJson reads a server answer and the
 * cached copy by the same rules, and throws on a missing required key or a value it cannot parse.
 * toViewJson writes the wider map, and toJson takes that map and drops the keys that are not to be
 * cached. The permission areas run through one table of member pointers, shared by the reader, the
 * writer and permissionsOf. A key that fromJson requires must survive toJson, or the cached copy
 * would no longer load.
 */
#include "features/profile/data/models/profile_model.h"

#include "core/utilities/app_date_formatter.h"
#include "core/utilities/json_fields.h"

#include <stdexcept>

namespace tamsel {

namespace {

using Block = std::optional<PermissionModel> ProfileModel::*;

// Ties the spelling of a permission area to its ProfileModel member, so the code can loop over
// areas instead of naming each field.
struct Area {
    const char *key;      // the key written to the cache
    const char *otherKey; // the other spelling some answers use, or null
    Block member;
};

// A new area needs one row here plus its member; reading, writing and lookup then follow. No
// spelling may occur in two rows, because permissionsOf stops at the first match.
constexpr Area kAreas[] = {
    {"announcement", nullptr, &ProfileModel::announcement},
    {"ads", nullptr, &ProfileModel::ads},
    {"user", nullptr, &ProfileModel::user},
    {"tribes", "tribe", &ProfileModel::tribes},
    {"community", nullptr, &ProfileModel::community},
    {"report", nullptr, &ProfileModel::report},
    {"community.post", nullptr, &ProfileModel::communityPost},
    {"community.story", "community_story", &ProfileModel::communityStory},
    {"community.comment", nullptr, &ProfileModel::communityComment},
};

// The keys the cached copy leaves out.
constexpr const char *kNotCached[] = {
    "user_international_tribe", "muted_at", "unmute_at", "is_currently_muted",
    "partially_banned_at", "canSendStory", "timezone_offset", "tribe_data",
};

// Reads a nested object through T::fromJson. When there is no object the result is empty, and T's
// reader is not called, so its own required keys matter only when the block is present.
template <class T>
std::optional<T> optModel(const QJsonObject &json, const char *key)
{
    const std::optional<QJsonObject> object = json::optObject(json, key);
    return object ? std::optional<T>(T::fromJson(*object)) : std::nullopt;
}

double readAppleVersion(const QJsonObject &json)
{
    const QJsonValue value = json::field(json, "apple_version");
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

// The fallback covers a missing text only; a text that is present goes to the formatter whatever
// it holds.
QTime timeOfDay(const QJsonObject &json, const char *key, QTime fallback)
{
    const std::optional<QString> text = json::optString(json, key);
    return text ? AppDateFormatter::stringToTimeOfDay(*text) : fallback;
}

// Goes through the value's text and parses it in base 10, so "12" gives 12 and "010" gives 10,
// while "3.5" or an empty text throws. Only an absent value yields an empty result.
std::optional<int> wholeNumberText(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json::field(json, key);
    if (json::absent(value))
        return std::nullopt;
    bool ok = false;
    const int number = json::valueText(value).toInt(&ok, 10);
    if (!ok)
        throw std::runtime_error(std::string("Invalid radix-10 number: ") + key);
    return number;
}

// A missing date is accepted, but a text that does not parse throws, so a malformed date is not
// mistaken for "no date".
std::optional<QDateTime> isoDate(const QJsonObject &json, const char *key)
{
    const std::optional<QString> text = json::optString(json, key);
    if (!text)
        return std::nullopt;
    std::optional<QDateTime> parsed = AppDateFormatter::parseIso(*text);
    if (!parsed)
        throw std::runtime_error(std::string("Invalid date format: ") + key);
    return parsed;
}

} // namespace

// Fills the model key by key. Three keys are required: apple_version, verification_requests and
// scheduled_announcements. The others end up empty or at a default when missing. An exception from
// any reader abandons the whole profile, so callers never see a half-filled model.
ProfileModel ProfileModel::fromJson(const QJsonObject &json)
{
    ProfileModel p;
    p.id = json::optInt(json, "id");
    p.name = json::optString(json, "name");
    p.firstName = json::optString(json, "first_name");
    p.lastName = json::optString(json, "last_name");
    p.userName = json::optString(json, "user_name");
    p.email = json::optString(json, "email");
    p.verified = json::optBool(json, "verified");
    p.hasPassword = json::optBool(json, "has_password");
    p.gender = json::optString(json, "gender");
    p.picture = json::optString(json, "picture");
    p.avatar = json::optInt(json, "avatar");
    p.challengeCups = json::optInt(json, "challenge_cups");
    p.ranking = json::optInt(json, "ranking");
    p.tribeNotificationsEnabled = json::optBool(json, "tribe_notifications_enabled");
    p.pendingPosts = json::optInt(json, "pending_posts");
    p.isSuperAdmin = json::optBool(json, "is_super_admin");
    p.userInternationalTribe = json::optString(json, "user_international_tribe");
    p.appleVersion = readAppleVersion(json);
    p.profileCompleted = json::optBool(json, "profile_completed");
    p.isSocialLogin = json::optBool(json, "is_social_login");
    p.isBadged = json::boolOr(json, "is_badged", false);
    p.badgeName = json::optString(json, "badge_name");
    p.unreadNotifications = json::intOr(json, "unread_notifications", 0);
    p.pendingStories = json::intOr(json, "pending_stories", 0);
    // A missing count is read as 1 here, unlike the neighbouring counters, which fall back to 0.
    p.pendingReports = json::intOr(json, "pending_reports", 1);
    p.femaleVerificationRequestsCount = wholeNumberText(json, "female_verification_requests_count");
    p.journeyStartDate = json::optString(json, "journey_start_date");
    p.dailyTrackerPoints = json::intOr(json, "daily_tracker_points", 0);
    p.dailyTracked = json::boolOr(json, "daily_tracked", false);
    p.mutedAt = json::optString(json, "muted_at");
    p.unmuteAt = json::optString(json, "unmute_at");
    p.isCurrentlyMuted = json::optBool(json, "is_currently_muted");
    p.partiallyBannedAt = json::optString(json, "partially_banned_at");
    p.maxNumberOfTribeMembers = json::lenientInt(json::field(json, "max_number_of_tribe_members"));
    p.usersQuestions = optModel<UserQuestions>(json, "users_questions");
    p.canSendStory = json::boolOr(json, "canSendStory", false);
    p.absenceMessage = optModel<ChallengeAbsenceModel>(json, "absence_message");
    p.isAdmin = json::optBool(json, "is_admin");
    p.tracker = optModel<TrackerModel>(json, "tracker");
    p.challengeReminderOn = json::boolOr(json, "challenge_reminder_on", false);
    // The fallback becomes an explicit value once the profile is written: a missing time is read
    // as 19:00, and toViewJson then writes 19:00 under the same key.
    p.challengeReminderAt = timeOfDay(json, "challenge_reminder_at", QTime(19, 0));
    p.dailyMotivationOn = json::boolOr(json, "daily_motivation_on", false);
    p.canViewAnyTribe = json::boolOr(json, "can_view_any_tribe", false);
    p.dailyMotivationAt = timeOfDay(json, "daily_motivation_at", QTime(20, 0));

    // The main spelling wins, and the other one is tried only when the first gives no block. An
    // answer with just "tribe" fills the tribes member, which toViewJson later writes as "tribes".
    for (const Area &area : kAreas) {
        std::optional<PermissionModel> block = optModel<PermissionModel>(json, area.key);
        if (!block && area.otherKey)
            block = optModel<PermissionModel>(json, area.otherKey);
        p.*area.member = std::move(block);
    }

    p.isFemaleVerified = json::boolOr(json, "is_female_verified", false);
    p.hasPendingVerificationRequest = json::boolOr(json, "has_pending_verification_request", false);
    // The object itself is required, although its "manage" flag may be missing and then counts as
    // false.
    const std::optional<QJsonObject> verification = json::optObject(json, "verification_requests");
    if (!verification)
        throw JsonTypeError::mismatch(json::field(json, "verification_requests"), "Map<String, dynamic>");
    p.verificationRequests.manage = json::boolOr(*verification, "manage", false);
    p.donationsOn = json::boolOr(json, "donations_on", false);
    p.challengesActivated = json::boolOr(json, "challenges_activated", false);
    p.upcomingRoundAt = isoDate(json, "upcoming_round_at");
    p.timezoneOffset = json::lenientInt(json::field(json, "timezone_offset")).value_or(0);
    p.tribeData = optModel<TribeModel>(json, "tribe_data");

    // A missing key is not an array either, so it throws too; an empty array is accepted. The
    // entries are kept as raw JSON and are not checked here.
    const QJsonValue announcements = json::field(json, "scheduled_announcements");
    if (!announcements.isArray())
        throw JsonTypeError::mismatch(announcements, "List<dynamic>");
    p.scheduledAnnouncements = announcements.toArray();
    return p;
}

// Writes the model under the keys that fromJson reads. Empty optionals appear as null instead of
// being left out, so a reader of the map finds the key in either case.
QJsonObject ProfileModel::toViewJson() const
{
    // Works for any optional whose type has a const toJson, which lets the nested models and the
    // permission blocks share it.
    const auto model = [](const auto &value) {
        return value ? QJsonValue(value->toJson()) : QJsonValue(QJsonValue::Null);
    };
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
    // Areas go out under their main key only, so a block that was read under its other spelling
    // changes key on the way through.
    for (const Area &area : kAreas)
        j.insert(QLatin1String(area.key), model(this->*area.member));
    j.insert(QStringLiteral("is_female_verified"), isFemaleVerified);
    j.insert(QStringLiteral("has_pending_verification_request"), hasPendingVerificationRequest);
    j.insert(QStringLiteral("verification_requests"), QJsonObject{{QStringLiteral("manage"), verificationRequests.manage}});
    j.insert(QStringLiteral("donations_on"), donationsOn);
    j.insert(QStringLiteral("challenges_activated"), challengesActivated);
    // Converting to UTC first makes the text end in Z, so the instant stays the same if the
    // device's zone changes before the text is read again.
    j.insert(QStringLiteral("upcoming_round_at"),
             upcomingRoundAt ? QJsonValue(upcomingRoundAt->toUTC().toString(Qt::ISODateWithMs)) : QJsonValue());
    j.insert(QStringLiteral("timezone_offset"), timezoneOffset);
    j.insert(QStringLiteral("scheduled_announcements"), scheduledAnnouncements);
    return j;
}

// Removing keys from the finished view map keeps a single list of fields to maintain; removing a
// key that is not in the map does nothing. The dropped keys are all optional in fromJson, so a
// cached profile still loads, but with those members at their defaults: canSendStory is false and
// timezoneOffset is 0.
QJsonObject ProfileModel::toJson() const
{
    QJsonObject j = toViewJson();
    for (const char *key : kNotCached)
        j.remove(QLatin1String(key));
    return j;
}

// The result has two levels. A null pointer means the area name is unknown, while a pointer to an
// empty optional means the area is known but the profile carried no block for it. Either spelling
// works, so "tribe" and "tribes" return the same pointer. It points into this model and must not
// outlive it.
const std::optional<PermissionModel> *ProfileModel::permissionsOf(const QString &area) const
{
    for (const Area &a : kAreas) {
        if (area == QLatin1String(a.key) || (a.otherKey && area == QLatin1String(a.otherKey)))
            return &(this->*a.member);
    }
    return nullptr;
}

} // namespace tamsel
