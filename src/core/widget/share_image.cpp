/*
 * Turns an item on a page into PNG bytes held in memory, then writes them to a file for the share
 * sheet on request. Capturing runs as a coroutine and reports its outcome by signal, while sharing
 * is synchronous and returns its result. The two meet in the stored picture, so sharing uses what
 * the last successful capture left there.
 */
#include "core/widget/share_image.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/platform/share/share_sheet.h"
#include "core/utilities/app_session.h"
#include "core/widget/image_capture_helper.h"

#include <QCoroTimer>
#include <QPointer>
#include <QQuickItem>

namespace tamsel {

ShareImage::ShareImage(QObject *parent)
    : QObject(parent)
{
}

ShareImage::~ShareImage() = default;

void ShareImage::wire(std::shared_ptr<ShareSheet> sheet)
{
    m_sheet = std::move(sheet);
}

QString ShareImage::preview() const
{
    if (m_png.isEmpty())
        return {};
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(m_png.toBase64());
}

void ShareImage::capture(QQuickItem *item)
{
    runDetached(captureItem(item), "share image capture");
}

namespace {

// A card that shows more in its picture than on the page (a promise carries the application's
// logo) says so with a boolean `capturing` property: it is set for the capture, which draws the
// card at the next frame, and cleared when the picture came back or the capture failed.
class CapturingFlag {
public:
    explicit CapturingFlag(QQuickItem *item)
        : m_item(item)
    {
        // Looked up first, since setProperty() on an undeclared name would add a dynamic property
        // to the item.
        if (item && item->metaObject()->indexOfProperty("capturing") >= 0)
            m_set = item->setProperty("capturing", true);
    }
    ~CapturingFlag()
    {
        if (m_set && m_item)
            m_item->setProperty("capturing", false);
    }
    CapturingFlag(const CapturingFlag &) = delete;
    CapturingFlag &operator=(const CapturingFlag &) = delete;

private:
    QPointer<QQuickItem> m_item;
    bool m_set = false;
};

} // namespace

QCoro::Task<bool> ShareImage::captureItem(QQuickItem *item)
{
    // This object can be destroyed while the coroutine is suspended, so `self` is checked after
    // each co_await before a member is touched.
    const QPointer<ShareImage> self(this);
    std::optional<QByteArray> png;
    {
        // Lives only in this inner block, so the property is cleared before the signals below
        // reach their handlers.
        const CapturingFlag flag(item);
        if (m_captureDelay > 0) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(m_captureDelay));
            if (!self)
                co_return false;
        }
        auto grabbing = ImageCaptureHelper::captureWidget(QPointer<QQuickItem>(item), m_pixelRatio);
        png = co_await std::move(grabbing);
    }
    if (!self)
        co_return false;
    if (!png || png->isEmpty()) {
        // The picture of an earlier capture stays in place, and so does its preview.
        emit captureFailed();
        co_return false;
    }
    m_png = *png;
    emit imageChanged();
    emit captured();
    co_return true;
}

bool ShareImage::share()
{
    if (!m_sheet)
        return false;
    try {
        // When this throws, the assignment does not happen and the path of the previous share
        // remains.
        m_savedPath = ImageCaptureHelper::saveCapturedImage(m_png);
    } catch (const ImageShareError &e) {
        qCWarning(lcPlatform) << "could not save the picture to share:" << e.what();
        return false;
    }
    emit savedChanged();
    if (!m_sheet->shareFiles({m_savedPath})) {
        qCWarning(lcPlatform) << "the share sheet could not be opened";
        return false;
    }
    return true;
}

void ShareImage::clear()
{
    m_png.clear();
    m_savedPath.clear();
    emit imageChanged();
    emit savedChanged();
}

} // namespace tamsel
