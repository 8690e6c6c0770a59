/*
 * Builds the configuration of the linear progress widget; its view function makes a new view from
 * the entry passed to each call, so the configuration itself holds no reading.
 */
#include "halo_tally_bundle.h"
#include "progress_counter_entry_view.h"

namespace halo_tally {

WidgetConfiguration progressCounterWidget()
{
    WidgetConfiguration w;
    w.kind = QStringLiteral("ProgressCounter");
    w.displayName = QStringLiteral("Linear Progress Counter");
    w.description = QStringLiteral("Your progress");
    w.supportedFamilies = {WidgetFamily::Medium};
    w.background = themeBackground;
    w.view = [](QPainter &painter, const SimpleEntry &entry, const QSizeF &size, Qt::LayoutDirection direction) {
        ProgressCounterEntryView(entry).paint(painter, size, direction);
    };
    return w;
}

} // namespace halo_tally
