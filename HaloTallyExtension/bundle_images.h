#pragma once

#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>

namespace halo_tally {

// The pictures of the program's own bundle, looked up by asset name ("CounterLogo",
// "Shield", "FirstRocketBG", "SecondRocketBG"). A picture is always drawn at its natural
// size, centred on the frame it is placed in, never scaled to that frame. The two rocket
// backgrounds are marked as mirroring: in a right-to-left layout they are drawn flipped, so
// that the rocket flies toward the trailing edge and the sky stays behind the count.
class BundleImages {
public:
    // The natural size in points; empty for an unknown name.
    static QSizeF naturalSize(const QString &name);
    // The rectangle the picture covers when centred on `centre`.
    static QRectF placedAt(const QString &name, const QPointF &centre);
    static bool mirrorsInRightToLeft(const QString &name);
    static void draw(QPainter &painter, const QString &name, const QPointF &centre,
                     Qt::LayoutDirection direction = Qt::LeftToRight);
};

} // namespace halo_tally
