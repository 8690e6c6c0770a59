/*
 * Keeps downloaded files on disk under names derived from their URLs and fetches those that are
 * missing. There is no index: a file existing at the path from filePathFor() is the cache entry,
 * and lookup, storing and removal all go through that path. On a miss, getSingleFile() streams the
 * answer through download() into a QSaveFile and commits it only if download() returned without
 * throwing. download() enforces the stall, deadline and size limits and reports its failures as
 * FileCacheError.
 */
#include "core/platform/file_cache/file_cache.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/reply_buffer.h"
#include "core/utilities/web_address.h"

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
#include <QTimer>
#include <QUrl>

namespace tamsel {

FileCacheLimits FileCacheLimits::fromConfig()
{
    const AppConfig &config = AppConfig::instance();
    // For each of the three limits, zero or less switches it off, as download() applies only
    // positive values.
    FileCacheLimits limits;
    limits.stallTimeout = std::chrono::seconds(config.stallTimeoutSeconds);
    limits.deadline = std::chrono::seconds(config.fileCacheDeadlineSeconds);
    limits.maxBytes = config.fileCacheMaxBytes;
    return limits;
}

FileCache::FileCache(QString directory, FileCacheLimits limits)
    : m_directory(std::move(directory)), m_limits(limits)
{
}

FileCache::~FileCache() = default;

std::shared_ptr<FileCache> FileCache::inTemporaryFolder()
{
    auto dir = std::make_unique<QTemporaryDir>();
    auto cache = std::make_shared<FileCache>(dir->path());
    // The cache takes over the folder object, whose destructor deletes the folder from disk; left
    // here, it would do so on return.
    cache->m_ownedDir = std::move(dir);
    return cache;
}

QString FileCache::filePathFor(const QString &url) const
{
    const QByteArray hash = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
    QString name = QString::fromLatin1(hash.left(40));
    static const QRegularExpression plainSuffix(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    // The suffix comes from the path alone, while the hash covers the whole URL.
    // "/a/Photo.JPG?w=2" gives the hash plus ".jpg", and with "w=3" a different file. A suffix
    // that is longer than eight characters or not plain letters and digits is left out.
    const QString suffix = QFileInfo(QUrl(url).path()).suffix();
    if (plainSuffix.match(suffix).hasMatch())
        name += QLatin1Char('.') + suffix.toLower();
    return QDir(m_directory).filePath(name);
}

std::optional<CachedFile> FileCache::getFileFromCache(const QString &url) const
{
    const QString path = filePathFor(url);
    // Neither age nor content is checked: a file stays a hit until it is removed.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return CachedFile{url, path};
}

CachedFile FileCache::putFile(const QString &url, const QByteArray &bytes)
{
    const QString path = filePathFor(url);
    QDir().mkpath(m_directory);
    QSaveFile file(path);
    // A short write counts as a failure too. Without a commit, an earlier file for this URL stays
    // as it was.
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
    // Created on first use, so a cache that only serves stored files never makes one.
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    return *m_network;
}

QCoro::Task<CachedFile> FileCache::getSingleFile(QString url)
{
    if (auto cached = getFileFromCache(url))
        co_return *cached;

    const QString path = filePathFor(url);
    QDir().mkpath(m_directory);
    // The body goes to the file as it arrives, so a large file is never held in memory; the
    // file replaces the cached one only once the whole answer arrived.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileCacheError("cannot write to the file cache: " + file.errorString().toStdString());
    // If this throws, the uncommitted file is destroyed and its partial data discarded.
    co_await download(network(), QUrl(url), file, m_limits);
    if (!file.commit())
        throw FileCacheError("cannot write to the file cache: " + file.errorString().toStdString());
    co_return CachedFile{url, path};
}

// The address and limits are copied into the coroutine, but the network manager and the sink are
// references and must live until the task has finished.
QCoro::Task<> FileCache::download(QNetworkAccessManager &network, QUrl address, QIODevice &sink,
                                  FileCacheLimits limits)
{
    // Only web addresses: a "file:" or "qrc:" one would copy a local file.
    if (!isWebAddress(address))
        throw FileCacheError("not a downloadable address");
    // A stall (no byte for a while) and the whole download's deadline both end it.
    QTimer stall, deadline;
    // Deleted later: the download often ends inside one of the reply's own signals.
    struct DeleteLater {
        void operator()(QNetworkReply *r) const { r->deleteLater(); }
    };
    std::unique_ptr<QNetworkReply, DeleteLater> reply(network.get(QNetworkRequest(address)));
    boundReadBuffer(reply.get());
    bool writeFailed = false;
    bool tooLarge = false;
    // Null until a timer fires, then the reason of the latest one; it points to string literals,
    // which stay valid.
    const char *timedOut = nullptr;
    qint64 received = 0;
    stall.setSingleShot(true);
    deadline.setSingleShot(true);
    // An abort finishes the reply at once, which resumes this download and ends it: never from
    // inside a signal of the reply or of a timer that the download owns.
    const auto abortLater = [&reply] {
        // The reply is the context of the queued call, so the call is dropped if the reply is
        // deleted first.
        QMetaObject::invokeMethod(reply.get(), &QNetworkReply::abort, Qt::QueuedConnection);
    };
    const auto stopAfter = [&reply, &timedOut, &abortLater](QTimer &timer, const char *why) {
        QObject::connect(&timer, &QTimer::timeout, reply.get(), [&timedOut, &abortLater, why] {
            timedOut = why;
            abortLater();
        });
    };
    stopAfter(stall, "no data in time");
    stopAfter(deadline, "not finished in time");
    // Runs for each arrival of data and once more after the end. Every run rearms the stall timer,
    // which therefore measures the silence since the last sign of life.
    const auto drain = [&] {
        if (limits.stallTimeout.count() > 0)
            stall.start(limits.stallTimeout);
        if (!reply->isOpen()) // aborted
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray chunk = reply->readAll();
        // The chunk has already been taken from the reply, so the body of an error answer is
        // discarded and never reaches the sink. Status 0 means that no HTTP status is known, and
        // such data is accepted.
        if (writeFailed || tooLarge || chunk.isEmpty() || (status != 0 && (status < 200 || status >= 300)))
            return;
        received += chunk.size();
        // Counted before writing: with a limit of 100, chunks of 60 and 50 bytes leave 60 in the
        // sink and stop the download. Exactly 100 bytes pass.
        if (limits.maxBytes > 0 && received > limits.maxBytes) {
            tooLarge = true;
            abortLater();
            return;
        }
        if (sink.write(chunk) != chunk.size()) {
            writeFailed = true;
            abortLater();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] {
        if (limits.stallTimeout.count() > 0)
            stall.start(limits.stallTimeout);
        // Refuses an announced size over the limit before the body is read. The header may be
        // absent, so drain() counts the bytes as well.
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (limits.maxBytes > 0 && announced.isValid() && announced.toLongLong() > limits.maxBytes && !tooLarge) {
            tooLarge = true;
            abortLater();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), drain);
    if (!reply->isFinished()) {
        if (limits.stallTimeout.count() > 0)
            stall.start(limits.stallTimeout);
        if (limits.deadline.count() > 0)
            deadline.start(limits.deadline);
        co_await reply.get();
    }
    stall.stop();
    deadline.stop();
    // Takes what was still buffered when the reply finished. It rearms the stall timer, hence the
    // second stop after it.
    drain();
    stall.stop();
    // The download's own reasons come first, because an abort also sets a network error on the
    // reply, which would hide them.
    if (timedOut)
        throw FileCacheError(std::string("download failed: ") + timedOut);
    if (tooLarge)
        throw FileCacheError("download failed: larger than " + std::to_string(limits.maxBytes) + " bytes");
    if (writeFailed)
        throw FileCacheError("cannot write the download: " + sink.errorString().toStdString());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError)
        throw FileCacheError("download failed: " + reply->errorString().toStdString());
    // Catches answers outside 2xx that Qt does not report as an error, such as a redirect that was
    // not followed.
    if (status != 0 && (status < 200 || status >= 300))
        throw FileCacheError("download failed: HTTP " + std::to_string(status));
    // A server that closes the connection early does not always surface as a network error;
    // an uncompressed body shorter than its announced length is a cut download.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    // With 1000 bytes announced and 600 received, this throws. Encoded bodies are exempt because
    // Qt may unpack them, so the received count need not match the announced one.
    if (announced.isValid() && !reply->hasRawHeader("Content-Encoding") && announced.toLongLong() != received)
        throw FileCacheError("download cut short");
}

TAMSEL_DI_MODULE(di_order::Platform, file_cache)
{
    // This folder is not owned by the cache object, so its files outlast it and can be found on
    // later runs.
    getIt.registerLazySingleton<FileCache>([] {
        return std::make_shared<FileCache>(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                                               .filePath(QStringLiteral("file_cache")),
                                           FileCacheLimits::fromConfig());
    });
}

} // namespace tamsel
