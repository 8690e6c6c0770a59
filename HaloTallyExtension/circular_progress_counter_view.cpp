/*
 * Lays out and paints a day count on a white disc with a progress ring, next to a shield and over
 * a background picture. The layout step works out the rectangles left to right and hands the final
 * ones to placed with the width and direction; the paint step recomputes that layout and draws
 * from it. Painting runs from back to front, so the order of the calls decides what covers what.
 */
#include "circular_progress_counter_view.h"

#include "bundle_images.h"
#include "color_hex.h"
#include "layout_direction.h"
#include "title_and_value.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace halo_tally {

namespace {

constexpr qreal backgroundFrameWidth = 380;
constexpr qreal backgroundPaddingTrailing = 40;
constexpr qreal ringColumnShare = 0.6;
constexpr qreal ringSide = 100;
constexpr qreal ringPaddingSides = 30;
constexpr qreal ringPaddingBelow = 40;
constexpr qreal shieldPaddingBelow = 40;
constexpr qreal shieldPaddingTrailing = 80;
constexpr qreal discSide = 90;
constexpr qreal discShadowRadius = 5;
constexpr qreal trackSide = 100;
constexpr qreal trackWidth = 15;
constexpr qreal arcSide = 95;
constexpr qreal arcWidth = 6;

TitleAndVAlue countText(qint64 counter)
{
    return TitleAndVAlue(QStringLiteral("Days"), QString::number(counter),
                         QLatin1String(CircularProgressCounterView::progressColor), QFont::Normal, QFont::Bold, 22.0,
                         24.0, true);
}

} // namespace

CircularProgressCounterView::Layout CircularProgressCounterView::layout(const QSizeF &size,
                                                                        Qt::LayoutDirection direction) const
{
    const qreal w = size.width();
    const qreal h = size.height();
    Layout out;
    out.progress = CounterProgress::of(m_entry.counter);

    // Back layer: the picture centred in a 380-point frame with 40 points after it.
    const QSizeF background = BundleImages::naturalSize(QStringLiteral("SecondRocketBG"));
    const QSizeF backgroundItem(backgroundFrameWidth + backgroundPaddingTrailing, background.height());

    // Front layer: the ring column (0.6 of the height, ring group centred in it), a spacer
    // and the padded shield, spread over the widget's width.
    const QSizeF ringGroup(ringSide + 2 * ringPaddingSides, ringSide + ringPaddingBelow);
    // The column is 0.6 of the height whatever the 140-point group needs: in a height of 200 it is
    // 120, and the group overhangs it by 10 points at top and bottom.
    const QSizeF ringColumn(ringGroup.width(), ringColumnShare * h);
    const QSizeF shield = BundleImages::naturalSize(QStringLiteral("Shield"));
    const QSizeF shieldItem(shield.width() + shieldPaddingTrailing, shield.height() + shieldPaddingBelow);
    // The row is never narrower than its two items together, so they do not overlap when w is
    // small; the row then runs past the widget's width.
    const QSizeF row(qMax(w, ringColumn.width() + shieldItem.width()), qMax(ringColumn.height(), shieldItem.height()));

    // The two layers are centred on each other in a stack placed at the top-leading corner;
    // the stack is as large as its larger layer.
    const QSizeF stack(qMax(backgroundItem.width(), row.width()), qMax(backgroundItem.height(), row.height()));
    // The larger layer gets offset 0 on each axis and the smaller is centred in it. With a row of
    // 300, the 420-point background item sets the stack's width and the row starts at x = 60.
    const QPointF backgroundOrigin((stack.width() - backgroundItem.width()) / 2,
                                   (stack.height() - backgroundItem.height()) / 2);
    const QPointF rowOrigin((stack.width() - row.width()) / 2, (stack.height() - row.height()) / 2);

    // This is the centre of the 380-point frame, not of the 420-point item, which puts the picture
    // 20 points before the item's middle.
    const QPointF backgroundCentre(backgroundOrigin.x() + backgroundFrameWidth / 2,
                                   backgroundOrigin.y() + background.height() / 2);
    const QRectF backgroundRect(backgroundCentre.x() - background.width() / 2,
                                backgroundCentre.y() - background.height() / 2, background.width(),
                                background.height());

    const qreal columnTop = rowOrigin.y() + (row.height() - ringColumn.height()) / 2;
    const qreal groupTop = columnTop + (ringColumn.height() - ringGroup.height()) / 2;
    // The ring takes the top of its group, so the 40 points of padding below lift its centre 20
    // points above the column's middle.
    const QRectF ring(rowOrigin.x() + ringPaddingSides, groupTop, ringSide, ringSide);

    const TitleAndVAlue count = countText(m_entry.counter);
    const QRectF countRect(ring.center().x() - count.size().width() / 2, ring.center().y() - count.size().height() / 2,
                           count.size().width(), count.size().height());

    const QRectF shieldRect(rowOrigin.x() + row.width() - shieldItem.width(),
                            rowOrigin.y() + (row.height() - shieldItem.height()) / 2, shield.width(), shield.height());

    out.background = placed(backgroundRect, w, direction);
    out.ring = placed(ring, w, direction);
    out.count = placed(countRect, w, direction);
    out.shield = placed(shieldRect, w, direction);
    return out;
}

