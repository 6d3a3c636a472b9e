#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"
#include "SurfaceIntersections/KORSurSurMarchingSteps.h"

#include "KORMathConstants.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorTestSupport.h"
#include "SurfaceIntersections/KORSurSurTestAxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{
// Two surfaces of a container, locked, with their system and the domain of their limits.
struct MarchingPair
{
  using Maker = std::function<KORSurface*(const KOROperatorTestContainer&)>;
  MarchingPair(const Maker& iFirst, const Maker& iSecond) : surfaces{iFirst(container), iSecond(container)}
  {
    double mins[4];
    double maxs[4];
    for (int s = 0; s < 2; ++s)
    {
      surfaces[s]->Lock();
      support.operands[s] = surfaces[s];
      support.representations[s] = surfaces[s];
      const KORMathFunctionXY*(&equation)[3] = support.equations[s];
      surfaces[s]->GetGlobalEquation(equation[0], equation[1], equation[2]);
      KORSurLimits limits;
      surfaces[s]->GetLimits(limits);
      limits.GetExtremities(mins[2 * s], mins[2 * s + 1], maxs[2 * s], maxs[2 * s + 1]);
    }
    domain = KORMathIntervalND(4, mins, maxs);
    system = std::make_unique<KORFunctionIntersectionSurSur>(support.equations[0], support.equations[1],
                                                             container.Resolution(), container.Resolution());
    support.system = system.get();
    support.domain = &domain;
    support.resolution = container.Resolution();
  }
  ~MarchingPair()
  {
    for (KORSurface* surface : surfaces)
      surface->Unlock();
  }
  MarchingPair(const MarchingPair&) = delete;
  MarchingPair& operator=(const MarchingPair&) = delete;

  // The 4-dimensional point of a 3D point lying on both surfaces.
  void PointAt(const KORMathPoint& iPoint, double* oX) const
  {
    for (int s = 0; s < 2; ++s)
    {
      KORSurParam param;
      surfaces[s]->GetParam(iPoint, param);
      param.GetParams(oX[2 * s], oX[2 * s + 1]);
    }
  }

  KOROperatorTestContainer container;
  KORSurface* surfaces[2];
  KORSurSurMarchingSupport support;
  KORMathIntervalND domain;
  std::unique_ptr<KORFunctionIntersectionSurSur> system;
};

KORSurface* LimitedPlane(const KOROperatorTestContainer& iContainer, const KORMathPoint& iOrigin,
                         const KORMathVector& iNormal)
{
  KORPlane* plane = iContainer.Plane(iOrigin, iNormal);
  KORSurLimits limits;
  limits.SetExtremities(-5., -5., 5., 5., plane->GetParamReference());
  plane->SetLimits(limits);
  return plane;
}

// The cylinder of radius 1 about the line y = 0, z = iHeight, its u = pi/2 at the top.
KORSurface* CylinderAlongX(const KOROperatorTestContainer& iContainer, double iHeight)
{
  return iContainer.Cylinder(
      KORSurSurTestAxis(KORMathPoint(0., 0., iHeight), KORMathVector(0., 1., 0.), KORMathVector(1., 0., 0.)), 1.);
}

// The unit chord from x to y.
void UnitChord(const double* iX, const double* iY, double* oT)
{
  double norm = 0.;
  for (int i = 0; i < 4; ++i)
    norm += (iY[i] - iX[i]) * (iY[i] - iX[i]);
  for (int i = 0; i < 4; ++i)
    oT[i] = (iY[i] - iX[i]) / std::sqrt(norm);
}

// A plane touching a cylinder along the ruling y = 0, z = 1: the ruling's ends on the plane's border and
// the unit chord between them.
struct ContactRuling
{
  ContactRuling()
  {
    pair.PointAt(KORMathPoint(-5., 0., 1.), x0);
    pair.PointAt(KORMathPoint(5., 0., 1.), x1);
    UnitChord(x0, x1, t);
  }
  MarchingPair pair{[](const KOROperatorTestContainer& c)
                    { return LimitedPlane(c, KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.)); },
                    [](const KOROperatorTestContainer& c) { return CylinderAlongX(c, 0.); }};
  double x0[4];
  double x1[4];
  double t[4];
};
} // namespace

