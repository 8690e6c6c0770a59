#pragma once

#include "core/platform/connectivity/connectivity_service.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

// Whether the internet is really reachable.
class NetworkInfo {
public:
    virtual ~NetworkInfo() = default;
    virtual QCoro::Task<bool> checkConnectivity() = 0;
};

// Asks the platform for the network, then looks up the configured public host name: true
// when the first address it gives is a real one; false when none comes or the lookup fails.
class NetworkInfoImpl final : public NetworkInfo {
public:
    explicit NetworkInfoImpl(std::shared_ptr<ConnectivityService> connectivity);
    QCoro::Task<bool> checkConnectivity() override;

private:
    std::shared_ptr<ConnectivityService> m_connectivity;
};

} // namespace tamsel
