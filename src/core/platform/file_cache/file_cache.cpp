#include "core/platform/file_cache/file_cache.h"

#include "core/di/injection.h"

#include <QCoroNetworkReply>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace tamsel {

FileCache::FileCache(QString directory) : m_directory(std::move(directory)) {}

FileCache::~FileCache() = default;

std::shared_ptr<FileCache> FileCache::inTemporaryFolder()
{
    auto dir = std::make_unique<QTemporaryDir>();
    auto cache = std::make_shared<FileCache>(dir->path());
    cache->m_ownedDir = std::move(dir);
    return cache;
}

QString FileCache::filePathFor(const QString &url) const
{
    const QByteArray hash = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
    QString name = QString::fromLatin1(hash.left(40));
    static const QRegularExpression plainSuffix(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    const QString suffix = QFileInfo(QUrl(url).path()).suffix();
    if (plainSuffix.match(suffix).hasMatch())
        name += QLatin1Char('.') + suffix.toLower();
    return QDir(m_directory).filePath(name);
}

std::optional<CachedFile> FileCache::getFileFromCache(const QString &url) const
{
    const QString path = filePathFor(url);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return CachedFile{url, path};
}

CachedFile FileCache::putFile(const QString &url, const QByteArray &bytes)
{
    const QString path = filePathFor(url);
    QDir().mkpath(m_directory);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileCacheError("cannot write to the file cache: " + file.errorString().toStdString());
    return CachedFile{url, path};
}

void FileCache::removeFile(const QString &url)
{
    QFile::remove(filePathFor(url));
}

QNetworkAccessManager &FileCache::network()
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    return *m_network;
}

QCoro::Task<CachedFile> FileCache::getSingleFile(QString url)
{
    if (auto cached = getFileFromCache(url))
        co_return *cached;

    const QUrl address(url);
    if (!address.isValid() || address.isRelative())
        throw FileCacheError("not a downloadable address");
    const QString path = filePathFor(url);
    QDir().mkpath(m_directory);
    // The body goes to the file as it arrives, so a large file is never held in memory; the
    // file replaces the cached one only once the whole answer arrived.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileCacheError("cannot write to the file cache: " + file.errorString().toStdString());
    std::unique_ptr<QNetworkReply> reply(network().get(QNetworkRequest(address)));
    bool writeFailed = false;
    qint64 received = 0;
    const auto drain = [&reply, &file, &writeFailed, &received] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray chunk = reply->readAll();
        if (writeFailed || chunk.isEmpty() || (status != 0 && (status < 200 || status >= 300)))
            return;
        if (file.write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
        }
        received += chunk.size();
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), drain);
    if (!reply->isFinished())
        co_await reply.get();
    drain();
    if (writeFailed)
        throw FileCacheError("cannot write to the file cache: " + file.errorString().toStdString());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError)
        throw FileCacheError("download failed: " + reply->errorString().toStdString());
    if (status != 0 && (status < 200 || status >= 300))
        throw FileCacheError("download failed: HTTP " + std::to_string(status));
    // A server that closes the connection early does not always surface as a network error;
    // an uncompressed body shorter than its announced length is a cut download.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && !reply->hasRawHeader("Content-Encoding") && announced.toLongLong() != received)
        throw FileCacheError("download cut short");
    if (!file.commit())
        throw FileCacheError("cannot write to the file cache: " + file.errorString().toStdString());
    co_return CachedFile{url, path};
}

TAMSEL_DI_MODULE(di_order::Platform, file_cache)
{
    getIt.registerLazySingleton<FileCache>([] {
        return std::make_shared<FileCache>(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                                               .filePath(QStringLiteral("file_cache")));
    });
}

} // namespace tamsel
