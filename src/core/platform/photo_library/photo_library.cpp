/*
 * Saves a picture by copying its file into a folder under the user's Pictures location, made on
 * demand; a source that is no file, or a failed step, ends in PhotoLibraryError.
 */
#include "core/platform/photo_library/photo_library.h"

#include "core/di/injection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tamsel {

QCoro::Task<bool> DesktopPhotoLibrary::requestAccess()
{
    co_return true;
}

void DesktopPhotoLibrary::addImage(const QString &filePath)
{
    const QFileInfo source(filePath);
    if (!source.isFile())
        throw PhotoLibraryError("no such image file");
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(QStringLiteral("Tamsel"));
    if (!QDir().mkpath(folder))
        throw PhotoLibraryError("cannot make the pictures folder");
    const QString target = QDir(folder).filePath(source.fileName());
    // QFile::copy refuses to overwrite, so a picture of the same name from an earlier save has to
    // go first.
    QFile::remove(target);
    if (!QFile::copy(source.absoluteFilePath(), target))
        throw PhotoLibraryError("cannot copy the image into the pictures folder");
}

TAMSEL_DI_MODULE(di_order::Platform, photo_library)
{
    getIt.registerLazySingleton<PhotoLibrary>([] { return std::make_shared<DesktopPhotoLibrary>(); });
}

} // namespace tamsel
