#pragma once

#include "simple_entry.h"

#include <QPainter>
#include <QRectF>
#include <QStringList>

namespace halo_tally {

// The view of the daily tip widget: the header "هل تعلم" with the small logo, and below
// it the tip of the day, in white, pushed to the trailing edge.
class DailyInfoView {
public:
    static constexpr char textColor[] = "#FFFFFF";
    // Header text; looked up in the program's string tables, of which there are none yet,
    // so the key itself shows.
    static QString headerText();

    struct Layout {
        QRectF header;      // the header text
        QRectF logoFrame;   // the 5 x 5 frame the logo is centred on
        QRectF logo;
        QRectF tipArea;     // the room the tip may take
        QRectF tip;         // the lines actually drawn
        int tipFontSize = 20;
        QStringList tipLines; // as drawn (the last one with an ellipsis when cut)
        bool tipCut = false;
    };

    explicit DailyInfoView(SimpleEntry entry) : m_entry(std::move(entry)) {}

    Layout layout(const QSizeF &size, Qt::LayoutDirection direction = Qt::LeftToRight) const;
    void paint(QPainter &painter, const QSizeF &size, Qt::LayoutDirection direction = Qt::LeftToRight) const;

private:
    SimpleEntry m_entry;
};

} // namespace halo_tally
