#pragma once

#include <QPainterPath>
#include <QRectF>

namespace halo_tally {

// A rectangle with only its two top corners rounded; used as the clip and the outline of
// the header band of the day-dot widget.
class TopRoundedRectangle {
public:
    explicit TopRoundedRectangle(qreal cornerRadius) : m_cornerRadius(cornerRadius) {}

    qreal cornerRadius() const { return m_cornerRadius; }

    // The outline for a rectangle: only its width and height count, the outline is given
    // relative to the rectangle's own top-left corner (y grows downwards).
    QPainterPath path(const QRectF &rect) const;

private:
    qreal m_cornerRadius;
};

} // namespace halo_tally
