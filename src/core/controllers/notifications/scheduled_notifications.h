#pragma once

#include "core/models/user_scheduled_notification.h"

#include <QDateTime>
#include <QList>

namespace tamsel {

class SharedPrefHelper;

// Schedules the announcements of the profile as local notifications. The dates and the time
// of an announcement are wall-clock values of UTC+3; each occurrence is moved by the
// difference to the device zone's whole-hour offset. Scheduling the same list again
// replaces what it scheduled before instead of adding to it: which notifications each
// announcement scheduled is kept in the preferences handed over (in memory without them).
class ScheduledNotifications {
public:
    // Each announcement by its frequency; errors of one announcement are printed and do not
    // stop the others.
    static void setupScheduledNotification(const QList<UserScheduledNotification> &notifications,
                                           SharedPrefHelper *prefs);

    // The instant of an announcement's date and time (UTC+3 wall clock) on this device.
    static QDateTime announcementTime(const QDate &date, const QTime &timeOfDay);

    // Forgets which notifications were scheduled for which announcement (after everything
    // was cancelled).
    static void forgetScheduledIds(SharedPrefHelper *prefs);
};

// One scheduler per frequency. Each checks the announcement first (a missing field throws
// before anything is scheduled), replaces what it scheduled for the same announcement
// before, and prints and swallows its errors.
class OneTimeScheduledNotifications {
public:
    static void setNotification(const UserScheduledNotification &notification);
};

class DailyScheduledNotifications {
public:
    static void setNotification(const UserScheduledNotification &notification, SharedPrefHelper *prefs);
};

class WeeklyScheduledNotifications {
public:
    static void setNotification(const UserScheduledNotification &notification, SharedPrefHelper *prefs);
};

class MonthlyScheduledNotifications {
public:
    static void setNotification(const UserScheduledNotification &notification, SharedPrefHelper *prefs);
};

} // namespace tamsel
