/*
 * Builds the map once, in the constructor: first the curve, then the days and dots measured along
 * its length. A curve without length leaves both lists empty.
 */
#include "features/journey/domain/journey_map_geometry.h"

namespace tamsel {

namespace {

// The point at `offset` along the path's length.
QPointF pointAt(const QPainterPath &path, double offset)
{
    return path.pointAtPercent(path.percentAtLength(offset));
}

} // namespace

JourneyMapGeometry::JourneyMapGeometry(double widthFactor, double heightFactor) : m_w(widthFactor), m_h(heightFactor)
{
    const double width = pathWidth * m_w;
    m_path.moveTo(40 * m_w, 100 * m_h);
    for (int r = 0; r < rows; ++r) {
        const bool even = r % 2 == 0;
        const QPointF end(even ? width - 40 * m_w : 40 * m_w, (100 + 80 * (r + 1)) * m_h);
        // With both factors 1, row 0 ends at (280, 180) with its control point at (380, 140), and
        // row 1 ends at (40, 260).
        const QPointF control(even ? width + 60 * m_w : -60 * m_w, (100 + 80 * r + 40) * m_h);
        m_path.quadTo(control, end);
    }

    const double length = m_path.length();
    if (length <= 0)
        return;
    const double segment = length / rows;
    const double step = length / (rows * (daysPerRow + 1));
    for (int s = 0; s < rows; ++s) {
        for (int k = 1; k <= daysPerRow; ++k)
            m_days << pointAt(m_path, s * segment + k * step);
    }
    const int dotCount = rows * daysPerRow * dotsPerDay;
    // The first dot sits on the path's start and the last, n = 719, one spacing before its end.
    for (int n = 0; n < dotCount; ++n)
        m_dots << pointAt(m_path, n * length / dotCount);
}

} // namespace tamsel
