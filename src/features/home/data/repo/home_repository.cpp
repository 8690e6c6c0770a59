/*
 * Fetches the home page's data from the service and backs the tips with the device's copy. A
 * successful answer may start a detached write of that copy, and a missing connection turns to
 * reading it. Storage exceptions are caught and logged here, so they never replace the network's
 * answer.
 */
#include "features/home/data/repo/home_repository.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "features/home/data/repo/home_local_service.h"
#include "features/home/domain/home_service.h"

#include <QCoreApplication>

namespace tamsel {

QCoro::Task<NetworkResult<TipsResponse>> HomeRepository::getTips()
{
    // Keeps the service and the local copy alive while the call runs.
    const std::shared_ptr<HomeService> service = m_service;
    const std::shared_ptr<HomeLocalService> local = m_local;
    QCoro::Task<TipsResponse> call = service->getTips(1, 100);
    NetworkResult<TipsResponse> result = co_await guardNetworkCall(std::move(call));
    if (result.isSuccess()) {
        const QList<TipModel> &items = result.data().data.items;
        // Starts as true so that an unreadable date skips the write; only a clear "not cached"
        // leads to fillCache().
        bool cached = true;
        try {
            cached = local->isTipsCached();
        } catch (const std::exception &e) {
            qCWarning(lcStorage) << "tips cache date unreadable:" << e.what();
        }
        if (!cached && !items.isEmpty())
            runDetached(fillCache(local, items), "tips cache");
        co_return result;
    }
    // When the local read fails as well, localTips() gives nothing and the original network
    // failure is returned below.
    if (result.error().is(NetworkExceptions::Case::noInternetConnection)) {
        if (std::optional<TipsResponse> offline = localTips(*local))
            co_return NetworkResult<TipsResponse>(Success<TipsResponse>{std::move(*offline)});
    }
    co_return result;
}

QCoro::Task<NetworkResult<CategoryArticlesResponse>> HomeRepository::getCapsules()
{
    return guardCall(m_service, &HomeService::getCapsules, std::optional<int>(), std::optional<int>());
}

std::optional<TipsResponse> HomeRepository::getLocalTips()
{
    return localTips(*m_local);
}

std::optional<TipsResponse> HomeRepository::localTips(HomeLocalService &local)
{
    try {
        return local.getLocalTips();
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "Error fetching local Tips: " << e.what();
        return std::nullopt;
    }
}

// Runs detached from getTips(), so it takes the local service and the tips by value and depends on
// neither the repository nor the result.
QCoro::Task<void> HomeRepository::fillCache(std::shared_ptr<HomeLocalService> local, QList<TipModel> tips)
{
    try {
        co_await local->insertTipsInDatabase(std::move(tips));
        // Reached only when the insert did not throw. A failed write leaves the cache unmarked,
        // and the next successful load tries again; since the insert replaces the rows, a repeat
        // adds no duplicates.
        local->markTipsCached();
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "tips cache not written:" << e.what();
    }
}

} // namespace tamsel
