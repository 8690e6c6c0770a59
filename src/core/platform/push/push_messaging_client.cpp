/*
 * Answers each push request at once with a fixed result, so callers can run their usual path
 * without a service behind it. One static client serves both the direct lookup and the registry,
 * so signal connections made before registration stay on the object the registry later hands out.
 */
#include "core/platform/push/push_messaging_client.h"

#include "core/di/injection.h"

#include <stdexcept>
#include <utility>

namespace tamsel {

QCoro::Task<PushAuthorizationStatus> DesktopPushMessagingClient::requestPermission(PushPermissionOptions)
{
    co_return PushAuthorizationStatus::Authorized;
}

QCoro::Task<PushAuthorizationStatus> DesktopPushMessagingClient::authorizationStatus()
{
    co_return PushAuthorizationStatus::Authorized;
}

QCoro::Task<std::optional<QString>> DesktopPushMessagingClient::getToken()
{
    co_return std::nullopt;
}

QCoro::Task<void> DesktopPushMessagingClient::deleteToken()
{
    co_return;
}

QCoro::Task<std::optional<RemoteMessage>> DesktopPushMessagingClient::getInitialMessage()
{
    co_return std::nullopt;
}

namespace {
// The desktop client lives as long as the process: the start-up registers its listeners
// before the registry is filled.
std::shared_ptr<PushMessagingClient> desktopClient()
{
    static const std::shared_ptr<PushMessagingClient> client = std::make_shared<DesktopPushMessagingClient>();
    return client;
}
} // namespace

std::shared_ptr<PushMessagingClient> processPushMessagingClient()
{
    // The registry is asked first, so a different client registered there takes the place of the
    // desktop one.
    if (getIt().isRegistered<PushMessagingClient>())
        return getIt().get<PushMessagingClient>();
    return desktopClient();
}

TAMSEL_DI_MODULE(di_order::Platform, push_messaging)
{
    getIt.registerLazySingleton<PushMessagingClient>([] { return desktopClient(); });
}

} // namespace tamsel
