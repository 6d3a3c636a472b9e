#include "KORCircle.h"
#include "KORCreateConfusion.h"
#include "KORCrvLength.h"
#include "KORCrvLimits.h"
#include "KORHelix.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORPLine.h"
#include "KORParameterizationOption.h"
#include "KORPointOnCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
KORCurve* Helix(KORGeoFactory* iFactory)
{
  return iFactory->CreateHelix(KORMathLine(KORMathPoint(0., 0., 0.), KORMathVector(0., 0., 1.)),
                               KORMathPoint(2., 0., 0.), 0., 2. * M_PI, 3.0, 1, 0.);
}
} // namespace

// Closed forms: a circle's arc R dtheta, a helix turn sqrt((2 pi R)^2 + pitch^2).
TEST(KORCrvLength, MatchesClosedFormsAndIsZeroBetweenEqualParameters)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* circle = factory->CreateCircle(2.0);
  KORCurve* helix = Helix(factory);
  struct Case
  {
    const char* name;
    const KORCurve* curve;
    KORCrvParam start, end;
    double length;
  } cases[] = {
    {"quarter of a circle", circle, KORCrvParam(0.1, circle->GetLimits()), KORCrvParam(0.35, circle->GetLimits()),
     M_PI},
    {"reversed arc", circle, KORCrvParam(0.75, circle->GetLimits()), KORCrvParam(0.25, circle->GetLimits()),
     2. * M_PI},
    {"equal parameters", circle, circle->CreateParam(1.0), circle->CreateParam(1.0), 0.0},
    {"one helix turn", helix, helix->GetStartLimit(), helix->GetEndLimit(), std::hypot(4. * M_PI, 3.0)},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    KORCrvLength length(item.curve, item.start, item.end, 1e-10);
    EXPECT_EQ(length.GetLength(), 0.0);
    length.Run();
    EXPECT_NEAR(length.GetLength(), item.length, 1e-9);
  }
}

TEST(KORCrvLength, PointsOfOneCurveOnlyAndNoneOnTwo)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* circle = factory->CreateCircle(2.0);
  KORCurve* twin = factory->CreateCircle(2.0);
  KORPointOnCurve* a = factory->CreatePointOnCurve(KORCrvParam(0.1, circle->GetLimits()), circle);
  KORPointOnCurve* b = factory->CreatePointOnCurve(KORCrvParam(0.35, circle->GetLimits()), circle);
  KORPointOnCurve* onTwin = factory->CreatePointOnCurve(twin->CreateParam(1.5), twin);
  KORCrvLength length(a, b, 1e-10);
  length.Run();
  EXPECT_NEAR(length.GetLength(), M_PI, 1e-9);
  EXPECT_EQ(KORRaisedBy([&] { KORCrvLength(a, onTwin, 1e-10); }),
            (KORRaised{"KORGeoOpeInputError", 0x20002, {"PointOnCurve", "KORCurve"}}));
}

namespace
{
struct SupportCase
{
  const char* name;
  std::vector<KORCurve*> curves;
  double tolerance; // 0 keeps the factory resolution
  KORCurveAffineSupport::AffineSpace space;
  int shortcut;
};
} // namespace

