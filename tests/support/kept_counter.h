#pragma once

#include "core/counter/counter_store.h"
#include "core/di/service_locator.h"

#include <QDateTime>

#include <functional>

namespace tamsel::test {

// The registry's counter store.
inline CounterStore &counterStore()
{
    return *getIt().get<CounterStore>();
}

// Makes the store hold its counter changed by `edit`, as if the secure store had kept it.
inline void keepCounter(const std::function<void(CounterValues &)> &edit)
{
    CounterValues values = counterStore().values();
    edit(values);
    counterStore().restoreKept(values);
}

// A counter running since `start`, clean since then.
inline void keepRunningCounter(const QDateTime &start)
{
    keepCounter([&start](CounterValues &v) {
        v.active = true;
        v.startDate = start;
        v.lastCleanDate = start;
    });
}

} // namespace tamsel::test
