#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace tamsel {

class SecureStorageHelper;

// The message of the day: notification 1 on channel "3", renewed once a day. Its time and
// whether it is assigned are kept in the secure store `secure`.
class MotivationalNotificationsUtils {
public:
    static constexpr int notificationId = 1;
    // The day of message 0.
    static QDate startDate() { return QDate(2025, 3, 12); }

    // The stored time; 20:00 when the hour or the minute is not stored. Throws when a
    // stored value is not a whole number.
    static QTime getMotivationalNotificationTime(const SecureStorageHelper &secure);
    // Stores the time and marks the reminder as assigned ("1").
    static void saveMotivationalNotificationsInitialTime(const QTime &time, SecureStorageHelper &secure);
    // The index of today's message: whole calendar days since the start date, modulo the
    // list length (days before the start count backwards).
    static int getMotivationalNotificationIndex();
    // Schedules today's message again; false on any error (printed).
    static bool showMotivationalNotification(SecureStorageHelper &secure);
    // Schedules notification 1 at the next occurrence of `time`; errors are printed.
    static void scheduleMotivationalNotifications(const QString &message, const QTime &time);
    // Cancels notification 1 and marks the reminder as not assigned ("0").
    static void cancelMotivationalNotifications(SecureStorageHelper &secure);

    // The next occurrence of a time of day in the device's zone, from now: today, or the
    // next calendar day when today's has passed.
    static QDateTime nextInstanceOfTime(const QTime &time);
};

} // namespace tamsel
