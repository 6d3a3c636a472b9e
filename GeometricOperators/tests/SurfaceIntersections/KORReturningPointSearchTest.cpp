#include "Frame/KORSurfaceEvaluation.h"
#include "KORIntersectionSurSurGen.h"
#include "KORKnotVector.h"
#include "KORMathBox.h"
#include "KORMathGridOfPoints.h"
#include "KORParameterizationOption.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurSurResultPoint.h"
#include "KORSurLimits.h"
#include "KORTorus.h"
#include "Support/KOROperatorTestSupport.h"
#include "SurfaceIntersections/KORCrossingPatchesGeometry.h"
#include "SurfaceIntersections/KORReturningPointSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Height of the dome above the sheet's plane at (u, v) of the dome: the sheet is planar, so the loop
// is where this changes sign.
struct DomeAboveSheet
{
  explicit DomeAboveSheet(const KORCrossingPatches& iPatches) : dome(iPatches.dome)
  {
    const KORMathPoint a = KORCrossingPointAt(iPatches.sheet, 0.0, 0.0);
    const KORMathPoint b = KORCrossingPointAt(iPatches.sheet, 8.0, 0.0);
    const KORMathPoint c = KORCrossingPointAt(iPatches.sheet, 0.0, 8.0);
    origin = a;
    normal = (b - a) ^ (c - a);
    if (normal.GetZ() < 0.0)
      normal = -1.0 * normal;
  }
  double operator()(double iU, double iV) const { return (KORCrossingPointAt(dome, iU, iV) - origin) * normal; }

  const KORSurface* dome;
  KORMathPoint origin;
  KORMathVector normal;
};
} // namespace

// The loop touches no border: the returning points are where the dome's first parameter is extremal on
// it. Truth: they lie on both surfaces, the loop's tangent there has no u1 component, and their u1
// values are the loop's extremes found by sign changes on a dense grid.
TEST(KORReturningPointSearchTest, FindsTheExtremesOfTheFirstParameterOnALoopOfTwoBicubics)
{
  KOROperatorTestContainer container;
  const KORCrossingPatches patches = KORMakeCrossingPatches(container.Factory(), 8);
  KORMathSetOfPointsND points(4);
  KORSurLimits domeLimits, sheetLimits;
  patches.dome->GetLimits(domeLimits);
  patches.sheet->GetLimits(sheetLimits);
  KORSearchReturningPoints(*patches.dome, domeLimits, *patches.sheet, sheetLimits, nullptr, container.Resolution(),
                           points);
  ASSERT_EQ(points.GetNumberOfPoints(), 2);

  double lowest = 1e300, highest = -1e300;
  for (long k = 0; k < points.GetNumberOfPoints(); ++k)
  {
    const double* x = points.GetPoint(k);
    const KORSurParam onDome = KORTestSurParamAt(patches.dome, x[0], x[1]);
    const KORSurParam onSheet = KORTestSurParamAt(patches.sheet, x[2], x[3]);
    EXPECT_LT(KORSurfacePointAt(*patches.dome, onDome).DistanceTo(KORSurfacePointAt(*patches.sheet, onSheet)), 1e-9);
    KORMathVector du1, dv1, du2, dv2;
    patches.dome->EvalFirstDeriv(onDome, du1, dv1);
    patches.sheet->EvalFirstDeriv(onSheet, du2, dv2);
    const KORMathVector sheetNormal = du2 ^ dv2;
    EXPECT_LT(std::fabs(dv1 * sheetNormal), 1e-9 * dv1.Norm() * sheetNormal.Norm());
    lowest = std::min(lowest, x[0]);
    highest = std::max(highest, x[0]);
  }

  const DomeAboveSheet height(patches);
  const long samples = 400;
  const double step = 8.0 / samples;
  double gridLowest = 1e300, gridHighest = -1e300;
  for (long i = 0; i < samples; ++i)
    for (long j = 0; j <= samples; ++j)
      if ((height(i * step, j * step) > 0.0) != (height((i + 1) * step, j * step) > 0.0))
      {
        gridLowest = std::min(gridLowest, i * step);
        gridHighest = std::max(gridHighest, (i + 1) * step);
      }
  EXPECT_NEAR(lowest, gridLowest, step);
  EXPECT_NEAR(highest, gridHighest, step);
}

