#pragma once

#include "core/network/models/general_response_model.h"
#include "features/pictures/data/models/pictures_response.h"

#include <QCoroTask>
#include <QList>

#include <memory>

namespace tamsel {

class CacheManagerHelper;
class DatabaseHelper;

// The device's copy of the pictures library: the table PICTURES (one row per address, in
// the server's order) and the image files in the shared file cache. Database errors
// (DatabaseError) reach the caller.
class PicturesLocalService {
public:
    PicturesLocalService(std::shared_ptr<DatabaseHelper> db, std::shared_ptr<CacheManagerHelper> files)
        : m_db(std::move(db)), m_files(std::move(files))
    {
    }

    // Every row of PICTURES in row order, as a successful answer without a stamp.
    PicturesResponse getPictures();
    // Replaces the rows of PICTURES by one row per picture, in order. The rewrite is one
    // transaction on a worker thread: readers see the old list or the new one, never half.
    QCoro::Task<GeneralResponseModel> saveRemotePictures(QList<PictureModel> pictures);
    // Downloads each picture's file into the shared file cache, one after the other
    // (files already cached are kept). An address that fails is logged and skipped; the
    // answer is how many failed. The cache is kept until the last download ends.
    QCoro::Task<int> cachePicturesFiles(QList<PictureModel> pictures);

private:
    std::shared_ptr<DatabaseHelper> m_db;
    std::shared_ptr<CacheManagerHelper> m_files;
};

} // namespace tamsel