void CircularProgressCounterView::paint(QPainter &painter, const QSizeF &size, Qt::LayoutDirection direction) const
{
    const Layout l = layout(size, direction);
    const QPointF centre = l.ring.center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    BundleImages::draw(painter, QStringLiteral("SecondRocketBG"), l.background.center(), direction);

    // Disc with a soft shadow (black at 0.33, blurred over 5 points, no offset).
    const qreal discRadius = discSide / 2;
    // The fade starts inside the disc's edge and ends outside it: 45 + 10 gives an outer radius of
    // 55, with stops at 40/55, 45/55 and 1 and alphas of 84, 42 and 0. The white disc painted next
    // hides the part within its own radius.
    const qreal shadowOuter = discRadius + 2 * discShadowRadius;
    QRadialGradient shadow(centre, shadowOuter);
    const QColor shade(0, 0, 0, qRound(0.33 * 255));
    shadow.setColorAt((discRadius - discShadowRadius) / shadowOuter, shade);
    shadow.setColorAt(discRadius / shadowOuter, QColor(0, 0, 0, qRound(0.33 * 255 / 2)));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(centre, shadowOuter, shadowOuter);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, discRadius, discRadius);

    countText(m_entry.counter).paint(painter, l.count.topLeft());

    // Track: a circle of the 100-point frame stroked 15 points wide in half-transparent white.
    QPen track(QColor(255, 255, 255, 128), trackWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    track.setMiterLimit(10);
    painter.setPen(track);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, trackSide / 2, trackSide / 2);

    // Progress arc from the top, clockwise, over the share of the goal that has passed.
    const double p = l.progress.bounded();
    // Zero and negative counts leave the bare track.
    if (p > 0) {
        QPen arc(colorFromHex(QLatin1String(progressColor)), arcWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        arc.setMiterLimit(10);
        painter.setPen(arc);
        const QRectF arcRect(centre.x() - arcSide / 2, centre.y() - arcSide / 2, arcSide, arcSide);
        // A full ring is drawn as a closed ellipse. Otherwise Qt takes angles in sixteenths of a
        // degree, counter-clockwise from three o'clock, so 90 * 16 is the top and a negative span
        // runs clockwise: 45 of 90 days gives p = 0.5 and a span of -2880.
        if (p >= 1)
            painter.drawEllipse(arcRect);
        else
            painter.drawArc(arcRect, 90 * 16, -qRound(p * 360 * 16));
    }

    BundleImages::draw(painter, QStringLiteral("Shield"), l.shield.center());
    painter.restore();
}

} // namespace halo_tally
