#pragma once

#include <QtGlobal>

namespace halo_tally {

// Progress of a clean-day count toward its next goal of 90, 180, 270 or 360 days.
struct CounterProgress {
    int goal = 90;
    double progress = 0; // count / goal: negative below 0 days, above 1 beyond 360 days

    static CounterProgress of(qint64 counter);
    // The progress held within 0..1, for shapes that must stay inside their track.
    double bounded() const { return qBound(0.0, progress, 1.0); }
};

} // namespace halo_tally
