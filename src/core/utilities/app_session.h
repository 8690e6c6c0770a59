#pragma once

#include "core/utilities/session_value.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// The session cache: process-wide values of the session and this device that every subsystem
// reads at once. Filled at start from the secure store (SessionCache::getCachedData), reset
// at logout (SessionCache::resetCachedData). The background-task process has its own copy.
//
// The values that change while the application runs and that others follow (the token,
// the language) are SessionValues: each signals its changes. Nothing here is the signed-in
// user's: the account store (shared/account/account_store.h) holds the profile, and views
// and holders read it through CurrentUser (shared/account/current_user.h). Nor is anything
// here the recovery counter's: the counter store (core/counter/counter_store.h) holds it.
struct AppSession {
    // Loaded at start from the secure store.
    SessionValue<QString> sessionToken;
    SessionValue<QString> appLanguage{QStringLiteral("ar")};
    bool isFirstTime = true;
    bool isDarkMode = false;
    int appPrimaryColor = 0;
    bool biometricLockEnabled = false;
    std::optional<QString> cachedArticlesUrl;
    QString deviceId;

    // Set once the challenges absence message has been shown in this session.
    bool absenceMessageShown = false;

    // Not loaded at start, not reset by logout.
    bool deviceSupportsBiometrics = false;
    std::optional<QVariantMap> pendingLaunchNotification;
    std::optional<QString> pendingLaunchNotificationAction;
    bool notificationsPageOpen = false;
    bool tribesScreenOpen = false;
    static constexpr double appVersion = 4.5;

    bool isEnglish() const { return appLanguage == QLatin1String("en"); }
};

// The session cache of this process.
AppSession &session();

} // namespace tamsel
