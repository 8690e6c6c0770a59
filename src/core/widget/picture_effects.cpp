#include "core/widget/picture_effects.h"

#include "core/bloc/run_detached.h"
#include "core/platform/file_cache/file_cache.h"
#include "core/utilities/web_address.h"

#include <QCoroFuture>
#include <QHash>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QRecursiveMutex>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtMath>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <optional>

namespace tamsel {

namespace {

// Rounded pictures are drawn at twice their size in the view, sharp on dense screens.
constexpr qreal kRoundedScale = 2.0;
// No screen has more pixels per point: an address asking for more is not drawn.
constexpr qreal kMaxPictureScale = 4.0;
// Image.PreserveAspectFit
constexpr int kPreserveAspectFit = 1;

QUrl providerUrl(const QString &operation, const QString &argument, const QString &rest)
{
    return QUrl(QStringLiteral("image://%1/%2/%3/%4").arg(QLatin1String(PictureEffects::providerId), operation, argument, rest));
}

// Reads `path` scaled to fit `requested` (keeping its proportions) or, with `cover`, to cover
// it; at its own size when `requested` has none.
QImage readScaled(const QString &path, const QSize &requested, bool cover)
{
    QImageReader reader(path);
    const QSize natural = reader.size();
    if (natural.isValid() && (requested.width() > 0 || requested.height() > 0)) {
        QSize target;
        if (requested.width() > 0 && requested.height() > 0)
            target = natural.scaled(requested, cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
        else if (requested.width() > 0)
            target = QSize(requested.width(), natural.height() * requested.width() / qMax(1, natural.width()));
        else
            target = QSize(natural.width() * requested.height() / qMax(1, natural.height()), requested.height());
        reader.setScaledSize(target.expandedTo(QSize(1, 1)));
    }
    return reader.read();
}

QImage tint(QImage image, const QColor &colour)
{
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

// `image` in shades of grey: each pixel's luminance (0.2126 red, 0.7152 green, 0.0722 blue),
// its opacity kept.
QImage greyscale(QImage image)
{
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // Premultiplied channels stay premultiplied: the luminance is linear in them.
            const int luma = qBound(0, qRound(0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p)), qAlpha(p));
            line[x] = qRgba(luma, luma, luma, qAlpha(p));
        }
    }
    return image;
}

// `image` cropped to `box` (centred) inside a rounded rectangle of `radius` (rounded at the
// top only with `topOnly`), or an ellipse when `radius` is negative.
QImage round(const QImage &image, const QSize &box, qreal radius, bool topOnly)
{
    QImage out(box, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    const QRectF whole(QPointF(0, 0), box);
    if (radius < 0) {
        clip.addEllipse(whole);
    } else {
        clip.addRoundedRect(whole, radius, radius);
        if (topOnly) { // the lower half keeps its square corners
            clip.addRect(whole.adjusted(0, whole.height() / 2, 0, 0));
            clip.setFillRule(Qt::WindingFill);
        }
    }
    painter.setClipPath(clip);
    painter.drawImage(QPointF((box.width() - image.width()) / 2.0, (box.height() - image.height()) / 2.0), image);
    return out;
}

// Image.PreserveAspectCrop
constexpr int kPreserveAspectCrop = 2;

// One network picture as the remote provider's address names it:
// "<width>x<height>/<shape>/<fill mode>/<address in URL-safe Base64>", the size in pixels,
// the shape "square", "circle" or the corner radius in pixels ("top" before it: the top two
// corners only).
struct RemotePicture {
    QUrl address;
    QSize box;
    qreal radius = 0; // negative: a circle
    bool topOnly = false;
    bool cover = true;

    QString id() const
    {
        const QString shape = radius < 0 ? QStringLiteral("circle")
            : radius > 0 ? (topOnly ? QStringLiteral("top") : QString()) + QString::number(radius, 'f', 1)
                         : QStringLiteral("square");
        return QStringLiteral("%1x%2/%3/%4/%5")
            .arg(box.width())
            .arg(box.height())
            .arg(shape, cover ? QStringLiteral("cover") : QStringLiteral("fit"),
                 QString::fromLatin1(address.toEncoded().toBase64(QByteArray::Base64UrlEncoding)));
    }

    static std::optional<RemotePicture> fromId(const QString &id)
    {
        const QStringList parts = id.split(QLatin1Char('/'));
        if (parts.size() != 4)
            return std::nullopt;
        const QStringList size = parts[0].split(QLatin1Char('x'));
        RemotePicture picture;
        picture.box = size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
        bool ok = true;
        if (parts[1] == QLatin1String("circle")) {
            picture.radius = -1;
        } else if (parts[1] != QLatin1String("square")) {
            picture.topOnly = parts[1].startsWith(QLatin1String("top"));
            picture.radius = parts[1].mid(picture.topOnly ? 3 : 0).toDouble(&ok);
        }
        picture.cover = parts[2] == QLatin1String("cover");
        const auto decoded = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::Base64UrlEncoding
                                                                                     | QByteArray::AbortOnBase64DecodingErrors);
        picture.address = QUrl::fromEncoded(*decoded);
        if (!ok || !decoded || picture.box.isEmpty() || !isWebAddress(picture.address))
            return std::nullopt;
        return picture;
    }

    // The picture in the file at `path`, decoded at most at the box's size and shaped.
    QImage draw(const QString &path) const
    {
        if (radius != 0) {
            const QImage image = readScaled(path, box, true);
            return image.isNull() ? QImage() : round(image, box, radius, topOnly);
        }
        return readScaled(path, box, cover);
    }
};

// What one load shares between the view's response and the fetch on the interface thread.
// The response may go (the view let the picture go) while the fetch runs.
struct RemoteLoad {
    QRecursiveMutex mutex;
    QQuickImageResponse *response = nullptr;
    QImage image;
    QString error;
};

class RemotePictureResponse final : public QQuickImageResponse {
public:
    explicit RemotePictureResponse(std::shared_ptr<RemoteLoad> load) : m_load(std::move(load))
    {
        const QMutexLocker lock(&m_load->mutex);
        m_load->response = this;
    }
    ~RemotePictureResponse() override
    {
        const QMutexLocker lock(&m_load->mutex);
        m_load->response = nullptr;
    }
    QQuickTextureFactory *textureFactory() const override
    {
        const QMutexLocker lock(&m_load->mutex);
        return QQuickTextureFactory::textureFactoryForImage(m_load->image);
    }
    QString errorString() const override
    {
        const QMutexLocker lock(&m_load->mutex);
        return m_load->error;
    }

private:
    std::shared_ptr<RemoteLoad> m_load;
};

void deliver(const std::shared_ptr<RemoteLoad> &load, QImage image, QString error)
{
    const QMutexLocker lock(&load->mutex);
    load->image = std::move(image);
    load->error = std::move(error);
    if (load->response)
        emit load->response->finished();
}

bool stillWanted(const std::shared_ptr<RemoteLoad> &load)
{
    const QMutexLocker lock(&load->mutex);
    return load->response != nullptr;
}

// Decoding runs here, one picture at a time: a picture whose format cannot be decoded at a
// smaller size is decoded whole before it is scaled, and several at once would add up.
QThreadPool &decodingThread()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

QCoro::Task<> fetchRemote(std::shared_ptr<QNetworkAccessManager> network, RemotePicture picture,
                          std::shared_ptr<RemoteLoad> load)
{
    if (!stillWanted(load))
        co_return;
    QImage image;
    QString error;
    try {
        QTemporaryFile file;
        if (!file.open())
            throw FileCacheError("cannot write a temporary file");
        co_await FileCache::download(*network, picture.address, file, FileCacheLimits::fromConfig());
        file.flush();
        if (stillWanted(load)) {
            QFuture<QImage> drawing = QtConcurrent::run(&decodingThread(), [picture, path = file.fileName()] {
                return picture.draw(path);
            });
            image = co_await drawing;
            if (image.isNull())
                error = QStringLiteral("not a picture");
        }
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    // Named by its address, as Qt's own picture loading names a failed one (without what a
    // query or the user part may carry).
    if (!error.isEmpty())
        error = picture.address.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
                + QStringLiteral(": ") + error;
    deliver(load, std::move(image), std::move(error));
}

} // namespace

PictureEffects *PictureEffects::create(QQmlEngine *engine, QJSEngine *)
{
    if (!engine->imageProvider(QLatin1String(providerId)))
        engine->addImageProvider(QLatin1String(providerId), new PictureEffectsProvider);
    if (!engine->imageProvider(QLatin1String(remoteProviderId)))
        engine->addImageProvider(QLatin1String(remoteProviderId),
                                 new RemotePictureProvider(engine->networkAccessManagerFactory()));
    return new PictureEffects;
}

QUrl PictureEffects::shown(const QUrl &source, bool circle, qreal radius, qreal width, qreal height, qreal pixelRatio,
                           int fillMode, bool topOnly)
{
    const qreal scale = pixelRatio > 0 ? pixelRatio : 1.0;
    // A photo kept in the file cache is drawn as the same photo from the network would be: at
    // the box's size in pixels on this screen, not at twice it (four times the memory on a
    // screen of one pixel per point).
    if (source.isLocalFile())
        return roundedPicture(source, circle, radius, width, height, scale, topOnly);
    if (!isWebAddress(source))
        return rounded(source, circle, radius, width, height, topOnly);
    RemotePicture picture;
    picture.address = source;
    picture.box = QSize(qCeil(width * scale), qCeil(height * scale));
    if (picture.box.isEmpty())
        return {};
    picture.radius = circle ? -1 : std::max<qreal>(0, radius * scale);
    picture.topOnly = topOnly && !circle;
    picture.cover = fillMode == kPreserveAspectCrop || (circle || radius > 0);
    return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(remoteProviderId), picture.id()));
}

