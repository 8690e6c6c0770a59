#pragma once

#include "start_timer_intent.h"
#include "widget_configuration.h"

#include <vector>

namespace halo_tally {

// The four widgets, each in its own file.
WidgetConfiguration haloTallyWidget();
WidgetConfiguration progressCounterWidget();
WidgetConfiguration circularProgressCounterWidget();
WidgetConfiguration dailyInfoWidget();

// The widget bundle the host offers: the widgets in bundle order, and the program's one
// app intent.
class HaloTallyBundle {
public:
    static const std::vector<WidgetConfiguration> &widgets();
    // The widget of a kind; nullptr when the bundle has none.
    static const WidgetConfiguration *widget(const QString &kind);
    static StartTimerIntent intent() { return StartTimerIntent{}; }
};

} // namespace halo_tally
