#pragma once

#include "simple_entry.h"

#include <QPainter>
#include <QRectF>

#include <vector>

namespace halo_tally {

// A column of the dot grid: fixed width and the spacing after it (in points).
struct GridColumn {
    qreal width = 15;
    qreal spacing = 1;
};

// The view of the day-dot widget: the count in a teal header band and below it one dot per
// day of the current block (90 dots, 95 in the fourth block), passed days filled teal.
class HaloTallyEntryView {
public:
    static constexpr char bandColor[] = "#1AC5CF";
    static constexpr char filledDotColor[] = "#1AC5CF";
    static constexpr char emptyDotColor[] = "#BDD3D5";
    static constexpr char countColor[] = "#FFFFFF";

    struct Dot {
        QRectF rect; // the 8 x 8 frame of the circle
        bool filled = false;
    };
    // Where everything goes in a widget of a given size (points, top-left origin).
    struct Layout {
        QRectF band;
        QRectF logoFrame;   // the 20 x 20 frame the logo is centred on
        QRectF logo;        // the logo at its natural size
        QRectF count;       // the count with its unit
        QRectF grid;
        std::vector<Dot> dots;
    };

    HaloTallyEntryView(SimpleEntry entry, std::vector<GridColumn> columns);

    // Dots in the grid: 90 below 270 days, otherwise 95.
    static int dotCount(qint64 counter);
    // Passed days of the current block (may be negative or larger than the grid).
    static qint64 filledDots(qint64 counter);

    Layout layout(const QSizeF &size, Qt::LayoutDirection direction = Qt::LeftToRight) const;
    void paint(QPainter &painter, const QSizeF &size, Qt::LayoutDirection direction = Qt::LeftToRight) const;

private:
    SimpleEntry m_entry;
    std::vector<GridColumn> m_columns;
};

} // namespace halo_tally
