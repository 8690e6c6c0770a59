/*
 * Turns the root view's file dialog into a result that a coroutine can wait for. The picker opens
 * a request on the one shared bridge and suspends; the view's answer or cancel ends it through
 * finish(), whose signal carries the path back. An empty path stands for every outcome without a
 * picture.
 */
#include "core/platform/image_picker/image_picker.h"

#include "core/di/injection.h"

#include <QCoroSignal>
#include <QFileInfo>
#include <QQmlEngine>

namespace tamsel {

ImagePickerBridge *ImagePickerBridge::instance()
{
    static ImagePickerBridge *bridge = new ImagePickerBridge();
    return bridge;
}

ImagePickerBridge *ImagePickerBridge::create(QQmlEngine *, QJSEngine *)
{
    ImagePickerBridge *bridge = instance();
    QQmlEngine::setObjectOwnership(bridge, QQmlEngine::CppOwnership);
    return bridge;
}

void ImagePickerBridge::request(bool media)
{
    // Releases the earlier asker with an empty path, so it does not receive the file chosen for
    // the new request.
    if (m_pending)
        finish(QString());
    m_media = media;
    m_pending = true;
    emit pendingChanged();
    // Asked on the next turn of the event loop, so the asker is listening for the answer.
    QMetaObject::invokeMethod(this, &ImagePickerBridge::pickRequested, Qt::QueuedConnection);
}

void ImagePickerBridge::answer(const QUrl &fileUrl)
{
    // An answer arriving after the request has ended is dropped.
    if (!m_pending)
        return;
    // Only a local file that exists is a picked picture.
    const QString path = fileUrl.isLocalFile() ? fileUrl.toLocalFile() : QString();
    // A remote address or a missing file still ends the request, as a cancel would, so the asker
    // is not left waiting.
    finish(QFileInfo(path).isFile() ? path : QString());
}

void ImagePickerBridge::cancel()
{
    if (m_pending)
        finish(QString());
}

void ImagePickerBridge::finish(const QString &path)
{
    m_pending = false;
    emit pendingChanged();
    emit answered(path);
}

QCoro::Task<std::optional<QString>> DesktopImagePicker::pickImage()
{
    return pick(false);
}

QCoro::Task<std::optional<QString>> DesktopImagePicker::pickMedia()
{
    return pick(true);
}

QCoro::Task<std::optional<QString>> DesktopImagePicker::pick(bool media)
{
    ImagePickerBridge *bridge = ImagePickerBridge::instance();
    bridge->request(media);
    const QString path = co_await qCoro(bridge, &ImagePickerBridge::answered);
    if (path.isEmpty())
        co_return std::nullopt;
    co_return path;
}

TAMSEL_DI_MODULE(di_order::Platform, image_picker)
{
    getIt.registerLazySingleton<ImagePicker>([] { return std::make_shared<DesktopImagePicker>(); });
}

} // namespace tamsel
