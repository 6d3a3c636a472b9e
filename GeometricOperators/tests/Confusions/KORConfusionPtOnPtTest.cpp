#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"
#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"
#include "KORCircle.h"
#include "KORCreateConfusion.h"
#include "KORCrvLimits.h"
#include "KORCylinder.h"
#include "KORLine.h"
#include "KORMathFunctionX.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
unsigned char CurveConfusion(const KORCurve* iCurve, double iT1, double iT2, double iTolerance)
{
  KORConfusionPtOnCrvPtOnCrvMk2 confusion(iCurve->CreateParam(iT1), iCurve->CreateParam(iT2), iCurve, iTolerance);
  confusion.Run();
  return confusion.GetConfusion();
}

unsigned char SurfaceConfusion(const KORSurface* iSurface, double iU1, double iV1, double iU2, double iV2,
                               double iTolerance)
{
  KORConfusionPtOnSurPtOnSurMk2 confusion(iSurface->CreateParam(iU1, iV1), iSurface->CreateParam(iU2, iV2), iSurface,
                                          iTolerance);
  confusion.Run();
  return confusion.GetConfusion();
}
} // namespace

// The arc between the parameters decides, not the distance of their points: the unit circle's arc of
// 0.1 has half-chords summing to 4 sin(0.025) = 0.0999896, so the chord test passes and the length
// (0.1) settles it either side of the tolerance.
TEST(KORConfusionPtOnCrvPtOnCrv, ArcBetweenTheParametersDecides)
{
  KOROperatorTestContainer container;
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(10., 0., 0.));
  KORCurve* circle = container.Factory()->CreateCircle(1.0);
  const double lineStart = line->GetStartLimit().GetParam();
  const double lineSpan = line->GetEndLimit().GetParam() - lineStart;
  const double circleStart = circle->GetStartLimit().GetParam();
  const double circleEnd = circle->GetEndLimit().GetParam();
  ASSERT_NEAR(circleEnd - circleStart, 2. * M_PI, 1e-12);
  struct Case
  {
    const char* name;
    const KORCurve* curve;
    double t1, t2, tolerance;
    unsigned char confused;
  } cases[] = {
    {"equal parameters, zero tolerance", circle, 1.0, 1.0, 0.0, 1},
    {"line points 0.5 tolerance apart, reversed", line, lineStart + 0.0505 * lineSpan, lineStart + 0.05 * lineSpan,
     0.1, 1},
    {"line points 2 tolerances apart", line, lineStart, lineStart + 0.02 * lineSpan, 0.1, 0},
    {"ends of the closed circle", circle, circleStart, circleEnd, 1e-3, 0},
    {"arc 0.1 against tolerance 0.099995", circle, 0.3, 0.4, 0.099995, 0},
    {"arc 0.1 against tolerance 0.100001", circle, 0.3, 0.4, 0.100001, 1},
    {"arc shorter than the derivative bound", circle, 0.3, 0.3 + 1e-4, 2e-4, 1},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    EXPECT_EQ(CurveConfusion(item.curve, item.t1, item.t2, item.tolerance), item.confused);
  }
}

TEST(KORConfusionPtOnCrvPtOnCrv, SetParametersReordersAndRunOverwrites)
{
  KOROperatorTestContainer container;
  KORCurve* circle = container.Factory()->CreateCircle(1.0);
  KORConfusionPtOnCrvPtOnCrvMk2 confusion(circle->CreateParam(0.4), circle->CreateParam(0.3), circle, 0.100001);
  confusion.Run();
  EXPECT_EQ(confusion.GetConfusion(), 1);
  confusion.SetParameters(circle->CreateParam(1.0), circle->CreateParam(0.3));
  confusion.Run();
  EXPECT_EQ(confusion.GetConfusion(), 0);
}

