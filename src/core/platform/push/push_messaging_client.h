#pragma once

#include "core/platform/push/remote_message.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace tamsel {

// The authorisation state of push notifications.
enum class PushAuthorizationStatus { NotDetermined, Denied, Authorized, Provisional };

// What the permission request asks for.
struct PushPermissionOptions {
    bool alert = true;
    bool badge = true;
    bool sound = true;
    bool announcement = false;
    bool carPlay = false;
    bool criticalAlert = false;
    bool provisional = false;
};

// How a notification that arrives in the foreground is presented by the system.
struct ForegroundPresentationOptions {
    bool alert = true;
    bool badge = true;
    bool sound = true;
};

// The platform's push-messaging client. Messages arrive through the two signals: a message
// received while the application is in the foreground, and a message whose notification
// the user opened while the application was in the background.
class PushMessagingClient : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks the user; answers the resulting status. May throw.
    virtual QCoro::Task<PushAuthorizationStatus> requestPermission(PushPermissionOptions options) = 0;
    // The current status, without asking.
    virtual QCoro::Task<PushAuthorizationStatus> authorizationStatus() = 0;
    // The registration token; nothing when the device has none. May throw.
    virtual QCoro::Task<std::optional<QString>> getToken() = 0;
    virtual QCoro::Task<void> deleteToken() = 0;
    // The message whose notification started the application, once; nothing otherwise.
    virtual QCoro::Task<std::optional<RemoteMessage>> getInitialMessage() = 0;
    virtual void setForegroundPresentationOptions(ForegroundPresentationOptions options) = 0;

signals:
    void messageReceived(const tamsel::RemoteMessage &message);
    void messageOpenedApp(const tamsel::RemoteMessage &message);
    // A message that came while the application was in the background.
    void messageReceivedInBackground(const tamsel::RemoteMessage &message);
};

// This desktop has no push service: permission is granted, there is no token and no
// message ever arrives.
class DesktopPushMessagingClient final : public PushMessagingClient {
    Q_OBJECT

public:
    using PushMessagingClient::PushMessagingClient;
    QCoro::Task<PushAuthorizationStatus> requestPermission(PushPermissionOptions options) override;
    QCoro::Task<PushAuthorizationStatus> authorizationStatus() override;
    QCoro::Task<std::optional<QString>> getToken() override;
    QCoro::Task<void> deleteToken() override;
    QCoro::Task<std::optional<RemoteMessage>> getInitialMessage() override;
    void setForegroundPresentationOptions(ForegroundPresentationOptions) override {}
};

} // namespace tamsel

namespace tamsel {
// The client of this process: the registry's when it is registered, else the desktop one
// (the start-up asks for it before the registry is filled).
std::shared_ptr<PushMessagingClient> processPushMessagingClient();
} // namespace tamsel
