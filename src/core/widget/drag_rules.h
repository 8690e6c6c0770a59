#pragma once

#include <QtGlobal>

namespace tamsel::drag_rules {

// Swipe to act (`DragWidget`): the dragged child follows a sideways drag towards the trailing
// side (the right left to right, the left right to left), never further than kMaxShift, and a
// drag that ends more than kActionDistance that way runs the widget's action.
inline constexpr qreal kMaxShift = 100;
inline constexpr qreal kActionDistance = 30;

// How far a drag of `dx` (the pointer's move in the window, positive to the right) went
// towards the trailing side; negative when it went the other way, 0 when it is not a number.
qreal towardsTrailing(qreal dx, bool rightToLeft);

// Where the child stands during that drag: its sideways shift in the window, 0 to kMaxShift
// towards the trailing side (so 0 to -kMaxShift right to left).
qreal childShift(qreal dx, bool rightToLeft);

// Whether a drag that ended at `dx` runs the action.
bool runsAction(qreal dx, bool rightToLeft);

// Whether a press that has moved `dx` sideways is a drag rather than a tap: once it has moved
// `startDistance` (the platform's drag distance) either way.
bool isDrag(qreal dx, qreal startDistance);

} // namespace tamsel::drag_rules
