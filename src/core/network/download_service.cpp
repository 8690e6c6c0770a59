/*
 * Saves one file from a web address into the documents folder and can announce it with a local
 * notification. A download checks the name and address first, then hands the HTTP client a request
 * with its own size and time limits, and the client streams the body to disk. Failures are logged
 * here and reach the caller as one of two exceptions. Text from outside needs the name cleaning
 * first, because a download refuses names with separators.
 */
#include "core/network/download_service.h"

#include "core/controllers/notifications/local_notifications_services.h"
#include "core/controllers/notifications/models/download_notification_model.h"
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/logging/app_log.h"
#include "core/network/cancel_token.h"
#include "core/network/dio_factory.h"
#include "core/network/http_client.h"
#include "core/utilities/web_address.h"
#include "core/utilities/utils.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tamsel {

namespace {

// A name that stays inside the documents folder: no separators, not "." or "..".
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

} // namespace

// With extension ".pdf", " ../a:b.PDF" turns into " .._a_b.PDF", loses its leading space and dots
// ("_a_b.PDF"), then its extension ("_a_b"), and comes back as "_a_b.pdf".
QString DownloadService::safeFileName(const QString &wanted, const QString &extension, const QString &fallback)
{
    constexpr qsizetype kMaxLength = 120;
    QString name;
    name.reserve(wanted.size());
    for (const QChar c : wanted) {
        const bool reserved = c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"') || c == QLatin1Char('<')
            || c == QLatin1Char('>') || c == QLatin1Char('|');
        // Line breaks and tabs are control characters, so they are already "_" when simplified()
        // collapses the remaining white space.
        name += reserved || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
                    || c.isNull() ? QLatin1Char('_') : c;
    }
    name = name.simplified();
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    // Taken off here and put back after the cut, so "a.PDF" does not end as "a.PDF.pdf" and a long
    // title cannot push the extension out.
    if (!extension.isEmpty() && name.endsWith(extension, Qt::CaseInsensitive))
        name.chop(extension.size());
    // Runs after the extension is gone, since that can expose a new ending: "Report .pdf" leaves
    // "Report ".
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    if (QString(name).remove(QLatin1Char('_')).trimmed().isEmpty())
        name.clear(); // nothing of the wanted name survived
    if (name.isEmpty())
        return isPlainFileName(fallback) ? fallback : QStringLiteral("download") + extension;
    // The limit includes the extension: 200 characters with ".pdf" keep 116 and add 4.
    name = name.left(kMaxLength - extension.size()) + extension;
    return isPlainFileName(name) ? name : fallback;
}

QString DownloadService::localPath()
{
    const QString path = Utils::applicationDocumentsPath();
    QDir().mkpath(path);
    return path;
}

QFile DownloadService::localFile(const QString &fileName)
{
    return QFile(localPath() + QLatin1Char('/') + fileName);
}

void DownloadService::showDownloadNotification(const QString &filePath)
{
    const DownloadNotificationModel model = DownloadNotificationModel::forFile(filePath);
    LocalNotificationsServices::showNotification(model.title, model.body, model.payload.toJsonString());
}

// The parameters are taken by value because the coroutine still uses them after it has been
// suspended.
QCoro::Task<QString> DownloadService::downloadFile(QString fileName, QString languageCode, Progress onReceiveProgress,
                                                   QString url, bool notificationAfterDownload,
                                                   std::optional<QString> token, std::shared_ptr<CancelToken> cancel)
{
    // The client is kept for the whole download, whatever happens to this service.
    const std::shared_ptr<HttpClient> dio = m_dio;
    try {
        // Both checks throw inside the try, so a refused name or address is logged, ends as
        // DownloadError and sends nothing.
        if (!isPlainFileName(fileName))
            throw std::invalid_argument("file name is not a plain name");
        if (!isWebAddress(QUrl(url)))
            throw std::invalid_argument("only http and https addresses are downloaded");
        const QString path = QFileInfo(localFile(fileName)).absoluteFilePath();
        HttpRequest request;
        request.method = QStringLiteral("GET");
        if (token)
            request.headers.set(QStringLiteral("Authorization"), *token);
        request.headers.set(QStringLiteral("X-App_Locale"), languageCode);
        request.onReceiveProgress = std::move(onReceiveProgress);
        request.cancelToken = cancel;
        // A file may be far larger than a back-end answer and take longer; both stay bounded.
        const AppConfig &config = AppConfig::instance();
        request.maxAnswerBytes = config.downloadMaxBytes;
        request.totalTimeout = std::chrono::seconds(config.downloadDeadlineSeconds);
        // Restarted whenever data arrives, so it limits a silence, while totalTimeout runs once
        // across all redirects.
        request.receiveTimeout = std::chrono::seconds(config.stallTimeoutSeconds);
        QCoro::Task<HttpResponse> download = dio->download(url, path, std::move(request));
        co_await std::move(download);
        // The file is saved: a notification that cannot be shown does not undo that.
        if (notificationAfterDownload) {
            try {
                showDownloadNotification(path);
            } catch (const std::exception &e) {
                qCWarning(lcNet).noquote() << "download notification not shown:" << e.what();
            }
        }
        co_return path;
    } catch (const HttpException &e) {
        // Both conditions count: the client also reports cancel when its network goes away, and
        // that stays a DownloadError.
        if (cancel && cancel->isCancelled() && e.type() == HttpException::Type::cancel)
            throw DownloadCancelled();
        qCWarning(lcNet).noquote() << "download failed:" << e.what();
    } catch (const std::exception &e) {
        qCWarning(lcNet).noquote() << "download failed:" << e.what();
    } catch (...) {
        qCWarning(lcNet) << "download failed";
    }
    throw DownloadError();
}

TAMSEL_DI_MODULE(di_order::Core, download_service)
{
    // A new service (and HTTP client) for every download.
    getIt.registerFactory<DownloadService>([&getIt] { return std::make_shared<DownloadService>(getIt.get<DioFactory>()->getDio()); });
}

} // namespace tamsel
