#include "KORCreateDraft.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORDraftSurface.h"
#include "KORDraftSurfaceComputer.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace
{
struct JunctionTestComputerDeleter
{
  void operator()(KORDraftSurfaceComputer* iOperator) const { Remove(iOperator); }
};
using JunctionTestComputer = std::unique_ptr<KORDraftSurfaceComputer, JunctionTestComputerDeleter>;

KORCrvParam JunctionTestParamAt(const KORCurve& iCurve, bool iHigh)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  KORCrvParam at;
  iCurve.CreateParam(iHigh ? limits.GetHighParam() : limits.GetLowParam(), at);
  return at;
}

// The point of a draft surface at the middle of its rules (v = 0) at u.
KORMathPoint JunctionTestMiddle(const KORDraftSurface& iSurface, double iU)
{
  KORSurParam at;
  iSurface.CreateParam(iU, 0., at);
  KORMathPoint point;
  iSurface.EvalPoint(at, point);
  return point;
}

// Two planar cubics a and b end to end, 0.01 apart with parallel tangents (their drafts agree in
// direction but do not meet: both ends are replaced towards the middle point (3, 0.005)), and a line c
// leaving b at a right angle 70% along b (b grows beyond that corner, inside its curve). b's start,
// replaced at its first junction, must outlive the extension at its second: b's draft still meets a's
// there, and its middle line follows b's curve up to the new end.
TEST(KORDraftJunction, ExtendingAReplacedCurveKeepsTheReplacement)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathDirection up(0., 0., 1.);
  const double degrees = 5.;
  KORCurve* a = KORTestNurbsThrough(factory, 3,
                                    {KORMathPoint(0., 0., 0.), KORMathPoint(1., 0.3, 0.), KORMathPoint(2., -0.2, 0.),
                                     KORMathPoint(3., 0., 0.)});
  KORCurve* b = KORTestNurbsThrough(factory, 3,
                                    {KORMathPoint(3., 0.01, 0.), KORMathPoint(4., 0.21, 0.),
                                     KORMathPoint(5., -0.1, 0.), KORMathPoint(6., 0., 0.)});
  KORCrvLimits whole;
  b->GetLimits(whole);
  const double corner = whole.GetLowParam() + 0.7 * (whole.GetHighParam() - whole.GetLowParam());
  KORCrvParam atCorner;
  b->CreateParam(corner, atCorner);
  KORMathPoint bend;
  KORMathVector tangent;
  b->Eval(atCorner, KORCrvEvalCommand::EvalUpToFirstDerivative, &bend, &tangent, nullptr, nullptr);
  const KORMathVector across = KORMathVector(-tangent.GetY(), tangent.GetX(), 0.) / tangent.Norm();
  KORCurve* c = factory->CreateLine(bend, bend + across);
  const KORCrvLimits part(whole.GetLowParam(), corner, b->GetParamReference());
  JunctionTestComputer computers[3] = {
    JunctionTestComputer(CreateDraftSurfaceComputer(factory, a, 1, up, degrees, -1., 1., nullptr, nullptr, ADVANCED)),
    JunctionTestComputer(CreateDraftSurfaceComputer(factory, b, 1, up, degrees, -1., 1., &part, nullptr, ADVANCED)),
    JunctionTestComputer(CreateDraftSurfaceComputer(factory, c, 1, up, degrees, -1., 1., nullptr, nullptr, ADVANCED))};
  computers[1]->SetPreviousDraftSurfaceComputer(computers[0].get(), JunctionTestParamAt(*a, true),
                                                JunctionTestParamAt(*b, false));
  computers[2]->SetPreviousDraftSurfaceComputer(computers[1].get(), atCorner, JunctionTestParamAt(*c, false));
  computers[1]->Run();
  EXPECT_EQ(computers[0]->GetJunctionDiagnostic(1), 3);
  EXPECT_EQ(computers[1]->GetJunctionDiagnostic(0), 3);
  EXPECT_EQ(computers[1]->GetJunctionDiagnostic(1), 1);
  KORCrvLimits limits;
  computers[1]->GetLimits(limits);
  const double grownEnd = limits.GetHighParam();
  ASSERT_GT(grownEnd, corner + 0.01);

  KORMathSetOfPointsND* mapping = nullptr;
  KORDraftSurface* left = computers[0]->GetDraftSurface(mapping);
  delete mapping;
  KORDraftSurface* middle = computers[1]->GetDraftSurface(mapping);
  delete mapping;
  double uMin = 0., vMin = 0., uMax = 0., vMax = 0.;
  KORSurLimits surfaceLimits;
  left->GetLimits(surfaceLimits);
  surfaceLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const KORMathPoint leftEnd = JunctionTestMiddle(*left, uMax);
  middle->GetLimits(surfaceLimits);
  surfaceLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const KORMathPoint target(3., 0.005, 0.);
  EXPECT_LT((leftEnd - target).Norm(), 1e-6);
  EXPECT_LT((JunctionTestMiddle(*middle, uMin) - target).Norm(), 1e-6);
  EXPECT_LT((JunctionTestMiddle(*middle, uMax) - KORPointAt(*b, grownEnd)).Norm(), 1e-6);
  // Beyond the replaced start the middle line is b itself, across the corner into the extension, within
  // the resolution the rails are interpolated at: the distance to a dense polyline of b stands for the
  // distance to b.
  std::vector<KORMathPoint> polyline;
  const int dense = 4000;
  for (int k = 0; k <= dense; ++k)
    polyline.push_back(KORPointAt(*b, whole.GetLowParam() + (whole.GetHighParam() - whole.GetLowParam()) * k / dense));
  const int samples = 40;
  for (int i = samples / 2; i <= samples; ++i)
  {
    const KORMathPoint p = JunctionTestMiddle(*middle, uMin + (uMax - uMin) * i / samples);
    double gap = 1e300;
    for (const KORMathPoint& q : polyline)
      gap = std::min(gap, (p - q).Norm());
    EXPECT_LT(gap, container.Resolution()) << i;
  }
}

