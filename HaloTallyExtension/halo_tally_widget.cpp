/*
 * Describes the day-dot widget for the bundle. Each paint call builds a new view with 15 equal
 * columns, which makes 6 full rows for 90 dots and a seventh row of 5 for 95.
 */
#include "halo_tally_bundle.h"
#include "halo_tally_entry_view.h"

namespace halo_tally {

// The day-dot widget: 15 grid columns of 15 points with 1 point after each.
WidgetConfiguration haloTallyWidget()
{
    WidgetConfiguration w;
    w.kind = QStringLiteral("HaloTally");
    w.displayName = QStringLiteral("Counter Widget");
    w.description = QStringLiteral("Displays the days counter");
    w.supportedFamilies = {WidgetFamily::Medium};
    w.background = themeBackground;
    w.view = [](QPainter &painter, const SimpleEntry &entry, const QSizeF &size, Qt::LayoutDirection direction) {
        HaloTallyEntryView(entry, std::vector<GridColumn>(15, GridColumn{15, 1})).paint(painter, size, direction);
    };
    return w;
}

} // namespace halo_tally
