/*
 * Turns JSON into compact UTF-8 text and puts it in place of a file the cache already holds. Both
 * cacheAndOverrideJsonData overloads end in saveFileContent, the map one by way of the object one,
 * and drop its result, so their callers are not told whether anything was written.
 */
#include "core/helpers/json_file_cache_service.h"

#include "core/helpers/cache_manager_helper.h"
#include "core/logging/app_log.h"

#include <QJsonDocument>
#include <QSaveFile>

namespace tamsel {

void JsonFileCacheService::cacheAndOverrideJsonData(CacheManagerHelper &files, const QString &url, const QJsonObject &data)
{
    saveFileContent(files, url, QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)));
}

void JsonFileCacheService::cacheAndOverrideJsonData(CacheManagerHelper &files, const QString &url, const QVariantMap &data)
{
    cacheAndOverrideJsonData(files, url, QJsonObject::fromVariantMap(data));
}

std::optional<QString> JsonFileCacheService::saveFileContent(CacheManagerHelper &files, const QString &url, const QString &text)
{
    try {
        const auto cached = files.checkCachedFile(url);
        if (!cached)
            return std::nullopt;
        // QSaveFile writes to a temporary file that replaces the target only in commit(), so an
        // early return here keeps the old content.
        QSaveFile file(cached->filePath);
        const QByteArray bytes = text.toUtf8();
        // Sizes are compared in bytes, not characters: "é" is one character but two bytes.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            qCWarning(lcStorage) << "cannot overwrite a cached file:" << file.errorString();
            return std::nullopt;
        }
        return cached->filePath;
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "cannot overwrite a cached file:" << e.what();
        return std::nullopt;
    }
}

void JsonFileCacheService::clearCachedJsonFile(CacheManagerHelper &files, const QString &url)
{
    files.removeFile(url);
}

} // namespace tamsel
