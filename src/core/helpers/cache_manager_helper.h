#pragma once

#include "core/platform/file_cache/file_cache.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tamsel {

// The features' one file cache, keyed by address: what is cached for an address, a download
// into it and its removal. The manager behind it (the file cache in the cache folder) is made
// on first use and then shared by everyone who asks.
class CacheManagerHelper {
public:
    using ManagerMaker = std::function<std::shared_ptr<FileCache>()>;

    explicit CacheManagerHelper(ManagerMaker makeManager);
    // Over a manager that already exists.
    explicit CacheManagerHelper(std::shared_ptr<FileCache> manager);

    // Makes the manager when none exists yet.
    void initCacheManager();
    // The cached entry of the address, or nothing.
    std::optional<CachedFile> checkCachedFile(const QString &url);
    // The local file of the address; downloads it into the cache first when nothing is
    // cached. Only http and https addresses are downloaded; a failed download throws
    // FileCacheError. The manager stays alive until the download ends.
    QCoro::Task<QString> cacheFile(QString url);
    // Removes the entry of the address (nothing when none).
    void removeFile(const QString &url);

private:
    ManagerMaker m_makeManager;
    std::shared_ptr<FileCache> m_manager;
};

} // namespace tamsel
