#pragma once

#include "widget_family.h"
#include "widget_host.h"

#include <QRasterWindow>

#include <vector>

namespace halo_tally {

// A home screen on the desktop: the bundle's widgets placed at their sizes (the tip widget
// in both of its sizes), each under its display name, redrawn whenever the host hands it
// a new entry.
class HostWindow : public QRasterWindow {
public:
    HostWindow(WidgetHost &host, Qt::LayoutDirection direction);

    // The home screen as the window shows it, at `scale` pixels per point.
    QImage screenImage(qreal scale) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void paintScreen(QPainter &painter) const;

    struct Slot {
        QString kind;
        WidgetFamily family;
        QRectF rect;
    };

    WidgetHost &m_host;
    Qt::LayoutDirection m_direction;
    std::vector<Slot> m_slots;
};

} // namespace halo_tally