// At a sphere's pole different parameters name one point and the surface does not move with u: confused.
// The seam of a cylinder also closes on one point, but with the whole circle between: not confused.
TEST(KORConfusionPtOnSurPtOnSur, PoleSeamAndDistance)
{
  KOROperatorTestContainer container;
  KORSphere* sphere = container.Sphere(KORMathPoint(1., 2., 3.), 2.0);
  KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.3), 1.0);
  KORSurface* plane = container.PlaneZ0();
  ASSERT_NEAR(plane->EvalPoint(plane->CreateParam(0.3, 0.4)).DistanceTo(plane->EvalPoint(plane->CreateParam(0., 0.))),
              0.5, 1e-12);
  const KORSurLimits sphereLimits = sphere->GetLimits();
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  sphereLimits.GetExtremities(u0, v0, u1, v1);
  const KORSurLimits cylinderLimits = cylinder->GetLimits();
  double cu0 = 0., cv0 = 0., cu1 = 0., cv1 = 0.;
  cylinderLimits.GetExtremities(cu0, cv0, cu1, cv1);
  ASSERT_LT(sphere->EvalPoint(sphere->CreateParam(u0, v1)).DistanceTo(sphere->EvalPoint(sphere->CreateParam(u1, v1))),
            1e-12);
  ASSERT_LT(cylinder->EvalPoint(cylinder->CreateParam(cu0, 0.)).DistanceTo(
              cylinder->EvalPoint(cylinder->CreateParam(cu1, 0.))),
            1e-12);
  struct Case
  {
    const char* name;
    const KORSurface* surface;
    double ua, va, ub, vb, tolerance;
    unsigned char confused;
  } cases[] = {
    {"equal parameters", sphere, 0.5, 0.2, 0.5, 0.2, 0.0, 1},
    {"sphere pole, two meridians", sphere, u0, v1, 0.5 * (u0 + u1), v1, 1e-6, 1},
    {"cylinder seam", cylinder, cu0, 0., cu1, 0., 1e-3, 0},
    {"plane points 0.5 tolerance apart", plane, 0., 0., 3e-4, 4e-4, 1e-3, 1},
    {"plane points 2 tolerances apart", plane, 0., 0., 1.2e-3, 1.6e-3, 1e-3, 0},
    {"sphere points 0.9 tolerance apart", sphere, 0.5, 0.2, 0.5 + 0.45e-3, 0.2, 1e-3, 1},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    EXPECT_EQ(SurfaceConfusion(item.surface, item.ua, item.va, item.ub, item.vb, item.tolerance), item.confused);
  }
}

TEST(KORConfusionPtOnPt, CreationFunctionsRunInBasicMode)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* circle = factory->CreateCircle(1.0);
  KORPointOnCurve* p1 = factory->CreatePointOnCurve(circle->CreateParam(0.3), circle);
  KORPointOnCurve* p2 = factory->CreatePointOnCurve(circle->CreateParam(0.4), circle);
  double tolerance = 0.100001;
  KORConfusionPtOnCrvPtOnCrv* onCurve = CreateConfusion(factory, p1, p2, tolerance);
  EXPECT_EQ(onCurve->GetConfusion(), 1);
  Remove(onCurve);
  KORSurface* plane = container.PlaneZ0();
  KORPointOnSurface* s1 = factory->CreatePointOnSurface(plane->CreateParam(0., 0.), plane);
  KORPointOnSurface* s2 = factory->CreatePointOnSurface(plane->CreateParam(0.5, 0.), plane);
  KORConfusionPtOnSurPtOnSur* onSurface = CreateConfusion(factory, s1, s2, 0.4);
  EXPECT_EQ(onSurface->GetConfusion(), 0);
  Remove(onSurface);
  onSurface = CreateConfusion(factory, s1, s2, 0.6, ADVANCED);
  EXPECT_EQ(onSurface->GetConfusion(), 0);
  onSurface->Run();
  EXPECT_EQ(onSurface->GetConfusion(), 1);
  Remove(onSurface);
}

TEST(KORConfusionPtOnPt, CreationFunctionsRefuseMissingInputs)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* circle = factory->CreateCircle(1.0);
  KORPointOnCurve* point = factory->CreatePointOnCurve(circle->CreateParam(0.3), circle);
  const KORSurParam uv;
  double tolerance = 1e-3;
  const auto input = [](const char* iOperator, const char* iType) {
    return KORRaised{"KORGeoOpeInputError", 0x2000b, {iOperator, iType}};
  };
  struct Case
  {
    const char* name;
    std::function<void()> call;
    KORRaised raised;
  } cases[] = {
    {"arcs without a start", [&] { CreateConfusion(factory, nullptr, point, point, point, tolerance); },
     input("KORConfusionCrvCrv", "KORPointOnCurve")},
    {"arcs without a factory", [&] { CreateConfusion(nullptr, point, point, point, point, tolerance); },
     input("KORConfusionCrvCrv", "KORGeoFactory")},
    {"surface parameters without a surface", [&] { CreateConfusion(factory, uv, uv, nullptr, tolerance); },
     input("KORConfusionPtOnSurPtOnSur", "KORSurface")},
    {"affine support without a curve", [&] { CreateCurveAffineSupport(factory, static_cast<KORCurve*>(nullptr)); },
     input("KORCurveAffineSupport", "KORCurve")},
    {"edge curve without a second curve", [&] { CreateEdgeCurveComputation(factory, circle, nullptr); },
     input("KOREdgeCurveComputation", "KORCurve")},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    EXPECT_EQ(KORRaisedBy(item.call), item.raised);
  }
}
