/*
 * Keeps the daily challenges reminder in step with the secure store. Starting it saves the chosen
 * time and the assigned mark, then schedules a repeating notification under a fixed id; cancelling
 * uses the same id and resets the mark.
 */
#include "core/controllers/notifications/challenges_notifications.h"

#include "core/controllers/notifications/local_notification_details.h"
#include "core/controllers/notifications/local_notifications_services.h"
#include "core/controllers/notifications/models/payload_model.h"
#include "core/controllers/notifications/motivational_notifications_utils.h"
#include "core/controllers/notifications/reminder_times.h"
#include "core/helpers/secure_storage_helper.h"
#include "l10n/translated_into.h"

#include <QDebug>

namespace tamsel {

namespace K = SecureStorageKeys;

QTime ChallengesNotifications::getChallengesNotificationsTime(const SecureStorageHelper &secure)
{
    return reminder_times::read(K::challengesNotificationsHour, K::challengesNotificationsMinute, QTime(19, 0), secure);
}

void ChallengesNotifications::saveChallengesNotificationsTime(const QTime &time, SecureStorageHelper &secure)
{
    reminder_times::save(K::challengesNotificationsHour, K::challengesNotificationsMinute,
                         K::challengesNotificationsAssigned, time, secure);
}

void ChallengesNotifications::startChallengesNotifications(const QTime &time, SecureStorageHelper &secure)
{
    // Stands outside the try: an exception from the store reaches the caller and nothing is
    // scheduled.
    saveChallengesNotificationsTime(time, secure);
    try {
        // QT_TRANSLATE_NOOP only marks the literal for Qt's translation tools and yields it
        // unchanged; the lookup happens in inArabic.
        const QString title = l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "Did you complete today's challenges?"));
        const QString body = l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "Leader! The daily challenges await you, don't forget to record them so you don't lose your streak!"));
        const PayloadModel payload{QStringLiteral("challenge"), QStringLiteral("reminder"), std::nullopt};
        // The fixed id lets cancelChallengesNotifications find this notification. Title and body
        // go in twice, once for the notification itself and once for its expanded text; the
        // nullopt means no action buttons.
        LocalNotificationsServices::plugin()->zonedSchedule(
            notificationId, title, body, MotivationalNotificationsUtils::nextInstanceOfTime(time),
            LocalNotificationDetails::getNotificationDetails(std::nullopt, NotificationChannels::scheduled, body, title),
            payload.toJsonString(), DateTimeComponents::Time);
    } catch (const std::exception &e) {
        qWarning().noquote() << "startChallengesNotifications error: " + QString::fromUtf8(e.what());
    }
}

void ChallengesNotifications::cancelChallengesNotifications(SecureStorageHelper &secure)
{
    // Cancelled before the mark changes, so an exception here leaves the reminder marked as
    // assigned. The stored hour and minute are not touched.
    LocalNotificationsServices::cancelById(notificationId);
    secure.saveData(QString::fromLatin1(K::challengesNotificationsAssigned), QStringLiteral("0"));
}

} // namespace tamsel
