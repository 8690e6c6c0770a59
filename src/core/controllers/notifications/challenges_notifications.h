#pragma once

#include <QTime>

namespace tamsel {

class SecureStorageHelper;

// The daily challenges reminder: notification 0 on channel "3", repeating every day. Its time
// and whether it is assigned are kept in the secure store `secure`.
class ChallengesNotifications {
public:
    static constexpr int notificationId = 0;

    // The stored time; 19:00 when the hour or the minute is not stored. Throws when a
    // stored value is not a whole number.
    static QTime getChallengesNotificationsTime(const SecureStorageHelper &secure);
    // Stores the time and marks the reminder as assigned ("1").
    static void saveChallengesNotificationsTime(const QTime &time, SecureStorageHelper &secure);
    // Stores the time, then schedules the reminder (scheduling errors are printed).
    static void startChallengesNotifications(const QTime &time, SecureStorageHelper &secure);
    // Cancels notification 0 and marks the reminder as not assigned ("0").
    static void cancelChallengesNotifications(SecureStorageHelper &secure);
};

} // namespace tamsel
