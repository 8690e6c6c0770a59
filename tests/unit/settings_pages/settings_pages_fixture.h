/*
 * Prepares the app for the settings tests: the registry is filled first, then its doubles are
 * fetched under their fake types, and local notifications start last because they use them. Tests
 * act on the same objects the app code gets from the registry. settle() lets work that nobody
 * awaits come to an end, and it opens TearDown so that such work does not run into a session
 * already reset.
 */
#pragma once

#include "core/controllers/challenge_cups_counter.h"
#include "core/controllers/notifications/local_notifications_services.h"
#include "core/controllers/notifications/notification_taps.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/platform/background_tasks/background_task_manager.h"
#include "support/doubles/fake_local_notifications.h"
#include "core/platform/secure_store/secure_store.h"
#include "core/utilities/toast_service.h"
#include "support/network_test.h"
#include "support/test_doubles.h"
#include "core/platform/url_launcher/outside_links.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace tamsel::test {

// The registry with its doubles, opened stores, local notifications started in one zone
// and a fake network.
class SettingsPagesTest : public NetworkTest {
protected:
    void SetUp() override
    {
        // Comes before the base set-up, so that standard paths asked for there are test folders
        // already.
        QStandardPaths::setTestModeEnabled(true);
        NetworkTest::SetUp();
        // A plain pointer into the storage helper, which owns the store.
        store = dynamic_cast<InMemorySecureStore *>(&getIt().get<SecureStorageHelper>()->store());
        plugin = std::dynamic_pointer_cast<FakeLocalNotifications>(getIt().get<LocalNotificationsPlugin>());
        tasks = std::dynamic_pointer_cast<InMemoryBackgroundTaskManager>(getIt().get<BackgroundTaskManager>());
        // A cast to the wrong type gives null, so set-up stops here and not at the first use in a
        // test.
        ASSERT_TRUE(store && plugin && tasks);
        plugin->timeZoneName = QStringLiteral("Europe/Berlin");
        // Started after the zone name is set. The outside links are passed as a function, so they
        // are looked up when it is called.
        LocalNotificationsServices::init(std::make_shared<NotificationTaps>(getIt().get<ChallengeCupsCounter>(), [] { return getIt().get<OutsideLinks>(); }));
    }
    void TearDown() override
    {
        settle();
        NetworkTest::TearDown();
        // The session outlives the fixture; without this the next test would begin with this one's
        // user.
        session() = AppSession{};
    }

    // Lets fire-and-forget steps finish.
    void settle()
    {
        network().waitUntilIdle();
        // Handles events that the last answers have queued.
        QCoreApplication::processEvents();
    }

    // The placeholder tells a missing entry from a stored value such as "0".
    QString stored(const char *key) const { return store->read(QString::fromLatin1(key)).value_or(QStringLiteral("<none>")); }
    bool taskRegistered(const QString &name) const
    {
        for (const PeriodicTaskRegistration &r : tasks->registrations())
            if (r.uniqueName == name)
                return true;
        return false;
    }
    // The last toast shown (nothing when none).
    static std::optional<Toast> lastToast()
    {
        const QList<Toast> &pending = getIt().get<ToastService>()->pending();
        if (pending.isEmpty())
            return std::nullopt;
        // Returned as a copy, so it stays valid when the service's list changes.
        return pending.last();
    }

    InMemorySecureStore *store = nullptr;
    std::shared_ptr<FakeLocalNotifications> plugin;
    std::shared_ptr<InMemoryBackgroundTaskManager> tasks;
};

} // namespace tamsel::test