// At the faces of the unit domain: the sense of a tangent (inward 1, outward -1, undecided 0 inside; the
// last deciding coordinate wins and components within r decide nothing), and the entropy divided by 100
// for each face of one surface, away from its other faces, along which the tangent runs.
TEST(KORSurSurMarchingSteps, TangentSenseAndEntropyAtTheDomainFaces)
{
  const double mins[4] = {0., 0., 0., 0.};
  const double maxs[4] = {1., 1., 1., 1.};
  const KORMathIntervalND domain(4, mins, maxs);
  const double r = 1e-3;
  struct Case
  {
    double x[4];
    double t[4];
    int sense;
    double factor;
  };
  const Case cases[] = {
      {{0., .5, .5, .5}, {1., 0., 0., 0.}, 1, 1.},
      {{0., .5, .5, .5}, {-1., 0., 0., 0.}, -1, 1.},
      {{.5, .5, 1., .5}, {0., 0., 1., 0.}, -1, 1.},
      {{.5, .5, 1. - .5 * r, .5}, {0., 0., -1., 0.}, 1, 1.},
      {{.5, .5, .5, .5}, {1., 0., 0., 0.}, 0, 1.},
      {{0., .5, .5, .5}, {.5 * r, 1., 0., 0.}, 0, 0.01},
      {{0., .5, 1., .5}, {1., 0., 1., 0.}, -1, 1.},
      {{0., .5, .5, .5}, {0., 1., 1., 0.}, 0, 0.01},
      {{0., .5, .5, 1.}, {0., 1., 1., 0.}, 0, 1e-4},
      {{0., 0., .5, .5}, {0., 1., 1., 0.}, 1, 1.},
      {{.5, .5, .5, .5}, {0., 0., 0., 0.}, 0, 1.},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(KORTangentSenseAtBorder(domain, c.x, c.t, r), c.sense);
    double entropy = 2.;
    KORFavourTangentAlongBorder(domain, c.x, c.t, r, entropy);
    EXPECT_DOUBLE_EQ(entropy, 2. * c.factor);
  }
}

// Two planes at an angle: the squared sine of the angle; the middle of their points; a point valid
// only on the line they share.
TEST(KORSurSurMarchingSteps, NormalsAngleAndPointValidityOfTwoPlanes)
{
  const double angle = 0.3;
  MarchingPair planes([](const KOROperatorTestContainer& c) { return c.PlaneZ0(); },
                      [&](const KOROperatorTestContainer& c)
                      { return c.Plane(KORMathPoint(), KORMathVector(0., -std::sin(angle), std::cos(angle))); });
  double x[4];
  planes.PointAt(KORMathPoint(0.7, 0., 0.), x);
  EXPECT_NEAR(KORSurSurNormalsSquareSine(planes.support, x), std::sin(angle) * std::sin(angle), 1e-12);
  EXPECT_TRUE(KORIsSurSurPointValid(planes.support, x));
  KORMathPoint middle;
  KOREvalSurSurPoint(planes.support, x, middle);
  EXPECT_LT((middle - KORMathPoint(0.7, 0., 0.)).Norm(), 1e-12);
  x[1] += 0.1;
  EXPECT_FALSE(KORIsSurSurPointValid(planes.support, x));
}

// A plane touching a cylinder along a ruling: the segment from the border point runs along the ruling to
// the other border; across the ruling the plane is flat and the cylinder is not.
TEST(KORSurSurMarchingSteps, TangentSolveFollowsAContactRuling)
{
  ContactRuling ruling;
  KORMathSetOfPointsNDWithVectors segment(4);
  ASSERT_TRUE(KORTangentSolve(ruling.pair.support, ruling.x0, ruling.t, 0, false, segment));
  ASSERT_EQ(segment.GetNumberOfPoints(), 2);
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_DOUBLE_EQ(segment.GetPoint(0)[i], ruling.x0[i]);
    EXPECT_NEAR(segment.GetPoint(1)[i], ruling.x1[i], 1e-9);
  }
  EXPECT_FALSE(KORSameNormalCurvature(ruling.pair.support, ruling.x0, ruling.t));

  // From the far end the tangent points out of the domain: it is turned round.
  double back[4];
  UnitChord(ruling.x0, ruling.x1, back);
  KORMathSetOfPointsNDWithVectors reversed(4);
  ASSERT_TRUE(KORTangentSolve(ruling.pair.support, ruling.x1, back, 0, false, reversed));
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(reversed.GetPoint(1)[i], ruling.x0[i], 1e-9);
}

