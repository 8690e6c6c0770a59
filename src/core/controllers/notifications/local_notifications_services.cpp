/*
 * Connects the notification plugin with the rest of the application: it shows and cancels
 * notifications and turns taps back into push messages. A tap that reaches the handler set by init
 * is decoded and routed at once, whereas the tap that launched the application is left in the
 * session as pending. Both ways decode the payload and match the pressed button through the same
 * helpers.
 */
#include "core/controllers/notifications/local_notifications_services.h"

#include "core/controllers/notifications/local_notification_details.h"
#include "core/controllers/notifications/scheduled_notifications.h"
#include "core/platform/push/remote_message.h"
#include "core/utilities/app_session.h"
#include "core/controllers/notifications/notification_taps.h"
#include "core/utilities/utils.h"

#include <QDebug>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace tamsel {

namespace {

// Empty until configureLocalTimeZone has run; location() uses this to tell whether a zone was set.
std::optional<QTimeZone> &configuredLocation()
{
    static std::optional<QTimeZone> zone;
    return zone;
}

// A payload handed back by a tap, as the push message it stands for.
RemoteMessage decodePayload(const std::optional<QString> &payload)
{
    // A missing payload, malformed JSON and valid JSON of another kind, such as an array, all
    // throw. Both callers' paths catch this and log it.
    if (!payload)
        throw std::runtime_error("notification payload missing");
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(payload->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw std::runtime_error("notification payload is not a JSON object");
    return RemoteMessage::fromMap(doc.object().toVariantMap());
}

void configureLocalTimeZone()
{
    const QString name = LocalNotificationsServices::plugin()->localTimeZoneName();
    // A zone name that Qt does not know gives an invalid QTimeZone, and the system's zone takes
    // its place.
    const QTimeZone zone(name.toUtf8());
    configuredLocation() = zone.isValid() ? zone : QTimeZone::systemTimeZone();
}

} // namespace

std::shared_ptr<LocalNotificationsPlugin> LocalNotificationsServices::plugin()
{
    return processLocalNotificationsPlugin();
}

QTimeZone LocalNotificationsServices::location()
{
    // Before init the zone is worked out anew on each call and not stored, so init still decides
    // the lasting value.
    if (configuredLocation())
        return *configuredLocation();
    const QTimeZone zone(plugin()->localTimeZoneName().toUtf8());
    return zone.isValid() ? zone : QTimeZone::systemTimeZone();
}

int LocalNotificationsServices::randomNotificationId()
{
    while (true) {
        // The mask keeps the low 31 bits, so the id is never negative. Results 0 and 1 are drawn
        // again: a hash ending in 0x80000001 becomes 1 and is rejected. This keeps random ids off
        // the challenges reminder, which has the fixed id 0.
        const int id = int(qHash(QUuid::createUuid().toString(QUuid::WithoutBraces)) & 0x7fffffff);
        if (id > 1)
            return id;
    }
}

void LocalNotificationsServices::init(std::shared_ptr<const NotificationTaps> taps)
{
    // Errors reach the caller (the start-up, a background execution).
    configureLocalTimeZone();
    // The handler captures the shared pointer by value, so `taps` stays alive for as long as the
    // plugin keeps the handler.
    plugin()->initialize([taps](const NotificationResponse &response) {
        // A tap that cannot be routed ends here, logged: nothing is opened.
        try {
            onNotificationResponse(response, *taps);
        } catch (const std::exception &e) {
            qWarning().noquote() << "onDidReceiveNotificationResponse error: " + QString::fromUtf8(e.what());
        }
    });
    checkIfAppOpenFromTerminated();
}

void LocalNotificationsServices::onNotificationResponse(const NotificationResponse &response,
                                                        const NotificationTaps &taps)
{
    const RemoteMessage message = decodePayload(response.payload);
    // A tap without an action id yields no action here, and the message is then routed alone.
    const auto action = getCurrentAction(response.actionId, message.data);
    taps.handleNotificationOnTap(message, action);
}

void LocalNotificationsServices::checkIfAppOpenFromTerminated()
{
    // The details may be absent, and a launch may come without a response; in either case the
    // session's pending fields keep their values.
    const auto details = plugin()->getNotificationAppLaunchDetails();
    const bool launched = details && details->didNotificationLaunchApp;
    qDebug().noquote() << "isAppOpenFromTerminated: " + QString::fromLatin1(launched ? "true" : "false");
    if (!launched || !details->notificationResponse)
        return;
    try {
        const NotificationResponse &response = *details->notificationResponse;
        const RemoteMessage message = decodePayload(response.payload);
        const auto action = getCurrentAction(response.actionId, message.data);
        // Written only after decoding has succeeded, so a bad payload changes neither field.
        session().pendingLaunchNotification = message.toMap();
        // The id is kept only if it names a button of this message; with an unknown id the message
        // still waits, but without an action.
        session().pendingLaunchNotificationAction = action ? response.actionId : std::nullopt;
    } catch (const std::exception &e) {
        qWarning().noquote() << "checkIfAppOpenFromTerminated error: " + QString::fromUtf8(e.what());
    }
}

std::optional<NotificationActionButtonModel> LocalNotificationsServices::getCurrentAction(
    const std::optional<QString> &actionId, const QVariantMap &data)
{
    if (!actionId)
        return std::nullopt;
    // The buttons are read back from the message's own data, and with duplicate actions the first
    // one wins.
    for (const NotificationActionButtonModel &button : NotificationActionsResponse::fromMap(data).buttons)
        if (button.action == actionId)
            return button;
    return std::nullopt;
}

void LocalNotificationsServices::showNotification(const QString &title, const QString &body, const QString &payload,
                                                  const std::optional<QList<NotificationActionButtonModel>> &actions)
{
    // A fresh random id for each call lets notifications stand side by side instead of replacing
    // one another.
    const NotificationDetails details = LocalNotificationDetails::getNotificationDetails(
        actions, QString::fromUtf8(NotificationChannels::immediate.id),
        QString::fromUtf8(NotificationChannels::immediate.name), body, title);
    plugin()->show(randomNotificationId(), title, body, details, payload);
}

void LocalNotificationsServices::cancelById(int id)
{
    plugin()->cancel(id);
}

void LocalNotificationsServices::cancelAllNotifications(SharedPrefHelper *scheduledIds)
{
    // Cancelling comes first: if it throws, the recorded ids are not forgotten.
    plugin()->cancelAll();
    ScheduledNotifications::forgetScheduledIds(scheduledIds);
}

void LocalNotificationsServices::requestLocalNotificationsPermissions()
{
    // No value means the platform gave no answer, and then nothing is logged. The answer is not
    // passed on to the caller.
    const std::optional<bool> answer = plugin()->requestNotificationsPermission();
    if (answer)
        qDebug().noquote() << "Android Local Notification Permission: " + QString::fromLatin1(*answer ? "true" : "false");
}

} // namespace tamsel
