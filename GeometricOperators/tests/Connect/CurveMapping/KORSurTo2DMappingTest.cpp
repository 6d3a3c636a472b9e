#include "Frame/KORSurfaceEvaluation.h"
#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathVector2D.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurTo2DGlobalPlanarMapping.h"
#include "KORSurTo2DMapping.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
struct KORTestLocalMappingDeleter
{
  const KORSurTo2DGlobalMapping* global;
  void operator()(KORSurTo2DMapping* iMapping) const { global->RemoveLocalMapping(iMapping); }
};
using KORTestLocalMapping = std::unique_ptr<KORSurTo2DMapping, KORTestLocalMappingDeleter>;

KORTestLocalMapping KORTestMappingOf(const KORSurTo2DGlobalPlanarMapping& iGlobal, KORSurface* iSurface)
{
  KORSurLimits limits;
  return KORTestLocalMapping(iGlobal.CreateLocalMapping(iSurface, 0.0, limits), KORTestLocalMappingDeleter{&iGlobal});
}
} // namespace

// The 2D point of (u, v) is the surface point seen along Z in the frame: S - A - x X - y Y is parallel to
// Z; the inverse gives (u, v) back wherever the frame's origin lies and however Z leans, and the
// derivatives of both ways are inverse matrices.
TEST(KORSurTo2DMappingTest, ThePlanarMappingProjectsAlongZAndInvertsExactly)
{
  struct Case
  {
    KORMathPlane plane;
    KORMathAxis axis;
  };
  const KORMathVector i(1., 0., 0.);
  const KORMathVector j(0., 1., 0.);
  const KORMathVector k(0., 0., 1.);
  const Case cases[] = {
    {KORMathPlane(KORMathPoint(0., 0., 0.), i, j), KORMathAxis()},
    {KORMathPlane(KORMathPoint(1., 2., 3.), i, j), KORMathAxis(KORMathPoint(-4., 5., 7.), i, j, k)},
    {KORMathPlane(KORMathPoint(1., 2., 3.), KORMathVector(1., 1., 0.), KORMathVector(0., 1., 1.)),
     KORMathAxis(KORMathPoint(2., -1., 6.), KORMathVector(1., 0.2, 0.), KORMathVector(0.1, 1., 0.3),
                 KORMathVector(0.3, -0.2, 1.))},
    {KORMathPlane(KORMathPoint(0., 0., -2.), KORMathVector(0., 1., 0.), KORMathVector(-1., 0., 0.)),
     KORMathAxis(KORMathPoint(0.5, 0.5, 4.), i, j, KORMathVector(0.6, 0.4, 1.))},
  };
  for (const Case& c : cases)
  {
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORPlane* plane = factory->CreatePlane(c.plane);
    KORSurTo2DGlobalPlanarMapping* global = CreatePlanarMapping(factory, c.axis);
    {
      KORTestLocalMapping mapping = KORTestMappingOf(*global, plane);
      EXPECT_EQ(mapping->GetValidity(), KORSurTo2DMapping::Established);
      const double samples[3][2] = {{0., 0.}, {1.5, -2.}, {-3., 0.7}};
      for (const auto& uv : samples)
      {
        double x = 0.;
        double y = 0.;
        double xu = 0.;
        double xv = 0.;
        double yu = 0.;
        double yv = 0.;
        mapping->Eval(uv[0], uv[1], x, y, xu, xv, yu, yv);
        const KORMathPoint s = KORSurfacePointAt(*plane, KORSurParamAt(*plane, uv[0], uv[1]));
        const KORMathVector off = s - c.axis.EvalPoint(x, y, 0.);
        EXPECT_LT((off ^ KORMathVector(c.axis.GetThirdDirection())).Norm(), 1e-12);
        double u = 0.;
        double v = 0.;
        double ux = 0.;
        double uy = 0.;
        double vx = 0.;
        double vy = 0.;
        mapping->InvEval(x, y, u, v, ux, uy, vx, vy);
        EXPECT_NEAR(u, uv[0], 1e-12);
        EXPECT_NEAR(v, uv[1], 1e-12);
        // [ux uy; vx vy] [xu xv; yu yv] = I.
        EXPECT_NEAR(ux * xu + uy * yu, 1., 1e-12);
        EXPECT_NEAR(ux * xv + uy * yv, 0., 1e-12);
        EXPECT_NEAR(vx * xu + vy * yu, 0., 1e-12);
        EXPECT_NEAR(vx * xv + vy * yv, 1., 1e-12);
      }
      // A fresh parameter comes back on the plane, with the vectors of the inverse.
      KORSurParam param;
      KORSurParam* paramPointer = &param;
      KORMathVector2D byX;
      KORMathVector2D byY;
      KORMathVector2D* byXPointer = &byX;
      KORMathVector2D* byYPointer = &byY;
      mapping->InvEval(0.25, -0.5, paramPointer, byXPointer, byYPointer);
      EXPECT_EQ(param.GetReference(), plane->GetParamReference());
      double u = 0.;
      double v = 0.;
      mapping->InvEval(0.25, -0.5, u, v);
      EXPECT_DOUBLE_EQ(param.GetParamU(), u);
      EXPECT_DOUBLE_EQ(param.GetParamV(), v);
    }
    RemoveMapping(global);
    EXPECT_EQ(global, nullptr);
  }
  KORSurTo2DGlobalPlanarMapping* none = nullptr;
  RemoveMapping(none);
  EXPECT_EQ(none, nullptr);
}

