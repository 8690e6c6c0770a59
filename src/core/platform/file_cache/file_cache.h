#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

class QNetworkAccessManager;
class QTemporaryDir;

namespace tamsel {

// A failed download (network error or an answer other than 2xx).
class FileCacheError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
    explicit FileCache(QString directory);
    // A cache in a temporary folder that is removed with the cache (tests).
    static std::shared_ptr<FileCache> inTemporaryFolder();
    ~FileCache();

    QString directory() const { return m_directory; }

    // The cached file of the address, or nothing.
    std::optional<CachedFile> getFileFromCache(const QString &url) const;
    // The cached file of the address; downloads it first when it is not cached. Throws
    // FileCacheError when the download fails.
    QCoro::Task<CachedFile> getSingleFile(QString url);
    // Stores `bytes` as the file of the address.
    CachedFile putFile(const QString &url, const QByteArray &bytes);
    // Removes the file of the address (nothing when not cached).
    void removeFile(const QString &url);

    // Where the file of the address is (or would be) kept.
    QString filePathFor(const QString &url) const;

private:
    QNetworkAccessManager &network();

    QString m_directory;
    std::unique_ptr<QTemporaryDir> m_ownedDir;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace tamsel
