/*
 * Measures a count against the goal of its range: 89 gives 89/90, while 90 already counts toward
 * 180 and gives 0.5.
 */
#include "counter_progress.h"

namespace halo_tally {

CounterProgress CounterProgress::of(qint64 counter)
{
    CounterProgress p;
    if (counter < 90)
        p.goal = 90;
    else if (counter <= 179)
        p.goal = 180;
    else if (counter <= 269)
        p.goal = 270;
    else
        p.goal = 360;
    p.progress = double(counter) / double(p.goal);
    return p;
}

} // namespace halo_tally