// Z must face the plane's normal at more than a grazing angle (Z . N >= 0.01), and the surface must be a
// plane; a refused creation leaves the surface unlocked.
TEST(KORSurTo2DMappingTest, ThePlanarMappingRefusesGrazingFramesAndOtherSurfaces)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.),
                                                      KORMathVector(0., 1., 0.)));
  const std::string inconsistent = "Due to inconsistent Input KORSurTo2DPlanarMapping";
  struct Case
  {
    double facing;
    bool accepted;
  };
  for (const Case& c : {Case{0.01, true}, Case{0.0099, false}, Case{-1., false}, Case{1., true}})
  {
    SCOPED_TRACE(c.facing);
    const double lean = std::sqrt(1. - c.facing * c.facing);
    const KORMathVector z(lean, 0., c.facing);
    ASSERT_EQ(KORMathDirection(z).GetZ() >= 0.01, c.accepted);
    KORSurTo2DGlobalPlanarMapping global(factory, KORMathAxis(KORMathPoint(0., 0., 1.), KORMathVector(0., 1., 0.),
                                                              KORMathVector(1., 0., 1.), z));
    const int locks = KORTestEquationLocks(plane);
    KORSurLimits limits;
    KORSurTo2DMapping* made = nullptr;
    const KORRaised raised = KORRaisedBy([&] { made = global.CreateLocalMapping(plane, 0., limits); });
    if (c.accepted)
      EXPECT_EQ(raised, KORRaised{});
    else
      EXPECT_EQ(raised, (KORRaised{"KORGeoOpeInputError", 0x20001, {inconsistent}}));
    global.RemoveLocalMapping(made);
    EXPECT_EQ(KORTestEquationLocks(plane), locks);
  }
  KORCylinder* cylinder = factory->CreateCylinder(KORMathAxis(), 2., 0., 1., 0., KORPI);
  const KORSurTo2DGlobalPlanarMapping global(factory, KORMathAxis());
  const int locks = KORTestEquationLocks(cylinder);
  KORSurLimits limits;
  EXPECT_EQ(KORRaisedBy([&] { global.CreateLocalMapping(cylinder, 0., limits); }),
            (KORRaised{"KORGeoOpeInternError", 0x20005, {"KORSurTo2DPlanarMapping on Non Planar Surface"}}));
  EXPECT_EQ(KORTestEquationLocks(cylinder), locks);
}
