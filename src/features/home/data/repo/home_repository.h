#pragma once

#include "core/models/category_articles_response.h"
#include "core/models/tips_response.h"
#include "core/network/network_result.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace tamsel {

class HomeLocalService;
class HomeService;

// The home page's data: the tips (with the device's copy when offline) and the recovery
// capsules. Every call ends in Success or Failure, never in an exception.
class HomeRepository {
public:
    HomeRepository(std::shared_ptr<HomeService> service, std::shared_ptr<HomeLocalService> local)
        : m_service(std::move(service)), m_local(std::move(local))
    {
    }

    // The first 100 tips of the server. The first non-empty answer fills the device's copy,
    // once per installation (in the background; the answer does not wait for it). Without
    // internet the device's copy answers, also when it is empty; any other failure is a
    // Failure.
    QCoro::Task<NetworkResult<TipsResponse>> getTips();
    QCoro::Task<NetworkResult<CategoryArticlesResponse>> getCapsules();
    // The device's copy; nothing when the table cannot be read.
    std::optional<TipsResponse> getLocalTips();

private:
    static std::optional<TipsResponse> localTips(HomeLocalService &local);
    static QCoro::Task<void> fillCache(std::shared_ptr<HomeLocalService> local, QList<TipModel> tips);

    std::shared_ptr<HomeService> m_service;
    std::shared_ptr<HomeLocalService> m_local;
};

} // namespace tamsel
