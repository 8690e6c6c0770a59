/*
 * Connects start-up and background steps to services that are looked up in the registry at the
 * moment of the call, so the registry has to be filled first. The notification taps differ: they
 * are built once without a lookup, and their cup counter and link opener turn to the registry only
 * when used. Several functions do synchronous work inside a coroutine, so that callers can await
 * them like the others. Device identifier and secure write errors are logged here, while the
 * coroutines pass theirs on to whoever awaits them.
 */
#include "root/service_wiring.h"

#include "core/controllers/challenge_cups_counter.h"
#include "core/controllers/notifications/local_notifications_services.h"
#include "core/controllers/notifications/motivational_notifications_utils.h"
#include "core/controllers/notifications/notification_taps.h"
#include "core/counter/counter_store.h"
#include "core/di/service_locator.h"
#include "core/helpers/local_auth_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/logging/app_log.h"
#include "core/helpers/secure_storage_utils.h"
#include "core/helpers/session_cache.h"
#include "core/platform/device_id/device_identifier.h"
#include "core/utilities/utils.h"
#include "shared/account/account_store.h"
#include "core/platform/url_launcher/outside_links.h"

#include <QTimer>

namespace tamsel::wiring {

namespace {

// Adds the cups to the counter the registry holds when they come.
class RegistryCupsCounter final : public ChallengeCupsCounter {
public:
    void addCups(int cups) override { getIt().get<ChallengeCupsCounter>()->addCups(cups); }
};

} // namespace

std::shared_ptr<const NotificationTaps> notificationTaps()
{
    // The function-local static is built on the first call and then shared, so the foreground and
    // background initialisations in one process receive the same object.
    static const std::shared_ptr<const NotificationTaps> taps =
        std::make_shared<const NotificationTaps>(std::make_shared<RegistryCupsCounter>(),
                                                 [] { return getIt().get<OutsideLinks>(); });
    return taps;
}

QCoro::Task<void> loadSessionCache()
{
    // The kept gender is the user's: the account store holds it until the first load.
    if (const std::optional<QString> gender =
            co_await SessionCache::getCachedData(getIt().get<LocalAuthHelper>(), getIt().get<SecureStorageHelper>(),
                                                 getIt().get<CounterStore>()))
        getIt().get<AccountStore>()->restoreGender(*gender);
}

QCoro::Task<void> initSecureStorage()
{
    // The registry's helper opens the platform's secure store as it is made.
    getIt().get<SecureStorageHelper>();
    co_return;
}

void saveDeviceIdInBackground()
{
    // The zero timer moves the work to a later turn of the event loop, so the caller goes on
    // before the identifier is saved.
    QTimer::singleShot(0, [] {
        // An exception must not leave a timer callback and enter Qt's event loop.
        try {
            SecureStorageUtils::saveDeviceId(*getIt().get<DeviceIdentifierProvider>());
        } catch (const std::exception &e) {
            qCWarning(lcStartup) << "device identifier unavailable:" << e.what();
        }
    });
}

QCoro::Task<void> initSharedPreferences()
{
    // The registry's helper opens the platform's preferences as it is made.
    getIt().get<SharedPrefHelper>();
    co_return;
}

QCoro::Task<void> setupIosCache()
{
    getIt().get<SharedPrefHelper>()->setupIosCache(*getIt().get<SecureStorageHelper>());
    co_return;
}

void writeSecureValue(const QString &key, const QString &value)
{
    // The caller gets no sign of a failed write; the log line with the key and the error text is
    // the only trace.
    try {
        getIt().get<SecureStorageHelper>()->saveData(key, value);
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "could not store" << key << ":" << e.what();
    }
}

QCoro::Task<void> initLocalNotificationsForBackground()
{
    LocalNotificationsServices::init(notificationTaps());
    co_return;
}

QCoro::Task<bool> showMotivationalNotification()
{
    MotivationalNotificationsUtils::showMotivationalNotification(*getIt().get<SecureStorageHelper>());
    co_return true;
}

} // namespace tamsel::wiring
