#include "Projections/KOREquaProjectionInDirectionCrvSur.h"
#include "Projections/KOREquationsProjectionCrvSur.h"
#include "Projections/KORProjectionCrvSurInterpol.h"
#include "Support/KORProjectionTestEquations.h"

#include "KORMathAttrList.h"
#include "KORMathAttrRepartition.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// On the plane (2u, 3v, 0), the quality is the squared length of the gap in the plane whatever the parameter scales, for the
// normal projection and along the plane's normal.
TEST(KORProjectionCrvSurInterpolTest, QualityIsTheSquaredGapInSpace)
{
  const KORTestCircleOverPlane g(2, 3);
  const KORMathIntervalND box(3);
  KOREquationsProjectionCrvSur normal(g.surface, g.curve);
  KOREquaProjectionInDirectionCrvSur along(KORMathVector(0, 0, 1), g.surface, g.curve);
  for (KOREquationsProjectionCrvSur* system : {&normal, static_cast<KOREquationsProjectionCrvSur*>(&along)})
  {
    KORProjectionCrvSurInterpol interpolation(g.surface, system, &box);
    for (const double t : {-0.4, 1.3})
    {
      const double x[3] = {g.FootU(t) + 0.01, g.FootV(t) - 0.02, t};
      const double dx = g.cx.Eval(t) - 2 * x[0], dy = g.cy.Eval(t) - 3 * x[1];
      EXPECT_NEAR(interpolation.Quality(x), dx * dx + dy * dy, 1e-15);
    }
  }
}

// The interpolated projection of a marched arc stays on the projected curve at its nodes and between them.
TEST(KORProjectionCrvSurInterpolTest, InterpolatedTrackStaysOnTheProjection)
{
  const KORTestCircleOverPlane g(2, 3);
  const double mins[3] = {-2, -2, 0}, maxs[3] = {2, 2, 2.5};
  const KORMathIntervalND box(3, mins, maxs);
  KOREquationsProjectionCrvSur system(g.surface, g.curve);
  const double start[3] = {g.FootU(0), g.FootV(0), 0};
  const double tangent[3] = {0, 2 * std::cos(0.6) / 3, 1};
  const KORMathAttrRepartition repartition(5e-2, 1e-6, 0.5);
  const KORMathAttrList options(repartition);
  KORMathSetOfPointsNDWithVectors track(3);
  system.Solve(box, start, tangent, track, &options);
  ASSERT_GT(track.GetNumberOfPoints(), 3);

  KORProjectionCrvSurInterpol interpolation(g.surface, &system, &box);
  KORMathSetOfPointsND parameters, points, first, second;
  ASSERT_EQ(interpolation.Run(track, parameters, points, first, second), 0);
  const long count = parameters.GetNumberOfPoints();
  ASSERT_GE(count, track.GetNumberOfPoints());
  double worst = 0;
  for (long k = 0; k < count; ++k)
  {
    const double* p = points.GetPoint(k);
    EXPECT_NEAR(p[0], g.FootU(p[2]), 1e-10) << k;
    EXPECT_NEAR(p[1], g.FootV(p[2]), 1e-10) << k;
    if (k == 0)
      continue;
    const double length = parameters.GetPoint(k)[0] - parameters.GetPoint(k - 1)[0];
    double middle[3];
    interpolation.Interpol(points.GetPoint(k - 1), first.GetPoint(k - 1), second.GetPoint(k - 1), p, first.GetPoint(k),
                           second.GetPoint(k), length, 0.5 * length, middle);
    const double du = 2 * (middle[0] - g.FootU(middle[2])), dv = 3 * (middle[1] - g.FootV(middle[2]));
    worst = std::max(worst, du * du + dv * dv);
  }
  EXPECT_LT(worst, 1e-7);
}
