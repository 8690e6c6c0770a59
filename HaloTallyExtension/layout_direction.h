#pragma once

#include <QRectF>

namespace halo_tally {

// The views lay themselves out from the leading edge as if left to right; in a right-to-
// left layout every placed rectangle is mirrored across the widget's vertical centre line
// (pictures and text themselves are not flipped).
inline QRectF placed(const QRectF &leftToRight, qreal widgetWidth, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft)
        return leftToRight;
    return QRectF(widgetWidth - leftToRight.right(), leftToRight.top(), leftToRight.width(), leftToRight.height());
}

} // namespace halo_tally
