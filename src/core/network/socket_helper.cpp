/*
 * Ties the "joined" listeners to the life of the chat connection and registers one shared
 * instance, built on first use.
 */
#include "core/network/socket_helper.h"

#include "core/di/injection.h"

#include <memory>

namespace tamsel {

void SocketHelper::addEventListener(EventHandler handler)
{
    if (!socket() || !handler)
        return;
    // Held until forceDispose(); a second call adds another listener.
    m_joined.push_back(subscribe<QJsonObject>(joinedEvent, std::move(handler)));
}

QCoro::Task<> SocketHelper::forceDispose()
{
    m_joined.clear();
    return close();
}

TAMSEL_DI_MODULE(di_order::Core, socket_helper)
{
    getIt.registerLazySingleton<SocketHelper>([] { return std::make_shared<SocketHelper>(); });
}

} // namespace tamsel
