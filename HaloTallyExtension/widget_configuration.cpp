/*
 * Paints a widget in layers, each covering the one before. renderWidget() prepares an image and a
 * painter scaled to points, then hands over to paintWidgetContent(), which can equally draw on a
 * painter that the caller has set up.
 */
#include "widget_configuration.h"

#include "color_hex.h"

#include <algorithm>

namespace halo_tally {

bool WidgetConfiguration::supports(WidgetFamily family) const
{
    return std::find(supportedFamilies.begin(), supportedFamilies.end(), family) != supportedFamilies.end();
}

QColor themeBackground(const SimpleEntry &entry)
{
    return entry.darkMode ? colorFromHex(QStringLiteral("#141416")) : QColor(Qt::white);
}

void paintWidgetContent(QPainter &painter, const WidgetConfiguration &widget, const SimpleEntry &entry,
                        const QSizeF &size, Qt::LayoutDirection direction)
{
    const QRectF bounds(QPointF(0, 0), size);
    painter.save();
    // Intersecting keeps a clip the caller has already set instead of replacing it.
    painter.setClipRect(bounds, Qt::IntersectClip);
    // The host's container background (the tertiary fill), then the widget's own colour
    // over all of it, then the view.
    painter.fillRect(bounds, entry.darkMode ? QColor(118, 118, 128, 61) : QColor(118, 118, 128, 31));
    painter.fillRect(bounds, widget.background ? widget.background(entry) : themeBackground(entry));
    if (widget.view) {
        // The view gets the height left between both paddings: 158 points with a padding of 10
        // start at y = 10 and leave 138.
        painter.translate(0, widget.verticalPadding);
        widget.view(painter, entry, QSizeF(size.width(), size.height() - 2 * widget.verticalPadding), direction);
    }
    painter.restore();
}

QImage renderWidget(const WidgetConfiguration &widget, const SimpleEntry &entry, WidgetFamily family, qreal scale,
                    Qt::LayoutDirection direction)
{
    const QSizeF size = familySize(family);
    // The pixel size is rounded to whole numbers: 338 x 158 at scale 1.5 gives 507 x 237.
    QImage image((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintWidgetContent(painter, widget, entry, size, direction);
    painter.end();
    return image;
}

} // namespace halo_tally
