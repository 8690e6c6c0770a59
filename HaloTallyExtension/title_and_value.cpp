/*
 * Lays out two lines of text once, at construction, and paints them later at any position. The
 * constructor measures each line in its own font and stores rectangles relative to the pair's
 * corner; paint() only shifts them, so it measures nothing again. The colour stays as text and is
 * parsed on each color() call.
 */
#include "title_and_value.h"

#include "color_hex.h"
#include "system_font.h"

#include <QFontMetricsF>

namespace halo_tally {

TitleAndVAlue::TitleAndVAlue(QString title, QString value, QString color,
                             std::optional<QFont::Weight> titleFontWeight,
                             std::optional<QFont::Weight> valueFontWeight, std::optional<qreal> titleFontSize,
                             std::optional<qreal> valueFontSize, bool reversed)
    : m_color(std::move(color))
{
    const Line titleLine{std::move(title),
                         systemFont(titleFontSize.value_or(16), titleFontWeight.value_or(QFont::Normal)), {}};
    const Line valueLine{std::move(value),
                         systemFont(valueFontSize.value_or(18), valueFontWeight.value_or(QFont::Normal)), {}};
    m_lines = reversed ? std::vector<Line>{valueLine, titleLine} : std::vector<Line>{titleLine, valueLine};

    // Two passes, because neither line can be centred before the wider one is known. Widths of 60
    // and 20 put the narrower line at x = (60 - 20) / 2 = 20.
    qreal width = 0;
    for (Line &line : m_lines) {
        const QFontMetricsF metrics(line.font);
        line.rect.setSize(QSizeF(metrics.horizontalAdvance(line.text), metrics.height()));
        width = qMax(width, line.rect.width());
    }
    qreal y = 0;
    for (Line &line : m_lines) {
        line.rect.moveTopLeft(QPointF((width - line.rect.width()) / 2, y));
        y += line.rect.height();
    }
    m_size = QSizeF(width, y);
}

QColor TitleAndVAlue::color() const
{
    return colorFromHex(m_color);
}

void TitleAndVAlue::paint(QPainter &painter, const QPointF &topLeft) const
{
    painter.save();
    painter.setPen(color());
    for (const Line &line : m_lines) {
        painter.setFont(line.font);
        painter.drawText(line.rect.translated(topLeft), Qt::AlignCenter | Qt::TextSingleLine, line.text);
    }
    painter.restore();
}

} // namespace halo_tally
