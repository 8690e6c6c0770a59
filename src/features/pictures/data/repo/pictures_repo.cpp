/*
 * Chooses between the server's picture list and the device's copy, and keeps that copy up to date.
 * A server answer is compared with the stored stamp; when they differ, two detached jobs renew the
 * table with its stamp and the image files while the answer goes straight back. An exception on
 * the way leads to the table instead, and an exception there becomes the Failure. Single downloads
 * take a separate path through DownloadService and touch neither table nor stamp.
 */
#include "features/pictures/data/repo/pictures_repo.h"

#include "core/bloc/run_detached.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/logging/app_log.h"
#include "core/logging/failure_text.h"
#include "core/utilities/app_session.h"
#include "features/pictures/data/repo/pictures_local_service.h"
#include "features/pictures/domain/pictures_service.h"

#include <QCoreApplication>
#include <QUuid>

#include <exception>

namespace tamsel {

namespace {

QString stampKey()
{
    return QString::fromLatin1(SharedPrefKeys::picturesEditDate);
}

} // namespace

PicturesRepo::PicturesRepo(std::shared_ptr<PicturesService> service, std::shared_ptr<PicturesLocalService> local,
                           std::shared_ptr<DownloadService> downloads, std::shared_ptr<SharedPrefHelper> prefs)
    : m_service(std::move(service)), m_local(std::move(local)), m_downloads(std::move(downloads)),
      m_prefs(std::move(prefs))
{
}

QCoro::Task<NetworkResult<PicturesResponse>> PicturesRepo::getRemotePictures()
{
    // Keeps the client, the local copy and the preferences alive while the call runs.
    const std::shared_ptr<PicturesService> service = m_service;
    // Local copies of the members are needed because the coroutine may resume after the repository
    // is gone; past the co_await the code must not go through the members.
    const std::shared_ptr<PicturesLocalService> local = m_local;
    const std::shared_ptr<SharedPrefHelper> prefs = m_prefs;
    std::optional<PicturesResponse> answer;
    std::exception_ptr failure;
    try {
        QCoro::Task<PicturesResponse> call = service->getPictures();
        PicturesResponse response = co_await std::move(call);
        const std::optional<QString> stored = prefs->getString(stampKey());
        // With "a" stored and "b" answered, both jobs start; with "a" on both sides, nothing is
        // written. Two empty optionals compare equal, so with nothing stored an answer without a
        // stamp is still returned, but not saved.
        if (stored != response.data.lastModifiedAt) {
            // A set without a stamp cannot be told apart from the stored one.
            if (!response.data.lastModifiedAt)
                throw std::runtime_error("the pictures answer has no last_modified_at");
            // Both jobs are static and receive the services and the list by value, so they do not
            // depend on this repository or on response, which is moved away below. They run
            // independently: a failed table write does not stop the caching.
            runDetached(saveRemotePictures(local, prefs, response.data.files, *response.data.lastModifiedAt), "saving the pictures list");
            runDetached(cachePicturesFiles(local, response.data.files), "caching the pictures");
        }
        answer = std::move(response);
    } catch (...) {
        // Kept for the log line below, which tells why the device's copy is used.
        failure = std::current_exception();
    }
    if (answer)
        co_return NetworkResult<PicturesResponse>(Success<PicturesResponse>{std::move(*answer)});

    qCInfo(lcNet).noquote() << "pictures from the device's copy:" << failureText(failure);
    try {
        // This answer has success set, so PicturesCubit replaces its list with it as it would with
        // the server's. An empty table is also a Success, with an empty list.
        PicturesResponse offline = local->getPictures();
        co_return NetworkResult<PicturesResponse>(Success<PicturesResponse>{std::move(offline)});
    } catch (...) {
        failure = std::current_exception();
    }
    qCWarning(lcStorage).noquote() << "pictures table unreadable:" << failureText(failure);
    // By now failure holds the table's exception; the one from the server call has only been
    // logged.
    co_return NetworkResult<PicturesResponse>(Failure{NetworkExceptions::getDioException(failure)});
}

QCoro::Task<void> PicturesRepo::saveRemotePictures(std::shared_ptr<PicturesLocalService> local,
                                                   std::shared_ptr<SharedPrefHelper> prefs, QList<PictureModel> pictures,
                                                   QString stamp)
{
    try {
        QCoro::Task<GeneralResponseModel> saving = local->saveRemotePictures(std::move(pictures));
        co_await std::move(saving);
    } catch (...) {
        qCWarning(lcStorage).noquote() << "Error saving remote pictures: " + failureText(std::current_exception());
        // Leaving here keeps the old stamp, so the next answer still differs from it and the table
        // is written again.
        co_return;
    }
    // The stamp follows the table, so a failed table write is retried at the next start.
    try {
        // If this write fails the table is already new but the stamp is old; the next load then
        // rewrites the same rows, which does no harm.
        prefs->setString(stampKey(), stamp);
    } catch (...) {
        qCWarning(lcStorage).noquote() << "Error saving last edit date: " + failureText(std::current_exception());
    }
}

QCoro::Task<void> PicturesRepo::cachePicturesFiles(std::shared_ptr<PicturesLocalService> local, QList<PictureModel> pictures)
{
    try {
        QCoro::Task<int> caching = local->cachePicturesFiles(std::move(pictures));
        // A positive count means single addresses failed and the rest were still tried; the catch
        // below is for a failure of the job as a whole.
        if (const int failed = co_await std::move(caching); failed > 0)
            qCWarning(lcStorage) << "pictures left uncached:" << failed;
    } catch (...) {
        qCWarning(lcStorage).noquote() << "Error caching pictures files: " + failureText(std::current_exception());
    }
}

QString PicturesRepo::newPictureFileName()
{
    // A fresh UUID for each call keeps two downloads of the same address from sharing a file name.
    return QStringLiteral("tamsel-picture") + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".jpg");
}

QCoro::Task<NetworkResult<QString>> PicturesRepo::downloadPhoto(DownloadService::Progress onReceiveProgress, QString url)
{
    const std::shared_ptr<DownloadService> downloads = m_downloads;
    QCoro::Task<QString> download =
        downloads->downloadFile(newPictureFileName(), session().appLanguage, std::move(onReceiveProgress), std::move(url));
    // The guard turns an exception of the download into a Failure, so nothing is thrown at the
    // caller.
    NetworkResult<QString> result = co_await guardNetworkCall(std::move(download));
    co_return result;
}

} // namespace tamsel
