/*
 * Turns a shown item into PNG bytes and hands them on as a file. captureWidget() is a coroutine
 * that suspends while the scene renders and reports trouble as an empty optional.
 * shareCapturedImage() takes such bytes, stores them through saveCapturedImage() and only then
 * opens the sheet; these two throw instead.
 */
#include "core/widget/image_capture_helper.h"

#include "core/logging/app_log.h"
#include "core/platform/share/share_sheet.h"
#include "core/utilities/clock.h"

#include <QBuffer>
#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSaveFile>
#include <QTemporaryDir>

#include <chrono>

namespace tamsel {

QCoro::Task<std::optional<QByteArray>> ImageCaptureHelper::captureWidget(QPointer<QQuickItem> item, qreal ratio)
{
    if (!item || !item->window() || item->width() <= 0 || item->height() <= 0 || ratio <= 0)
        co_return std::nullopt;
    // An item of 100 by 50.4 at ratio 3 asks for 300 by 151 pixels, as toSize() rounds.
    const QSize target = (item->size() * ratio).toSize();
    const QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(target);
    if (!grab)
        co_return std::nullopt;
    using namespace std::chrono_literals;
    // The grab completes with a later rendered frame; after 5 seconds without the signal the wait
    // gives up. The item is not touched past this point, so it may be destroyed meanwhile.
    const auto ready = co_await qCoro(grab.data(), &QQuickItemGrabResult::ready, 5s);
    if (!ready)
        co_return std::nullopt;
    const QImage image = grab->image();
    if (image.isNull())
        co_return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        co_return std::nullopt;
    co_return png;
}

namespace {

// A folder of this process under the temporary folder, made afresh with a random name and
// open to this user only, so that no other account reads or plants a shared picture.
const QTemporaryDir &privateShareFolder()
{
    // Static, so the folder outlives the call: a local one would delete the picture on return.
    static const QTemporaryDir folder(QDir(QDir::tempPath()).filePath(QStringLiteral("tamsel-share-XXXXXX")));
    return folder;
}

} // namespace

QString ImageCaptureHelper::saveCapturedImage(const QByteArray &png)
{
    if (png.isEmpty())
        throw ImageShareError("nothing to share: the picture is empty");
    const QTemporaryDir &folder = privateShareFolder();
    if (!folder.isValid())
        throw ImageShareError("could not make a private temporary folder");
    const QString name = clockNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral(".png");
    const QString path = folder.filePath(name);
    QSaveFile file(path);
    // QSaveFile puts the bytes under the final name only on commit(), so a failed or short write
    // leaves no partial picture there.
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) {
        qCWarning(lcPlatform) << "could not write the shared picture:" << file.errorString();
        throw ImageShareError("could not write the picture to the temporary folder");
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

QString ImageCaptureHelper::shareCapturedImage(ShareSheet &sheet, const QByteArray &png)
{
    const QString path = saveCapturedImage(png);
    if (!sheet.shareFiles({path}))
        throw ImageShareError("the share sheet could not be opened");
    return path;
}

} // namespace tamsel
