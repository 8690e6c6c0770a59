#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QRectF>
#include <QSize>
#include <QUrl>

namespace tamsel {

// Pictures of the application's own files (qrc:/ and file:) drawn in one colour or with
// rounded corners when they are read, so that each is one plain texture: no shader effect
// and no offscreen layer per picture. A picture from the network cannot be read here; its
// view keeps a mask for the corners.
//
//     Image { source: PictureEffects.tinted("qrc:/assets/icons/menu.svg", Theme.primaryColor) }
class PictureEffects : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr char providerId[] = "picture";

    // The engine's instance; installs the image provider on the engine.
    static PictureEffects *create(QQmlEngine *engine, QJSEngine *);

    // The picture at `source` in `tint` (source-in: the colour where the picture is opaque);
    // the source itself for a fully transparent tint or a picture that is not a local file.
    Q_INVOKABLE static QUrl tinted(const QUrl &source, const QColor &tint);
    // The picture at `source` filling a `width` x `height` box (cropped to it, centred) with
    // its corners rounded by `radius`, or cut to a circle; the source itself when nothing is
    // rounded or the rounding needs a mask (a network picture), and an empty address while
    // the box has no size.
    Q_INVOKABLE static QUrl rounded(const QUrl &source, bool circle, qreal radius, qreal width, qreal height);
    // The part of a `naturalWidth` x `naturalHeight` picture that a `width` x `height` box
    // shows with `fillMode` (Image.PreserveAspectCrop: the centred part with the box's
    // proportions; any other: the whole picture).
    Q_INVOKABLE static QRectF cropRect(qreal naturalWidth, qreal naturalHeight, qreal width, qreal height, int fillMode);
    // The source size that draws the picture at `source` sharp (at twice its shown size) in a
    // `width` x `height` box with `fillMode`. For Image.PreserveAspectFit and a local picture
    // of known size only the side that limits the fit is given (the other follows the
    // picture's proportions): given both, Qt draws an SVG to cover the box, a non-square box
    // drawing it several times larger than shown. Otherwise twice the box; a side without
    // size is left out (0).
    Q_INVOKABLE static QSize drawnSize(const QUrl &source, qreal width, qreal height, int fillMode);
    // Whether rounding `source` needs a mask in the view.
    Q_INVOKABLE static bool needsMask(const QUrl &source, bool circle, qreal radius);

    // The local file behind a qrc:/ or file: address; empty for any other.
    static QString localPath(const QUrl &source);
    // What the provider draws for `id` ("tint/<aarrggbb>/<source>" or
    // "round/<radius or circle>/<width>x<height>/<source>"), scaled to `requested` where it
    // has a size. A null image when the id or the picture cannot be read.
    static QImage draw(const QString &id, const QSize &requested);

private:
    explicit PictureEffects(QObject *parent = nullptr) : QObject(parent) {}
};

// The provider behind PictureEffects' addresses.
class PictureEffectsProvider : public QQuickImageProvider {
public:
    PictureEffectsProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace tamsel
