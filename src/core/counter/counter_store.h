#pragma once

#include "core/counter/counter_rules.h"

#include <QDateTime>
#include <QObject>

#include <optional>

namespace tamsel {

struct TrackerModel;

// The recovery counter of this device, held once: whether it runs, its start, the last
// clean date, the counts and the levels already announced, and the shape it is drawn in.
// Each writer is one of the counter's rules (core/counter/counter_rules.h), applied here and
// nowhere else: the counter holder starts, slips, resets, restores from the server, follows
// the streak and announces; the profile load follows the server's tracker; the layout saves
// the picked shape; the session cache hands in the kept copy at start and clears it at the
// session's end. Persisting the values in the secure store stays with each writer. Everything
// else reads it: the counter's pages through their holder, the home page, the profile's
// query, the home-screen widgets (CounterWidgetFeed).
//
// Each write compares what it changed and signals only the groups that moved:
//
//   run     whether the counter runs, its start and its last clean date (what the clock and
//           the widgets count from)
//   tally   the number of slips, the clean and slip days, the longest streak
//   shape   the counter's shape
//   levels  the level and the certificate level already announced
//
// `changed` follows any of them; a write that changes nothing signals nothing.
class CounterStore final : public QObject {
    Q_OBJECT

public:
    // No counter, both dates at the moment it is made.
    CounterStore();

    const CounterValues &values() const { return m_values; }
    bool active() const { return m_values.active; }
    const QDateTime &startDate() const { return m_values.startDate; }
    const QDateTime &lastCleanDate() const { return m_values.lastCleanDate; }
    // The stored shape number as it was given (the views bring it into range).
    int shape() const { return m_values.counterShape; }

    // ---- Writers, each one rule ----

    // The copy the secure store kept, read at start.
    void restoreKept(const CounterValues &kept);
    // A new start (CounterRules::applyStart); false, and nothing changed, when refused.
    bool start(const QDateTime &start, const QDateTime &now);
    // A slip at `now` (CounterRules::applySlip).
    void slip(const QDateTime &now);
    // A reset at `now` (CounterRules::applyReset); the counter still runs until
    // finishReset(), once the server has answered.
    void reset(const QDateTime &now);
    void finishReset();
    // The server's counter, when none runs here (CounterRules::restored); false, and nothing
    // changed, when the tracker cannot be taken.
    bool restore(const TrackerModel &tracker, const QDateTime &now);
    // What a profile load brought (CounterRules::followTracker); false, and nothing changed,
    // when the tracker's start cannot be taken.
    bool followTracker(const std::optional<TrackerModel> &tracker, const QDateTime &now);
    // The current streak at `now`, raising the longest (CounterRules::updateStreak).
    int updateStreak(const QDateTime &now);
    // The levels reached at `now` with `experiencePoints` (CounterRules::announce).
    Announcements announce(int experiencePoints, const QDateTime &now);
    // The shape picked on the shapes page.
    void changeShape(int shape);
    // The session's end (CounterRules::afterSessionEnd).
    void endSession(const QDateTime &now);

signals:
    void runChanged();
    void tallyChanged();
    void shapeChanged();
    void levelsChanged();
    void changed();

private:
    // Takes `next` and signals the groups that differ from what was held.
    void commit(const CounterValues &next);

    CounterValues m_values;
};

} // namespace tamsel