QUrl PictureEffects::picture(const QString &serverAddress, const QString &localPicture, bool circle, qreal radius,
                             qreal width, qreal height, qreal pixelRatio, int fillMode, bool topOnly)
{
    if (!localPicture.isEmpty())
        return shown(QUrl(localPicture), circle, radius, width, height, pixelRatio, fillMode, topOnly);
    const QUrl address(serverAddress.trimmed());
    if (!isWebAddress(address))
        return {};
    return shown(address, circle, radius, width, height, pixelRatio, fillMode, topOnly);
}

RemotePictureProvider::RemotePictureProvider(QQmlNetworkAccessManagerFactory *factory)
    : m_network(factory ? factory->create(nullptr) : new QNetworkAccessManager,
                [](QNetworkAccessManager *network) { network->deleteLater(); })
{
}

QQuickImageResponse *RemotePictureProvider::requestImageResponse(const QString &id, const QSize &)
{
    auto load = std::make_shared<RemoteLoad>();
    auto *response = new RemotePictureResponse(load);
    const std::optional<RemotePicture> picture = RemotePicture::fromId(id);
    if (!picture) {
        // Told after the view has heard of the response, never before.
        QMetaObject::invokeMethod(
            m_network.get(), [load] { deliver(load, {}, QStringLiteral("not a network picture")); },
            Qt::QueuedConnection);
        return response;
    }
    // The download runs on the thread of the network (the interface thread's event loop).
    QMetaObject::invokeMethod(
        m_network.get(),
        [network = m_network, picture = *picture, load] {
            runDetached(fetchRemote(network, picture, load), "network picture");
        },
        Qt::QueuedConnection);
    return response;
}

