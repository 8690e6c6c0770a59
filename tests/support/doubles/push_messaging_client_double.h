#pragma once

// Test doubles of "core/platform/push/push_messaging_client.h".
#include "core/platform/push/push_messaging_client.h"

namespace tamsel {

// Test double: answers as configured, records the calls and delivers messages on demand.
class FakePushMessagingClient final : public PushMessagingClient {
    Q_OBJECT

public:
    using PushMessagingClient::PushMessagingClient;

    PushAuthorizationStatus status = PushAuthorizationStatus::NotDetermined;
    // The status a permission request leads to.
    PushAuthorizationStatus answerToRequest = PushAuthorizationStatus::Authorized;
    bool failPermissionRequest = false;
    bool failInitialMessage = false;
    std::optional<QString> token;
    std::optional<RemoteMessage> initialMessage;
    int permissionRequests = 0;
    int tokenDeletions = 0;
    std::optional<PushPermissionOptions> lastPermissionOptions;
    std::optional<ForegroundPresentationOptions> presentationOptions;

    // Delivers a message as the foreground stream would.
    void deliverForeground(const RemoteMessage &message) { emit messageReceived(message); }
    // Delivers a message as one the user opened from the background.
    void deliverOpened(const RemoteMessage &message) { emit messageOpenedApp(message); }

    QCoro::Task<PushAuthorizationStatus> requestPermission(PushPermissionOptions options) override;
    QCoro::Task<PushAuthorizationStatus> authorizationStatus() override;
    QCoro::Task<std::optional<QString>> getToken() override;
    QCoro::Task<void> deleteToken() override;
    QCoro::Task<std::optional<RemoteMessage>> getInitialMessage() override;
    void setForegroundPresentationOptions(ForegroundPresentationOptions options) override
    {
        presentationOptions = options;
    }
};

} // namespace tamsel