// Every support found holds every sample of the curves within the reported distance, and the distance
// never exceeds the tolerance.
TEST(KORCurveAffineSupport, SmallestSupportWithinTheTolerance)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* plane = container.Plane(KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.));
  auto line = [&](KORMathPoint a, KORMathPoint b) { return static_cast<KORCurve*>(factory->CreateLine(a, b)); };
  KORCurve* straightNurbs =
    KORTestNurbsThrough(factory, 3, {{0., 0., 0.}, {1., 1., 1.}, {2.5, 2.5, 2.5}, {3., 3., 3.}, {4., 4., 4.}});
  // Planar but for a bump of 1e-10 in z at its middle pole.
  KORCurve* bumped = KORTestNurbsThrough(factory, 2, {{0., 0., 0.}, {1., 2., 0.}, {2., 0., 1e-10}, {3., 2., 0.}, {4., 0., 0.}});
  const std::vector<SupportCase> cases = {
    {"a line", {line({0., 0., 0.}, {1., 2., 3.})}, 0., KORCurveAffineSupport::AffineLine, 1},
    {"a circle", {factory->CreateCircle(2.0)}, 0., KORCurveAffineSupport::AffinePlane, 1},
    {"a straight p-line on a plane",
     {factory->CreatePLine(plane->CreateParam(0., 0.), plane->CreateParam(1., 1.), plane)}, 0.,
     KORCurveAffineSupport::AffinePlane, 1},
    {"a straight NURBS curve", {straightNurbs}, 0., KORCurveAffineSupport::AffineLine, 0},
    {"a helix", {Helix(factory)}, 0., KORCurveAffineSupport::AffineNone, 0},
    {"two parallel lines", {line({0., 0., 0.}, {1., 0., 0.}), line({0., 1., 1.}, {1., 1., 1.})}, 0.,
     KORCurveAffineSupport::AffinePlane, 0},
    {"two skew lines", {line({0., 0., 0.}, {1., 0., 0.}), line({0., 1., 1.}, {0., 2., 1.})}, 0.,
     KORCurveAffineSupport::AffineNone, 0},
    {"a bump within the resolution", {bumped}, 0., KORCurveAffineSupport::AffinePlane, 0},
    {"a bump beyond a tighter tolerance", {bumped}, 1e-12, KORCurveAffineSupport::AffineNone, 0},
  };
  for (const SupportCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    KORCurveAffineSupport* support =
      CreateCurveAffineSupport(factory, const_cast<KORCurve**>(item.curves.data()), static_cast<long>(item.curves.size()),
                               ADVANCED);
    if (item.tolerance > 0.)
      support->SetTolerance(item.tolerance);
    EXPECT_EQ(support->Run(), item.shortcut);
    EXPECT_EQ(support->GetAffineSpace(), item.space);
    const double distance = support->GetDistance();
    EXPECT_LE(distance, item.tolerance > 0. ? item.tolerance : container.Resolution());
    KORMathPlane supportPlane;
    support->GetMathPlane(supportPlane);
    KORMathLine supportLine;
    support->GetMathLine(supportLine);
    for (const KORCurve* curve : item.curves)
      for (int k = 0; k <= 10; ++k)
      {
        const KORMathPoint p = curve->EvalPoint(KORCrvParam(0.1 * k, curve->GetLimits()));
        if (item.space == KORCurveAffineSupport::AffinePlane)
        {
          EXPECT_LE(std::fabs((p - supportPlane.GetOrigin()) * supportPlane.GetNormal()), distance + 1e-12);
        }
        if (item.space == KORCurveAffineSupport::AffineLine)
        {
          EXPECT_LE(((p - supportLine.GetOrigin()) ^ supportLine.GetDirection()).Norm(), distance + 1e-12);
        }
      }
    Remove(support);
  }
}

TEST(KORCurveAffineSupport, LimitsRestrictTheSamples)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  // Straight on [0, 1] (its first three poles are collinear and the arc uses only them), bent after.
  KORCurve* bent = KORTestNurbsThrough(factory, 2, {{0., 0., 0.}, {1., 0., 0.}, {2., 0., 0.}, {3., 1., 0.}, {3., 2., 1.}});
  KORCurveAffineSupport* support = CreateCurveAffineSupport(factory, bent);
  EXPECT_EQ(support->GetAffineSpace(), KORCurveAffineSupport::AffineNone);
  support->SetLimits(bent, KORCrvLimits(0.0, 1.0, bent->GetParamReference()));
  support->Run();
  EXPECT_EQ(support->GetAffineSpace(), KORCurveAffineSupport::AffineLine);
  KORMathPoint origin;
  support->GetMathPoint(origin);
  EXPECT_LT(std::fabs(origin.GetY()) + std::fabs(origin.GetZ()), 1e-12);
  Remove(support);
}
