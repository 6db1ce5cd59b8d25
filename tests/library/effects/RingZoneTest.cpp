/*
 * Checks that RingZone picks points spread evenly over the area of a ring rather than over its
 * radius. The parameterised cases feed known draws through ScriptedRandom and compare exact
 * places, another test counts 20000 real picks, and the last takes a ring of no size, which can
 * give nothing but its centre.
 */
#include "library/effects/RingZone.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct PickCase
{
    double distanceDraw;
    double angleDraw;
    QPointF expected;
};

// Centre (10, -5), radii 100 and 20: the distance's square is uniform between 400 and 10000.
void PrintTo(const PickCase &pick, std::ostream *out)
{
    *out << "distance " << pick.distanceDraw << ", angle " << pick.angleDraw;
}

class RingZonePickTest : public ::testing::TestWithParam<PickCase>
{
};

TEST_P(RingZonePickTest, ScriptedDrawsLandWhereTheAreaRuleSays)
{
    const PickCase &pick = GetParam();
    ScriptedRandom random({pick.distanceDraw, pick.angleDraw});
    // The two radii may come in either order, so the ring built with them swapped must give the
    // same point.
    for (const RingZone &zone : {RingZone(QPointF(10, -5), 100, 20), RingZone(QPointF(10, -5), 20, 100)}) {
        const QPointF point = zone.pick();
        EXPECT_NEAR(point.x(), pick.expected.x(), 1e-6);
        EXPECT_NEAR(point.y(), pick.expected.y(), 1e-6);
    }
    // A pick takes two draws, the distance and then the angle. The second zone is served the same
    // pair again, which makes four.
    EXPECT_EQ(random.draws(), 4);
}

INSTANTIATE_TEST_SUITE_P(Bounds, RingZonePickTest, ::testing::Values(
    PickCase{0, 0, QPointF(30, -5)},                                  // the inner edge
    PickCase{1, 0.25, QPointF(10, 95)},                               // the outer edge, a quarter turn on
    PickCase{0.5, 0.5, QPointF(10 - std::sqrt(5200.0), -5)},          // half the area lies inside √5200
    PickCase{0.75, 0.75, QPointF(10, -5 - std::sqrt(400 + 0.75 * 9600))}));

TEST(RingZoneTest, RealDrawsFillTheRingEvenlyAndNeverLeaveIt)
{
    const RingZone zone(QPointF(0, 0), 120, 30);
    // Half the area lies inside this radius, √7650 or about 87.5. Picks uniform over the radius
    // would put about 64 % inside it, some 12770 of 20000, far beyond the 400 allowed either way.
    const double median = std::sqrt((30.0 * 30 + 120.0 * 120) / 2);
    int inside = 0, right = 0;
    const int picks = 20000;
    for (int i = 0; i < picks; ++i) {
        const QPointF point = zone.pick();
        const double distance = std::hypot(point.x(), point.y());
        ASSERT_GE(distance, 30 - 1e-9);
        ASSERT_LE(distance, 120 + 1e-9);
        inside += distance < median;
        right += point.x() > 0;
    }
    EXPECT_NEAR(inside, picks / 2, picks / 50) << "uniform over the area, not over the radius";
    EXPECT_NEAR(right, picks / 2, picks / 50);
}

TEST(RingZoneTest, ZeroRingIsItsCentre)
{
    ScriptedRandom random({0.3, 0.7});
    EXPECT_EQ(RingZone(QPointF(4, 2), 0, 0).pick(), QPointF(4, 2));
}

} // namespace
