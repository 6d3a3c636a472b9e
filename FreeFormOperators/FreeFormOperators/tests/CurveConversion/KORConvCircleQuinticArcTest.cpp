#include "CurveConversion/KORConvCircleQuinticArc.h"

#include "KORMathConstants.h"
#include "KORMathDirection.h"

#include <gtest/gtest.h>

#include <cmath>

// One arc object converts a run of arcs: openings asked again, the same opening from another start, and
// new ones. Each result equals a fresh conversion's bit for bit, and the end poles are the arc's ends.
TEST(KORConvCircleQuinticArc, KeptOpeningsGiveAFreshConversionsPoles)
{
  const KORMathPoint centre(3.0, -2.0, 5.0);
  const KORMathDirection x(0.6, 0.8, 0.0);
  const KORMathDirection y(KORMathVector(-0.48, 0.36, 0.8));
  const double radius = 0.3;
  const double arcs[][2] = {{0.0, KOR2PI}, {0.0, KOR2PI},  {0.5, KOR2PI + 0.5}, {0.5, 2.0},
                            {0.0, 1.5},    {0.5, 2.0},     {-1.0, 0.5},         {0.0, KOR2PI}};
  KORConvCircleQuinticArc kept;
  for (const auto& arc : arcs)
  {
    SCOPED_TRACE(testing::Message() << arc[0] << " " << arc[1]);
    KORMathPoint poles[6], freshPoles[6];
    double weights[6], freshWeights[6];
    kept.Place(radius, centre, x, y, arc[0], arc[1], poles, weights);
    KORConvCircleQuinticArc().Place(radius, centre, x, y, arc[0], arc[1], freshPoles, freshWeights);
    for (int i = 0; i < 6; ++i)
    {
      EXPECT_EQ(poles[i].DistanceTo(freshPoles[i]), 0.0);
      EXPECT_EQ(weights[i], freshWeights[i]);
    }
    const auto on = [&](double iAngle) { return centre + radius * (std::cos(iAngle) * x + std::sin(iAngle) * y); };
    EXPECT_NEAR(poles[0].DistanceTo(on(arc[0])), 0.0, 1e-15);
    EXPECT_NEAR(poles[5].DistanceTo(on(arc[1])), 0.0, 1e-15);
  }
}
