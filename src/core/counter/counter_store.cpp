/*
 * Holds the one current set of counter values and tells listeners which part of it moved. A writer
 * copies the held values, lets a rule edit the copy and passes it to commit, which compares,
 * stores and then signals. When a rule refuses, the writer returns before commit, so nothing is
 * stored or signalled. The store is registered as a lazy singleton, so those who get it from the
 * locator share the same values.
 */
#include "core/counter/counter_store.h"

#include "core/di/injection.h"
#include "core/models/tracker_model.h"

#include <tuple>

namespace tamsel {

namespace {

// The tuple holds references into `v`, not copies, so it must not outlive `v`. Together with
// tallyOf, levelsOf and the shape this covers every field of CounterValues; a new field left out
// of the groups would change without a signal.
auto runOf(const CounterValues &v)
{
    return std::tie(v.active, v.startDate, v.lastCleanDate);
}

auto tallyOf(const CounterValues &v)
{
    return std::tie(v.numberOfSlips, v.cleanDays, v.slipDays, v.longestCleanDays);
}

auto levelsOf(const CounterValues &v)
{
    return std::tie(v.lastShieldShown, v.lastShieldCertificate);
}

} // namespace

CounterStore::CounterStore() : m_values(CounterRules::none(QDateTime::currentDateTime())) {}

void CounterStore::restoreKept(const CounterValues &kept)
{
    commit(kept);
}

bool CounterStore::start(const QDateTime &start, const QDateTime &now)
{
    CounterValues next = m_values;
    if (!CounterRules::applyStart(next, start, now))
        return false;
    commit(next);
    return true;
}

void CounterStore::slip(const QDateTime &now)
{
    CounterValues next = m_values;
    CounterRules::applySlip(next, now);
    commit(next);
}

void CounterStore::reset(const QDateTime &now)
{
    CounterValues next = m_values;
    CounterRules::applyReset(next, now);
    // Takes the previous flag rather than true, so a counter that was not running stays off.
    next.active = m_values.active;
    commit(next);
}

void CounterStore::finishReset()
{
    CounterValues next = m_values;
    next.active = false;
    commit(next);
}

bool CounterStore::restore(const TrackerModel &tracker, const QDateTime &now)
{
    const std::optional<CounterValues> next = CounterRules::restored(tracker, m_values, now);
    if (!next)
        return false;
    commit(*next);
    return true;
}

bool CounterStore::followTracker(const std::optional<TrackerModel> &tracker, const QDateTime &now)
{
    CounterValues next = m_values;
    if (!CounterRules::followTracker(next, tracker, now))
        return false;
    commit(next);
    return true;
}

int CounterStore::updateStreak(const QDateTime &now)
{
    CounterValues next = m_values;
    const int current = CounterRules::updateStreak(next, now);
    // Asking for the streak is also a write: tallyChanged goes out when the longest streak rises.
    commit(next);
    return current;
}

Announcements CounterStore::announce(int experiencePoints, const QDateTime &now)
{
    CounterValues next = m_values;
    const Announcements announced = CounterRules::announce(next, experiencePoints, now);
    // Storing the levels makes an announcement one-time: the same call repeated finds nothing
    // newly reached.
    commit(next);
    return announced;
}

void CounterStore::changeShape(int shape)
{
    CounterValues next = m_values;
    next.counterShape = shape;
    commit(next);
}

void CounterStore::endSession(const QDateTime &now)
{
    // Replaces the whole set, so the shape also returns to 0.
    commit(CounterRules::afterSessionEnd(now));
}

void CounterStore::commit(const CounterValues &next)
{
    // All comparisons come before the assignment; after it both sides would be equal and no signal
    // would go out.
    const bool run = runOf(m_values) != runOf(next);
    const bool tally = tallyOf(m_values) != tallyOf(next);
    const bool shape = m_values.counterShape != next.counterShape;
    const bool levels = levelsOf(m_values) != levelsOf(next);
    // Stored before the first signal, so a slot that reads the store sees the new values. A slip,
    // for example, moves the run and the tally: runChanged, tallyChanged, then one `changed`.
    m_values = next;
    if (run)
        emit runChanged();
    if (tally)
        emit tallyChanged();
    if (shape)
        emit shapeChanged();
    if (levels)
        emit levelsChanged();
    if (run || tally || shape || levels)
        emit changed();
}

TAMSEL_DI_MODULE(di_order::Core, counter_store)
{
    getIt.registerLazySingleton<CounterStore>([] { return std::make_shared<CounterStore>(); });
}

} // namespace tamsel
