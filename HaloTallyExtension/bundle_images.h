#pragma once

#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>

namespace halo_tally {

// The pictures of the program's own bundle, looked up by asset name ("CounterLogo",
// "Shield", "FirstRocketBG", "SecondRocketBG"). A picture is always drawn at its natural
// size, centred on the frame it is placed in, never scaled to that frame.
class BundleImages {
public:
    // The natural size in points; empty for an unknown name.
    static QSizeF naturalSize(const QString &name);
    // The rectangle the picture covers when centred on `centre`.
    static QRectF placedAt(const QString &name, const QPointF &centre);
    static void draw(QPainter &painter, const QString &name, const QPointF &centre);
};

} // namespace halo_tally
