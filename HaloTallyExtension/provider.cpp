/*
 * Turns the shared store into entries. snapshot() and timeline() both go through readEntry(), so
 * they treat absent values alike, while placeholder() does not touch the store.
 */
#include "provider.h"

#include "widget_store.h"

namespace halo_tally {

SimpleEntry Provider::placeholder() const
{
    SimpleEntry entry;
    entry.date = QDateTime::currentDateTime();
    entry.counter = 1;
    return entry;
}

SimpleEntry Provider::snapshot() const
{
    return readEntry();
}

Timeline Provider::timeline() const
{
    return Timeline{{readEntry()}, Timeline::ReloadPolicy::AtEnd};
}

SimpleEntry Provider::readEntry() const
{
    SimpleEntry entry; // the values of a store that cannot be opened
    if (const std::optional<WidgetStore> store = WidgetStore::open(m_storeFile)) {
        entry.counter = store->integer(QStringLiteral("counter"));
        entry.darkMode = store->boolean(QStringLiteral("darkMode"));
        entry.timerValue = store->integer(QStringLiteral("timer"));
        // Only an absent tip becomes a single space; a stored empty tip stays empty.
        entry.dailyInfo =
            SimpleEntry::cappedDailyInfo(store->string(QStringLiteral("dailyInfo")).value_or(QStringLiteral(" ")));
    }
    // Set after the values are read, and also when the store could not be opened.
    entry.date = QDateTime::currentDateTime();
    return entry;
}

} // namespace halo_tally
