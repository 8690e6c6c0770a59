/*
 * Finds, downloads and removes cached files through one shared FileCache. The other calls go
 * through initCacheManager first, which makes the cache from the maker if there is none yet and
 * throws if there still is none.
 */
#include "core/helpers/cache_manager_helper.h"

#include "core/di/injection.h"

namespace tamsel {

CacheManagerHelper::CacheManagerHelper(ManagerMaker makeManager)
    : m_makeManager(std::move(makeManager))
{
}

CacheManagerHelper::CacheManagerHelper(std::shared_ptr<FileCache> manager)
    : m_manager(std::move(manager))
{
}

void CacheManagerHelper::initCacheManager()
{
    // A maker that returned null is asked again on the next call; a helper built over a null
    // manager has no maker and throws each time.
    if (!m_manager && m_makeManager)
        m_manager = m_makeManager();
    if (!m_manager)
        throw FileCacheError("no file cache");
}

std::optional<CachedFile> CacheManagerHelper::checkCachedFile(const QString &url)
{
    initCacheManager();
    return m_manager->getFileFromCache(url);
}

QCoro::Task<QString> CacheManagerHelper::cacheFile(QString url)
{
    initCacheManager();
    // The coroutine holds its own reference and touches no member after the co_await, so the
    // helper may be destroyed during a download.
    const std::shared_ptr<FileCache> manager = m_manager;
    if (const std::optional<CachedFile> cached = manager->getFileFromCache(url))
        co_return cached->filePath;
    QCoro::Task<CachedFile> downloading = manager->getSingleFile(std::move(url));
    const CachedFile file = co_await std::move(downloading);
    co_return file.filePath;
}

void CacheManagerHelper::removeFile(const QString &url)
{
    initCacheManager();
    m_manager->removeFile(url);
}

TAMSEL_DI_MODULE(di_order::Core, cache_manager_helper)
{
    // The inner lambda puts off resolving FileCache until the helper is first used, not when it is
    // made.
    getIt.registerLazySingleton<CacheManagerHelper>(
        [&getIt] { return std::make_shared<CacheManagerHelper>([&getIt] { return getIt.get<FileCache>(); }); });
}

} // namespace tamsel
