/*
 * Checks the journey map's drawing numbers with no network, clock or stored data involved. The
 * first test measures the path, dots and day points on their own at two scales. The second builds
 * a layout with other factors and compares its shifted circles with the day points the geometry
 * gives for the same factors, so it depends on what the first one proves.
 */
#include "features/journey/domain/journey_map_geometry.h"
#include "features/journey/presentation/journey_map_layout.h"

#include <gtest/gtest.h>

#include <QPointF>

using namespace tamsel;

namespace {

// Points read off the curve may miss the ideal coordinates by this much; values computed by plain
// arithmetic are compared far more tightly below.
constexpr double kTolerance = 0.75;

TEST(JourneyMapGeometryTest, NinetyDaysThreeToARowAlongTheWindingPath)
{
    // The second pair uses unequal factors, so swapping width and height would show: the first dot
    // must land near (48, 90).
    for (const auto &[w, h] : {std::pair{1.0, 1.0}, std::pair{1.2, 0.9}}) {
        SCOPED_TRACE(w);
        const JourneyMapGeometry geometry(w, h);
        const QList<QPointF> days = geometry.dayPositions();
        ASSERT_EQ(days.size(), 90);
        ASSERT_EQ(geometry.dots().size(), 720);
        EXPECT_NEAR(geometry.dots().first().x(), 40 * w, kTolerance);
        EXPECT_NEAR(geometry.dots().first().y(), 100 * h, kTolerance);
        EXPECT_NEAR(geometry.path().currentPosition().y(), (100 + 80 * 30) * h, kTolerance);

        for (int row = 0; row < 30; ++row) {
            const double top = (100 + 80 * row) * h;
            for (int k = 0; k < 3; ++k) {
                const QPointF day = days.at(row * 3 + k);
                // Each row's curve holds its own three days, left to right on even rows.
                EXPECT_GE(day.y(), top - kTolerance) << row;
                EXPECT_LE(day.y(), top + 80 * h + kTolerance) << row;
                if (k > 0) {
                    const QPointF previous = days.at(row * 3 + k - 1);
                    if (row % 2 == 0)
                        EXPECT_GT(day.x(), previous.x()) << row;
                    else
                        EXPECT_LT(day.x(), previous.x()) << row;
                }
            }
        }
        // The rows wind: the middle day of the first row leans right, of the second left.
        EXPECT_GT(days.at(1).x(), 160 * w);
        EXPECT_LT(days.at(4).x(), 160 * w);
    }
}

TEST(JourneyMapGeometryTest, LayoutPlacesCirclesAroundTheirDaysInsideTheInset)
{
    JourneyMapLayout layout;
    layout.setWidthFactor(1.5);
    layout.setHeightFactor(2.0);
    EXPECT_DOUBLE_EQ(layout.contentWidth(), 340 * 1.5);
    EXPECT_DOUBLE_EQ(layout.contentHeight(), 2740 * 2.0);
    EXPECT_DOUBLE_EQ(layout.dotRadius(), 5.5 * 1.5);
    ASSERT_EQ(layout.circles().size(), 90);
    ASSERT_EQ(layout.dots().size(), 720);

    const JourneyMapGeometry geometry(1.5, 2.0);
    const QPointF corner = layout.circles().at(10).toPointF();
    const QPointF day = geometry.dayPositions().at(10);
    // Index 10 is the middle day of the fourth row. The inset scales per axis, but the half size
    // of 25 scales with the width on both axes, which keeps the circle round: the corner lies 15 -
    // 37.5 = -22.5 from the day in x and 40 - 37.5 = +2.5 in y.
    EXPECT_NEAR(corner.x(), day.x() + 10 * 1.5 - 25 * 1.5, 1e-6);
    EXPECT_NEAR(corner.y(), day.y() + 20 * 2.0 - 25 * 1.5, 1e-6);
    const QPointF firstDot = layout.dots().first().toPointF();
    EXPECT_NEAR(firstDot.x(), (40 + 10) * 1.5, kTolerance);
    EXPECT_NEAR(firstDot.y(), (100 + 20) * 2.0, kTolerance);
}

} // namespace
