#include "features/profile/domain/session_services.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"

namespace tamsel {

namespace {

QCoro::Task<void> notWired(const char *step)
{
    qCInfo(lcNotify) << step << "is not wired yet";
    co_return;
}

template <class T>
QCoro::Task<T> notWiredValue(const char *step, T fallback)
{
    qCInfo(lcNotify) << step << "is not wired yet";
    co_return fallback;
}

} // namespace

SessionServices SessionServices::wired()
{
    SessionServices s;
    s.getFcmToken = [] { return notWiredValue<QString>("NotificationServices::getFCMToken", QString()); };
    s.deleteFcmToken = [] { return notWired("NotificationServices::deleteFcmToken"); };
    s.initHomeWidgets = [] { return notWired("HomeWidgetsService::initHomeWidgets"); };
    s.setActiveCounter = [] { return notWired("HomeWidgetsService::setActiveCounter"); };
    s.stopHomeWidgetCounter = [] { return notWired("HomeWidgetsService::stopHomeWidgetCounter"); };
    s.startPeriodicBackgroundCounter = [] { return notWired("BackgroundServices::startPeriodicBackgroundCounter"); };
    s.cancelPeriodicBackgroundCounter = [] { return notWired("BackgroundServices::cancelPeriodicBackgroundCounter"); };
    s.startBackgroundMotivationalNotifications = [] { return notWired("BackgroundServices::startMotivationalNotifications"); };
    s.cancelBackgroundMotivationalNotifications = [] { return notWired("BackgroundServices::cancelMotivationalNotifications"); };
    s.setupScheduledNotifications = [](QJsonArray) { return notWired("ScheduledNotifications::setupScheduledNotification"); };
    s.getChallengesNotificationsTime = [] {
        return notWiredValue<QTime>("ChallengesNotifications::getChallengesNotificationsTime", QTime(19, 0));
    };
    s.cancelChallengesNotifications = [] { return notWired("ChallengesNotifications::cancelChallengesNotifications"); };
    s.startChallengesNotifications = [](QTime) { return notWired("ChallengesNotifications::startChallengesNotifications"); };
    s.getMotivationalNotificationTime = [] {
        return notWiredValue<QTime>("MotivationalNotificationsUtils::getMotivationalNotificationTime", QTime(20, 0));
    };
    s.cancelMotivationalNotifications = [] { return notWired("MotivationalNotificationsUtils::cancelMotivationalNotifications"); };
    s.saveMotivationalNotificationsInitialTime = [](QTime) {
        return notWired("MotivationalNotificationsUtils::saveMotivationalNotificationsInitialTime");
    };
    s.showMotivationalNotification = [] { return notWired("MotivationalNotificationsUtils::showMotivationalNotification"); };
    s.cancelAllNotifications = [] { return notWired("LocalNotificationsServices::cancelAllNotifications"); };
    s.googleSignOut = [] { return notWired("Google sign-out"); };
    return s;
}

TAMSEL_DI_MODULE(di_order::Features, session_services)
{
    getIt.registerLazySingleton<SessionServices>([] { return std::make_shared<SessionServices>(SessionServices::wired()); });
}

} // namespace tamsel