// The curvature comparison across a contact: one cylinder against itself bends alike; two cylinders
// touching from outside bend opposite ways.
TEST(KORSurSurMarchingSteps, SameNormalCurvatureTellsCoincidentFromTouching)
{
  struct Case
  {
    double height;
    bool same;
  };
  for (const Case c : {Case{0., true}, Case{2., false}})
  {
    MarchingPair pair([](const KOROperatorTestContainer& k) { return CylinderAlongX(k, 0.); },
                      [&](const KOROperatorTestContainer& k) { return CylinderAlongX(k, c.height); });
    double x[4];
    pair.PointAt(KORMathPoint(1., 0., 1.), x);
    double y[4];
    pair.PointAt(KORMathPoint(2., 0., 1.), y);
    double t[4];
    UnitChord(x, y, t);
    EXPECT_EQ(KORSameNormalCurvature(pair.support, x, t), c.same);
  }
}

// Where the surfaces cross, no end of the segment is singular: no straight-segment shortcut.
TEST(KORSurSurMarchingSteps, TangentSolveRefusesATransversalCrossing)
{
  MarchingPair pair([](const KOROperatorTestContainer& c)
                    { return LimitedPlane(c, KORMathPoint(0., 0., 0.5), KORMathVector(0., 0., 1.)); },
                    [](const KOROperatorTestContainer& c) { return CylinderAlongX(c, 0.); });
  const double s = std::sqrt(0.75);
  double x0[4];
  double x1[4];
  pair.PointAt(KORMathPoint(-5., s, 0.5), x0);
  pair.PointAt(KORMathPoint(5., s, 0.5), x1);
  double t[4];
  UnitChord(x0, x1, t);
  KORMathSetOfPointsNDWithVectors segment(4);
  EXPECT_FALSE(KORTangentSolve(pair.support, x0, t, 0, false, segment));
  EXPECT_GT(KORSurSurNormalsSquareSine(pair.support, x0), 0.5);
}

// The validity of marched sets: a pair of singular ends only outside a march; a set that turns back on
// itself where it closes is refused; several sets need a regular point.
TEST(KORSurSurMarchingSteps, CurveValidity)
{
  ContactRuling ruling;
  KORMathSetOfPointsNDWithVectors singularPair(4);
  singularPair.AddPointWithVector(ruling.x0, ruling.t);
  singularPair.AddPointWithVector(ruling.x1, ruling.t);
  EXPECT_FALSE(KORIsSurSurCurveValid(ruling.pair.support, singularPair, false, true));
  EXPECT_TRUE(KORIsSurSurCurveValid(ruling.pair.support, singularPair, false, false));
  EXPECT_FALSE(KORIsSurSurCurveValid(ruling.pair.support, singularPair, true, false));

  KORMathSetOfPointsNDWithVectors single(4);
  single.AddPointWithVector(ruling.x0, ruling.t);
  EXPECT_FALSE(KORIsSurSurCurveValid(ruling.pair.support, single, false, false));

  // There and back to the same point, the tangent reversed at the end.
  double minusT[4];
  for (int i = 0; i < 4; ++i)
    minusT[i] = -ruling.t[i];
  KORMathSetOfPointsNDWithVectors backAndForth(4);
  backAndForth.AddPointWithVector(ruling.x0, ruling.t);
  backAndForth.AddPointWithVector(ruling.x1, ruling.t);
  backAndForth.AddPointWithVector(ruling.x0, minusT);
  EXPECT_FALSE(KORIsSurSurCurveValid(ruling.pair.support, backAndForth, false, false));
  bool closed = false;
  EXPECT_TRUE(KORIsSurSurPCurveValid(ruling.pair.support, backAndForth, 0, closed));
  EXPECT_TRUE(closed);
}
