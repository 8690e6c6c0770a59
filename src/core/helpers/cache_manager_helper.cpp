#include "core/helpers/cache_manager_helper.h"

#include "core/di/service_locator.h"

namespace tamsel {

FileCache &CacheManagerHelper::manager()
{
    return *getIt().get<FileCache>();
}

void CacheManagerHelper::initCacheManager()
{
    manager();
}

std::optional<CachedFile> CacheManagerHelper::checkCachedFile(const QString &url)
{
    return manager().getFileFromCache(url);
}

QCoro::Task<QString> CacheManagerHelper::cacheFile(QString url)
{
    // Keep the cache alive across the download even if the registry is reset meanwhile.
    std::shared_ptr<FileCache> cache = getIt().get<FileCache>();
    const CachedFile file = co_await cache->getSingleFile(url);
    co_return file.filePath;
}

void CacheManagerHelper::removeFile(const QString &url)
{
    manager().removeFile(url);
}

} // namespace tamsel
