#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

class CacheManagerHelper;

// Writes new JSON over a file that the cache `files` already holds (the offline articles copy).
class JsonFileCacheService {
public:
    // JSON-encodes `data` and writes it over the cached file of the address; nothing when
    // the address is not cached.
    static void cacheAndOverrideJsonData(CacheManagerHelper &files, const QString &url, const QJsonObject &data);
    static void cacheAndOverrideJsonData(CacheManagerHelper &files, const QString &url, const QVariantMap &data);
    // Writes `text` (UTF-8) over the cached file of the address and returns its path;
    // nothing when it is not cached or cannot be written (the old content then stays).
    static std::optional<QString> saveFileContent(CacheManagerHelper &files, const QString &url, const QString &text);
    static void clearCachedJsonFile(CacheManagerHelper &files, const QString &url);
};

} // namespace tamsel
