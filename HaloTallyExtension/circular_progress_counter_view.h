#pragma once

#include "counter_progress.h"
#include "simple_entry.h"

#include <QPainter>
#include <QRectF>

namespace halo_tally {

// The view of the circular progress widget: the count on a white disc inside a ring that
// fills clockwise from the top toward the next goal, beside the shield, over the rocket
// background picture.
class CircularProgressCounterView {
public:
    static constexpr char progressColor[] = "#159EA6";

    struct Layout {
        QRectF background;   // the picture at its natural size
        QRectF ring;         // the 100 x 100 frame of the track; disc, arc and count share its centre
        QRectF count;
        QRectF shield;
        CounterProgress progress;
    };

    explicit CircularProgressCounterView(SimpleEntry entry) : m_entry(std::move(entry)) {}

    Layout layout(const QSizeF &size, Qt::LayoutDirection direction = Qt::LeftToRight) const;
    void paint(QPainter &painter, const QSizeF &size, Qt::LayoutDirection direction = Qt::LeftToRight) const;

private:
    SimpleEntry m_entry;
};

} // namespace halo_tally
