#include "top_rounded_rectangle.h"

namespace halo_tally {

QPainterPath TopRoundedRectangle::path(const QRectF &rect) const
{
    const qreal w = rect.width();
    const qreal h = rect.height();
    const qreal r = m_cornerRadius;

    QPainterPath p;
    p.moveTo(0, r);
    // Quarter circle around (r, r) from the left (180°) to the top (270°), clockwise on
    // screen. QPainterPath counts angles anticlockwise, so the sweep is negative.
    p.arcTo(QRectF(0, 0, 2 * r, 2 * r), 180, -90);
    p.lineTo(w - r, 0);
    p.arcTo(QRectF(w - 2 * r, 0, 2 * r, 2 * r), 90, -90);
    p.lineTo(w, h);
    p.lineTo(0, h);
    p.closeSubpath();
    p.setFillRule(Qt::WindingFill);
    return p;
}

} // namespace halo_tally
