/*
 * Gives the notification tests a known starting state in a program whose registry, session, clock
 * and navigator are shared globals. SetUp fills the registry first and takes the stores and fakes
 * out of it, so a test inspects the very objects that the code under test resolves. Local
 * notifications are initialised last, through useZone, because that needs the fake plugin and the
 * taps. TearDown resets the globals that would otherwise reach into the next test.
 */
#pragma once

#include "core/controllers/challenge_cups_counter.h"
#include "core/controllers/notifications/local_notifications_services.h"
#include "core/controllers/notifications/notification_taps.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "support/doubles/fake_local_notifications.h"
#include "core/platform/push/push_messaging_client.h"
#include "core/platform/url_launcher/url_launcher.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "support/fake_navigator.h"
#include "support/network_test.h"
#include "support/test_doubles.h"
#include "core/platform/url_launcher/outside_links.h"

#include <QDateTime>
#include <QStandardPaths>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// GoogleTest finds PrintTo in the namespace of the argument's type, which for Qt's types is the
// global one.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
// The zone is printed too, as the same wall clock time in two zones means two instants.
inline void PrintTo(const QDateTime &t, std::ostream *out)
{
    *out << t.toString(Qt::ISODateWithMs).toStdString() << " [" << t.timeZone().id().toStdString() << ']';
}

// The registry with its doubles, a fresh session, the registry's stores (`secure` and
// `prefs`), a clock standing at `start()` (Europe/Berlin, the zone of this test program), a
// navigator that records and the taps the listeners route through.
class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the registry, so that paths asked for while it is built already lead to
        // Qt's test directories.
        QStandardPaths::setTestModeEnabled(true);
        tamsel::configureDependencies(tamsel::PlatformEnvironment::Test);
        tamsel::session() = tamsel::AppSession{};
        secure = tamsel::getIt().get<tamsel::SecureStorageHelper>();
        prefs = tamsel::getIt().get<tamsel::SharedPrefHelper>();
        clock = std::make_shared<tamsel::FakeClock>(start());
        tamsel::Clock::install(clock);
        tamsel::setRootNavigator(&nav);
        plugin = std::dynamic_pointer_cast<tamsel::FakeLocalNotifications>(
            tamsel::getIt().get<tamsel::LocalNotificationsPlugin>());
        push = std::dynamic_pointer_cast<tamsel::FakePushMessagingClient>(
            tamsel::getIt().get<tamsel::PushMessagingClient>());
        urls = std::dynamic_pointer_cast<tamsel::FakeUrlLauncher>(tamsel::getIt().get<tamsel::UrlLauncher>());
        // A cast gives null when the registry holds another type; a fatal failure here keeps the
        // test body from running on null pointers.
        ASSERT_TRUE(plugin && push && urls);
        taps = std::make_shared<tamsel::NotificationTaps>(tamsel::getIt().get<tamsel::ChallengeCupsCounter>(),
                                                          [] { return tamsel::getIt().get<tamsel::OutsideLinks>(); });
        useZone("Europe/Berlin");
    }
    void TearDown() override
    {
        // `nav` is destroyed with the fixture, so the global must not go on pointing at it.
        tamsel::setRootNavigator(nullptr);
        tamsel::Clock::install(nullptr);
        tamsel::session() = tamsel::AppSession{};
    }

    // The device reports this zone; local notifications are initialised with it.
    void useZone(const char *zone)
    {
        // Set before init, which reads it. A test may call this again to change the zone midway.
        plugin->timeZoneName = QString::fromLatin1(zone);
        tamsel::LocalNotificationsServices::init(taps);
    }
    static QDateTime start() { return QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::LocalTime); }
    static QDateTime utc(int y, int mo, int d, int h, int mi)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
    }

    std::shared_ptr<tamsel::FakeClock> clock;
    std::shared_ptr<tamsel::SecureStorageHelper> secure;
    std::shared_ptr<tamsel::SharedPrefHelper> prefs;
    std::shared_ptr<tamsel::FakeLocalNotifications> plugin;
    std::shared_ptr<tamsel::FakePushMessagingClient> push;
    std::shared_ptr<tamsel::FakeUrlLauncher> urls;
    // What the listeners route through, with the registry's cup counter.
    std::shared_ptr<tamsel::NotificationTaps> taps;
    tamsel::test::FakeNavigator nav;
};
