#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>

namespace tamsel {
class NotificationTaps;
}

namespace tamsel::wiring {

// The one place where the start-up and the shell reach services that are wired in by
// their owners. Each function forwards to the service that owns the step; until that
// service is linked in here, the step does nothing and says so in the start-up log.

// SessionCache::getCachedData: loads the session cache from the secure store and hands the
// gender the last session kept to the account store.
QCoro::Task<void> loadSessionCache();

// Opens the secure store (the registry's SecureStorageHelper).
QCoro::Task<void> initSecureStorage();
// SecureStorageUtils::saveDeviceId: fills the device identifier (runs in the background).
void saveDeviceIdInBackground();
// Opens the preferences (the registry's SharedPrefHelper), then its setupIosCache.
QCoro::Task<void> initSharedPreferences();
QCoro::Task<void> setupIosCache();

// Writes one value of the secure store (in the background; errors are logged).
void writeSecureValue(const QString &key, const QString &value);

// What the process's notification listeners route a tapped or foreground message through. A
// won challenge's cups go to the registry's cup counter of the moment they come: the
// listeners are set before the registry is filled, and it is filled again at each session.
std::shared_ptr<const NotificationTaps> notificationTaps();

// LocalNotificationsServices::init, as the background-task process runs it before a task.
QCoro::Task<void> initLocalNotificationsForBackground();
// MotivationalNotificationsUtils::showMotivationalNotification: renews today's message of
// the day (the background message-of-the-day task). Answers true, false on an error.
QCoro::Task<bool> showMotivationalNotification();

} // namespace tamsel::wiring
