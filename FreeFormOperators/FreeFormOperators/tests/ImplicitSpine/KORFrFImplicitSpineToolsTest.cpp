#include "ImplicitSpine/KORFrFImplicitSpineTools.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORMathDirection.h"
#include "KORNurbsCurve.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// iV turned by iAngle about the unit iAxis.
KORMathVector ImplSpineToolsTurn(const KORMathVector& iV, const KORMathVector& iAxis, double iAngle)
{
  const double c = std::cos(iAngle), s = std::sin(iAngle);
  return c * iV + s * (iAxis ^ iV) + ((1. - c) * (iAxis * iV)) * iAxis;
}
} // namespace

// A point of plane b, carried onto plane c that meets b along a line, is the point turned about that line
// by the angle between the planes: on plane c, at the same distance from the line. Tilted planes off the
// origin, acute and obtuse turns both ways.
TEST(KORFrFImplicitSpineTools, NextPointTurnsAboutTheCommonLine)
{
  const KORMathPoint origin(1.5, -2., 4.);
  const KORMathVector axis = KORMathDirection(1., 2., 2.);
  const KORMathVector nb = KORMathDirection(KORMathVector(-2., 1., 0.));
  const KORMathVector inB = axis ^ nb;
  for (double degrees : {10., 45., -70., 120., -160.})
  {
    const double angle = degrees * std::numbers::pi / 180.;
    const KORMathVector nc = ImplSpineToolsTurn(nb, axis, angle);
    for (double rho : {0.3, 2., 7.})
    {
      const KORMathPoint p = origin + 0.7 * axis + rho * inB;
      const KORMathPoint expected = origin + 0.7 * axis + rho * ImplSpineToolsTurn(inB, axis, angle);
      const KORMathPoint carried =
        KORFrFImplicitSpineNextPoint(p, origin + 3. * inB, nb, origin - 2. * axis + 1. * (axis ^ nc), nc);
      EXPECT_LT(carried.DistanceTo(expected), 1e-12) << degrees << " " << rho;
    }
  }
  // Parallel planes: the projection; one plane: its point.
  const KORMathPoint p = origin + 2. * inB;
  EXPECT_LT(KORFrFImplicitSpineNextPoint(p, origin, nb, origin + 5. * nb + axis, -1. * nb).DistanceTo(p + 5. * nb),
            1e-12);
  EXPECT_LT(KORFrFImplicitSpineNextPoint(p, origin, nb, origin + axis, nb).DistanceTo(origin + axis), 1e-12);
}

// The Hermite spine passes through the points at their chord parameters along their directions, with
// the chord tangents' lengths, and is C2 across the points; a circle's points give back the circle closely.
TEST(KORFrFImplicitSpineTools, HermiteSpineInterpolatesThePointsAlongTheirDirections)
{
  KORFrFTestContainer container;
  const KORMathPoint centre(2., -1., 3.);
  const KORMathVector e1 = KORMathDirection(1., 2., 2.);
  const KORMathVector e2 = KORMathDirection(KORMathVector(-2., 1., 0.));
  const double radius = 3.;
  std::vector<KORMathPoint> points;
  std::vector<KORMathVector> directions;
  for (int k = 0; k <= 6; ++k)
  {
    const double a = k * std::numbers::pi / 9.;
    points.push_back(centre + radius * (std::cos(a) * e1 + std::sin(a) * e2));
    directions.push_back(-std::sin(a) * e1 + std::cos(a) * e2);
  }
  const std::vector<long> kinds(points.size(), 2);
  std::vector<double> t;
  KORFrFImplicitSpineTangents(points, &t);
  KORNurbsCurve* curve = KORFrFImplicitSpineHermite(container.Factory(), points, directions, kinds);
  ASSERT_NE(curve, nullptr);
  auto eval = [&](double iT, KORMathVector& oFirst, KORMathVector& oSecond) {
    KORCrvParam param;
    curve->CreateParam(iT, param);
    KORMathPoint p;
    curve->Eval(param, KORCrvEvalCommand::EvalUpToSecondDerivative, &p, &oFirst, &oSecond, nullptr);
    return p;
  };
  for (size_t i = 0; i < points.size(); ++i)
  {
    KORMathVector first, second;
    EXPECT_LT(eval(t[i], first, second).DistanceTo(points[i]), 1e-12) << i;
    EXPECT_LT((first ^ directions[i]).Norm(), 1e-12 * first.Norm()) << i;
    EXPECT_GT(first * directions[i], 0.) << i;
    if (i == 0 || i + 1 == points.size())
      continue;
    KORMathVector f0, s0, f1, s1;
    eval(t[i] - 1e-7, f0, s0);
    eval(t[i] + 1e-7, f1, s1);
    EXPECT_LT((s1 - s0).Norm(), 1e-4 * (1. + s0.Norm())) << i;
  }
  for (int k = 0; k <= 60; ++k)
  {
    KORMathVector first, second;
    const KORMathPoint p = eval(t.front() + (t.back() - t.front()) * k / 60., first, second);
    EXPECT_NEAR(p.DistanceTo(centre), radius, 2e-3) << k;
  }
}
