/*
 * Builds the list of widgets once, on first use, and searches it by kind; returned pointers stay
 * valid until the program exits because the static list never changes.
 */
#include "halo_tally_bundle.h"

namespace halo_tally {

const std::vector<WidgetConfiguration> &HaloTallyBundle::widgets()
{
    static const std::vector<WidgetConfiguration> all = {
        haloTallyWidget(),
        progressCounterWidget(),
        circularProgressCounterWidget(),
        dailyInfoWidget(),
    };
    return all;
}

const WidgetConfiguration *HaloTallyBundle::widget(const QString &kind)
{
    for (const WidgetConfiguration &w : widgets())
        if (w.kind == kind)
            return &w;
    return nullptr;
}

} // namespace halo_tally
