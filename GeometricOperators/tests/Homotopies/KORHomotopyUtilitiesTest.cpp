#include "Analysis/KOREquationUse.h"
#include "Homotopies/KORHomotopyUtilities.h"
#include "KORInitialPoint3Sur.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionXY.h"
#include "KORMathVector.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORSurfacesOfEveryKind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

// Indices other than 1 and 2 read the third parameter.
TEST(KORInitialPoint3Sur, IndicesOutOfRangeReadTheThird)
{
  KOROperatorTestContainer container;
  KORSurface* plane = container.PlaneZ0();
  KORSurParam first = KORTestSurParamAt(plane, 1., 2.);
  KORSurParam second = KORTestSurParamAt(plane, 3., 4.);
  KORSurParam third = KORTestSurParamAt(plane, 5., 6.);
  const KORInitialPoint3Sur start(first, second, third);
  const KORInitialPoint3Sur copy(start);
  struct Case
  {
    long index;
    double u;
  };
  for (const Case& c : {Case{1, 1.}, Case{2, 3.}, Case{3, 5.}, Case{0, 5.}, Case{7, 5.}})
  {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(copy.GetSurParam(c.index).GetParamU(), c.u);
  }
}

// Each coordinate snaps to its bound within the tolerance relative to the bounds' size (absolute around
// 0), the minimum first when both are near.
TEST(KORHomotopyUtilities, SetInsideSnapsToTheNearBound)
{
  const double box[6] = {0., 1., 100., 200., 1., 1. + 1e-9};
  double x[3] = {1e-9, 200. - 1e-7, 1. + 0.5e-9};
  SetInside(3, box, x, 1e-8);
  EXPECT_EQ(x[0], 0.);
  EXPECT_EQ(x[1], 200.);
  EXPECT_EQ(x[2], 1.);
  double far[3] = {0.5, 150., 1. + 0.5e-9};
  SetInside(3, box, far, 1e-12);
  EXPECT_EQ(far[0], 0.5);
  EXPECT_EQ(far[1], 150.);
  EXPECT_EQ(far[2], 1. + 0.5e-9);
}

// The step size radius: R on a sphere away from its poles and at a pole, 1/KOREpsg where the surface is
// flat.
TEST(KORHomotopyUtilities, RadiusOfCurvature)
{
  KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(1., 2., 3.), 2.5);
  KORSurface* plane = container.PlaneZ0();
  struct Case
  {
    const char* name;
    KORSurface* surface;
    double u;
    double v;
    int pole;
    double radius;
  };
  double poleU = 0.;
  double poleV = 0.;
  KORSurParam pole;
  sphere->GetParam(KORMathPoint(1., 2., 5.5), pole);
  pole.GetParams(poleU, poleV);
  const Case cases[] = {{"sphere", sphere, 0.7, 0.4, 0, 2.5},
                        {"sphere pole", sphere, poleU, poleV, 1, 2.5},
                        {"plane", plane, 0.3, -0.2, 0, 1. / KOREpsg}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KOREquationUse<KORSurface> use(c.surface);
    const KORMathFunctionXY* f[3];
    c.surface->GetGlobalEquation(f[0], f[1], f[2]);
    const double uv[2] = {c.u, c.v};
    KORMathVector su;
    KORMathVector sv;
    KORMathVector suu;
    KORMathVector suv;
    KORMathVector svv;
    ComputeDerivatives(uv, f[0], f[1], f[2], su, sv, suu, suv, svv);
    EXPECT_EQ(KORHomotopyIsPole(su, sv), c.pole == 1);
    KORSurParam param = KORTestSurParamAt(c.surface, c.u, c.v);
    EXPECT_NEAR(CalculateCurvature(container.Factory(), f[0], f[1], f[2], su, sv, suu, suv, svv, c.surface, param,
                                   c.pole) *
                  KOREpsg,
                c.radius * KOREpsg, 1e-9 * KOREpsg * c.radius);
  }
}

// Which surfaces can be extended, slide along their pole's normal and have poles.
TEST(KORHomotopyUtilities, SurfaceKinds)
{
  KOROperatorTestContainer container;
  std::map<std::string, KORSurface*> kinds;
  for (const auto& [name, surface] : KORSurfacesOfEveryKind(container))
    kinds[name] = surface;
  struct Case
  {
    const char* kind;
    short extrapolable;
    short pole;
  };
  const Case cases[] = {{"plane", 1, 0},    {"cylinder", 0, 0}, {"sphere", 0, 1},     {"cone", 0, 1},
                        {"torus", 0, 0},    {"NURBS", 1, 0},    {"tabulated cylinder", 0, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(IsExtrapolableSurface(kinds[c.kind]), c.extrapolable);
    KORIsoParameter iso = KORIsoParameterU;
    EXPECT_EQ(CanonicalSurfaceHasAPole(kinds[c.kind], iso), c.pole);
    EXPECT_EQ(iso, c.pole ? KORIsoParameterV : KORIsoParameterNone);
  }
  const KORMathDirection axis = KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.4).GetThirdDirection();
  const KORMathDirection across(0., 1., 0.);
  EXPECT_EQ(IsPoleSliding(kinds["torus"], axis), 1);
  EXPECT_EQ(IsPoleSliding(kinds["torus"], across), 0);
  EXPECT_EQ(IsPoleSliding(kinds["sphere"], across), 1);
  EXPECT_EQ(KORRaisedBy([&] { IsPoleSliding(kinds["plane"], axis); }).id, 0x20005);
}
