#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>
#include <QRectF>
#include <QSize>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QQmlNetworkAccessManagerFactory;

namespace tamsel {

// Pictures of the application's own files (qrc:/ and file:) drawn in one colour or with
// rounded corners when they are read, so that each is one plain texture: no shader effect
// and no offscreen layer per picture. Network pictures go through the remote provider,
// which does the same once it has them (`shown`).
//
//     Image { source: PictureEffects.tinted("qrc:/assets/icons/menu.svg", Theme.primaryColor) }
class PictureEffects : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr char providerId[] = "picture";
    static constexpr char remoteProviderId[] = "remote";

    // The engine's instance; installs the image provider on the engine.
    static PictureEffects *create(QQmlEngine *engine, QJSEngine *);

    // The picture at `source` in `tint` (source-in: the colour where the picture is opaque);
    // the source itself for a fully transparent tint or a picture that is not a local file.
    Q_INVOKABLE static QUrl tinted(const QUrl &source, const QColor &tint);
    // The picture at `source` in shades of grey (luminance 0.2126 red, 0.7152 green, 0.0722
    // blue); the source itself for a picture that is not a local file.
    Q_INVOKABLE static QUrl greyed(const QUrl &source);
    // The picture at `source` filling a `width` x `height` box (cropped to it, centred) with
    // its corners rounded by `radius` (the top two only with `topOnly`), or cut to a circle;
    // the source itself when nothing is rounded or the picture is not a local one (see
    // `shown`), and an empty address while the box has no size.
    Q_INVOKABLE static QUrl rounded(const QUrl &source, bool circle, qreal radius, qreal width, qreal height,
                                    bool topOnly = false);
    // The source size that draws the picture at `source` sharp (at twice its shown size) in a
    // `width` x `height` box with `fillMode`. For Image.PreserveAspectFit and a local picture
    // of known size only the side that limits the fit is given (the other follows the
    // picture's proportions): given both, Qt draws an SVG to cover the box, a non-square box
    // drawing it several times larger than shown. Otherwise twice the box; a side without
    // size is left out (0).
    Q_INVOKABLE static QSize drawnSize(const QUrl &source, qreal width, qreal height, int fillMode);
    // The address that shows `source` in a `width` x `height` box on a screen of `pixelRatio`
    // pixels per point. A network picture (http or https) comes through the remote provider:
    // fetched with the file cache's limits (size, stall, deadline) and decoded at most at the
    // box's size in pixels (covering the box for Image.PreserveAspectCrop, inside it
    // otherwise), its corners rounded by `radius` (the top two only with `topOnly`) or cut to
    // a circle. Any other source as `rounded` gives it. An empty address while the box has no
    // size.
    Q_INVOKABLE static QUrl shown(const QUrl &source, bool circle, qreal radius, qreal width, qreal height,
                                  qreal pixelRatio, int fillMode, bool topOnly = false);
    // What a picture box shows (CachedImage): `localPicture`, a picture the application holds
    // itself (one of its resources, a file it keeps or one the person picked), when given;
    // else `serverAddress`, an address a server gave, only when it is a web address (http or
    // https). Any other address a server gives (a file, a resource, data, a relative path)
    // shows nothing: a server's answer never has a local file or resource read. As `shown`
    // gives it otherwise.
    Q_INVOKABLE static QUrl picture(const QString &serverAddress, const QString &localPicture, bool circle, qreal radius,
                                    qreal width, qreal height, qreal pixelRatio, int fillMode, bool topOnly = false);

    // The local file behind a qrc:/ or file: address; empty for any other.
    static QString localPath(const QUrl &source);
    // What the provider draws for `id` ("tint/<aarrggbb>/<source>", "grey/luma/<source>" or
    // "round/<radius, top<radius> or circle>/<width>x<height>@<pixels per point>/<source>"), scaled to `requested` where it
    // has a size. A null image when the id or the picture cannot be read.
    static QImage draw(const QString &id, const QSize &requested);

private:
    explicit PictureEffects(QObject *parent = nullptr) : QObject(parent) {}
    // `rounded`, drawn at `scale` pixels per point of the box.
    static QUrl roundedPicture(const QUrl &source, bool circle, qreal radius, qreal width, qreal height, qreal scale,
                               bool topOnly);
};

// The provider behind PictureEffects' network addresses ("image://remote/..."). Each load
// runs on the interface thread's event loop through the file cache's capped download into a
// temporary file, and is decoded on a thread of its own, one picture at a time, so that a
// feed of large pictures never holds more than one of them at full size.
class RemotePictureProvider : public QQuickAsyncImageProvider {
public:
    // Pictures come over the network that `factory` makes (the engine's), or a plain one.
    explicit RemotePictureProvider(QQmlNetworkAccessManagerFactory *factory);
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    std::shared_ptr<QNetworkAccessManager> m_network;
};

// The provider behind PictureEffects' addresses.
class PictureEffectsProvider : public QQuickImageProvider {
public:
    PictureEffectsProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace tamsel
