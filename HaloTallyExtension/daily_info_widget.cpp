/*
 * Describes the daily tip widget for the bundle, in medium and large sizes. The background
 * callback ignores its entry and returns one fixed colour, and the view callback builds a new
 * DailyInfoView each time it paints.
 */
#include "color_hex.h"
#include "daily_info_view.h"
#include "halo_tally_bundle.h"

namespace halo_tally {

// The tip widget keeps its teal background in both themes.
WidgetConfiguration dailyInfoWidget()
{
    WidgetConfiguration w;
    w.kind = QStringLiteral("DailyInfoWidget");
    w.displayName = QStringLiteral("Daily Info Widget");
    w.description = QStringLiteral("Displays Daily Info");
    w.supportedFamilies = {WidgetFamily::Medium, WidgetFamily::Large};
    w.background = [](const SimpleEntry &) { return colorFromHex(QStringLiteral("#1AC5CF")); };
    w.view = [](QPainter &painter, const SimpleEntry &entry, const QSizeF &size, Qt::LayoutDirection direction) {
        DailyInfoView(entry).paint(painter, size, direction);
    };
    w.verticalPadding = 0;
    return w;
}

} // namespace halo_tally
