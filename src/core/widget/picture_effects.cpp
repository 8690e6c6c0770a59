#include "core/widget/picture_effects.h"

#include <QHash>
#include <QImageReader>
#include <QtMath>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tamsel {

namespace {

// Rounded pictures are drawn at twice their size in the view, sharp on dense screens.
constexpr qreal kRoundedScale = 2.0;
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

// `image` cropped to `box` (centred) inside a rounded rectangle of `radius`, or an ellipse
// when `radius` is negative.
QImage round(const QImage &image, const QSize &box, qreal radius)
{
    QImage out(box, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    if (radius < 0)
        clip.addEllipse(QRectF(QPointF(0, 0), box));
    else
        clip.addRoundedRect(QRectF(QPointF(0, 0), box), radius, radius);
    painter.setClipPath(clip);
    painter.drawImage(QPointF((box.width() - image.width()) / 2.0, (box.height() - image.height()) / 2.0), image);
    return out;
}

} // namespace

PictureEffects *PictureEffects::create(QQmlEngine *engine, QJSEngine *)
{
    if (!engine->imageProvider(QLatin1String(providerId)))
        engine->addImageProvider(QLatin1String(providerId), new PictureEffectsProvider);
    return new PictureEffects;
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

bool PictureEffects::needsMask(const QUrl &source, bool circle, qreal radius)
{
    return (circle || radius > 0) && !source.isEmpty() && localPath(source).isEmpty();
}

QRectF PictureEffects::cropRect(qreal naturalWidth, qreal naturalHeight, qreal width, qreal height, int fillMode)
{
    const QRectF whole(0, 0, naturalWidth, naturalHeight);
    // Image.PreserveAspectCrop
    constexpr int kPreserveAspectCrop = 2;
    if (fillMode != kPreserveAspectCrop || naturalWidth <= 0 || naturalHeight <= 0 || width <= 0 || height <= 0)
        return whole;
    const QSizeF shown = QSizeF(width, height).scaled(whole.size(), Qt::KeepAspectRatio);
    return QRectF(QPointF((naturalWidth - shown.width()) / 2, (naturalHeight - shown.height()) / 2), shown);
}

QUrl PictureEffects::rounded(const QUrl &source, bool circle, qreal radius, qreal width, qreal height)
{
    if ((!circle && radius <= 0) || source.isEmpty() || localPath(source).isEmpty())
        return source;
    const int w = int(std::ceil(width));
    const int h = int(std::ceil(height));
    if (w <= 0 || h <= 0)
        return {};
    return providerUrl(QStringLiteral("round"), circle ? QStringLiteral("circle") : QString::number(radius),
                       QStringLiteral("%1x%2/%3").arg(w).arg(h).arg(source.toString()));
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
    if (operation == QLatin1String("round")) {
        const bool circle = head[1] == QLatin1String("circle");
        bool ok = circle;
        const qreal radius = circle ? -1 : head[1].toDouble(&ok);
        const QStringList size = rest.section(QLatin1Char('/'), 0, 0).split(QLatin1Char('x'));
        const QString path = localPath(QUrl(rest.section(QLatin1Char('/'), 1)));
        if (!ok || size.size() != 2 || path.isEmpty())
            return {};
        const QSize box = QSize(size[0].toInt(), size[1].toInt()) * kRoundedScale;
        if (box.isEmpty())
            return {};
        const QImage image = readScaled(path, box, true);
        return image.isNull() ? QImage() : round(image, box, circle ? -1 : radius * kRoundedScale);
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
