#include "daily_info_view.h"

#include "bundle_images.h"
#include "color_hex.h"
#include "layout_direction.h"
#include "system_font.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace halo_tally {

namespace {

constexpr qreal stackSpacing = 8; // the default spacing of a vertical stack
constexpr qreal headerFontSize = 22;
constexpr qreal headerSpacing = 30;
constexpr qreal headerPaddingTrailing = 30;
constexpr qreal headerPaddingTop = 20;
constexpr qreal logoFrameSide = 5;
constexpr qreal logoPaddingBelow = 16;
constexpr int tipFontSize = 20;
constexpr int tipSmallestFontSize = 18; // 0.9 of 20
constexpr int tipMaxLines = 10;
constexpr qreal tipPaddingSides = 10;
constexpr qreal tipPaddingTop = 10;
constexpr qreal tipPaddingBottom = 3;

struct WrappedText {
    QStringList lines;
    QList<qsizetype> starts; // where each line starts in the text
    qreal widest = 0;
};

// The tip as laid out: at most the kept length, every kind of line break turned into the
// one QTextLayout breaks at (a "\n" would otherwise be laid out as nothing and drawn as a
// space).
QString layoutText(const QString &tip)
{
    QString text = SimpleEntry::cappedDailyInfo(tip);
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    for (QChar &c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator)
            c = QChar::LineSeparator;
    return text;
}

// A line as drawn: without its break and the spaces at its ends.
QString drawnLine(QString line)
{
    line.replace(QChar::LineSeparator, QLatin1Char(' '));
    return line.trimmed();
}

// Breaks the text into lines of at most `width`, at word boundaries where it can, and at
// its line breaks. Stops after `maxLines` lines: nothing further is drawn. The width is
// measured on the lines as they are drawn.
WrappedText wrap(const QString &text, const QFont &font, qreal width, int maxLines)
{
    WrappedText out;
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && out.lines.size() < maxLines;
         line = layout.createLine()) {
        line.setLineWidth(width);
        const QString drawn = drawnLine(text.mid(line.textStart(), line.textLength()));
        out.lines << drawn;
        out.starts << line.textStart();
        out.widest = qMax(out.widest, metrics.horizontalAdvance(drawn));
    }
    layout.endLayout();
    return out;
}

} // namespace

QString DailyInfoView::headerText()
{
    return QStringLiteral("هل تعلم");
}

DailyInfoView::Layout DailyInfoView::layout(const QSizeF &size, Qt::LayoutDirection direction) const
{
    const qreal w = size.width();
    const qreal h = size.height();
    Layout out;

    // Header row: text, 30 points, then the logo item (5 x 5 frame with 16 points below),
    // vertically centred, pushed to the trailing edge less 30 points, 20 points from the top.
    const QFont headerFont = systemFont(headerFontSize, QFont::Bold);
    const QFontMetricsF headerMetrics(headerFont);
    const QSizeF headerSize(headerMetrics.horizontalAdvance(headerText()), headerMetrics.height());
    const qreal logoItemHeight = logoFrameSide + logoPaddingBelow;
    const qreal rowHeight = qMax(headerSize.height(), logoItemHeight);
    const qreal rowTop = headerPaddingTop;
    const qreal rowRight = w - headerPaddingTrailing;
    const QRectF logoFrame(rowRight - logoFrameSide, rowTop + (rowHeight - logoItemHeight) / 2, logoFrameSide,
                           logoFrameSide);
    const QRectF header(logoFrame.left() - headerSpacing - headerSize.width(),
                        rowTop + (rowHeight - headerSize.height()) / 2, headerSize.width(), headerSize.height());
    out.header = placed(header, w, direction);
    out.logoFrame = placed(logoFrame, w, direction);
    out.logo = BundleImages::placedAt(QStringLiteral("CounterLogo"), out.logoFrame.center());

    // Tip block below, 10 points in on both sides, 10 below the stack spacing, 3 above the
    // bottom edge: at most 10 lines, at 20 points or shrunk down to 18 to fit, else cut at
    // the end with an ellipsis.
    const qreal tipTop = rowTop + rowHeight + stackSpacing + tipPaddingTop;
    const QRectF area(tipPaddingSides, tipTop, w - 2 * tipPaddingSides, qMax(0.0, h - tipTop - tipPaddingBottom));
    out.tipArea = area;

    // One line more than fits tells whether the tip is cut; the rest is never laid out.
    const QString text = layoutText(m_entry.dailyInfo);
    WrappedText wrapped;
    int maxLines = 1;
    for (int px = tipFontSize; px >= tipSmallestFontSize; --px) {
        const QFont font = systemFont(px);
        const qreal lineHeight = QFontMetricsF(font).lineSpacing();
        maxLines = qBound(1, int(std::floor(area.height() / lineHeight)), tipMaxLines);
        wrapped = wrap(text, font, area.width(), maxLines + 1);
        out.tipFontSize = px;
        if (wrapped.lines.size() <= maxLines)
            break;
    }
    const QFont font = systemFont(out.tipFontSize);
    const QFontMetricsF metrics(font);
    if (wrapped.lines.size() > maxLines) {
        out.tipCut = true;
        QStringList kept = wrapped.lines.mid(0, maxLines);
        // The last kept line takes the rest of the text and ends in an ellipsis.
        const QString rest = drawnLine(text.mid(wrapped.starts.at(maxLines - 1)));
        kept.last() = metrics.elidedText(rest, Qt::ElideRight, area.width());
        wrapped.lines = kept;
        wrapped.widest = 0;
        for (const QString &line : std::as_const(wrapped.lines))
            wrapped.widest = qMax(wrapped.widest, metrics.horizontalAdvance(line));
    }
    out.tipLines = wrapped.lines;
    const qreal tipWidth = qMin(wrapped.widest, area.width());
    const QRectF tip(area.right() - tipWidth, area.top(), tipWidth, wrapped.lines.size() * metrics.lineSpacing());
    out.tip = placed(tip, w, direction);
    return out;
}

void DailyInfoView::paint(QPainter &painter, const QSizeF &size, Qt::LayoutDirection direction) const
{
    const Layout l = layout(size, direction);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor white = colorFromHex(QLatin1String(textColor));

    painter.setPen(white);
    painter.setFont(systemFont(headerFontSize, QFont::Bold));
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.drawText(l.header, Qt::AlignCenter | Qt::TextSingleLine, headerText());
    BundleImages::draw(painter, QStringLiteral("CounterLogo"), l.logoFrame.center());

    // Lines align to the trailing edge; each line's own words run in the tip's direction.
    const QFont font = systemFont(l.tipFontSize);
    const qreal lineHeight = QFontMetricsF(font).lineSpacing();
    painter.setFont(font);
    painter.setLayoutDirection(m_entry.dailyInfo.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    const Qt::Alignment edge = (direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute;
    for (int i = 0; i < l.tipLines.size(); ++i) {
        const QRectF lineRect(l.tip.left(), l.tip.top() + i * lineHeight, l.tip.width(), lineHeight);
        painter.drawText(lineRect, edge | Qt::AlignVCenter | Qt::TextSingleLine, l.tipLines.at(i));
    }
    painter.restore();
}

} // namespace halo_tally