// Tolerances that are not lengths or angles change nothing: an infinite one would make every junction
// meet (0/0), or every pair of drafts agree in direction so that a corner is no longer extended (1/1).
TEST(KORDraftJunction, NonFiniteTolerancesChangeNothing)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathDirection up(0., 0., 1.);
  struct Case
  {
    double gapAlongY;
    bool corner;
    int expected;
  };
  const double infinity = std::numeric_limits<double>::infinity();
  const Case cases[] = {{0.01, false, 4}, {0., true, 1}};
  for (const Case& c : cases)
  {
    KORCurve* first = KORTestSegmentXY(factory, 0., 0., 1., 0.);
    KORCurve* second = c.corner ? KORTestSegmentXY(factory, 1., 0., 1., 1.)
                                : KORTestSegmentXY(factory, 1., c.gapAlongY, 2., c.gapAlongY);
    JunctionTestComputer a(CreateDraftSurfaceComputer(factory, first, 1, up, 10., -1., 1., nullptr, nullptr, ADVANCED));
    JunctionTestComputer b(
      CreateDraftSurfaceComputer(factory, second, 1, up, 10., -1., 1., nullptr, nullptr, ADVANCED));
    for (KORDraftSurfaceComputer* computer : {a.get(), b.get()})
    {
      computer->SetTolerance(infinity);
      computer->SetAngularTolerance(infinity);
      computer->SetTolerance(std::numeric_limits<double>::quiet_NaN());
    }
    b->SetPreviousDraftSurfaceComputer(a.get(), JunctionTestParamAt(*first, true), JunctionTestParamAt(*second, false));
    b->Run();
    EXPECT_EQ(b->GetJunctionDiagnostic(0), c.expected) << c.corner;
    EXPECT_EQ(a->GetJunctionDiagnostic(1), c.expected) << c.corner;
  }
}
} // namespace
