/*
 * Arranges the widgets in fixed slots and paints them as one picture, either into the window or
 * into an image of any scale. The constructor works the slots out once and sizes the window to fit
 * them; paintScreen() then goes through the slots and asks the host for each kind's entry while
 * painting, so no entry is kept here. A new entry therefore only needs a repaint, and a key press
 * only has to ask the host to reload.
 */
#include "host_window.h"

#include "halo_tally_bundle.h"
#include "system_font.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace halo_tally {

namespace {

constexpr qreal margin = 24;
constexpr qreal labelHeight = 22;
constexpr qreal widgetCornerRadius = 22;

} // namespace

HostWindow::HostWindow(WidgetHost &host, Qt::LayoutDirection direction) : m_host(host), m_direction(direction)
{
    setTitle(QStringLiteral("HaloTallyExtension"));
    // Two columns: the three counter widgets, then the tip widget in its two sizes.
    qreal columnX = margin;
    qreal bottom = 0;
    const std::vector<std::vector<std::pair<QString, WidgetFamily>>> columns = {
        {{"HaloTally", WidgetFamily::Medium},
         {"ProgressCounter", WidgetFamily::Medium},
         {"CircularProgressCounter", WidgetFamily::Medium}},
        {{"DailyInfoWidget", WidgetFamily::Medium}, {"DailyInfoWidget", WidgetFamily::Large}},
    };
    qreal columnWidth = 0;
    for (const auto &column : columns) {
        qreal y = margin;
        for (const auto &[kind, family] : column) {
            const QSizeF size = familySize(family);
            // Each slot is followed by its label strip and a margin: a first slot 100 points high
            // starts at 24, and the next starts at 24 + 100 + 22 + 24 = 170.
            m_slots.push_back(Slot{kind, family, QRectF(QPointF(columnX, y), size)});
            y += size.height() + labelHeight + margin;
            columnWidth = qMax(columnWidth, size.width());
        }
        bottom = qMax(bottom, y);
        columnX += columnWidth + margin;
    }
    // Both sums already end with a margin, so the right and bottom edges get the same border as
    // the left and top.
    resize(int(columnX), int(bottom));
    // The host is held by reference and must outlive the window. With the window as context
    // object, the connection ends when the window is destroyed.
    connect(&m_host, &WidgetHost::entryChanged, this, [this] { update(); });
}

void HostWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintScreen(painter);
}

QImage HostWindow::screenImage(qreal scale) const
{
    QImage image((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // paintScreen() works in points, so the scale is set on the painter beforehand. It fills the
    // background first, which matters because a new QImage starts with undefined pixels.
    painter.scale(scale, scale);
    paintScreen(painter);
    return image;
}

void HostWindow::paintScreen(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wallpaper(0, 0, width(), height());
    wallpaper.setColorAt(0, QColor(0x2B, 0x3A, 0x55));
    wallpaper.setColorAt(1, QColor(0x6B, 0x4E, 0x71));
    painter.fillRect(QRect(0, 0, width(), height()), wallpaper);

    for (const Slot &slot : m_slots) {
        const WidgetConfiguration *widget = HaloTallyBundle::widget(slot.kind);
        if (!widget)
            continue;
        // The clip and the translation apply to the widget alone. They have to be undone before
        // the label is drawn, since the label lies below the slot, outside the clip, and is placed
        // in window coordinates.
        painter.save();
        QPainterPath mask;
        mask.addRoundedRect(slot.rect, widgetCornerRadius, widgetCornerRadius);
        painter.setClipPath(mask);
        painter.translate(slot.rect.topLeft());
        paintWidgetContent(painter, *widget, m_host.entry(slot.kind), slot.rect.size(), m_direction);
        painter.restore();

        painter.setPen(Qt::white);
        painter.setFont(systemFont(13));
        painter.drawText(QRectF(slot.rect.left(), slot.rect.bottom() + 4, slot.rect.width(), labelHeight - 4),
                         Qt::AlignHCenter | Qt::AlignTop,
                         QStringLiteral("%1 (%2)").arg(widget->displayName, familyName(slot.family)));
    }
}

void HostWindow::keyPressEvent(QKeyEvent *event)
{
    // F5 or R: ask for every timeline again, as after a reload request.
    if (event->key() == Qt::Key_F5 || event->key() == Qt::Key_R)
        m_host.reloadAllTimelines();
    else
        QRasterWindow::keyPressEvent(event);
}

} // namespace halo_tally
