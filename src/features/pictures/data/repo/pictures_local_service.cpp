#include "features/pictures/data/repo/pictures_local_service.h"

#include "core/helpers/cache_manager_helper.h"
#include "core/helpers/database_helper.h"
#include "core/logging/app_log.h"

namespace tamsel {

namespace {
const QString kPicturesTable = QStringLiteral("PICTURES");
}

PicturesResponse PicturesLocalService::getPictures()
{
    PicturesResponse response;
    response.success = true;
    for (const QVariantMap &row : m_db->getFromDatabase(kPicturesTable, {}, {}, QStringLiteral("id")))
        response.data.files << PictureModel::fromDatabase(row);
    return response;
}

QCoro::Task<GeneralResponseModel> PicturesLocalService::saveRemotePictures(QList<PictureModel> pictures)
{
    // Keeps the database alive while the worker writes.
    const std::shared_ptr<DatabaseHelper> db = m_db;
    QList<QVariantMap> rows;
    rows.reserve(pictures.size());
    for (const PictureModel &picture : pictures)
        rows.append(QVariantMap{{QStringLiteral("picture_url"), picture.url}});
    auto writing = db->transactionInBackground([rows = std::move(rows)](DatabaseExecutor &tx) {
        tx.clearTable(kPicturesTable);
        tx.insertAll(rows, kPicturesTable);
    });
    co_await std::move(writing);
    GeneralResponseModel answer;
    answer.status = true;
    co_return answer;
}

QCoro::Task<int> PicturesLocalService::cachePicturesFiles(QList<PictureModel> pictures)
{
    // Keeps the cache alive across the downloads, whatever happens to this service meanwhile.
    const std::shared_ptr<CacheManagerHelper> files = m_files;
    int failed = 0;
    for (const PictureModel &picture : pictures) {
        // One address that cannot be had (malformed, gone, refused) costs only its own file.
        try {
            QCoro::Task<QString> caching = files->cacheFile(picture.url);
            co_await std::move(caching);
        } catch (const std::exception &e) {
            ++failed;
            qCWarning(lcStorage).noquote() << "picture not cached, skipped:" << picture.url << "-" << e.what();
        }
    }
    co_return failed;
}

} // namespace tamsel
