#pragma once

#include "counter_progress.h"
#include "simple_entry.h"

#include <QPainter>
#include <QRectF>

namespace halo_tally {

// The view of the linear progress widget: "Days" over the count, and below them a bar
// that fills toward the next goal, beside the shield, over the rocket background picture.
class ProgressCounterEntryView {
public:
    static constexpr char fillColor[] = "#159EA6";
    static constexpr char trackColor[] = "#FFFFFF";
    static constexpr char countColor[] = "#FFFFFF";

    struct Layout {
        QRectF background;
        QRectF count;
        QRectF track;
        QRectF fill; // empty when no fill is drawn
        QRectF shield;
        CounterProgress progress;
    };

    explicit ProgressCounterEntryView(SimpleEntry entry) : m_entry(std::move(entry)) {}

    // The fill's width for a widget width: progress x half the width, less 15 points. The
    // progress is held at 1 so that beyond 360 days the fill stays inside its track.
    static qreal fillWidth(const CounterProgress &progress, qreal widgetWidth);

    Layout layout(const QSizeF &size, Qt::LayoutDirection direction = Qt::LeftToRight) const;
    void paint(QPainter &painter, const QSizeF &size, Qt::LayoutDirection direction = Qt::LeftToRight) const;

private:
    SimpleEntry m_entry;
};

} // namespace halo_tally
