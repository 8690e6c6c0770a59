#pragma once

#include <QObject>

#include <memory>

namespace tamsel {

class CounterStore;
class HomeWidgetsService;

// The counter's side of the home-screen widgets: follows the counter store and writes the
// whole days since the counter's start to the widget store whenever the counter's run moves
// (a start, a slip, a reset, a restore, a profile load), and again when asked (a new day, the
// counter's page). Marks the widget counter running when the user starts one.
class CounterWidgetFeed final : public QObject {
    Q_OBJECT

public:
    CounterWidgetFeed(std::shared_ptr<CounterStore> store, std::shared_ptr<HomeWidgetsService> widgets);

    // The whole days from the store's start to now (0 without a start), never negative.
    int days() const;
    // Writes days() to the widget store.
    void refresh();
    // Marks the widget counter running.
    void markActive();

private:
    std::shared_ptr<CounterStore> m_store;
    std::shared_ptr<HomeWidgetsService> m_widgets;
};

} // namespace tamsel
