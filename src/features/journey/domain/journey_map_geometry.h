#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>

namespace tamsel {

// The journey map's drawing, in design units scaled by the screen's width factor (x,
// widths) and height factor (y, heights): a winding path of 30 rows with three days each,
// drawn as dots.
class JourneyMapGeometry {
public:
    static constexpr double pathWidth = 320;    // the width the path is built for
    static constexpr double drawWidth = 320;    // the drawing area
    static constexpr double drawHeight = 2700;
    static constexpr double insetX = 10;        // left and right of the drawing area
    static constexpr double insetY = 20;        // above and below it
    static constexpr int rows = 30;
    static constexpr int daysPerRow = 3;
    static constexpr int dotsPerDay = 8;
    static constexpr double dotRadius = 5.5;
    static constexpr double circleRadius = 20;
    static constexpr double circleBorder = 2;
    static constexpr double circleOffset = 25;  // a circle's box starts this far left of and above its day

    JourneyMapGeometry(double widthFactor, double heightFactor);

    // Starts at (40, 100); row r is a quadratic curve to the right edge less 40 (even r) or
    // to 40 (odd r), 80 lower, bending out past the edge by 60.
    const QPainterPath &path() const { return m_path; }
    // The 90 day positions on the path: in each row's share of the length, at a quarter, a
    // half and three quarters of it.
    const QList<QPointF> &dayPositions() const { return m_days; }
    // The 720 dot centres, evenly along the path.
    const QList<QPointF> &dots() const { return m_dots; }

    double widthFactor() const { return m_w; }
    double heightFactor() const { return m_h; }

private:
    double m_w;
    double m_h;
    QPainterPath m_path;
    QList<QPointF> m_days;
    QList<QPointF> m_dots;
};

} // namespace tamsel
