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

void BundleImages::draw(QPainter &painter, const QString &name, const QPointF &centre)
{
    if (QSvgRenderer *svg = renderer(name)) {
        svg->setAspectRatioMode(Qt::KeepAspectRatio);
        svg->render(&painter, placedAt(name, centre));
    }
}

} // namespace halo_tally