TEST(KORReturningPointSearchTest, SkipsPairsWhoseAxesRuleOutALoop)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPoint origin(0.0, 0.0, 0.0);
  const KORMathAxis axisZ = KOROperatorTestContainer::TiltedAxis(origin, 0.0);
  const KORMathAxis axisX = KOROperatorTestContainer::TiltedAxis(origin, 0.5 * std::numbers::pi);
  KORSurface* cylinderZ = container.Cylinder(axisZ, 2.0);
  KORSurface* thinCylinderZ = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0.5, 0, 0), 0.0), 1.0);
  KORSurface* cylinderX = container.Cylinder(axisX, 1.0);
  KORSurface* sphereOnAxis = container.Sphere(KORMathPoint(0.0, 0.0, 1.0), 1.0);
  KORSurface* sphereOffAxis = container.Sphere(KORMathPoint(0.3, 0.0, 1.0), 1.0);
  KORSurface* plane = container.PlaneZ0();
  KORSurface* torus = factory->CreateTorus(axisX, 3.0, 0.0, 2.0 * std::numbers::pi, 1.0, 0.0, 2.0 * std::numbers::pi);
  KORSurface* nurbs = KORMakeCrossingPatches(factory, 2).dome;
  struct Case
  {
    const char* name;
    KORSurface* first;
    KORSurface* second;
    long expected;
  };
  const Case cases[] = {
    {"sphere inside a coaxial cylinder", sphereOnAxis, cylinderZ, 0},
    {"cylinder around a sphere on its axis", cylinderZ, sphereOnAxis, 0},
    {"sphere off the cylinder's axis", sphereOffAxis, cylinderZ, 1},
    {"plane and cylinder", plane, cylinderX, 0},
    {"cylinder and plane", cylinderX, plane, 0},
    {"plane and torus", plane, torus, 1},
    {"parallel cylinders", cylinderZ, thinCylinderZ, 0},
    {"perpendicular cylinders", cylinderZ, cylinderX, 1},
    {"torus and a cylinder on its axis", torus, cylinderX, 0},
    {"free-form surface and plane", nurbs, plane, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KORReturningPointsMayExist(*c.first, *c.second, container.Resolution()), c.expected);
  }
}

// The operator stores the returning points as points of type 1 on both surfaces, and searches only
// the patches a search box meets.
TEST(KORReturningPointSearchTest, TheOperatorStoresThePointsOfItsSearchBox)
{
  KOROperatorTestContainer container;
  const KORCrossingPatches patches = KORMakeCrossingPatches(container.Factory(), 8);
  struct Case
  {
    const char* name;
    KORMathBox box;
    long points;
  };
  const Case cases[] = {
    {"no search box", KORMathBox(), 2},
    {"a box around the loop", KORMathBox(0.0, 0.0, -1.0, 8.0, 8.0, 2.0), 2},
    {"a box beside the loop", KORMathBox(0.0, 0.0, -1.0, 1.0, 1.0, 2.0), 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORIntersectionSurSurGen operation(container.Factory(), patches.dome, patches.sheet);
    operation.SearchInBox(c.box);
    operation.ComputeReturningPoints();
    ASSERT_EQ(operation.GetNumberOfPoints(), c.points);
    for (long k = 0; k < c.points; ++k)
    {
      KORSurSurResultPoint* point = operation.GetPointSolution(k);
      EXPECT_EQ(point->GetPointType(), 1);
      KORSurParam onDome, onSheet;
      point->GetSurParam(onDome, onSheet);
      EXPECT_LT(KORSurfacePointAt(*patches.dome, onDome).DistanceTo(KORSurfacePointAt(*patches.sheet, onSheet)),
                container.Resolution());
    }
  }
}

// A dome of 3 x 3 arcs symmetric about u = 1.5 and v = 1.5, cut by the horizontal sheet at its height at
// (1, 1.5): the loop's first parameter is extremal exactly on the knot lines u = 1 and u = 2, inside the
// surface, where the border step finds nothing. Its returning points are found all the same.
TEST(KORReturningPointSearchTest, FindsReturningPointsOnTheBordersBetweenPatches)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORKnotVector domeKnots(3, 0, 3, 0.0, 1.0);
  KORMathGridOfPoints domePoles(6, 6);
  for (long i = 0; i < 6; ++i)
    for (long j = 0; j < 6; ++j)
    {
      const double du = (i - 2.5) / 2.5, dv = (j - 2.5) / 2.5;
      domePoles.SetPoint(KORMathPoint(0.6 * i, 0.6 * j, 1.0 - du * du - 0.7 * dv * dv), i, j);
    }
  KORSurface* dome = factory->CreateNurbsSurface(domeKnots, domeKnots, 0, domePoles, nullptr, KORParameterizationAsGiven);
  const double height = KORCrossingPointAt(dome, 1.0, 1.5).GetZ();
  const KORKnotVector sheetKnots(3, 0, 1, 0.0, 1.0);
  KORMathGridOfPoints sheetPoles(4, 4);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      sheetPoles.SetPoint(KORMathPoint(-1.0 + 2.0 * i, -1.0 + 2.0 * j, height), i, j);
  KORSurface* sheet =
    factory->CreateNurbsSurface(sheetKnots, sheetKnots, 0, sheetPoles, nullptr, KORParameterizationAsGiven);

  KORSurLimits domeLimits, sheetLimits;
  dome->GetLimits(domeLimits);
  sheet->GetLimits(sheetLimits);
  KORMathSetOfPointsND points(4);
  KORSearchReturningPoints(*dome, domeLimits, *sheet, sheetLimits, nullptr, container.Resolution(), points);
  bool atKnot[2] = {false, false};
  for (long k = 0; k < points.GetNumberOfPoints(); ++k)
  {
    const double* x = points.GetPoint(k);
    EXPECT_NEAR(KORCrossingPointAt(dome, x[0], x[1]).GetZ(), height, 1e-9);
    EXPECT_NEAR(x[1], 1.5, 1e-6);
    for (int e = 0; e < 2; ++e)
      atKnot[e] = atKnot[e] || std::fabs(x[0] - (1.0 + e)) < 1e-6;
  }
  EXPECT_TRUE(atKnot[0]);
  EXPECT_TRUE(atKnot[1]);
}

