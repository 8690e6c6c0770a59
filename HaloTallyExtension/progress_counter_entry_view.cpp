/*
 * Works out where the background picture, the count, the bar and the shield go for a given widget
 * size, and paints them there. layout() nests a column (count and bar) in a row (column and
 * shield) in a stack (row over picture), all from left to right, and mirrors the finished
 * rectangles at the end. paint() takes its positions from layout() alone, so a change of geometry
 * belongs there.
 */
#include "progress_counter_entry_view.h"

#include "bundle_images.h"
#include "color_hex.h"
#include "layout_direction.h"
#include "title_and_value.h"

#include <QPainterPath>

namespace halo_tally {

namespace {

constexpr qreal rowSpacing = 8; // the default spacing of a horizontal stack
constexpr qreal columnSpacing = 20;
// The track's share of the widget's width, not counting the padding on its sides.
constexpr qreal trackShare = 0.5;
constexpr qreal trackHeight = 13;
constexpr qreal fillHeight = 10;
// Taken off the fill's width whatever the progress, so a small progress leaves nothing to draw.
constexpr qreal fillShortening = 15;
constexpr qreal barCornerRadius = 10;
constexpr qreal barPaddingSides = 10;
constexpr qreal barBlockShare = 0.25;
constexpr qreal barBlockPaddingBelow = 20;
constexpr qreal shieldPaddingBelow = 30;
constexpr qreal shieldPaddingTrailing = 100;

// Used for measuring in layout() and for drawing in paint(). Both must build the text with the
// same fonts and sizes, or the count would no longer fit the rectangle reserved for it.
TitleAndVAlue countText(qint64 counter)
{
    return TitleAndVAlue(QStringLiteral("Days"), QString::number(counter),
                         QLatin1String(ProgressCounterEntryView::countColor), QFont::Normal, QFont::Bold, 22.0, 24.0,
                         false);
}

// A rounded rectangle; the radius is held to half the shorter side.
QPainterPath roundedBar(const QRectF &rect)
{
    // The 13-point track gets a radius of 6.5 and the 10-point fill one of 5, which makes their
    // ends half circles. A fill only 4 points wide gets a radius of 2.
    const qreal r = qMin(barCornerRadius, qMin(rect.width(), rect.height()) / 2);
    QPainterPath path;
    path.addRoundedRect(rect, r, r);
    return path;
}

} // namespace

qreal ProgressCounterEntryView::fillWidth(const CounterProgress &progress, qreal widgetWidth)
{
    // The result can be zero or negative, and the caller has to check for that. At a width of 300
    // the track is 150 wide; progress 0.1 gives 0, 0.5 gives 60, and 1 or more gives 135.
    return qMin(progress.progress, 1.0) * trackShare * widgetWidth - fillShortening;
}

// Sizes are found from the inside out (bar, column, row, stack), then positions from the outside
// in, because centring an item needs the size of what surrounds it.
ProgressCounterEntryView::Layout ProgressCounterEntryView::layout(const QSizeF &size,
                                                                  Qt::LayoutDirection direction) const
{
    const qreal w = size.width();
    const qreal h = size.height();
    Layout out;
    out.progress = CounterProgress::of(m_entry.counter);

    const QSizeF background = BundleImages::naturalSize(QStringLiteral("FirstRocketBG"));
    const TitleAndVAlue count = countText(m_entry.counter);
    const qreal trackWidth = trackShare * w;
    const qreal fill = fillWidth(out.progress, w);

    // Column: the count, 20 points, then the bar block (the bar padded by 10 points on each
    // side, in a frame of 0.25 of the height, 20 points below it); items centred in it.
    const QSizeF bar(qMax(trackWidth, fill) + 2 * barPaddingSides, trackHeight);
    // At a height of 160 the block is 0.25 * 160 + 20 = 60 points high. The bar is placed at its
    // top; the rest is empty, but it counts when the column is centred in the row.
    const qreal barBlockHeight = barBlockShare * h + barBlockPaddingBelow;
    const QSizeF column(qMax(count.size().width(), bar.width()),
                        count.size().height() + columnSpacing + barBlockHeight);

    // Row: the column takes the width the shield leaves (never less than it needs), then the
    // shield with its padding.
    const QSizeF shield = BundleImages::naturalSize(QStringLiteral("Shield"));
    const QSizeF shieldItem(shield.width() + shieldPaddingTrailing, shield.height() + shieldPaddingBelow);
    // The row may become wider than the widget. At a width of 300 with a shield 50 wide, 300 - 8 -
    // 150 leaves 142, but the column needs at least 150 + 20 = 170, so the row is 328 wide.
    const qreal columnFrameWidth = qMax(w - rowSpacing - shieldItem.width(), column.width());
    const QSizeF row(columnFrameWidth + rowSpacing + shieldItem.width(), qMax(column.height(), shieldItem.height()));

    // Picture and row centred on each other in a stack at the top-leading corner.
    const QSizeF stack(qMax(background.width(), row.width()), qMax(background.height(), row.height()));
    // In each direction the larger of picture and row fills the stack and starts at 0, and the
    // smaller is centred on it.
    const QRectF backgroundRect((stack.width() - background.width()) / 2, (stack.height() - background.height()) / 2,
                                background.width(), background.height());
    const QPointF rowOrigin((stack.width() - row.width()) / 2, (stack.height() - row.height()) / 2);

    // The column stands at the left edge of its frame, so any spare width lies between it and the
    // shield.
    const QPointF columnOrigin(rowOrigin.x(), rowOrigin.y() + (row.height() - column.height()) / 2);
    const QRectF countRect(columnOrigin.x() + (column.width() - count.size().width()) / 2, columnOrigin.y(),
                           count.size().width(), count.size().height());
    const QPointF barOrigin(columnOrigin.x() + (column.width() - bar.width()) / 2,
                            countRect.bottom() + columnSpacing);
    const QRectF track(barOrigin.x() + barPaddingSides, barOrigin.y(), trackWidth, trackHeight);
    // The fill starts at the track's left end and is centred in its height, leaving 1.5 points of
    // track above and below. A width of zero or less gives a null rectangle, which paint() tests
    // for.
    const QRectF fillRect = fill > 0 ? QRectF(track.left(), track.center().y() - fillHeight / 2, fill, fillHeight)
                                     : QRectF();
    // The padding counts in the row's size but not in this rectangle. As it lies below and to the
    // right, the shield sits 15 points above the row's middle.
    const QRectF shieldRect(rowOrigin.x() + columnFrameWidth + rowSpacing,
                            rowOrigin.y() + (row.height() - shieldItem.height()) / 2, shield.width(),
                            shield.height());

    // Mirroring comes last, so the arithmetic above knows one direction only. At a width of 300, a
    // track from 20 to 170 moves to 130 to 280, and a fill from 20 to 80 moves to 220 to 280, so
    // it grows from the right.
    out.background = placed(backgroundRect, w, direction);
    out.count = placed(countRect, w, direction);
    out.track = placed(track, w, direction);
    out.fill = fillRect.isNull() ? QRectF() : placed(fillRect, w, direction);
    out.shield = placed(shieldRect, w, direction);
    return out;
}

void ProgressCounterEntryView::paint(QPainter &painter, const QSizeF &size, Qt::LayoutDirection direction) const
{
    const Layout l = layout(size, direction);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    BundleImages::draw(painter, QStringLiteral("FirstRocketBG"), l.background.center(), direction);
    countText(m_entry.counter).paint(painter, l.count.topLeft());

    // Without a pen the bars get no outline, which would make them larger than their rectangles.
    // The track is drawn first, so that the fill lies on top of it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorFromHex(QLatin1String(trackColor)));
    painter.drawPath(roundedBar(l.track));
    if (!l.fill.isNull()) {
        painter.setBrush(colorFromHex(QLatin1String(fillColor)));
        painter.drawPath(roundedBar(l.fill));
    }

    BundleImages::draw(painter, QStringLiteral("Shield"), l.shield.center());
    painter.restore();
}

} // namespace halo_tally
