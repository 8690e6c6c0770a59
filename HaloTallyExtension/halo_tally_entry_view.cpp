/*
 * Lays out and paints a day count in a coloured band, with a grid below it whose filled dots stand
 * for the days of the current block. Two static methods turn the count into a grid size and a
 * filled number; the layout step combines these with the columns into rectangles, and the paint
 * step recomputes that layout and draws the band, its outline and then the dots.
 */
#include "halo_tally_entry_view.h"

#include "bundle_images.h"
#include "color_hex.h"
#include "layout_direction.h"
#include "title_and_value.h"
#include "top_rounded_rectangle.h"

#include <cmath>

namespace halo_tally {

namespace {

constexpr qreal bandShare = 0.46;
constexpr qreal gridShare = 0.55;
constexpr qreal bandInset = 35;
constexpr qreal bandSpacing = 20;
constexpr qreal bandCornerRadius = 20;
constexpr qreal logoFrameSide = 20;
constexpr qreal logoPaddingBelow = 16;
constexpr qreal gridInset = 5;
constexpr qreal rowSpacing = 4;
constexpr qreal dotSide = 8;

TitleAndVAlue countText(qint64 counter)
{
    return TitleAndVAlue(QStringLiteral("Days"), QString::number(counter), QLatin1String(HaloTallyEntryView::countColor),
                         QFont::Normal, QFont::Bold, 20.0, 22.0, true);
}

} // namespace

HaloTallyEntryView::HaloTallyEntryView(SimpleEntry entry, std::vector<GridColumn> columns)
    : m_entry(std::move(entry)), m_columns(std::move(columns))
{
    // The layout divides by the number of columns, so an empty list is replaced by one default
    // column.
    if (m_columns.empty())
        m_columns.push_back(GridColumn{});
}

int HaloTallyEntryView::dotCount(qint64 counter)
{
    return counter < 270 ? 90 : 95;
}

// Takes off the days before the current block: 100 gives 10, and 180 gives 0 as a new block
// begins. Nothing is clamped, so 400 gives 130, more than the 95 dots.
qint64 HaloTallyEntryView::filledDots(qint64 counter)
{
    if (counter < 90)
        return counter;
    if (counter < 180)
        return counter - 90;
    if (counter <= 269)
        return counter - 180;
    return counter - 270;
}

HaloTallyEntryView::Layout HaloTallyEntryView::layout(const QSizeF &size, Qt::LayoutDirection direction) const
{
    const qreal w = size.width();
    const qreal h = size.height();
    Layout out;

    // Header band: the full width, 0.46 of the height, at the top. Its row (logo, spacer,
    // count) is inset by 35 points on both sides and centred vertically.
    const QRectF band(0, 0, w, bandShare * h);
    out.band = band;
    const TitleAndVAlue count = countText(m_entry.counter);
    const qreal logoItemHeight = logoFrameSide + logoPaddingBelow;
    const qreal rowHeight = qMax(logoItemHeight, count.size().height());
    const qreal rowTop = band.center().y() - rowHeight / 2;
    // The item is 36 points high but the logo's frame is only its upper 20, so the logo's centre
    // sits 8 points above the row's middle.
    const QRectF logoItem(bandInset, rowTop + (rowHeight - logoItemHeight) / 2, logoFrameSide, logoItemHeight);
    const QRectF logoFrame(logoItem.topLeft(), QSizeF(logoFrameSide, logoFrameSide));
    const QRectF countRect(w - bandInset - count.size().width(), rowTop + (rowHeight - count.size().height()) / 2,
                           count.size().width(), count.size().height());
    out.logoFrame = placed(logoFrame, w, direction);
    out.logo = BundleImages::placedAt(QStringLiteral("CounterLogo"), out.logoFrame.center());
    out.count = placed(countRect, w, direction);

    // Dot grid: rows of the given columns, centred in a block of 0.55 of the height right
    // below the band (the two together are 1.01 of the height, aligned to the top).
    const int n = dotCount(m_entry.counter);
    const qint64 filled = filledDots(m_entry.counter);
    const int columns = int(m_columns.size());
    // Rounds up so that an incomplete last row counts: with 15 columns, 90 dots give 104 / 15 = 6
    // rows and 95 give 109 / 15 = 7.
    const int rows = (n + columns - 1) / columns;
    std::vector<qreal> columnX;
    qreal gridWidth = 0;
    for (int c = 0; c < columns; ++c) {
        columnX.push_back(gridWidth);
        // The last column's spacing is left out, since it would shift the centred grid to one
        // side; 15 columns of 15 with 1 between them make 239.
        gridWidth += m_columns[c].width + (c + 1 < columns ? m_columns[c].spacing : 0);
    }
    const qreal gridHeight = rows * dotSide + (rows - 1) * rowSpacing;
    const QRectF block(gridInset, band.bottom(), w - 2 * gridInset, gridShare * h);
    const QRectF grid(block.center().x() - gridWidth / 2, block.center().y() - gridHeight / 2, gridWidth, gridHeight);
    out.grid = placed(grid, w, direction);
    for (int i = 0; i < n; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // Dots are centred in their column, so column width and spacing set the horizontal step
        // (16 for 15 plus 1), while the vertical step stays 12.
        const qreal cx = grid.left() + columnX[column] + m_columns[column].width / 2;
        const qreal cy = grid.top() + row * (dotSide + rowSpacing) + dotSide / 2;
        const QRectF dot(cx - dotSide / 2, cy - dotSide / 2, dotSide, dotSide);
        // A negative filled number fills no dot and one beyond the grid fills them all, so the
        // unclamped value works here.
        out.dots.push_back(Dot{placed(dot, w, direction), i < filled});
    }
    return out;
}

void HaloTallyEntryView::paint(QPainter &painter, const QSizeF &size, Qt::LayoutDirection direction) const
{
    const Layout l = layout(size, direction);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const TopRoundedRectangle bandShape(bandCornerRadius);
    const QPainterPath bandPath = bandShape.path(l.band).translated(l.band.topLeft());
    const QColor teal = colorFromHex(QLatin1String(bandColor));
    // The inner save and restore confine the clip to the band's contents; left active, it would
    // hide the dots drawn below the band.
    painter.save();
    painter.setClipPath(bandPath);
    painter.fillRect(l.band, teal);
    BundleImages::draw(painter, QStringLiteral("CounterLogo"), l.logoFrame.center());
    countText(m_entry.counter).paint(painter, l.count.topLeft());
    painter.restore();
    // The thinnest line the display draws.
    QPen outline(teal, 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    outline.setMiterLimit(10);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bandPath);

    painter.setPen(Qt::NoPen);
    const QColor filled = colorFromHex(QLatin1String(filledDotColor));
    const QColor empty = colorFromHex(QLatin1String(emptyDotColor));
    for (const Dot &dot : l.dots) {
        painter.setBrush(dot.filled ? filled : empty);
        painter.drawEllipse(dot.rect);
    }
    painter.restore();
}

} // namespace halo_tally
