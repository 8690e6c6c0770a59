#include "core/platform/image_cropper/image_cropper.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QUuid>

namespace tamsel {

DesktopImageCropper::DesktopImageCropper(QString folder) : m_folder(std::move(folder))
{
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/cropped");
}

QCoro::Task<std::optional<QString>> DesktopImageCropper::cropImage(QString path)
{
    co_return cropCentreSquare(path, m_folder);
}

std::optional<QString> DesktopImageCropper::cropCentreSquare(const QString &path, const QString &folder)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcPlatform) << "picture not readable for cropping:" << reader.errorString();
        return std::nullopt;
    }
    const int side = std::min(image.width(), image.height());
    const QImage square = image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);

    if (!QDir().mkpath(folder))
        return std::nullopt;
    // A fresh name, so that a cached picture of an earlier crop is never shown instead.
    const QString name = QFileInfo(path).completeBaseName() + QLatin1Char('_')
                         + QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".png");
    const QString target = QDir(folder).filePath(name);
    if (!square.save(target, "PNG")) {
        qCWarning(lcPlatform) << "cropped picture not written";
        return std::nullopt;
    }
    return target;
}

TAMSEL_DI_MODULE(di_order::Platform, image_cropper)
{
    getIt.registerLazySingleton<ImageCropper>([] { return std::make_shared<DesktopImageCropper>(); });
}

} // namespace tamsel
