#pragma once

#include <QCoroTask>
#include <QJsonArray>
#include <QString>
#include <QTime>

#include <functional>
#include <memory>

namespace tamsel {

class BackgroundServices;
class GoogleSignIn;
class HomeWidgetsService;
class SecureStorageHelper;
class SharedPrefHelper;

// The steps of the profile load and of the session end that belong to other services
// (push token, home-screen widget store, background tasks, reminders, scheduled
// announcements, local notifications, Google sign-in). ProfileCubit reaches each of them
// through one member here; the registry hands out `wired(...)`, and tests replace members.
// A step that fails may throw: the holder logs it and goes on.
struct SessionServices {
    // NotificationServices::getFCMToken: the push token, "" when it cannot be read.
    std::function<QCoro::Task<QString>()> getFcmToken;
    // NotificationServices::deleteFcmToken.
    std::function<QCoro::Task<void>()> deleteFcmToken;

    // HomeWidgetsService::initHomeWidgets: writes the dark-mode flag, reloads the widgets.
    std::function<QCoro::Task<void>()> initHomeWidgets;
    // HomeWidgetsService::setActiveCounter.
    std::function<QCoro::Task<void>()> setActiveCounter;
    // HomeWidgetsService::stopHomeWidgetCounter.
    std::function<QCoro::Task<void>()> stopHomeWidgetCounter;

    // BackgroundServices::startPeriodicBackgroundCounter / cancelPeriodicBackgroundCounter.
    std::function<QCoro::Task<void>()> startPeriodicBackgroundCounter;
    std::function<QCoro::Task<void>()> cancelPeriodicBackgroundCounter;
    // BackgroundServices::startMotivationalNotifications / cancelMotivationalNotifications.
    std::function<QCoro::Task<void>()> startBackgroundMotivationalNotifications;
    std::function<QCoro::Task<void>()> cancelBackgroundMotivationalNotifications;

    // ScheduledNotifications::setupScheduledNotification with the profile's
    // "scheduled_announcements" (an empty list when there are none).
    std::function<QCoro::Task<void>(QJsonArray)> setupScheduledNotifications;

    // ChallengesNotifications: the stored time (19:00 when none), cancel, and start at a
    // time (stores it and schedules the daily reminder).
    std::function<QCoro::Task<QTime>()> getChallengesNotificationsTime;
    std::function<QCoro::Task<void>()> cancelChallengesNotifications;
    std::function<QCoro::Task<void>(QTime)> startChallengesNotifications;

    // MotivationalNotificationsUtils: the stored time (20:00 when none), cancel, store the
    // time, and show the message of the day.
    std::function<QCoro::Task<QTime>()> getMotivationalNotificationTime;
    std::function<QCoro::Task<void>()> cancelMotivationalNotifications;
    std::function<QCoro::Task<void>(QTime)> saveMotivationalNotificationsInitialTime;
    std::function<QCoro::Task<void>()> showMotivationalNotification;

    // LocalNotificationsServices::cancelAllNotifications.
    std::function<QCoro::Task<void>()> cancelAllNotifications;

    // Google sign-out (standard sign-in option, no scopes).
    std::function<QCoro::Task<void>()> googleSignOut;

    // The services of this build, signing out of Google through `googleSignIn`, keeping in
    // `prefs` which notifications each announcement scheduled and the reminders' times in
    // `secure`, starting and cancelling the background tasks through `background` and writing
    // the home-screen widgets through `widgets` (each step holds it). Steps whose service is
    // not linked in yet do nothing and log "not wired yet"; the getters then give their
    // defaults ("", 19:00, 20:00).
    static SessionServices wired(std::shared_ptr<GoogleSignIn> googleSignIn, std::shared_ptr<SharedPrefHelper> prefs,
                                 std::shared_ptr<SecureStorageHelper> secure, std::shared_ptr<BackgroundServices> background,
                                 std::shared_ptr<HomeWidgetsService> widgets);
};

// Runs one step of another service; a failure is logged under `what` and never reaches the
// caller.
QCoro::Task<void> runLoggedStep(std::function<QCoro::Task<void>()> run, const char *what);

} // namespace tamsel
