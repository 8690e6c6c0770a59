#pragma once

#include "core/platform/file_cache/file_cache.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace tamsel {

// The application's one file cache (downloaded pictures, voice messages, the offline
// articles file), keyed by address. The cache itself comes from the registry and is made
// on first use.
class CacheManagerHelper {
public:
    // Makes the cache when none exists yet.
    static void initCacheManager();
    // The cached entry of the address, or nothing.
    static std::optional<CachedFile> checkCachedFile(const QString &url);
    // The local file of the address, downloaded into the cache first when it is not there.
    // A failed download throws FileCacheError.
    static QCoro::Task<QString> cacheFile(QString url);
    // Removes the entry of the address.
    static void removeFile(const QString &url);

    static FileCache &manager();
};

} // namespace tamsel
