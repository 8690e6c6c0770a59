#include "core/network/network_info.h"

#include "core/config/app_config.h"

namespace tamsel {

namespace {

QCoro::Task<bool> check(std::shared_ptr<ConnectivityService> connectivity)
{
    try {
        co_await connectivity->checkConnectivity(); // asked, as the platform wants; not used
        const QList<QHostAddress> addresses = co_await connectivity->lookupHost(AppConfig::instance().connectivityHost);
        co_return !addresses.isEmpty() && !addresses.first().isNull();
    } catch (...) {
        co_return false;
    }
}

} // namespace

NetworkInfoImpl::NetworkInfoImpl(std::shared_ptr<ConnectivityService> connectivity)
    : m_connectivity(std::move(connectivity))
{
}

QCoro::Task<bool> NetworkInfoImpl::checkConnectivity()
{
    // The service is held by the call, so the check outlives this object if need be.
    return check(m_connectivity);
}

} // namespace tamsel
