#include "core/widget/drag_rules.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tamsel;

// Swipe to act: the child follows the drag towards the trailing side only, never beyond 100,
// and only a drag that ends beyond 30 that way runs the action, in both reading directions.
TEST(DragRules, TheChildFollowsUpTo100AndTheActionRunsBeyond30TowardsTheTrailingSide)
{
    struct Case {
        double towardsTrailing; // the pointer's move towards the trailing side
        double shift;           // how far the child stands from its place that way
        bool runs;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0, 0, false},      {10, 10, false},     {30, 30, false},  {30.5, 30.5, true}, {31, 31, true},
        {99.5, 99.5, true}, {100, 100, true},    {100.5, 100, true}, {250, 100, true},
        {-20, 0, false},    {-250, 0, false}, // towards the leading side: nothing follows, nothing runs
        {nan, 0, false},    {inf, 0, false},  {-inf, 0, false},
    };
    for (const bool rightToLeft : {false, true}) {
        const double side = rightToLeft ? -1 : 1; // the trailing side on the screen
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.towardsTrailing << (rightToLeft ? " right to left" : " left to right"));
            const double dx = side * c.towardsTrailing;
            EXPECT_DOUBLE_EQ(drag_rules::childShift(dx, rightToLeft), side * c.shift);
            EXPECT_EQ(drag_rules::runsAction(dx, rightToLeft), c.runs);
        }
    }
}

// A press becomes a drag once it has moved the platform's drag distance either way; short of
// it, it is still a tap.
TEST(DragRules, APressIsADragFromTheDragDistanceOnEitherWay)
{
    struct Case {
        double dx;
        bool drag;
    };
    const Case cases[] = {{0, false}, {9.5, false}, {10, true}, {-9.5, false}, {-10, true}, {250, true},
                          {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dx);
        EXPECT_EQ(drag_rules::isDrag(c.dx, 10), c.drag);
    }
}
