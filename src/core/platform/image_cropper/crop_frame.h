#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

namespace tamsel {

// Where a picture lies under the cropper's square, in the crop area's units. The square is
// centred in the area; the picture is moved and zoomed under it and always covers it, so the
// crop never reaches past the picture's edge.
struct CropFrame {
    QSizeF picture;   // the upright picture, in pixels
    QSizeF area;      // the crop area
    double scale = 1; // area units per picture pixel
    QPointF offset;   // the picture's top-left corner in the area

    // Room left between the square and the nearer edges of the area.
    static constexpr double kMargin = 16;
    // The largest zoom, as a multiple of the smallest (the picture's shorter side filling the
    // square).
    static constexpr double kMaxZoom = 8;
    // One press of a zoom button.
    static constexpr double kZoomStep = 1.25;

    bool isValid() const { return !picture.isEmpty() && !area.isEmpty(); }

    QRectF square() const;
    QRectF pictureRect() const { return QRectF(offset, picture * scale); }
    double minScale() const;
    double maxScale() const;

    // The picture's shorter side filling the square, centred.
    static CropFrame fitted(QSizeF picture, QSizeF area);
    // The same crop in a crop area of another size.
    CropFrame resized(QSizeF newArea) const;
    // The picture moved by `delta`, as far as the square stays covered.
    CropFrame panned(QPointF delta) const;
    // The picture zoomed by `factor` about `anchor` (a point of the area), within the limits.
    CropFrame zoomed(double factor, QPointF anchor) const;
    // The zoom and position brought within the limits.
    CropFrame clamped() const;

    // The part of the picture under the square, in whole picture pixels: square, never empty
    // and inside the picture.
    QRect cropRect() const;
};

} // namespace tamsel