QSize PictureEffects::drawnSize(const QUrl &source, qreal width, qreal height, int fillMode)
{
    const int w = width > 0 ? qCeil(width * kRoundedScale) : 0;
    const int h = height > 0 ? qCeil(height * kRoundedScale) : 0;
    if (fillMode != kPreserveAspectFit || w <= 0 || h <= 0)
        return QSize(w, h);
    const QString path = localPath(source);
    if (path.isEmpty())
        return QSize(w, h);
    // Read once per file: the bindings ask again on every resize.
    static QHash<QString, QSize> naturalSizes;
    auto known = naturalSizes.constFind(path);
    if (known == naturalSizes.cend())
        known = naturalSizes.insert(path, QImageReader(path).size());
    const QSize natural = *known;
    if (!natural.isValid() || natural.isEmpty())
        return QSize(w, h);
    // The side whose scale is the smaller one limits the fit.
    if (qint64(w) * natural.height() <= qint64(h) * natural.width())
        return QSize(w, 0);
    return QSize(0, h);
}

QString PictureEffects::localPath(const QUrl &source)
{
    if (source.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + source.path();
    if (source.isLocalFile())
        return source.toLocalFile();
    return {};
}

QUrl PictureEffects::tinted(const QUrl &source, const QColor &tint)
{
    if (!tint.isValid() || tint.alpha() == 0 || localPath(source).isEmpty())
        return source;
    // The colour without its '#', which would start a fragment.
    return providerUrl(QStringLiteral("tint"), tint.name(QColor::HexArgb).mid(1), source.toString());
}

QUrl PictureEffects::greyed(const QUrl &source)
{
    if (localPath(source).isEmpty())
        return source;
    return providerUrl(QStringLiteral("grey"), QStringLiteral("luma"), source.toString());
}

QUrl PictureEffects::rounded(const QUrl &source, bool circle, qreal radius, qreal width, qreal height, bool topOnly)
{
    return roundedPicture(source, circle, radius, width, height, kRoundedScale, topOnly);
}

QUrl PictureEffects::roundedPicture(const QUrl &source, bool circle, qreal radius, qreal width, qreal height,
                                    qreal scale, bool topOnly)
{
    if ((!circle && radius <= 0) || source.isEmpty() || localPath(source).isEmpty())
        return source;
    const int w = int(std::ceil(width));
    const int h = int(std::ceil(height));
    if (w <= 0 || h <= 0)
        return {};
    // The scale goes with the size: "<width>x<height>@<pixels per point>".
    const QString shape = circle ? QStringLiteral("circle")
                                 : (topOnly ? QStringLiteral("top") : QString()) + QString::number(radius);
    return providerUrl(QStringLiteral("round"), shape,
                       QStringLiteral("%1x%2@%3/%4").arg(w).arg(h).arg(scale).arg(source.toString()));
}

QImage PictureEffects::draw(const QString &id, const QSize &requested)
{
    const QStringList head = id.section(QLatin1Char('/'), 0, 1).split(QLatin1Char('/'));
    if (head.size() != 2)
        return {};
    const QString &operation = head[0];
    const QString rest = id.section(QLatin1Char('/'), 2);
    if (operation == QLatin1String("tint")) {
        const QColor colour(QLatin1Char('#') + head[1]);
        const QString path = localPath(QUrl(rest));
        if (!colour.isValid() || path.isEmpty())
            return {};
        const QImage image = readScaled(path, requested, false);
        return image.isNull() ? QImage() : tint(image, colour);
    }
    if (operation == QLatin1String("grey")) {
        const QString path = localPath(QUrl(rest));
        if (path.isEmpty())
            return {};
        const QImage image = readScaled(path, requested, false);
        return image.isNull() ? QImage() : greyscale(image);
    }
    if (operation == QLatin1String("round")) {
        const bool circle = head[1] == QLatin1String("circle");
        const bool topOnly = !circle && head[1].startsWith(QLatin1String("top"));
        bool ok = circle;
        const qreal radius = circle ? -1 : head[1].mid(topOnly ? 3 : 0).toDouble(&ok);
        const QStringList sizeAndScale = rest.section(QLatin1Char('/'), 0, 0).split(QLatin1Char('@'));
        const QStringList size = sizeAndScale.constFirst().split(QLatin1Char('x'));
        bool scaleOk = true;
        const qreal scale = sizeAndScale.size() == 2 ? sizeAndScale[1].toDouble(&scaleOk) : kRoundedScale;
        const QString path = localPath(QUrl(rest.section(QLatin1Char('/'), 1)));
        if (!ok || !scaleOk || scale <= 0 || scale > kMaxPictureScale || size.size() != 2 || path.isEmpty())
            return {};
        const QSize box = QSize(qCeil(size[0].toInt() * scale), qCeil(size[1].toInt() * scale));
        if (box.isEmpty())
            return {};
        const QImage image = readScaled(path, box, true);
        return image.isNull() ? QImage() : round(image, box, circle ? -1 : radius * scale, topOnly);
    }
    return {};
}

QImage PictureEffectsProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QImage image = PictureEffects::draw(id, requestedSize);
    if (size)
        *size = image.size();
    return image;
}

} // namespace tamsel
