/*
 * Connects the push client to the rest of the application: init settles the permission, then sets
 * up local notifications and the message listeners. A message that arrives in the foreground is
 * handled in place or shown again as a local notification, and one opened from the background is
 * routed at once through the shared NotificationTaps. A message that launched the application is
 * put into the session instead, where handlePendingLaunchNotification picks it up later. Failures
 * in the listeners are caught and printed, so one bad message does not stop the next.
 */
#include "core/controllers/notifications/notification_services.h"

#include "core/controllers/notifications/local_notifications_services.h"
#include "core/models/notification_action_button_model.h"
#include "core/utilities/app_session.h"
#include "core/controllers/notifications/notification_taps.h"
#include "core/utilities/utils.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace tamsel {

namespace {

QString mapText(const RemoteMessage &message)
{
    return message.toJsonString();
}

} // namespace

QCoro::Task<void> NotificationServices::init(std::shared_ptr<const NotificationTaps> taps)
{
    bool allowed = co_await isPermissionAllowed();
    if (!allowed)
        allowed = co_await requestPermission();
    // Without permission neither local notifications nor listeners are set up; a later call to
    // init starts again from the permission check.
    if (!allowed)
        co_return;
    // Local notifications come first because a foreground message may need to be shown as soon as
    // the listeners exist. The pointer is copied here and moved only in the next call; the other
    // order would pass on an empty one.
    LocalNotificationsServices::init(taps);
    co_await initListener(std::move(taps));
}

QCoro::Task<bool> NotificationServices::requestPermission()
{
    try {
        PushPermissionOptions options; // alert, badge and sound only
        const PushAuthorizationStatus status = co_await processPushMessagingClient()->requestPermission(options);
        // Any status other than Authorized counts as a refusal, as does an exception from the
        // client.
        co_return status == PushAuthorizationStatus::Authorized;
    } catch (const std::exception &e) {
        qWarning().noquote() << "requestPermissionError: " + QString::fromUtf8(e.what());
    }
    co_return false;
}

QCoro::Task<bool> NotificationServices::isPermissionAllowed()
{
    try {
        const PushAuthorizationStatus status = co_await processPushMessagingClient()->authorizationStatus();
        co_return status == PushAuthorizationStatus::Authorized;
    } catch (const std::exception &e) {
        qWarning().noquote() << "isPermissionAllowed error: " + QString::fromUtf8(e.what());
    }
    co_return false;
}

QCoro::Task<void> NotificationServices::initListener(std::shared_ptr<const NotificationTaps> taps)
{
    try {
        // Holding the shared pointer in the coroutine keeps the client alive across the await
        // below.
        const std::shared_ptr<PushMessagingClient> client = processPushMessagingClient();
        // Registered once per client.
        static const char *const kListening = "tamselListening";
        // The mark lives on the client object, so a second call with the same client connects
        // nothing twice and the handlers keep the `taps` of the first call. A new client starts
        // unmarked and gets its own connections.
        if (!client->property(kListening).toBool()) {
            client->setProperty(kListening, true);
            QObject::connect(client.get(), &PushMessagingClient::messageReceived, client.get(),
                             [taps](const RemoteMessage &message) { onForegroundMessage(message, *taps); });
            QObject::connect(client.get(), &PushMessagingClient::messageOpenedApp, client.get(),
                             [taps](const RemoteMessage &message) {
                                 // Routing throws on malformed messages or a missing navigator,
                                 // and an exception must not escape from a slot into Qt's event
                                 // handling.
                                 try {
                                     taps->handleNotificationOnTap(message, std::nullopt);
                                 } catch (const std::exception &e) {
                                     qWarning().noquote() << "initListener -----> " + QString::fromUtf8(e.what());
                                 }
                                 qDebug().noquote() << "On notification opened from [background] -----> " + mapText(message);
                             });
            QObject::connect(client.get(), &PushMessagingClient::messageReceivedInBackground, client.get(),
                             [](const RemoteMessage &message) {
                                 qDebug().noquote() << "On notification received in background -----> " + mapText(message);
                             });
        }
        // This inner try keeps a failed launch lookup from skipping the presentation options set
        // after it.
        try {
            const std::optional<RemoteMessage> initial = co_await client->getInitialMessage();
            if (initial) {
                qDebug().noquote() << "From Terminated -----> " + mapText(*initial);
                // The launch message is stored, not routed, since the main layout may not exist
                // yet. The action is cleared so that one left from an earlier message is not
                // applied to this one.
                session().pendingLaunchNotification = initial->toMap();
                session().pendingLaunchNotificationAction.reset();
            }
        } catch (const std::exception &e) {
            qWarning().noquote() << "getInitialMessageError: " + QString::fromUtf8(e.what());
        }
        client->setForegroundPresentationOptions(ForegroundPresentationOptions{true, true, true});
    } catch (const std::exception &e) {
        qWarning().noquote() << "initListener -----> " + QString::fromUtf8(e.what());
    }
}

void NotificationServices::onForegroundMessage(const RemoteMessage &message, const NotificationTaps &taps)
{
    try {
        // A message handled in place shows no notification. For a won challenge this also matters
        // to the count: a tap on such a notification would award the same cups a second time.
        if (!taps.navigateWhenNotification(message)) {
            const auto dataTitle = message.dataText(QStringLiteral("title"));
            // Title and body fall back separately from the notification part to the data, then to
            // empty text: a notification with a body but no title takes its title from the data. A
            // message with neither a notification part nor a data title is not shown.
            if (message.notification || dataTitle) {
                const QString title = message.notification && message.notification->title
                                          ? *message.notification->title
                                          : dataTitle.value_or(QString());
                const QString body = message.notification && message.notification->body
                                         ? *message.notification->body
                                         : message.dataText(QStringLiteral("body")).value_or(QString());
                const auto buttons = NotificationActionsResponse::fromMap(message.data).buttons;
                // The whole message travels as the payload, so a tap on the local notification can
                // be decoded and routed like the original push message.
                LocalNotificationsServices::showNotification(title, body, message.toJsonString(), buttons);
            }
        }
    } catch (const std::exception &e) {
        qWarning().noquote() << "initListener -----> " + QString::fromUtf8(e.what());
    }
    qDebug().noquote() << "On notification received [foreground] -----> " + mapText(message);
}

QCoro::Task<QString> NotificationServices::getFCMToken()
{
    QString token;
    try {
        const std::optional<QString> value = co_await processPushMessagingClient()->getToken();
        token = value.value_or(QString());
    } catch (const std::exception &e) {
        qWarning().noquote() << "getFCMToken error: " + QString::fromUtf8(e.what());
    }
    // The token identifies the device to the push service: only whether there is one is logged.
    qDebug().noquote() << "FCM Token -----> " + QString::fromLatin1(token.isEmpty() ? "(none)" : "(received)");
    co_return token;
}

QCoro::Task<void> NotificationServices::deleteFcmToken()
{
    co_await processPushMessagingClient()->deleteToken();
}

} // namespace tamsel
