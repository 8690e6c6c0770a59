#pragma once

#include <memory>

namespace tamsel {

class NetworkInfo;
class OfflineLocalService;
class OfflineService;

// The offline area's repository: the remote client, the local store and the connectivity
// check it would choose between.
class OfflineRepo {
public:
    OfflineRepo(std::shared_ptr<OfflineService> service, std::shared_ptr<OfflineLocalService> localService,
                std::shared_ptr<NetworkInfo> networkInfo)
        : m_service(std::move(service)), m_localService(std::move(localService)), m_networkInfo(std::move(networkInfo))
    {
    }

private:
    std::shared_ptr<OfflineService> m_service;
    std::shared_ptr<OfflineLocalService> m_localService;
    std::shared_ptr<NetworkInfo> m_networkInfo;
};

} // namespace tamsel
