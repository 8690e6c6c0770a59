/*
 * Turns a picked path into something a form can send. Videos, and animations within the byte
 * limit, keep their own path, while other files are decoded, written again as JPEG and stored in a
 * fresh folder. `prepare` runs `prepareNow` on another thread and hands over its result. The
 * returned `UploadFile` shares ownership of that folder, so the copy lasts only as long as someone
 * holds it.
 */
#include "core/utilities/upload_pictures.h"

#include <QCoreApplication>

#include "core/logging/app_log.h"
#include "core/utilities/bounded_picture.h"
#include "core/utilities/run_off_thread.h"
#include "core/utilities/utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QUuid>

namespace tamsel {

// `path` has to be set before this can be destroyed, because QDir reads an empty path as the
// current directory. Whatever else is put in the folder goes with it.
struct UploadFile::Folder {
    QString path;
    ~Folder() { QDir(path).removeRecursively(); }
};

UploadFile UploadFile::original(QString path)
{
    UploadFile file;
    file.m_path = std::move(path);
    return file;
}

namespace {

bool isAnimated(const QString &path)
{
    QImageReader reader(path);
    // Both tests are needed: a GIF supports animation as a format, yet with a single frame it is
    // handled as a still picture.
    return reader.supportsAnimation() && reader.imageCount() > 1;
}

} // namespace

UploadPreparation UploadPictures::prepareNow(const QString &path, const QString &folder)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {std::nullopt, UploadPreparation::Error::Unreadable};
    if (Utils::isVideo(path))
        return {UploadFile::original(path), UploadPreparation::Error::None};
    if (isAnimated(path)) {
        if (info.size() > kMaxBytes)
            return {std::nullopt, UploadPreparation::Error::TooLarge};
        return {UploadFile::original(path), UploadPreparation::Error::None};
    }

    const QImage image = bounded_picture::read(path, kMaxSide);
    if (image.isNull()) {
        qCWarning(lcPlatform) << "picture not readable for upload:" << info.fileName();
        return {std::nullopt, UploadPreparation::Error::Unreadable};
    }
    const QByteArray jpeg = bounded_picture::toJpeg(image, kJpegQuality);
    if (jpeg.isEmpty())
        return {std::nullopt, UploadPreparation::Error::Unreadable};
    if (jpeg.size() > kMaxBytes)
        return {std::nullopt, UploadPreparation::Error::TooLarge};

    const QString root = folder.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/uploads")
                             : folder;
    // Owned from before the folder is made, so each early return below also removes what was
    // written so far.
    auto own = std::make_shared<UploadFile::Folder>();
    // A random folder name keeps two pictures with the same base name apart.
    own->path = QDir(root).filePath(QUuid::createUuid().toString(QUuid::Id128));
    if (!QDir().mkpath(own->path))
        return {std::nullopt, UploadPreparation::Error::Unreadable};
    QString base = info.completeBaseName();
    // A name such as ".png" has nothing before its last dot.
    if (base.isEmpty())
        base = QStringLiteral("picture");
    const QString target = QDir(own->path).filePath(base + QStringLiteral(".jpg"));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(jpeg) != jpeg.size()) {
        qCWarning(lcPlatform) << "picture for upload not written:" << out.errorString();
        return {std::nullopt, UploadPreparation::Error::Unreadable};
    }
    out.close();
    UploadFile file;
    file.m_path = target;
    file.m_folder = std::move(own);
    return {std::move(file), UploadPreparation::Error::None};
}

QCoro::Task<UploadPreparation> UploadPictures::prepare(QString path)
{
    UploadPreparation prepared;
    // The worker writes into this coroutine's frame by reference, so `prepared` must outlive the
    // work and be read only after the await.
    auto work = runOffThread([&prepared, path] { prepared = prepareNow(path); });
    co_await std::move(work);
    co_return prepared;
}

QString UploadPreparation::message() const
{
    switch (error) {
    case Error::None:
        return {};
    case Error::Unreadable:
        return QCoreApplication::translate("UploadPreparation", "The picture could not be read");
    case Error::TooLarge:
        return QCoreApplication::translate("UploadPreparation", "The picture is too large to send");
    }
    return {};
}

} // namespace tamsel