// A sphere against a bicubic sheet on the plane x = -0.8: the circle where they meet touches neither
// the sphere's seam and poles nor the sheet's border. The sphere's implicit equation on the sheet gives
// the returning points, where the circle runs along a fixed direction of the sheet's parameters, on both
// surfaces whichever comes first.
TEST(KORReturningPointSearchTest, FindsTheLoopOfAnImplicitSurfaceAndAPatch)
{
  KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(0.0, 0.0, 0.0), 1.0);
  KORMathGridOfPoints poles(4, 4);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      poles.SetPoint(KORMathPoint(-0.8, -2.0 + 4.0 * i / 3.0, -1.9 + 4.0 * j / 3.0), i, j);
  const KORKnotVector knots(3, 0, 1, 0.0, 1.0);
  KORSurface* sheet =
    container.Factory()->CreateNurbsSurface(knots, knots, 0, poles, nullptr, KORParameterizationAsGiven);
  for (bool sphereFirst : {true, false})
  {
    SCOPED_TRACE(sphereFirst);
    KORSurface* first = sphereFirst ? sphere : sheet;
    KORSurface* second = sphereFirst ? sheet : sphere;
    KORSurLimits limits1, limits2;
    first->GetLimits(limits1);
    second->GetLimits(limits2);
    KORMathSetOfPointsND points(4);
    KORSearchReturningPoints(*first, limits1, *second, limits2, nullptr, container.Resolution(), points);
    ASSERT_EQ(points.GetNumberOfPoints(), 2);
    for (long k = 0; k < 2; ++k)
    {
      const double* x = points.GetPoint(k);
      const KORMathPoint onFirst = KORSurfacePointAt(*first, KORTestSurParamAt(first, x[0], x[1]));
      const KORMathPoint onSecond = KORSurfacePointAt(*second, KORTestSurParamAt(second, x[2], x[3]));
      EXPECT_LT(onFirst.DistanceTo(onSecond), 1e-9);
      EXPECT_NEAR(onFirst.GetX(), -0.8, 1e-9);
      EXPECT_NEAR(std::hypot(onFirst.GetY(), onFirst.GetZ()), 0.6, 1e-9);
      // The circle runs along (1, 5 / pi^2) in the sheet's parameters: there |S|^2 - 1 has Fu + K Fv = 0.
      const double* onSheet = sphereFirst ? x + 2 : x;
      KORMathVector su, sv;
      sheet->EvalFirstDeriv(KORTestSurParamAt(sheet, onSheet[0], onSheet[1]), su, sv);
      const KORMathVector position = onFirst - KORMathPoint(0.0, 0.0, 0.0);
      EXPECT_NEAR(position * su + 5.0 / (std::numbers::pi * std::numbers::pi) * (position * sv), 0.0, 1e-9);
    }
  }
}

// The whole run: the loop of two bicubics that touches no border is found from its returning points
// and closes (ends within the resolution, equal end indexes), every marching point on both surfaces,
// whichever surface comes first; without the loop search nothing is found.
TEST(KORReturningPointSearchTest, TheRunFindsTheInteriorLoopOfTwoBicubics)
{
  KOROperatorTestContainer container;
  const KORCrossingPatches patches = KORMakeCrossingPatches(container.Factory(), 8);
  const double r = container.Resolution();
  for (bool domeFirst : {true, false})
  {
    SCOPED_TRACE(domeFirst);
    KORSurface* first = domeFirst ? patches.dome : patches.sheet;
    KORSurface* second = domeFirst ? patches.sheet : patches.dome;
    KORIntersectionSurSurGen operation(container.Factory(), first, second);
    operation.Run();
    ASSERT_EQ(operation.GetNumberOfCurves(), 1);
    EXPECT_EQ(operation.GetNumberOfSurfaces(), 0);
    KORSurSurResultCurve* loop = operation.GetCurveSolution(0);
    const KORMathSetOfPointsND& points = *loop->GetDefinitionPoints();
    for (long k = 0; k < points.GetNumberOfPoints(); ++k)
    {
      const double* x = points.GetPoint(k);
      EXPECT_LT(KORSurfacePointAt(*first, KORTestSurParamAt(first, x[0], x[1]))
                  .DistanceTo(KORSurfacePointAt(*second, KORTestSurParamAt(second, x[2], x[3]))),
                r);
    }
    KORMathPoint start, end;
    loop->GetExtremities(start, end);
    EXPECT_LT(start.DistanceTo(end), r);
    long startIndex = -1, endIndex = -2;
    loop->GetStartingPointsIndex(startIndex, endIndex);
    EXPECT_EQ(startIndex, endIndex);

    operation.SetLoopSearch(0);
    operation.Run();
    EXPECT_EQ(operation.GetNumberOfCurves(), 0);
  }
}
