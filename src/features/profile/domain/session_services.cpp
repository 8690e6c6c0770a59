/*
 * Binds the session steps to the real services and supplies the wrappers that turn synchronous
 * calls into tasks. `wired` fills a struct of std::function members, each capturing the shared
 * pointers it needs, so a step keeps its service alive for as long as the struct or a copy of it
 * exists. Cancelling steps run right away, while those that schedule or show notifications first
 * wait for the next frame. Errors travel through the returned task to whoever awaits it;
 * runLoggedStep is the wrapper that ends them in the log.
 */
#include "features/profile/domain/session_services.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"
#include "core/background_service/background_services.h"
#include "core/controllers/home_widgets_service.h"
#include "core/controllers/notifications/challenges_notifications.h"
#include "core/controllers/notifications/local_notifications_services.h"
#include "core/controllers/notifications/motivational_notifications_utils.h"
#include "core/controllers/notifications/notification_services.h"
#include "core/controllers/notifications/scheduled_notifications.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/platform/social_sign_in/social_sign_in.h"
#include "core/models/user_scheduled_notification.h"
#include "core/utilities/after_next_frame.h"
#include "core/utilities/app_session.h"

#include <QJsonValue>

namespace tamsel {

namespace {

// Runs a synchronous step of the notification layer as a task; its errors reach the caller.
template <class F> QCoro::Task<void> step(F f)
{
    // An exception thrown here is stored in the task by the coroutine and rethrown at the caller's
    // co_await, not at the call.
    f();
    co_return;
}

// A reminder's stored time as a task; its errors reach the caller.
QCoro::Task<QTime> readReminderTime(QTime (*read)(const SecureStorageHelper &), std::shared_ptr<SecureStorageHelper> secure)
{
    // The shared pointer is a by-value parameter, so the helper lives as long as this coroutine.
    co_return read(*secure);
}

// Runs a step of the notification layer once the window has drawn its next frame, so that
// scheduling never holds up the page a sign-in or a start opens; its errors reach the caller.
template <class F> QCoro::Task<void> stepAfterNextFrame(F f)
{
    // `f` is held by value in the coroutine's frame, so its captures survive the wait even when
    // the lambda that created it is gone.
    co_await afterNextFrame();
    f();
}

// The profile's announcements, one at a time after the next frame, with the events that
// wait handled between two of them. A session that ended meanwhile schedules nothing more.
QCoro::Task<void> scheduleAnnouncements(QList<UserScheduledNotification> list, std::shared_ptr<SharedPrefHelper> prefs)
{
    // Remembered before the first wait, so that each later check compares with the session that
    // asked for the scheduling.
    const QString token = session().sessionToken;
    co_await afterNextFrame();
    // std::as_const keeps the range-for from detaching the shared Qt list, which would copy it.
    for (const UserScheduledNotification &n : std::as_const(list)) {
        // Checked again after every wait, because a logout or another sign-in can happen during
        // it. With three announcements and a logout after the first, the second and third are not
        // scheduled.
        if (session().sessionToken != token)
            co_return;
        ScheduledNotifications::setupScheduledNotification({n}, prefs.get());
        // Gives the event loop a turn between announcements, so a long list does not block the
        // window in one go.
        co_await afterNextFrame();
    }
}

} // namespace

SessionServices SessionServices::wired(std::shared_ptr<GoogleSignIn> googleSignIn, std::shared_ptr<SharedPrefHelper> prefs,
                                       std::shared_ptr<SecureStorageHelper> secure,
                                       std::shared_ptr<BackgroundServices> background,
                                       std::shared_ptr<HomeWidgetsService> widgets)
{
    SessionServices s;
    s.getFcmToken = [] { return NotificationServices::getFCMToken(); };
    s.deleteFcmToken = [] { return NotificationServices::deleteFcmToken(); };
    s.initHomeWidgets = [widgets] { return widgets->initHomeWidgets(); };
    s.setActiveCounter = [widgets] { return widgets->setActiveCounter(); };
    s.stopHomeWidgetCounter = [widgets] { return widgets->stopHomeWidgetCounter(); };
    s.startPeriodicBackgroundCounter = [background] { return background->startPeriodicBackgroundCounter(); };
    s.cancelPeriodicBackgroundCounter = [background] { return background->cancelPeriodicBackgroundCounter(); };
    s.startBackgroundMotivationalNotifications = [background] { return background->startMotivationalNotifications(); };
    s.cancelBackgroundMotivationalNotifications = [background] { return background->cancelMotivationalNotifications(); };
    s.setupScheduledNotifications = [prefs](QJsonArray announcements) {
        QList<UserScheduledNotification> list;
        // Entries that are not JSON objects are skipped: an array of one object, a number and a
        // null gives a list of one. An empty array gives an empty list, and nothing is scheduled.
        for (const QJsonValue &value : announcements)
            if (value.isObject())
                list << UserScheduledNotification::fromJson(value.toObject());
        // The list is moved into the coroutine's parameter because the local one ends with this
        // lambda, before the scheduling is done.
        return scheduleAnnouncements(std::move(list), prefs);
    };
    s.getChallengesNotificationsTime = [secure] {
        return readReminderTime(&ChallengesNotifications::getChallengesNotificationsTime, secure);
    };
    s.cancelChallengesNotifications = [secure] {
        return step([secure] { ChallengesNotifications::cancelChallengesNotifications(*secure); });
    };
    s.startChallengesNotifications = [secure](QTime time) {
        // Both `time` and `secure` are captured by value, since the inner lambda runs a frame
        // later, after this one has returned.
        return stepAfterNextFrame([time, secure] { ChallengesNotifications::startChallengesNotifications(time, *secure); });
    };
    s.getMotivationalNotificationTime = [secure] {
        return readReminderTime(&MotivationalNotificationsUtils::getMotivationalNotificationTime, secure);
    };
    s.cancelMotivationalNotifications = [secure] {
        return step([secure] { MotivationalNotificationsUtils::cancelMotivationalNotifications(*secure); });
    };
    s.saveMotivationalNotificationsInitialTime = [secure](QTime time) {
        return step([time, secure] { MotivationalNotificationsUtils::saveMotivationalNotificationsInitialTime(time, *secure); });
    };
    s.showMotivationalNotification = [secure] {
        return stepAfterNextFrame([secure] { MotivationalNotificationsUtils::showMotivationalNotification(*secure); });
    };
    s.cancelAllNotifications = [prefs] {
        return step([prefs] { LocalNotificationsServices::cancelAllNotifications(prefs.get()); });
    };
    s.googleSignOut = [googleSignIn] { return googleSignIn->signOut(); };
    return s;
}

// `run` is taken by value so that the callable and its captures live until the step ends. `what`
// is a plain pointer and must stay valid just as long, which string literals do.
QCoro::Task<void> runLoggedStep(std::function<QCoro::Task<void>()> run, const char *what)
{
    try {
        // Both the call and the wait are inside the try, so an empty std::function, which throws
        // std::bad_function_call, is logged like a failure of the step itself.
        co_await run();
    } catch (const std::exception &e) {
        qCWarning(lcNotify) << what << "failed:" << e.what();
    } catch (...) {
        // Catches what does not derive from std::exception; there is no message to print, so only
        // the step's name is logged.
        qCWarning(lcNotify) << what << "failed";
    }
}

} // namespace tamsel
