/*
 * Stands in for the system's notifications by recording calls in public fields. Scheduled
 * notifications wait in `pending` by id and do not fire by themselves; nextFireTime() works out
 * when one would, and simulateTap() calls the handler stored by initialize().
 */
#include "support/doubles/fake_local_notifications.h"

#include "core/utilities/clock.h"

namespace tamsel {

bool FakeLocalNotifications::simulateTap(const NotificationResponse &response)
{
    if (!m_onTap)
        return false;
    m_onTap(response);
    return true;
}

void FakeLocalNotifications::simulateLaunchFrom(const NotificationResponse &response)
{
    // The details stay set after a query, so repeated queries report the same launch until a test
    // resets them.
    launchDetails = NotificationLaunchDetails{true, response};
}

std::optional<QDateTime> FakeLocalNotifications::nextFireTime(int id) const
{
    const auto it = pending.find(id);
    if (it == pending.end())
        return std::nullopt;
    // The qualification is needed: inside the class the plain name finds this member, not the free
    // function.
    return tamsel::nextFireTime(it->scheduledAt, it->matchComponents, clockNow());
}

bool FakeLocalNotifications::initialize(TapHandler onTap)
{
    ++initializeCount;
    // The handler is kept even when the answer is false, so taps still reach it.
    m_onTap = std::move(onTap);
    return initializeAnswer;
}

std::optional<NotificationLaunchDetails> FakeLocalNotifications::getNotificationAppLaunchDetails()
{
    return launchDetails;
}

void FakeLocalNotifications::show(int id, const QString &title, const QString &body,
                                  const NotificationDetails &details, const std::optional<QString> &payload)
{
    if (failShow)
        throw LocalNotificationsError("show failed");
    shown << Shown{id, title, body, details, payload};
}

void FakeLocalNotifications::zonedSchedule(int id, const QString &title, const QString &body,
                                           const QDateTime &scheduledAt, const NotificationDetails &details,
                                           const std::optional<QString> &payload, DateTimeComponents matchComponents)
{
    // Only a one-time notification is refused for a past date, and one due exactly now passes; a
    // repeating one may start in the past.
    if (matchComponents == DateTimeComponents::None && scheduledAt < clockNow())
        throw LocalNotificationsError("Must be a date in the future");
    ++scheduleCount;
    // Scheduling an id again replaces its pending entry, while scheduleCount still grows.
    pending.insert(id, PendingNotification{id, title, body, payload, scheduledAt, matchComponents, details});
}

void FakeLocalNotifications::cancel(int id)
{
    // The id is recorded even when nothing is pending under it; cancelAll() adds no ids here.
    cancelledIds << id;
    pending.remove(id);
}

void FakeLocalNotifications::cancelAll()
{
    ++cancelAllCount;
    pending.clear();
}

QList<PendingNotification> FakeLocalNotifications::pendingNotificationRequests()
{
    return pending.values();
}

std::optional<bool> FakeLocalNotifications::requestNotificationsPermission()
{
    ++permissionRequests;
    return permissionAnswer;
}

QString FakeLocalNotifications::localTimeZoneName()
{
    return timeZoneName.isEmpty() ? QString::fromUtf8(QTimeZone::systemTimeZoneId()) : timeZoneName;
}

} // namespace tamsel
