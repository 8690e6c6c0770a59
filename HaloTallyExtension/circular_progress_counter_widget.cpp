/*
 * Describes the circular progress widget for the bundle: its kind, texts, medium size, background
 * and paint callback. The callback builds a fresh view from the entry on every call, so no view
 * state survives between paintings.
 */
#include "circular_progress_counter_view.h"
#include "halo_tally_bundle.h"

namespace halo_tally {

WidgetConfiguration circularProgressCounterWidget()
{
    WidgetConfiguration w;
    w.kind = QStringLiteral("CircularProgressCounter");
    w.displayName = QStringLiteral("Circular Counter with Timer Widget");
    w.description = QStringLiteral("Displays the days progress");
    w.supportedFamilies = {WidgetFamily::Medium};
    w.background = themeBackground;
    w.view = [](QPainter &painter, const SimpleEntry &entry, const QSizeF &size, Qt::LayoutDirection direction) {
        CircularProgressCounterView(entry).paint(painter, size, direction);
    };
    return w;
}

} // namespace halo_tally
