#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace halo_tally {

// The clean-day count with its unit: two centred lines, spacing 0, in one colour.
// `reversed` false puts the unit (title) above the number (value); true the number above.
class TitleAndVAlue {
public:
    struct Line {
        QString text;
        QFont font;
        QRectF rect; // relative to the pair's top-left corner
    };

    TitleAndVAlue(QString title, QString value, QString color,
                  std::optional<QFont::Weight> titleFontWeight, std::optional<QFont::Weight> valueFontWeight,
                  std::optional<qreal> titleFontSize, std::optional<qreal> valueFontSize, bool reversed);

    QSizeF size() const { return m_size; }
    // The lines from the top.
    const std::vector<Line> &lines() const { return m_lines; }
    QColor color() const;

    // Draws the pair with its top-left corner at `topLeft`.
    void paint(QPainter &painter, const QPointF &topLeft) const;

private:
    QString m_color;
    std::vector<Line> m_lines;
    QSizeF m_size;
};

} // namespace halo_tally
