#pragma once

#include "core/models/tribe_model.h"
#include "core/utilities/session_value.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// The session cache: process-wide values that every subsystem reads at once. Filled at
// start from the secure store (SessionCache::getCachedData), refreshed by the profile load and
// reset at logout (SessionCache::resetCachedData). The background-task process has its own copy.
//
// The values that change while the application runs and that others follow (the token,
// the language, the counter's start, the challenge cups) are SessionValues: each signals
// its changes. New code reads the signed-in user through CurrentUser
// (shared/account/current_user.h), not here.
struct AppSession {
    // Loaded at start from the secure store.
    SessionValue<QString> sessionToken;
    SessionValue<QString> appLanguage{QStringLiteral("ar")};
    bool isFirstTime = true;
    QString currentUserGender = QStringLiteral("M");
    bool isDarkMode = false;
    int appPrimaryColor = 0;
    int counterShape = 0;
    bool biometricLockEnabled = false;
    bool counterActive = false;
    // Read with parseCounterDate (core/utilities/counter_date.h), wherever it comes from.
    SessionValue<QDateTime> counterStartDate{QDateTime::currentDateTime()};
    QDateTime lastCleanDate = QDateTime::currentDateTime();
    int numberOfSlips = 0;
    int longestCleanDays = 0;
    int cleanDays = 0;
    int slipDays = 0;
    int lastShieldShown = 0;
    int lastShieldCertificate = 0;
    std::optional<QString> cachedArticlesUrl;
    QString deviceId;

    // Set by the profile load.
    QString currentUserId;
    QString currentUserEmail;
    bool isAdminUser = false;
    bool absenceMessageShown = false;
    bool dailyMotivationOn = false;
    bool challengeReminderOn = false;

    // Not loaded at start, not reset by logout.
    bool deviceSupportsBiometrics = false;
    std::optional<QVariantMap> pendingLaunchNotification;
    std::optional<QString> pendingLaunchNotificationAction;
    bool notificationsPageOpen = false;
    bool tribesScreenOpen = false;
    static constexpr double appVersion = 4.5;

    // Copied from every profile load.
    std::optional<TribeModel> currentUserTribe;
    int maxTribeMembers = 0;
    // Loaded with the profile, raised by each won challenge.
    SessionValue<int> userChallengeCups{0};
    bool isSuperAdminUser = false;
    bool canViewAnyTribe = false;
    bool tribeNotificationsEnabled = false;
    bool userCanSendStory = false;
    std::optional<QString> unmuteAt;
    bool isCurrentlyMuted = false;
    std::optional<QString> partiallyBannedAt;
    bool challengesActivated = false;
    int userTimezoneOffset = 0;
    std::optional<QString> internationalTribeId;
    int dailyTrackerPoints = 0;

    bool isEnglish() const { return appLanguage == QLatin1String("en"); }
};

// The session cache of this process.
AppSession &session();

} // namespace tamsel
