#pragma once

#include "simple_entry.h"
#include "widget_family.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <vector>

namespace halo_tally {

// One home-screen widget of the bundle: a static configuration (nothing for the user to
// set) whose content is drawn from each timeline entry.
struct WidgetConfiguration {
    QString kind;
    QString displayName;  // localisable key of the widget gallery
    QString description;  // localisable key of the widget gallery
    std::vector<WidgetFamily> supportedFamilies;
    bool contentMarginsDisabled = true;
    // The colour behind the whole view, under the safe areas too.
    std::function<QColor(const SimpleEntry &)> background;
    // Draws the widget's view for an entry in a widget of the given size.
    std::function<void(QPainter &, const SimpleEntry &, const QSizeF &, Qt::LayoutDirection)> view;
    qreal verticalPadding = 0;

    bool supports(WidgetFamily family) const;
};

// "#141416" in the dark theme, the plain white otherwise.
QColor themeBackground(const SimpleEntry &entry);

// The content of a placed widget: the container background, the widget's background colour
// and its view, clipped to the widget's rectangle (`size` in points, top-left at 0, 0).
void paintWidgetContent(QPainter &painter, const WidgetConfiguration &widget, const SimpleEntry &entry,
                        const QSizeF &size, Qt::LayoutDirection direction);

// The widget drawn into an image of its family's size times `scale` (device pixels per point).
QImage renderWidget(const WidgetConfiguration &widget, const SimpleEntry &entry, WidgetFamily family, qreal scale,
                    Qt::LayoutDirection direction);

} // namespace halo_tally
