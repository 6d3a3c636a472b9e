#include "Distances/KORPtSurSearchSteps.h"
#include "KORCone.h"
#include "KORGeoFactory.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathAxis.h"
#include "KORMathFunctionRN.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval2D.h"
#include "KORMathLoopPointsInClosedForm.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KOROperatorTestSupport.h"
#include "SurfaceIntersections/KORReturningPointSearch.h"
#include "SurfaceIntersections/KORSystemInitLoopSurImpSur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{
// The loop system of the implicit surface along the single patch of the parametric one, over the patch
// shrunk by 1 % on each side as the returning-point search does.
struct LoopSystemOfPatch
{
  LoopSystemOfPatch(const KORSurface& iImplicit, const KORSurface& iParametric)
  {
    const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
    iParametric.GetEquation(1, 1, xyz[0], xyz[1], xyz[2]);
    composed.reset(iImplicit.GetImplicitEquation()->CreateCompositionXY(xyz));
    system = std::make_unique<KORSystemInitLoopSurImpSur>(composed.get());
    KORSurLimits limits, scratch;
    iParametric.GetLimits(limits);
    KORSurParam low, high;
    limits.GetExtremities(low, high);
    double local[4];
    KORPatchLocalBox(&iParametric, 1, 1, low, high, local, scratch);
    for (int k = 0; k < 2; ++k)
    {
      const double margin = 0.01 * (local[2 * k + 1] - local[2 * k]);
      local[2 * k] += margin;
      local[2 * k + 1] -= margin;
    }
    box = KORMathInterval2D(local[0], local[1], local[2], local[3]);
  }

  std::unique_ptr<KORMathFunctionXY> composed;
  std::unique_ptr<KORSystemInitLoopSurImpSur> system;
  KORMathInterval2D box;
};

// The angle per unit of u of a patch turning about the third direction of the axis.
double TurnRate(const KORSurface& iSurface, const KORMathInterval2D& iBox, const KORMathAxis& iAxis)
{
  double u = 0.0, v = 0.0;
  iBox.GetMiddle(u, v);
  const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
  iSurface.GetEquation(1, 1, xyz[0], xyz[1], xyz[2]);
  double point[3], slope[3];
  for (int m = 0; m < 3; ++m)
  {
    double unused = 0.0;
    xyz[m]->Eval(u, v, 0x3, &point[m], &slope[m], &unused, nullptr, nullptr, nullptr);
  }
  const double distance =
    ((KORMathPoint(point[0], point[1], point[2]) - iAxis.GetOrigin()) ^ iAxis.GetThirdDirection()).Norm();
  return KORMathVector(slope[0], slope[1], slope[2]).Norm() / distance;
}
} // namespace

// An implicit quadric along a cylinder or a cone: wherever the closed form claims the loop points, they
// are those of the square solver with the options of the returning-point search (same count, within
// 1e-10, and within the solver's 1e-8 where two branches of the loop curve cross); it claims every case,
// the loops of equal cylinders crossing too.
TEST(KORLoopPointsInClosedForm, AgreesWithTheSquareSolverOnQuadricsAlongCylindersAndCones)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const auto axisAlong = [](const KORMathPoint& iOrigin, const KORMathVector& iFirst, const KORMathVector& iThird) {
    return KORMathAxis(iOrigin, iFirst, iThird ^ iFirst, iThird);
  };
  const KORMathVector x(1., 0., 0.), y(0., 1., 0.), z(0., 0., 1.);
  const KORMathAxis alongZ = axisAlong(KORMathPoint(), x, z);
  const KORMathAxis alongX = axisAlong(KORMathPoint(), y, x);
  const KORMathAxis tiltedX = axisAlong(KORMathPoint(0., 0.1, 0.2), KORMathVector(0., 1., 0.2) / std::sqrt(1.04),
                                        KORMathVector(1., 0., 0.));
  KORSurface* unitAlongZ = container.Cylinder(alongZ, 1.);
  KORSurface* sphere = factory->CreateSphere(alongZ, 1.3);
  KORSurface* coneAlongZ = factory->CreateCone(alongZ, 0.8, 1.2, 0., 2. * M_PI, -1., 2.);
  struct Case
  {
    const char* name;
    KORSurface* implicit;
    KORSurface* parametric;
    KORMathAxis parametricAxis;
    bool claimed;
    long points;
  };
  const Case cases[] = {
    {"cylinders of radii 1 and 0.6", unitAlongZ, container.Cylinder(alongX, 0.6), alongX, true, 0},
    {"cylinders of radii 1 and 0.7, offset", unitAlongZ, container.Cylinder(tiltedX, 0.7), tiltedX, true, 4},
    {"cylinders of radii 1 and 1.4", unitAlongZ, container.Cylinder(alongX, 1.4), alongX, true, 4},
    {"cylinders of equal radii", unitAlongZ, container.Cylinder(alongX, 1.), alongX, true, 5},
    {"sphere along a cylinder", sphere, container.Cylinder(tiltedX, 0.5), tiltedX, true, 0},
    {"cone along a cylinder", coneAlongZ, container.Cylinder(alongX, 0.5), alongX, true, 3},
    {"cylinder along a cone", unitAlongZ, factory->CreateCone(alongX, 0.4, 1.3, 0., 2. * M_PI, -1., 2.), alongX,
     true, 0},
  };
  const KORMathAttrString discretization(AttrDiscretizationMethod);
  const KORMathAttrList options(discretization);
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    LoopSystemOfPatch loop(*test.implicit, *test.parametric);
    KORMathSetOfPointsND closed(2);
    const bool claimed = KORMathLoopPointsInClosedForm(*loop.system, KORSystemInitLoopSurImpSur::K,
                                                       TurnRate(*test.parametric, loop.box, test.parametricAxis),
                                                       loop.box, closed);
    EXPECT_EQ(claimed, test.claimed);
    KORMathSetOfPointsND searched(2);
    loop.system->Solve(loop.box, searched, &options);
    if (!claimed)
    {
      EXPECT_EQ(closed.GetNumberOfPoints(), 0);
      continue;
    }
    ASSERT_EQ(closed.GetNumberOfPoints(), searched.GetNumberOfPoints());
    EXPECT_EQ(closed.GetNumberOfPoints(), test.points);
    for (long k = 0; k < closed.GetNumberOfPoints(); ++k)
    {
      const double* x = closed.GetPoint(k);
      double f = 0.0, fu = 0.0, fv = 0.0;
      loop.system->EvalF(x[0], x[1], 0x3, &f, &fu, &fv, nullptr, nullptr, nullptr);
      const double tolerance = std::hypot(fu, fv) < 1e-6 ? 1e-8 : 1e-10;
      for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(x[i], searched.GetPoint(k)[i], tolerance) << k;
    }
  }
}

