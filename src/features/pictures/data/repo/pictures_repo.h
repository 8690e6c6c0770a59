#pragma once

#include "core/network/network_result.h"
#include "core/network/download_service.h"
#include "features/pictures/data/models/pictures_response.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>

namespace tamsel {

class PicturesLocalService;
class PicturesService;
class SharedPrefHelper;

// The pictures library: the server's list with the device's copy as the fallback, and the
// download of one picture into the documents folder. Every call ends in Success or
// Failure, never in an exception.
class PicturesRepo {
public:
    PicturesRepo(std::shared_ptr<PicturesService> service, std::shared_ptr<PicturesLocalService> local,
                 std::shared_ptr<DownloadService> downloads, std::shared_ptr<SharedPrefHelper> prefs);

    // The server's answer. When its stamp (last_modified_at) differs from the stored
    // "pictures_edit_date" (none stored differs from any stamp), the table, the stamp and
    // the file cache are renewed in the background; the answer does not wait for that.
    // When the call or that check fails (offline, a bad answer, an answer without a stamp
    // while one is stored) the table's list answers instead; only a failed table read is a
    // Failure.
    QCoro::Task<NetworkResult<PicturesResponse>> getRemotePictures();
    // Downloads the picture at `url` into the documents folder as "tamsel-picture" + a
    // random UUID + ".jpg" (with the download notification); Success with the file's path.
    QCoro::Task<NetworkResult<QString>> downloadPhoto(DownloadService::Progress onReceiveProgress, QString url);

    // Writes the table, then the stamp; failures are logged, never reported.
    static QCoro::Task<void> saveRemotePictures(std::shared_ptr<PicturesLocalService> local,
                                                std::shared_ptr<SharedPrefHelper> prefs, QList<PictureModel> pictures,
                                                QString stamp);
    // Fills the file cache; a failure is logged, never reported.
    static QCoro::Task<void> cachePicturesFiles(std::shared_ptr<PicturesLocalService> local, QList<PictureModel> pictures);

    // "tamsel-picture" + a random version-4 UUID (no braces) + ".jpg".
    static QString newPictureFileName();

private:
    std::shared_ptr<PicturesService> m_service;
    std::shared_ptr<PicturesLocalService> m_local;
    std::shared_ptr<DownloadService> m_downloads;
    std::shared_ptr<SharedPrefHelper> m_prefs;
};

} // namespace tamsel
