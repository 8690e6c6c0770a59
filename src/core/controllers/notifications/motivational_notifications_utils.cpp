/*
 * Picks one text per calendar day from a fixed list and schedules it as a local notification at
 * the stored time of day. showMotivationalNotification ties the steps together: it reads the time,
 * works out the index, cancels the earlier notification and schedules anew. Both the day and the
 * hour are reckoned in the zone that LocalNotificationsServices answers, so its init has to run
 * first for the device's zone to apply. The assigned flag in the secure store is written by the
 * save and cancel methods, not by the scheduling itself.
 */
#include "core/controllers/notifications/motivational_notifications_utils.h"

#include "core/controllers/notifications/local_notification_details.h"
#include "core/controllers/notifications/local_notifications_services.h"
#include "core/controllers/notifications/motivational_notifications_data.h"
#include "core/controllers/notifications/reminder_times.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/utilities/clock.h"
#include "l10n/translated_into.h"

#include <QDebug>

namespace tamsel {

namespace K = SecureStorageKeys;

QTime MotivationalNotificationsUtils::getMotivationalNotificationTime(const SecureStorageHelper &secure)
{
    return reminder_times::read(K::motivationalNotificationsHour, K::motivationalNotificationsMinute, QTime(20, 0),
                                secure);
}

void MotivationalNotificationsUtils::saveMotivationalNotificationsInitialTime(const QTime &time,
                                                                             SecureStorageHelper &secure)
{
    reminder_times::save(K::motivationalNotificationsHour, K::motivationalNotificationsMinute,
                         K::motivationalNotificationsAssigned, time, secure);
}

int MotivationalNotificationsUtils::getMotivationalNotificationIndex()
{
    // Taking the date after the zone conversion makes the message change at midnight in that zone,
    // whatever zone the clock answers in.
    const QDate today = clockNow().toTimeZone(LocalNotificationsServices::location()).date();
    const qint64 days = startDate().daysTo(today);
    const qint64 count = MotivationalNotificationsData::messages().size();
    // The remainder of a negative number is negative in C++, so the count is added before a second
    // remainder: with 179 messages, the day before the start gives -1, then 178, the last message.
    return int(((days % count) + count) % count);
}

QDateTime MotivationalNotificationsUtils::nextInstanceOfTime(const QTime &time)
{
    const QTimeZone zone = LocalNotificationsServices::location();
    const QDateTime now = clockNow().toTimeZone(zone);
    // Seconds are dropped, so 20:00 asked for at 20:00:30 has passed and moves to tomorrow, while
    // exactly 20:00:00 still counts as today. Rebuilding from the next date, not adding 24 hours,
    // keeps the hour across a daylight-saving change.
    QDateTime at(now.date(), QTime(time.hour(), time.minute()), zone);
    if (at < now)
        at = QDateTime(now.date().addDays(1), QTime(time.hour(), time.minute()), zone);
    return at;
}

bool MotivationalNotificationsUtils::showMotivationalNotification(SecureStorageHelper &secure)
{
    try {
        // Time and index are read before the cancel, so a stored time that cannot be read throws
        // while the earlier notification is still in place.
        const QTime time = getMotivationalNotificationTime(secure);
        const int index = getMotivationalNotificationIndex();
        cancelMotivationalNotifications(secure);
        scheduleMotivationalNotifications(MotivationalNotificationsData::messages().at(index), time);
        return true;
    } catch (const std::exception &e) {
        qWarning().noquote() << "showMotivationalNotification error: " + QString::fromUtf8(e.what());
        return false;
    }
}

void MotivationalNotificationsUtils::scheduleMotivationalNotifications(const QString &message, const QTime &time)
{
    try {
        const QString title = l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "Message of the day"));
        LocalNotificationsServices::plugin()->zonedSchedule(
            notificationId, title, message, nextInstanceOfTime(time),
            LocalNotificationDetails::getNotificationDetails(std::nullopt, NotificationChannels::scheduled, message,
                                                             title),
            QString(), DateTimeComponents::DateAndTime);
    } catch (const std::exception &e) {
        qWarning().noquote() << "scheduleMotivationalNotifications error: " + QString::fromUtf8(e.what());
    }
}

void MotivationalNotificationsUtils::cancelMotivationalNotifications(SecureStorageHelper &secure)
{
    LocalNotificationsServices::cancelById(notificationId);
    secure.saveData(QString::fromLatin1(K::motivationalNotificationsAssigned), QStringLiteral("0"));
}

} // namespace tamsel