// Two cylinders of one radius on crossing axes, in a tilted frame off the origin: their loops cross where
// both normals lie along the common perpendicular of the axes, at the radius from each axis. The closed
// form gives those crossings exactly, with the regular loop points of the search.
TEST(KORLoopPointsInClosedForm, FindsTheExactCrossingsOfEqualCylinders)
{
  KOROperatorTestContainer container;
  const KORMathPoint origin(0.3, -0.7, 1.1);
  KORMathVector tilt1(1., 0.2, -0.1), tilt2(-0.2, 1., 0.3);
  tilt1.Normalize();
  tilt2 = tilt2 - (tilt2 * tilt1) * tilt1;
  tilt2.Normalize();
  const KORMathVector tilt3 = tilt1 ^ tilt2;
  // The first axis along tilt3 through the origin, the second along tilt1 through the origin; the
  // common perpendicular is tilt2.
  KORSurface* first = container.Cylinder(KORMathAxis(origin, tilt1, tilt2, tilt3), 1.3);
  KORSurface* second = container.Cylinder(KORMathAxis(origin, tilt2, tilt3, tilt1), 1.3);
  LoopSystemOfPatch loop(*first, *second);
  KORMathSetOfPointsND closed(2);
  ASSERT_TRUE(KORMathLoopPointsInClosedForm(*loop.system, KORSystemInitLoopSurImpSur::K,
                                            TurnRate(*second, loop.box, KORMathAxis(origin, tilt2, tilt3, tilt1)),
                                            loop.box, closed));
  const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
  second->GetEquation(1, 1, xyz[0], xyz[1], xyz[2]);
  int crossings = 0;
  for (long k = 0; k < closed.GetNumberOfPoints(); ++k)
  {
    const double* x = closed.GetPoint(k);
    EXPECT_NEAR(loop.system->EvalF(x[0], x[1]), 0., 1e-12) << k;
    EXPECT_NEAR(loop.system->EvalG(x[0], x[1]), 0., 1e-10) << k;
    const KORMathPoint place(xyz[0]->Eval(x[0], x[1]), xyz[1]->Eval(x[0], x[1]), xyz[2]->Eval(x[0], x[1]));
    for (const double side : {-1.3, 1.3})
      if ((place - (origin + side * tilt2)).Norm() < 1e-6)
      {
        ++crossings;
        EXPECT_LT((place - (origin + side * tilt2)).Norm(), 1e-12) << k;
      }
  }
  // The second cylinder's seam runs through one crossing, at the side of its box: the other is inside.
  EXPECT_EQ(crossings, 1);
  const KORMathAttrString discretization(AttrDiscretizationMethod);
  const KORMathAttrList options(discretization);
  KORMathSetOfPointsND searched(2);
  loop.system->Solve(loop.box, searched, &options);
  EXPECT_EQ(closed.GetNumberOfPoints(), searched.GetNumberOfPoints());
}

// A wrong turn rate, or a surface along which the equation is no such polynomial, is refused.
TEST(KORLoopPointsInClosedForm, RefusesWhatItCannotModel)
{
  KOROperatorTestContainer container;
  const KORMathAxis alongZ(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                           KORMathVector(0., 0., 1.));
  const KORMathAxis alongX(KORMathPoint(), KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.),
                           KORMathVector(1., 0., 0.));
  KORSurface* unitAlongZ = container.Cylinder(alongZ, 1.);
  LoopSystemOfPatch alongCylinder(*unitAlongZ, *container.Cylinder(alongX, 0.6));
  KORMathSetOfPointsND roots(2);
  const double rate = TurnRate(*container.Cylinder(alongX, 0.6), alongCylinder.box, alongX);
  EXPECT_FALSE(KORMathLoopPointsInClosedForm(*alongCylinder.system, KORSystemInitLoopSurImpSur::K, 1.5 * rate,
                                             alongCylinder.box, roots));
  LoopSystemOfPatch alongSphere(*unitAlongZ, *container.Factory()->CreateSphere(alongX, 0.7));
  EXPECT_FALSE(KORMathLoopPointsInClosedForm(*alongSphere.system, KORSystemInitLoopSurImpSur::K, 1.0,
                                             alongSphere.box, roots));
  EXPECT_EQ(roots.GetNumberOfPoints(), 0);
}
