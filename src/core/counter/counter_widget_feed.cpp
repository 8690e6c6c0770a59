/*
 * Passes the counter's day count on to the home-screen widgets. A runChanged from the store leads
 * to refresh, which works out the days anew from the store's start and hands them to the widget
 * service. Marking the widget counter active is not tied to that signal and needs its own call.
 */
#include "core/counter/counter_widget_feed.h"

#include "core/bloc/run_detached.h"
#include "core/controllers/home_widgets_service.h"
#include "core/counter/counter_store.h"
#include "core/di/injection.h"
#include "core/utilities/clock.h"

namespace tamsel {

CounterWidgetFeed::CounterWidgetFeed(std::shared_ptr<CounterStore> store, std::shared_ptr<HomeWidgetsService> widgets)
    : m_store(std::move(store)), m_widgets(std::move(widgets))
{
    // Changes of tally, shape or levels alone do not refresh the widgets.
    connect(m_store.get(), &CounterStore::runChanged, this, &CounterWidgetFeed::refresh);
}

int CounterWidgetFeed::days() const
{
    // Read once, so that an invalid start is measured against the same instant and gives exactly
    // 0.
    const QDateTime now = clockNow();
    const QDateTime &start = m_store->startDate();
    return int(CounterRules::absWholeDays(start.isValid() ? start : now, now));
}

void CounterWidgetFeed::refresh()
{
    runDetached(m_widgets->updateHomeCounterWidget(days()), "HomeWidgetsService::updateHomeCounterWidget");
}

void CounterWidgetFeed::markActive()
{
    runDetached(m_widgets->setActiveCounter(), "HomeWidgetsService::setActiveCounter");
}

TAMSEL_DI_MODULE(di_order::Core, counter_widget_feed)
{
    // Both dependencies are looked up when the feed is first built, not while modules register, so
    // their modules may run after this one.
    getIt.registerLazySingleton<CounterWidgetFeed>([&getIt] {
        return std::make_shared<CounterWidgetFeed>(getIt.get<CounterStore>(), getIt.get<HomeWidgetsService>());
    });
}

} // namespace tamsel
