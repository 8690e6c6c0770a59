/*
 * Plays a push service out of public fields: the test sets them, and the calls read or update
 * them, so a token deletion shows in the next getToken().
 */
#include "support/doubles/push_messaging_client_double.h"

#include <stdexcept>
#include <utility>

namespace tamsel {

QCoro::Task<PushAuthorizationStatus> FakePushMessagingClient::requestPermission(PushPermissionOptions options)
{
    ++permissionRequests;
    lastPermissionOptions = options;
    if (failPermissionRequest)
        throw std::runtime_error("permission request failed");
    // Stored as well as answered, so authorizationStatus() agrees from now on; a failed request
    // leaves the old status.
    status = answerToRequest;
    co_return status;
}

QCoro::Task<PushAuthorizationStatus> FakePushMessagingClient::authorizationStatus()
{
    co_return status;
}

QCoro::Task<std::optional<QString>> FakePushMessagingClient::getToken()
{
    co_return token;
}

QCoro::Task<void> FakePushMessagingClient::deleteToken()
{
    ++tokenDeletions;
    token.reset();
    co_return;
}

QCoro::Task<std::optional<RemoteMessage>> FakePushMessagingClient::getInitialMessage()
{
    if (failInitialMessage)
        throw std::runtime_error("initial message unavailable");
    // Hands the message out once: a second call finds nothing.
    co_return std::exchange(initialMessage, std::nullopt);
}

} // namespace tamsel
