#pragma once

#include "core/models/tracker_model.h"
#include "core/models/tribe_model.h"
#include "shared/account/challenge_absence_model.h"
#include "shared/account/permission_model.h"
#include "shared/account/user_questions.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QTime>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// Whether the user handles account verification requests (administrators).
struct VerificationRequestsModel {
    bool manage = false;
    bool operator==(const VerificationRequestsModel &) const = default;
};

// The current user as the back end describes it: the `data` of GET /v2/user, cached as
// JSON text under the secure-store key "profile". Fields follow their wire keys; the
// comments give a key where the name differs and a default where absence is not "none".
//
// fromJson throws (JsonTypeError for a value of the wrong JSON type, std::runtime_error
// otherwise) when "apple_version" is absent or no decimal number in text, when
// "scheduled_announcements" or "verification_requests" is absent, or when
// "female_verification_requests_count" is present but no whole number.
struct ProfileModel {
    std::optional<int> id;
    std::optional<QString> name;
    std::optional<QString> firstName;             // first_name
    std::optional<QString> lastName;              // last_name
    std::optional<QString> userName;              // user_name
    std::optional<QString> email;
    std::optional<bool> verified;
    std::optional<bool> hasPassword;              // has_password
    std::optional<QString> gender;                // "M" or "F"
    std::optional<QString> picture;
    std::optional<int> avatar;
    std::optional<int> challengeCups;             // challenge_cups
    std::optional<int> ranking;                   // the challenges statistics card
    std::optional<bool> tribeNotificationsEnabled; // tribe_notifications_enabled
    std::optional<int> pendingPosts;              // pending_posts
    std::optional<bool> isSuperAdmin;             // is_super_admin
    std::optional<QString> userInternationalTribe; // user_international_tribe
    double appleVersion = 0;                      // apple_version, a decimal number in text
    std::optional<bool> profileCompleted;         // profile_completed
    std::optional<bool> isSocialLogin;            // is_social_login
    bool isBadged = false;                        // is_badged
    std::optional<QString> badgeName;             // badge_name
    int unreadNotifications = 0;                  // unread_notifications
    int pendingStories = 0;                       // pending_stories
    int pendingReports = 1;                       // pending_reports: one when absent
    std::optional<int> femaleVerificationRequestsCount; // female_verification_requests_count
    std::optional<QString> journeyStartDate;      // journey_start_date
    int dailyTrackerPoints = 0;                   // daily_tracker_points
    bool dailyTracked = false;                    // daily_tracked
    std::optional<QString> mutedAt;               // muted_at
    std::optional<QString> unmuteAt;              // unmute_at
    std::optional<bool> isCurrentlyMuted;         // is_currently_muted
    std::optional<QString> partiallyBannedAt;     // partially_banned_at
    std::optional<int> maxNumberOfTribeMembers;   // max_number_of_tribe_members (lenient)
    std::optional<UserQuestions> usersQuestions;  // users_questions
    bool canSendStory = false;                    // canSendStory
    std::optional<ChallengeAbsenceModel> absenceMessage; // absence_message
    std::optional<bool> isAdmin;                  // is_admin
    std::optional<TrackerModel> tracker;
    bool challengeReminderOn = false;             // challenge_reminder_on
    QTime challengeReminderAt{19, 0};             // challenge_reminder_at
    bool dailyMotivationOn = false;               // daily_motivation_on
    bool canViewAnyTribe = false;                 // can_view_any_tribe
    QTime dailyMotivationAt{20, 0};               // daily_motivation_at

    // Rights blocks, by area. Where the wire spells an area two ways both are read:
    // "tribes" or "tribe", "community.story" or "community_story". The first spelling's block,
    // or the other's when the first is absent, is the area's; an answer that carries both keeps
    // the other apart (`tribe`, `communityStoryOther`), for the controls that name the area that
    // way (permissionsOf).
    std::optional<PermissionModel> announcement;
    std::optional<PermissionModel> ads;
    std::optional<PermissionModel> user;
    std::optional<PermissionModel> tribes;
    std::optional<PermissionModel> community;
    std::optional<PermissionModel> report;
    std::optional<PermissionModel> communityPost;    // "community.post"
    std::optional<PermissionModel> communityStory;   // "community.story"
    std::optional<PermissionModel> communityComment; // "community.comment"
    std::optional<PermissionModel> tribe;               // "tribe", when "tribes" came too
    std::optional<PermissionModel> communityStoryOther; // "community_story", when "community.story" came too

    bool isFemaleVerified = false;                // is_female_verified
    bool hasPendingVerificationRequest = false;   // has_pending_verification_request
    VerificationRequestsModel verificationRequests; // verification_requests (required)
    bool donationsOn = false;                     // donations_on
    bool challengesActivated = false;             // challenges_activated
    std::optional<QDateTime> upcomingRoundAt;     // upcoming_round_at, ISO-8601
    int timezoneOffset = 0;                       // timezone_offset (lenient, whole hours)
    std::optional<TribeModel> tribeData;          // tribe_data
    // scheduled_announcements (required): the announcements this device schedules for
    // itself, as the server sent them; read them with UserScheduledNotification::fromJson.
    QJsonArray scheduledAnnouncements;

    static ProfileModel fromJson(const QJsonObject &json);
    static ProfileModel fromJson(const json::ByteObject &json);

    // The cached form: every field under its wire key, absent ones as null, except the
    // eight values the cache does not keep (user_international_tribe, muted_at, unmute_at,
    // is_currently_muted, partially_banned_at, canSendStory, timezone_offset, tribe_data),
    // which read back as their defaults.
    QJsonObject toJson() const;
    // The whole profile under its wire keys, which the cached form starts from (tribe_data as
    // the server's map is not kept).
    QJsonObject toViewJson() const;

    // The rights block of an area by its wire key, either spelling; nothing when the area
    // is unknown or absent.
    const std::optional<PermissionModel> *permissionsOf(const QString &area) const;

    bool operator==(const ProfileModel &) const = default;
};

} // namespace tamsel
