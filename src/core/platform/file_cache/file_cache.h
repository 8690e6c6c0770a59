#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

class QIODevice;
class QNetworkAccessManager;
class QTemporaryDir;

namespace tamsel {

// A failed download (network error or an answer other than 2xx).
class FileCacheError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How long and how large one download into the cache may be. A download that sends no
// byte for `stallTimeout`, runs past `deadline`, or announces or sends more than `maxBytes`
// fails, so that one stuck address cannot hold up the ones after it.
struct FileCacheLimits {
    std::chrono::milliseconds stallTimeout{std::chrono::seconds(30)};
    std::chrono::milliseconds deadline{std::chrono::seconds(120)};
    qint64 maxBytes = qint64(32) << 20;

    // The limits of the application's configuration.
    static FileCacheLimits fromConfig();
};

// One cached file: the address it came from and its local file.
struct CachedFile {
    QString url;
    QString filePath;
};

// A file cache keyed by address: one local file per URL in the cache folder, named by a
// hash of the URL (plus the URL's file extension, so that viewers recognise the type).
// Files are written whole or not at all. Used from one thread (the user-interface one).
class FileCache {
public:
    explicit FileCache(QString directory, FileCacheLimits limits = {});
    // A cache in a temporary folder that is removed with the cache (tests).
    static std::shared_ptr<FileCache> inTemporaryFolder();
    ~FileCache();

    QString directory() const { return m_directory; }
    const FileCacheLimits &limits() const { return m_limits; }
    void setLimits(FileCacheLimits limits) { m_limits = limits; }

    // The cached file of the address, or nothing.
    std::optional<CachedFile> getFileFromCache(const QString &url) const;
    // The cached file of the address; downloads it first when it is not cached. Only http
    // and https addresses are downloaded. Throws FileCacheError when the download fails or
    // breaks the limits.
    QCoro::Task<CachedFile> getSingleFile(QString url);
    // Stores `bytes` as the file of the address.
    CachedFile putFile(const QString &url, const QByteArray &bytes);
    // Removes the file of the address (nothing when not cached).
    void removeFile(const QString &url);

    // Where the file of the address is (or would be) kept.
    QString filePathFor(const QString &url) const;

    // The download behind the cache, for a body that goes elsewhere (a picture the views
    // decode from a temporary file): the body of `address` into `sink` as it arrives, within
    // `limits`, over `network`. Throws FileCacheError when the download fails or breaks them.
    static QCoro::Task<> download(QNetworkAccessManager &network, QUrl address, QIODevice &sink,
                                  FileCacheLimits limits);

private:
    QNetworkAccessManager &network();

    QString m_directory;
    FileCacheLimits m_limits;
    std::unique_ptr<QTemporaryDir> m_ownedDir;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace tamsel
