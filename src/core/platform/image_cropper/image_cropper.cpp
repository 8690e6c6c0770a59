/*
 * Lets a person cut a square out of a picture and saves it as a new JPEG file. cropImage reads the
 * picture's size, hands it to the one shared bridge and suspends until the page answers. Meanwhile
 * the bridge turns each gesture into a new CropFrame, and at the end it emits a rectangle. An
 * empty rectangle ends the call without a file; otherwise writeCrop decodes, scales and saves that
 * part off the window's thread.
 */
#include "core/platform/image_cropper/image_cropper.h"

#include <QCoreApplication>

#include "core/di/injection.h"
#include "core/logging/app_log.h"
#include "core/utilities/bounded_picture.h"
#include "core/utilities/run_off_thread.h"
#include "core/utilities/toast_service.h"

#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QUuid>

#include <cmath>

namespace tamsel {

ImageCropperBridge *ImageCropperBridge::instance()
{
    static ImageCropperBridge *bridge = new ImageCropperBridge();
    return bridge;
}

ImageCropperBridge *ImageCropperBridge::create(QQmlEngine *, QJSEngine *)
{
    ImageCropperBridge *bridge = instance();
    // Without this the engine would take ownership of the object and could delete it while C++
    // code still uses it.
    QQmlEngine::setObjectOwnership(bridge, QQmlEngine::CppOwnership);
    return bridge;
}

bool ImageCropperBridge::canZoomIn() const
{
    // The margin of a thousandth, here and in canZoomOut, keeps rounding from leaving a button
    // enabled at its limit.
    return m_frame.isValid() && m_frame.scale < m_frame.maxScale() * 0.999;
}

bool ImageCropperBridge::canZoomOut() const
{
    return m_frame.isValid() && m_frame.scale > m_frame.minScale() * 1.001;
}

void ImageCropperBridge::request(const QString &path, QSize pictureSize)
{
    // The earlier asker gets its empty answer before the state is overwritten; otherwise it would
    // go on waiting and receive the new request's crop.
    if (m_pending)
        finish(QRect());
    // A resource path such as ":/a.png" becomes "qrc:/a.png", the form QML loads.
    m_source = path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
    m_pinchScale = 1;
    // The area last reported is reused, because setArea ignores an unchanged size and would not
    // fit the new picture. Before the first layout the area is empty and the frame stays invalid
    // until setArea is called.
    setFrame(CropFrame::fitted(QSizeF(pictureSize), m_frame.area));
    m_pending = true;
    emit pendingChanged();
    // Asked on the next turn of the event loop, so the asker is listening for the answer.
    QMetaObject::invokeMethod(this, &ImageCropperBridge::cropRequested, Qt::QueuedConnection);
}

void ImageCropperBridge::setArea(qreal width, qreal height)
{
    const QSizeF area(width, height);
    if (area == m_frame.area)
        return;
    setFrame(m_frame.resized(area));
}

void ImageCropperBridge::pan(qreal dx, qreal dy)
{
    setFrame(m_frame.panned(QPointF(dx, dy)));
}

void ImageCropperBridge::zoomBy(qreal factor, qreal x, qreal y)
{
    setFrame(m_frame.zoomed(factor, QPointF(x, y)));
}

void ImageCropperBridge::pinchTo(qreal scale, qreal x, qreal y)
{
    if (!(scale > 0) || !(m_pinchScale > 0))
        return;
    // The page reports the whole scale, the frame needs the step: reports of 1.5 and then 1.8 zoom
    // by 1.5 and then 1.2.
    const qreal factor = scale / m_pinchScale;
    m_pinchScale = scale;
    zoomBy(factor, x, y);
}

void ImageCropperBridge::zoomIn()
{
    setFrame(m_frame.zoomed(CropFrame::kZoomStep, m_frame.square().center()));
}

void ImageCropperBridge::zoomOut()
{
    // A factor of 0.8 undoes one zoomIn, unless a limit cut either step short.
    setFrame(m_frame.zoomed(1 / CropFrame::kZoomStep, m_frame.square().center()));
}

void ImageCropperBridge::done()
{
    if (!m_pending)
        return;
    // An invalid frame yields an empty rectangle, which the asker would take for a cancel. The
    // area of 100 x 100 used then does not affect the result: a 2000 x 1000 picture still gives
    // the middle 1000 pixels.
    const QRect crop = m_frame.cropRect();
    // A page that never laid out keeps the centred square.
    finish(crop.isEmpty() ? CropFrame::fitted(m_frame.picture, QSizeF(100, 100)).cropRect() : crop);
}

void ImageCropperBridge::cancel()
{
    if (m_pending)
        finish(QRect());
}

void ImageCropperBridge::setFrame(const CropFrame &frame)
{
    m_frame = frame;
    emit frameChanged();
}

void ImageCropperBridge::finish(const QRect &crop)
{
    // Cleared before the signals, so a slot that calls done() or cancel() in response finds no
    // open request and cannot answer twice.
    m_pending = false;
    emit pendingChanged();
    emit answered(crop);
}

DesktopImageCropper::DesktopImageCropper(std::shared_ptr<ToastService> toasts, QString folder)
    : m_toasts(std::move(toasts)), m_folder(std::move(folder))
{
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/cropped");
}

QCoro::Task<std::optional<QString>> DesktopImageCropper::cropImage(QString path)
{
    // Nothing of this object is touched after the first wait.
    const QString folder = m_folder;
    // These copies live in the coroutine, so the cropper itself may be gone by the time the page
    // answers.
    const std::shared_ptr<ToastService> toasts = m_toasts;
    const QSize size = bounded_picture::uprightSize(path);
    // Stopping here also means the bridge gets a picture with a real size, so an empty answer
    // stands for a cancel.
    if (size.isEmpty()) {
        qCWarning(lcPlatform) << "picture not readable for cropping";
        toasts->show(QCoreApplication::translate("ImageCropper", "The picture could not be read"), ToastStates::error);
        co_return std::nullopt;
    }
    ImageCropperBridge *bridge = ImageCropperBridge::instance();
    bridge->request(path, size);
    const QRect crop = co_await qCoro(bridge, &ImageCropperBridge::answered);
    if (crop.isEmpty())
        co_return std::nullopt;

    std::optional<QString> written;
    // `written` is captured by reference and stays valid because the coroutine waits for the
    // writing to end; the other values are copied.
    auto writing = runOffThread([&written, path, crop, folder] { written = writeCrop(path, crop, folder); });
    co_await std::move(writing);
    if (!written)
        toasts->show(QCoreApplication::translate("ImageCropper", "The picture could not be cropped"), ToastStates::error);
    co_return written;
}

std::optional<QString> DesktopImageCropper::writeCrop(const QString &path, const QRect &crop, const QString &folder)
{
    QImage square = bounded_picture::read(path, kMaxSide, crop);
    if (square.isNull()) {
        qCWarning(lcPlatform) << "picture not readable for cropping";
        return std::nullopt;
    }
    // Rounding in the reduced decoding may leave a pixel more or less on a side.
    const int side = std::min(kMaxSide, crop.width());
    // A 3000-pixel crop ends at 1024 and a 600-pixel one stays at 600, so small crops are not
    // enlarged.
    if (square.size() != QSize(side, side))
        square = square.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QByteArray jpeg = bounded_picture::toJpeg(square, kQuality);
    // The picture is encoded in memory first, so a failed encoding creates neither folder nor
    // file.
    if (jpeg.isEmpty() || !QDir().mkpath(folder))
        return std::nullopt;
    // A fresh name, so that a cached picture of an earlier crop is never shown instead.
    QString base = QFileInfo(path).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("picture");
    // "trip.day1.png" becomes "trip.day1_" plus eight hexadecimal digits and ".jpg".
    const QString target = QDir(folder).filePath(base + QLatin1Char('_')
                                                 + QUuid::createUuid().toString(QUuid::Id128).left(8)
                                                 + QStringLiteral(".jpg"));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(jpeg) != jpeg.size()) {
        qCWarning(lcPlatform) << "cropped picture not written";
        // Removes what a failed write left behind, so no partial picture stays in the folder.
        out.remove();
        return std::nullopt;
    }
    return target;
}

TAMSEL_DI_MODULE(di_order::Platform, image_cropper)
{
    // The toast service is looked up when the cropper is first asked for, not at registration.
    getIt.registerLazySingleton<ImageCropper>(
        [&getIt] { return std::make_shared<DesktopImageCropper>(getIt.get<ToastService>()); });
}

} // namespace tamsel
