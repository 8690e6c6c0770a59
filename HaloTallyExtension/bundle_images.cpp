/*
 * Loads SVG pictures from the Qt resources by name, keeps one renderer per name in a static cache,
 * and draws them centred on a point. Measuring and drawing share that renderer, so the rectangle
 * reported is the one painted.
 */
#include "bundle_images.h"

#include <QHash>
#include <QSvgRenderer>

#include <memory>

namespace halo_tally {

namespace {

QSvgRenderer *renderer(const QString &name)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        auto svg = std::make_shared<QSvgRenderer>(QStringLiteral(":/halo_tally/images/%1.svg").arg(name));
        if (!svg->isValid())
            svg.reset();
        // A failed load is cached as a null pointer, so an unknown name is tried once and then
        // gives an empty size and draws nothing.
        it = cache.insert(name, svg);
    }
    return it->get();
}

} // namespace

QSizeF BundleImages::naturalSize(const QString &name)
{
    QSvgRenderer *svg = renderer(name);
    return svg ? QSizeF(svg->defaultSize()) : QSizeF();
}

QRectF BundleImages::placedAt(const QString &name, const QPointF &centre)
{
    const QSizeF size = naturalSize(name);
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}

bool BundleImages::mirrorsInRightToLeft(const QString &name)
{
    return name == u"FirstRocketBG" || name == u"SecondRocketBG";
}

void BundleImages::draw(QPainter &painter, const QString &name, const QPointF &centre, Qt::LayoutDirection direction)
{
    QSvgRenderer *svg = renderer(name);
    if (!svg)
        return;
    svg->setAspectRatioMode(Qt::KeepAspectRatio);
    if (direction == Qt::RightToLeft && mirrorsInRightToLeft(name)) {
        painter.save();
        // Together with the scale this maps x to 2 * centre.x - x: with the centre at 100, 90
        // lands on 110.
        painter.translate(2 * centre.x(), 0);
        painter.scale(-1, 1);
        svg->render(&painter, placedAt(name, centre));
        painter.restore();
    } else {
        svg->render(&painter, placedAt(name, centre));
    }
}

} // namespace halo_tally
