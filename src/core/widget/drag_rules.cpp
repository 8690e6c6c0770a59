/*
 * Reduces left-to-right and right-to-left drags to one signed distance, so the limits are written
 * once.
 */
#include "core/widget/drag_rules.h"

#include <algorithm>
#include <cmath>

namespace tamsel::drag_rules {

qreal towardsTrailing(qreal dx, bool rightToLeft)
{
    if (!std::isfinite(dx))
        return 0;
    return rightToLeft ? -dx : dx;
}

qreal childShift(qreal dx, bool rightToLeft)
{
    // Right to left, a `dx` of -140 becomes 140, is held to 100 and returns as -100.
    const qreal shift = std::clamp(towardsTrailing(dx, rightToLeft), qreal(0), kMaxShift);
    return rightToLeft ? -shift : shift;
}

bool runsAction(qreal dx, bool rightToLeft)
{
    // Exactly 30 doesn't run it.
    return towardsTrailing(dx, rightToLeft) > kActionDistance;
}

bool isDrag(qreal dx, qreal startDistance)
{
    return std::isfinite(dx) && std::abs(dx) >= startDistance;
}

} // namespace tamsel::drag_rules
