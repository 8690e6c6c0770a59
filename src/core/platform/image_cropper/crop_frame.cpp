/*
 * Computes where a picture lies under a centred crop square and which picture pixels the square
 * covers. A picture point p appears at offset + p * scale; resizing and zooming solve this for the
 * offset that keeps one point in place. Operations return a changed copy, and clamped() restores
 * the rule that the picture covers the square.
 */
#include "core/platform/image_cropper/crop_frame.h"

#include <algorithm>
#include <cmath>

namespace tamsel {

QRectF CropFrame::square() const
{
    const double shorter = std::min(area.width(), area.height());
    // An area of 400 x 300 gives a side of 300 - 32 = 268 at (66, 16). The floor of 1 keeps the
    // scale above zero in areas smaller than the margins.
    const double side = std::max(1.0, shorter - 2 * kMargin);
    return QRectF((area.width() - side) / 2, (area.height() - side) / 2, side, side);
}

double CropFrame::minScale() const
{
    const double shorter = std::min(picture.width(), picture.height());
    return shorter > 0 ? square().width() / shorter : 1;
}

double CropFrame::maxScale() const
{
    return minScale() * kMaxZoom;
}

CropFrame CropFrame::fitted(QSizeF picture, QSizeF area)
{
    CropFrame frame;
    frame.picture = picture;
    frame.area = area;
    // Before the area is known the frame keeps its sizes with the default scale and offset;
    // resized() fits it later.
    if (!frame.isValid())
        return frame;
    frame.scale = frame.minScale();
    const QRectF sq = frame.square();
    frame.offset = sq.center() - QPointF(picture.width() * frame.scale / 2, picture.height() * frame.scale / 2);
    return frame;
}

CropFrame CropFrame::resized(QSizeF newArea) const
{
    if (!isValid())
        return fitted(picture, newArea);
    // Keep the picture point under the square's centre and the zoom beyond the smallest.
    const double zoom = scale / minScale();
    const QPointF centre = (square().center() - offset) / scale;
    CropFrame next = *this;
    next.area = newArea;
    // An area shrunk to nothing leaves the frame invalid, so the next resize fits the picture anew
    // and the zoom is lost.
    if (!next.isValid())
        return next;
    next.scale = next.minScale() * zoom;
    next.offset = next.square().center() - centre * next.scale;
    return next.clamped();
}

CropFrame CropFrame::panned(QPointF delta) const
{
    CropFrame next = *this;
    next.offset += delta;
    return next.clamped();
}

CropFrame CropFrame::zoomed(double factor, QPointF anchor) const
{
    // The negated comparison also turns away NaN.
    if (!isValid() || !(factor > 0) || !std::isfinite(factor))
        return *this;
    CropFrame next = *this;
    // Limited before the offset is derived from it, so zooming on at a limit does not shift the
    // picture.
    next.scale = std::clamp(scale * factor, minScale(), maxScale());
    // The picture point under the anchor stays there.
    const QPointF point = (anchor - offset) / scale;
    next.offset = anchor - point * next.scale;
    return next.clamped();
}

CropFrame CropFrame::clamped() const
{
    if (!isValid())
        return *this;
    CropFrame next = *this;
    // The scale comes first, because the offset's bounds need a picture at least as large as the
    // square. With the square from 66 to 334 and a width of 536, x may run from -202 to 66.
    next.scale = std::clamp(scale, minScale(), maxScale());
    const QRectF sq = square();
    const double width = picture.width() * next.scale;
    const double height = picture.height() * next.scale;
    // The picture's edges stay outside the square's.
    next.offset.setX(std::clamp(next.offset.x(), sq.right() - width, sq.left()));
    next.offset.setY(std::clamp(next.offset.y(), sq.bottom() - height, sq.top()));
    return next;
}

QRect CropFrame::cropRect() const
{
    if (!isValid())
        return {};
    const int pictureWidth = int(std::floor(picture.width()));
    const int pictureHeight = int(std::floor(picture.height()));
    const int shorter = std::min(pictureWidth, pictureHeight);
    if (shorter <= 0 || !(scale > 0))
        return {};
    const QRectF sq = square();
    // The side is settled first, since the bounds of x and y depend on it. A 2000 x 1000 picture
    // fitted in a 400 x 300 area has scale 0.268 and x offset -68, which gives side 1000, x 500
    // and y 0.
    const int side = std::clamp(int(std::lround(sq.width() / scale)), 1, shorter);
    const int x = std::clamp(int(std::lround((sq.left() - offset.x()) / scale)), 0, pictureWidth - side);
    const int y = std::clamp(int(std::lround((sq.top() - offset.y()) / scale)), 0, pictureHeight - side);
    return QRect(x, y, side, side);
}

} // namespace tamsel
