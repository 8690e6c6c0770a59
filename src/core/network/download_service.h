#pragma once

#include <QCoroTask>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace tamsel {

class CancelToken;
class HttpClient;

// A download that did not end with a saved file. The message is always "Failed to
// download file"; the cause is logged, not passed on.
class DownloadError : public std::runtime_error {
public:
    DownloadError() : std::runtime_error("Failed to download file") {}
};

// A download its caller stopped through its CancelToken: not a failure, nothing to show.
class DownloadCancelled : public std::runtime_error {
public:
    DownloadCancelled() : std::runtime_error("Download cancelled") {}
};

// Fetches one file over HTTP into the application's documents folder, streaming it to the
// file as it arrives, and announces the saved file with a local notification whose tap
// opens it. Keeps no state: concurrent downloads are independent.
class DownloadService {
public:
    using Progress = std::function<void(qint64 received, qint64 total)>;

    explicit DownloadService(std::shared_ptr<HttpClient> dio) : m_dio(std::move(dio)) {}

    // Downloads `url` (absolute) into the documents folder as `fileName`, replacing a file
    // of that name once the whole answer arrived. Sends "X-App_Locale" = `languageCode` and,
    // when given, "Authorization" = `token` (the whole header value). `onReceiveProgress`
    // gets the bytes received and the total (zero or less without a length). Answers the
    // saved file's absolute path; throws DownloadError when the file could not be saved
    // (then nothing is shown). A saved file whose notification fails is still answered. `fileName` must be a plain file name: separators or "." / ".." are refused;
    // `url` must be http or https. The answer's size, its stalls and the whole download are
    // bounded by the configuration (downloadMaxBytes, stallTimeoutSeconds,
    // downloadDeadlineSeconds).
    // `cancel`, when given, stops the transfer: the reply is aborted, the partly written
    // temporary file is removed (an earlier file of that name stays as it was), nothing is
    // shown, and the call throws DownloadCancelled.
    QCoro::Task<QString> downloadFile(QString fileName, QString languageCode, Progress onReceiveProgress, QString url,
                                      bool notificationAfterDownload = true, std::optional<QString> token = std::nullopt,
                                      std::shared_ptr<CancelToken> cancel = nullptr);

    // A name to save a file under, made from an outside text (a book's title, the last part
    // of a media address): separators, control and reserved characters become "_", leading
    // dots and spaces go, it is cut to 120 characters keeping `extension` (".pdf"); `fallback`
    // (e.g. "book-12.pdf") when nothing usable is left. The result is always a plain name.
    static QString safeFileName(const QString &wanted, const QString &extension, const QString &fallback);
    // The documents folder (made when missing).
    static QString localPath();
    // The documents folder's path joined with the file name.
    static QFile localFile(const QString &fileName);
    // Shows the download notification of the saved file (throws when it cannot be shown).
    static void showDownloadNotification(const QString &filePath);

private:
    std::shared_ptr<HttpClient> m_dio;
};

} // namespace tamsel
