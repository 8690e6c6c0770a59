#pragma once

#include "core/platform/image_cropper/crop_frame.h"

#include <QCoroTask>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tamsel {

class ToastService;

// The platform's cropper with a square preset: answers a new file holding the cropped
// picture, or nothing when the user cancels or the picture cannot be read.
class ImageCropper {
public:
    virtual ~ImageCropper() = default;
    virtual QCoro::Task<std::optional<QString>> cropImage(QString path) = 0;
};

// The crop page's holder (`ImageCropperBridge` in QML). The cropper asks (`cropRequested`);
// the root view shows the page, which reports its crop area's size and the person's drags,
// wheel turns, pinches and key presses, and ends the request with `done()` or `cancel()`.
// A new request cancels one that is still open.
class ImageCropperBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY pendingChanged)
    // The picture and the square, in the crop area's units.
    Q_PROPERTY(QRectF pictureRect READ pictureRect NOTIFY frameChanged)
    Q_PROPERTY(QRectF squareRect READ squareRect NOTIFY frameChanged)
    Q_PROPERTY(bool canZoomIn READ canZoomIn NOTIFY frameChanged)
    Q_PROPERTY(bool canZoomOut READ canZoomOut NOTIFY frameChanged)

public:
    static ImageCropperBridge *instance();
    static ImageCropperBridge *create(QQmlEngine *, QJSEngine *);

    bool pending() const { return m_pending; }
    QUrl source() const { return m_source; }
    QRectF pictureRect() const { return m_frame.pictureRect(); }
    QRectF squareRect() const { return m_frame.square(); }
    bool canZoomIn() const;
    bool canZoomOut() const;
    const CropFrame &frame() const { return m_frame; }

    // Starts a request for the picture at `path`, whose upright size is `pictureSize`.
    void request(const QString &path, QSize pictureSize);

    // The crop area's size (on first layout and whenever it changes).
    Q_INVOKABLE void setArea(qreal width, qreal height);
    // A drag or an arrow key: the picture moves by (dx, dy).
    Q_INVOKABLE void pan(qreal dx, qreal dy);
    // A wheel turn: zoom by `factor` about the point (x, y) of the area.
    Q_INVOKABLE void zoomBy(qreal factor, qreal x, qreal y);
    // A pinch: `scale` is the pinch's whole scale since it began (1 at its start).
    Q_INVOKABLE void pinchTo(qreal scale, qreal x, qreal y);
    Q_INVOKABLE void endPinch() { m_pinchScale = 1; }
    // The zoom buttons and keys: one step about the square's centre.
    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    // The page's answers.
    Q_INVOKABLE void done();
    Q_INVOKABLE void cancel();

signals:
    void cropRequested();
    void pendingChanged();
    void frameChanged();
    // The end of a request: the part of the picture to keep (upright pixels), or an empty
    // rectangle when cancelled.
    void answered(const QRect &crop);

private:
    // Private, so that the QML engine takes the one instance from `create` and never builds its
    // own (an inherited constructor would be public whatever section names it).
    explicit ImageCropperBridge(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    void setFrame(const CropFrame &frame);
    void finish(const QRect &crop);

    bool m_pending = false;
    QUrl m_source;
    CropFrame m_frame;
    qreal m_pinchScale = 1;
};

// This desktop: the root view's crop page, through the bridge. The kept part is decoded at a
// bounded size and written off the window's thread as a new JPEG file (at most `kMaxSide`
// pixels across) in the application's cache folder; the original file is left as it is.
class DesktopImageCropper final : public ImageCropper {
public:
    static constexpr int kMaxSide = 1024;
    static constexpr int kQuality = 92;

    // Tells the person through `toasts` when a picture cannot be read or cropped; `folder`
    // empty: "<cache location>/cropped".
    explicit DesktopImageCropper(std::shared_ptr<ToastService> toasts, QString folder = {});
    QCoro::Task<std::optional<QString>> cropImage(QString path) override;

    // The part `crop` (upright pixels) of the picture at `path`, written into `folder`;
    // nothing when the picture cannot be read or the file cannot be written.
    static std::optional<QString> writeCrop(const QString &path, const QRect &crop, const QString &folder);

private:
    std::shared_ptr<ToastService> m_toasts;
    QString m_folder;
};

} // namespace tamsel
