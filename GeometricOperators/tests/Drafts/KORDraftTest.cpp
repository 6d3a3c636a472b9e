#include "KORCircle.h"
#include "KORCone.h"
#include "KORCreateDraft.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORDraftCrv.h"
#include "Drafts/KORDraftCrvMk2Data.h"
#include "Drafts/KORDraftCrvMk2Function1.h"
#include "Drafts/KORDraftCrvMk2Function2.h"
#include "Drafts/KORDraftCrvMk2Function3.h"
#include "KORDraftPoint.h"
#include "Drafts/KORDraftPointMk2.h"
#include "KORDraftSurface.h"
#include "KORDraftSurfaceComputer.h"
#include "KORDraftSurfaceCreationData.h"
#include "KORDraftSurfaceTool.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORListPtrKORCrvParam.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KOREquationLocks.h"
#include "Support/KORReloadedContainer.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
const KORMathDirection kDraftUp(0., 0., 1.);
// The type code every geometry answers to.
constexpr unsigned int kDraftAnyGeometry = 0x00000001u;

KORMathVector DraftTestPoint(const KORCurve& iCurve, double iT, KORMathVector* oFirst = nullptr)
{
  KORCrvParam at;
  iCurve.CreateParam(iT, at);
  KORMathPoint point;
  KORMathVector first;
  iCurve.Eval(at, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &first, nullptr, nullptr);
  if (oFirst)
    *oFirst = first;
  return KORMathVector(point.GetX(), point.GetY(), point.GetZ());
}

// The rule of a draft along a curve of the plane z = 0 pulled along z, in closed form: with n the unit
// vector along C' ^ z, V = sin(alpha) n - cos(alpha) z and R = sin(alpha) z + cos(alpha) n.
KORMathVector DraftTestFlatRule(const KORMathVector& iFirst, double iAlpha)
{
  const KORMathVector up(0., 0., 1.);
  KORMathVector n = iFirst ^ up;
  n = n / n.Norm();
  return std::sin(iAlpha) * n - std::cos(iAlpha) * up;
}

// The planar cubic of the benchmark's kind: a wave in z = 0 over [0, arcs].
KORCurve* DraftTestWave(KORGeoFactory* iFactory, int iArcs)
{
  std::vector<KORMathPoint> poles;
  for (int i = 0; i < iArcs + 3; ++i)
    poles.emplace_back(i, (i % 2 == 0 ? 0.4 : -0.4) + 0.05 * i, 0.);
  return KORTestNurbsThrough(iFactory, 3, poles);
}

double DraftTestLow(const KORCurve& iCurve)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  return limits.GetLowParam();
}

double DraftTestHigh(const KORCurve& iCurve)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  return limits.GetHighParam();
}

struct DraftCrvDeleter
{
  void operator()(KORDraftCrv* iOperator) const { Remove(iOperator); }
};
struct DraftComputerDeleter
{
  void operator()(KORDraftSurfaceComputer* iOperator) const { Remove(iOperator); }
};
struct DraftPointDeleter
{
  void operator()(KORDraftPoint* iOperator) const { Remove(iOperator); }
};
using DraftCrvPtr = std::unique_ptr<KORDraftCrv, DraftCrvDeleter>;
using DraftComputerPtr = std::unique_ptr<KORDraftSurfaceComputer, DraftComputerDeleter>;
using DraftPointPtr = std::unique_ptr<KORDraftPoint, DraftPointDeleter>;

// The frame against closed forms: on a horizontal line V' = 0 and the edge of regression is at
// practical infinity; on a circle about D, |G| = r / sin(alpha) everywhere and F3 = G^2; R.D = sin(alpha),
// V.D = -cos(alpha) and R, V, T orthogonal everywhere.
TEST(KORDraftFrame, LineAndCircleAgainstClosedForms)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double r = 3.;
  KORCurve* circle = factory->CreateCircle(r, KORMathPlane(KORMathPoint(1., 2., 0.), KORMathVector(0., 0., 1.)));
  KORCurve* line = KORTestSegmentXY(factory, 0., 0., 4., 3.);
  for (double degrees : {5., 30.})
  {
    const double alpha = degrees * KORDegreeToRadian;
    for (KORCurve* curve : {circle, line})
    {
      KORDraftCrvMk2Data data(curve, kDraftUp, alpha);
      const KORDraftCrvMk2Function1 f1(&data);
      const KORDraftCrvMk2Function2 f2(&data);
      const KORDraftCrvMk2Function3 f3(&data);
      const double low = DraftTestLow(*curve);
      const double high = DraftTestHigh(*curve);
      data.intervalStart = low;
      data.intervalEnd = high;
      for (int i = 0; i <= 8; ++i)
      {
        const double t = low + (high - low) * i / 8.;
        KORMathVector point, first, rule, ruleDeriv, normal;
        const double square = f2.EvalFrame(t, &point, &first, &rule, &ruleDeriv, &normal);
        const KORMathVector up(0., 0., 1.);
        EXPECT_NEAR(normal * up, std::sin(alpha), 1e-12);
        EXPECT_NEAR(rule * up, -std::cos(alpha), 1e-12);
        EXPECT_NEAR(rule.Norm(), 1., 1e-12);
        EXPECT_NEAR(normal * first, 0., 1e-12);
        EXPECT_NEAR(rule * normal, 0., 1e-12);
        EXPECT_NEAR((rule - DraftTestFlatRule(first, alpha)).Norm(), 0., 1e-12);
        EXPECT_NEAR(f1.Eval(t), -std::cos(alpha) * std::cos(alpha), 1e-12);
        if (curve == line)
        {
          EXPECT_NEAR(square, 0., 1e-20);
          EXPECT_NEAR(f2.Eval(t), 0., 1e-12);
          EXPECT_GT(std::fabs(f3.EvalSignedDistance(t)), 1e12);
          continue;
        }
        // V' = tan(alpha) dR/dt, dR/dt = cos(alpha) dn/dt with |dn/dt| = |C'| / r.
        EXPECT_NEAR(std::sqrt(square), std::sin(alpha) * first.Norm() / r, 1e-9);
        const double g = f3.EvalSignedDistance(t);
        EXPECT_NEAR(std::fabs(g), r / std::sin(alpha), 1e-9 * r / std::sin(alpha));
        EXPECT_NEAR(f3.Eval(t), g * g, 1e-9 * g * g);
        EXPECT_GT(f2.Eval(t) * f2.Eval(low + 0.5 * (high - low)), 0.);
      }
    }
  }
}

// The analytic derivatives against differences of the values, inside the interval and near its ends
// (one-sided differences there), on a winding space curve.
TEST(KORDraftFrame, DerivativesAgreeWithDifferences)
{
  KOROperatorTestContainer container;
  KORCurve* curve = DraftTestWave(container.Factory(), 4);
  KORDraftCrvMk2Data data(curve, KORMathDirection(0.1, 0.2, 1.), 10. * KORDegreeToRadian);
  data.intervalStart = 0.;
  data.intervalEnd = 4.;
  const KORDraftCrvMk2Function1 f1(&data);
  const KORDraftCrvMk2Function2 f2(&data);
  const double h = 1e-5;
  for (double t : {0.00002, 0.7, 1.5, 2.3, 3.99995})
  {
    EXPECT_NEAR(f1.EvalFirstDeriv(t), (f1.Eval(t + h) - f1.Eval(t - h)) / (2. * h), 1e-5) << t;
    EXPECT_NEAR(f2.EvalFirstDeriv(t), (f2.Eval(t + h) - f2.Eval(t - h)) / (2. * h), 1e-4) << t;
    double value = 0., deriv = 0.;
    f2.Eval(t, 3, &value, &deriv, nullptr);
    EXPECT_EQ(value, f2.Eval(t));
    EXPECT_NEAR(deriv, f2.EvalFirstDeriv(t), 1e-9);
  }
}

// A line at exactly the draft angle to D has H = 0: its rule runs along the line against D, and V' is a
// one-sided difference of the rule (zero along a line) instead of a division by H.
TEST(KORDraftFrame, TangentAtTheDraftAngleGivesAFiniteRuleDerivative)
{
  KOROperatorTestContainer container;
  const double alpha = 30. * KORDegreeToRadian;
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(0., 0., 0.),
                                                   KORMathPoint(2. * std::sin(alpha), 0., 2. * std::cos(alpha)));
  KORDraftCrvMk2Data data(line, kDraftUp, alpha);
  data.intervalStart = DraftTestLow(*line);
  data.intervalEnd = DraftTestHigh(*line);
  const KORDraftCrvMk2Function2 frame(&data);
  for (double t : {data.intervalStart, 0.5 * (data.intervalStart + data.intervalEnd), data.intervalEnd})
  {
    KORMathVector first, rule, ruleDeriv;
    const double square = frame.EvalFrame(t, nullptr, &first, &rule, &ruleDeriv, nullptr);
    EXPECT_LT(square, 1e-20) << t;
    EXPECT_LT(ruleDeriv.Norm(), 1e-10) << t;
    EXPECT_NEAR((rule + first / first.Norm()).Norm(), 0., 1e-12) << t;
  }
}

// A tangent along D, or closer to D than the angle, has no frame.
TEST(KORDraftFrame, NoRuleRaisesTheInternalError)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* vertical = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0., 0., 1.));
  KORCurve* steep = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0.1, 0., 1.));
  for (KORCurve* curve : {vertical, steep})
  {
    KORDraftCrvMk2Data data(curve, kDraftUp, 10. * KORDegreeToRadian);
    const KORDraftCrvMk2Function2 frame(&data);
    KORMathVector point, first, rule;
    EXPECT_EQ(KORRaisedId([&] { frame.EvalRule(0.5, point, first, rule); }), 0x20002u);
    EXPECT_GT(KORDraftCrvMk2Function1(&data).Eval(0.5), 0.);
  }
}

// The draft curve on lines, circles and a curve whose middle is too steep.
TEST(KORDraftCrv, DomainsAndRangesOfTheCanonicalAndGeneralCases)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double alpha = 10.;
  const double r = 2.;
  struct Case
  {
    KORCurve* curve;
    int type;
    int status;
    int domains;
    double min;
    double max;
  };
  const double apex = r / std::sin(alpha * KORDegreeToRadian);
  KORCurve* ccw = factory->CreateCircle(r, KORMathPlane(KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.)));
  KORCurve* cw = factory->CreateCircle(r, KORMathPlane(KORMathPoint(0., 0., 1.), KORMathVector(0., 0., -1.)));
  const Case cases[] = {
    {KORTestSegmentXY(factory, 0., 0., 2., 1.), 1, 1, 1, -20., 20.},
    {factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0.1, 0., 1.)), 1, 2, 0, 0., 0.},
    {ccw, 2, 0, 1, 0., 0.},
    {cw, 2, 0, 1, 0., 0.},
  };
  for (const Case& c : cases)
  {
    DraftCrvPtr draft(CreateDraftCrv(factory, c.curve, kDraftUp, alpha, -20., 20., nullptr, nullptr));
    double min = 0., max = 0.;
    const int status = draft->GetLengthRange(&min, &max);
    EXPECT_EQ(draft->GetCurveType(), c.type);
    EXPECT_EQ(draft->GetNumberOfDomains(), c.domains);
    if (c.type == 2)
    {
      // The side of the apex follows the circle's sense.
      EXPECT_TRUE((status == 3 && min == -apex && max == 20.) || (status == 4 && max == apex && min == -20.)) << status;
      continue;
    }
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(min, c.min);
    EXPECT_EQ(max, c.max);
  }
  DraftCrvPtr ccwDraft(CreateDraftCrv(factory, ccw, kDraftUp, alpha, -20., 20., nullptr, nullptr));
  DraftCrvPtr cwDraft(CreateDraftCrv(factory, cw, kDraftUp, alpha, -20., 20., nullptr, nullptr));
  EXPECT_NE(ccwDraft->GetLengthRange(nullptr, nullptr), cwDraft->GetLengthRange(nullptr, nullptr));

  // A ramp steeper than the angle in its middle: one domain on each side, not joined, in both modes.
  KORCurve* ramp = KORTestNurbsThrough(
    factory, 3, {KORMathPoint(0., 0., 0.), KORMathPoint(2., 0., 0.), KORMathPoint(2., 0., 20.), KORMathPoint(4., 0., 20.)});
  for (int fast : {1, 0})
  {
    DraftCrvPtr draft(CreateDraftCrv(factory, ramp, kDraftUp, alpha, -1., 1., nullptr, nullptr, ADVANCED));
    draft->SetFastMode(fast);
    draft->Run();
    ASSERT_EQ(draft->GetNumberOfDomains(), 2) << fast;
    KORCrvParam start, end;
    unsigned char before = 9, after = 9;
    double low = 0., high = 0.;
    draft->GetDomain(1, start, end, &before, &after, &low, &high);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(start.GetParam(), 0.);
    const double firstEnd = end.GetParam();
    draft->GetDomain(2, start, end, &before, &after, &low, &high);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(end.GetParam(), 1.);
    EXPECT_LT(firstEnd, start.GetParam());
    // The fast domains end where the tangent makes the angle with D; the precise ones, cut where the
    // edge of regression comes within the lengths, lie inside them.
    for (double t : {firstEnd, start.GetParam()})
    {
      KORMathVector first;
      DraftTestPoint(*ramp, t, &first);
      const double cosine = std::fabs(first * KORMathVector(0., 0., 1.)) / first.Norm();
      if (fast)
        EXPECT_NEAR(cosine, std::cos(alpha * KORDegreeToRadian), 1e-9);
      else
        EXPECT_LT(cosine, std::cos(alpha * KORDegreeToRadian));
    }
    // Outside 1 .. count nothing is written.
    draft->GetDomain(3, start, end, &before, &after, &low, &high);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(end.GetParam(), 1.);
  }
}

// The rails of the tool lie on C + l V with V in closed form, at the nodes and between them (on the
// quintic Hermite the ruled surface carries), and stop at the break parameters.
TEST(KORDraftSurfaceTool, RailsLieOnTheRulesBetweenTheNodes)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* wave = DraftTestWave(factory, 6);
  const double alpha = 5. * KORDegreeToRadian;
  KORCrvParam stop;
  wave->CreateParam(2.345, stop);
  KORListPtrKORCrvParam breaks;
  breaks.Append(&stop);
  const KORDraftSurfaceTool tool(wave, KORMathInterval(0., 6.), kDraftUp, 5., -2., 3., &breaks);
  KORMathSetOfPointsND* parameters = nullptr;
  KORMathSetOfPointsND* points = nullptr;
  KORMathSetOfPointsND* first = nullptr;
  KORMathSetOfPointsND* second = nullptr;
  KORMathSetOfPointsND mapping(2);
  tool.GetResultData(parameters, points, first, second, &mapping);
  const std::unique_ptr<KORMathSetOfPointsND> owned[4] = {std::unique_ptr<KORMathSetOfPointsND>(parameters),
                                                          std::unique_ptr<KORMathSetOfPointsND>(points),
                                                          std::unique_ptr<KORMathSetOfPointsND>(first),
                                                          std::unique_ptr<KORMathSetOfPointsND>(second)};
  const long count = parameters->GetNumberOfPoints();
  ASSERT_GT(count, 6);
  ASSERT_EQ(mapping.GetNumberOfPoints(), count);
  EXPECT_EQ(parameters->GetPoint(0)[0], 0.);
  EXPECT_EQ(parameters->GetPoint(count - 1)[0], 6.);
  bool stopped = false;
  double worst = 0.;
  for (long i = 0; i + 1 < count; ++i)
  {
    const double t0 = parameters->GetPoint(i)[0];
    const double h = parameters->GetPoint(i + 1)[0] - t0;
    stopped = stopped || t0 == 2.345;
    EXPECT_EQ(mapping.GetPoint(i)[0], t0);
    for (int j = 0; j < 8; ++j)
    {
      const double s = h * j / 8.;
      KORMathVector tangent;
      const KORMathVector c = DraftTestPoint(*wave, t0 + s, &tangent);
      const KORMathVector v = DraftTestFlatRule(tangent, alpha);
      for (int rail = 0; rail < 2; ++rail)
      {
        const KORMathVector exact = c + (rail == 0 ? -1. : 1.5) * v;
        double got[3];
        for (int k = 0; k < 3; ++k)
        {
          const int at = 3 * rail + k;
          double q[6];
          KORMathHermiteQuintic(points->GetPoint(i)[at], first->GetPoint(i)[at], second->GetPoint(i)[at],
                                points->GetPoint(i + 1)[at], first->GetPoint(i + 1)[at], second->GetPoint(i + 1)[at],
                                h, q);
          got[k] = ((((q[5] * s + q[4]) * s + q[3]) * s + q[2]) * s + q[1]) * s + q[0];
        }
        worst = std::max(worst, (KORMathVector(got[0], got[1], got[2]) - exact).Norm());
      }
    }
  }
  EXPECT_TRUE(stopped);
  EXPECT_LT(worst, 1e-6);
}

// The computer on a line gives the plane through it whose normal makes the angle with D, mapped at the
// line's speed; on a circle about D the cone whose apex lies r / tan(alpha) from the circle's plane,
// rules cut short of it; on a planar cubic a ruled surface whose points lie on the rules.
TEST(KORDraftSurfaceComputer, PlaneConeAndRuledSurfaceThroughTheFactory)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double degrees = 12.;
  const double alpha = degrees * KORDegreeToRadian;

  KORCurve* line = KORTestSegmentXY(factory, 1., 1., 4., 5.);
  DraftComputerPtr onLine(CreateDraftSurfaceComputer(factory, line, 1, kDraftUp, degrees, -1., 2., nullptr, nullptr));
  KORMathSetOfPointsND* mapping = nullptr;
  KORDraftSurface* plane = onLine->GetDraftSurface(mapping);
  std::unique_ptr<KORMathSetOfPointsND> ownedMapping(mapping);
  ASSERT_NE(plane, nullptr);
  const KORSurface* planeRep = plane->GetGeometricRep();
  ASSERT_TRUE(planeRep && planeRep->IsAKindOf("KORPlane"));
  KORMathPoint origin;
  KORMathVector normal;
  static_cast<const KORPlane*>(planeRep)->GetNormal(origin, normal);
  KORMathVector lineFirst;
  DraftTestPoint(*line, DraftTestLow(*line), &lineFirst);
  EXPECT_NEAR(std::fabs(normal * KORMathVector(0., 0., 1.)) / normal.Norm(), std::sin(alpha), 1e-12);
  EXPECT_NEAR(normal * lineFirst, 0., 1e-12);
  ASSERT_EQ(mapping->GetNumberOfPoints(), 2);
  EXPECT_NEAR((mapping->GetPoint(1)[1] - mapping->GetPoint(0)[1]) / (mapping->GetPoint(1)[0] - mapping->GetPoint(0)[0]),
              lineFirst.Norm(), 1e-12);

  const double r = 2.;
  KORCurve* circle = factory->CreateCircle(r, KORMathPlane(KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.)));
  DraftComputerPtr onCircle(
    CreateDraftSurfaceComputer(factory, circle, 1, kDraftUp, degrees, -30., 30., nullptr, nullptr));
  KORDraftSurface* cone = onCircle->GetDraftSurface(mapping);
  ownedMapping.reset(mapping);
  const KORSurface* coneRep = cone->GetGeometricRep();
  ASSERT_TRUE(coneRep && coneRep->IsAKindOf("KORCone"));
  KORMathPoint apex;
  static_cast<const KORCone*>(coneRep)->GetApex(apex);
  EXPECT_NEAR(std::hypot(apex.GetX(), apex.GetY()), 0., 1e-9);
  EXPECT_NEAR(std::fabs(apex.GetZ() - 1.), r / std::tan(alpha), 1e-9);
  // The rules run from just short of the apex (r / sin(alpha) along them from the circle) to 30 beyond
  // the circle.
  KORSurLimits limits;
  coneRep->GetLimits(limits);
  double uMin = 0., vMin = 0., uMax = 0., vMax = 0.;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  std::vector<double> reach;
  for (double v : {vMin, vMax})
  {
    KORSurParam at;
    coneRep->CreateParam(0.5 * (uMin + uMax), v, at);
    KORMathPoint p;
    coneRep->EvalPoint(at, p);
    reach.push_back((p - apex).Norm());
  }
  std::sort(reach.begin(), reach.end());
  EXPECT_LT(reach[0], 1e-9);
  EXPECT_NEAR(reach[1], r / std::sin(alpha) + 30., 1e-9);

  KORCurve* wave = DraftTestWave(factory, 5);
  DraftComputerPtr onWave(CreateDraftSurfaceComputer(factory, wave, 1, kDraftUp, degrees, -1., 2., nullptr, nullptr));
  KORDraftSurface* ruled = onWave->GetDraftSurface(mapping);
  ownedMapping.reset(mapping);
  ASSERT_NE(ruled, nullptr);
  const std::unique_ptr<KORDraftSurfaceCreationData> data(ruled->GetCreationData());
  ASSERT_TRUE(data->surface && data->surface->IsAKindOf("KORGenericRuledSurface"));
  EXPECT_EQ(data->startLength, -1.);
  EXPECT_EQ(data->endLength, 2.);
  ruled->GetLimits(limits);
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  for (int i = 0; i <= 10; ++i)
    for (double v : {vMin, 0.5 * (vMin + vMax), vMax})
    {
      KORSurParam at;
      const double u = uMin + (uMax - uMin) * i / 10.;
      ruled->CreateParam(u, v, at);
      KORMathPoint p;
      ruled->EvalPoint(at, p);
      // The mapping is the identity here: the rails are sampled at the curve's parameters.
      KORMathVector tangent;
      const KORMathVector c = DraftTestPoint(*wave, u, &tangent);
      const KORMathVector rule = DraftTestFlatRule(tangent, alpha);
      const KORMathVector offset = KORMathVector(p.GetX(), p.GetY(), p.GetZ()) - c;
      EXPECT_NEAR((offset ^ rule).Norm(), 0., 1e-6) << u << " " << v;
    }

  // Orientations other than +-1 are refused; Remove clears the pointer.
  EXPECT_EQ(KORRaisedId([&] { CreateDraftSurfaceComputer(factory, wave, 0, kDraftUp, degrees, -1., 2., nullptr,
                                                         nullptr); }),
            0x20002u);
  KORDraftSurfaceComputer* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}

// Drafts over a plane, a cone and a ruled surface come back from a saved container point for point.
TEST(KORDraftSurfaceComputer, DraftsSurviveSaveAndLoad)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* curves[] = {KORTestSegmentXY(factory, 1., 1., 4., 5.),
                        factory->CreateCircle(2., KORMathPlane(KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.))),
                        DraftTestWave(factory, 3)};
  std::vector<KORDraftSurface*> drafts;
  for (KORCurve* curve : curves)
  {
    DraftComputerPtr computer(
      CreateDraftSurfaceComputer(factory, curve, 1, kDraftUp, 7., -1., 2., nullptr, nullptr));
    KORMathSetOfPointsND* mapping = nullptr;
    drafts.push_back(computer->GetDraftSurface(mapping));
    delete mapping;
  }
  const KORReloadedContainer reloaded(factory);
  ASSERT_NE(reloaded.Factory(), nullptr);
  for (KORDraftSurface* draft : drafts)
  {
    auto* back = reloaded.Find<KORDraftSurface>(draft);
    ASSERT_NE(back, nullptr);
    const KORSurface* rep = draft->GetGeometricRep();
    const KORSurface* backRep = back->GetGeometricRep();
    ASSERT_TRUE(rep && backRep);
    EXPECT_STREQ(rep->IsA(), backRep->IsA());
    KORSurLimits limits;
    draft->GetLimits(limits);
    double uMin = 0., vMin = 0., uMax = 0., vMax = 0.;
    limits.GetExtremities(uMin, vMin, uMax, vMax);
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 2; ++j)
      {
        KORSurParam at;
        KORSurParam backAt;
        const double u = uMin + (uMax - uMin) * i / 4.;
        const double v = vMin + (vMax - vMin) * j / 2.;
        draft->CreateParam(u, v, at);
        back->CreateParam(u, v, backAt);
        KORMathPoint p, q;
        draft->EvalPoint(at, p);
        back->EvalPoint(backAt, q);
        EXPECT_EQ(p, q) << rep->IsA() << " " << u << " " << v;
      }
  }
}

// How far a support must grow to hold a point near it, on the first-order model of the support at the
// neutral curve's (u, v): on a plane the point's parameters (a, b) there, on a cylinder the
// point Q + a Su + b Sv moves (u, v) by (a, b); the bounds widen by as much.
TEST(KORDraftSurfaceComputer, ComputeExtensionOnAPlaneAndACylinder)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORSurParam low, high;
  plane->CreateParam(-5., -5., low);
  plane->CreateParam(5., 5., high);
  plane->SetLimits(KORSurLimits(low, high, KORVerifyOrder));
  KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 2.);
  struct Case
  {
    KORSurface* support;
    double a;
    double b;
  };
  const Case cases[] = {{plane, 3., 7.}, {plane, -6., -1.}, {cylinder, 0.25, 6.}, {cylinder, -0.1, -7.}};
  for (const Case& c : cases)
  {
    KORSurParam start, end;
    c.support->CreateParam(0.5, 1., start);
    c.support->CreateParam(1., 2., end);
    KORCurve* neutral = factory->CreatePLine(c.support, start, end);
    DraftComputerPtr computer(
      CreateDraftSurfaceComputer(factory, neutral, 1, KORMathDirection(0., 0., 1.), 5., -1., 1., nullptr, nullptr,
                                 ADVANCED));
    KORCrvParam at;
    neutral->CreateParam(DraftTestLow(*neutral), at);
    KORMathPoint point;
    if (c.support == plane)
    {
      KORSurParam there;
      plane->CreateParam(c.a, c.b, there);
      plane->EvalPoint(there, point);
    }
    else
    {
      KORMathPoint q;
      KORMathVector su, sv;
      c.support->EvalPoint(start, q);
      c.support->EvalFirstDeriv(start, su, sv);
      point = q + c.a * su + c.b * sv;
    }
    const double u = c.support == plane ? c.a : 0.5 + c.a;
    const double v = c.support == plane ? c.b : 1. + c.b;
    KORSurLimits limits;
    c.support->GetLimits(limits);
    double uMin = 0., vMin = 0., uMax = 0., vMax = 0.;
    limits.GetExtremities(uMin, vMin, uMax, vMax);
    const double expected[4] = {std::max(uMin - u, 0.), std::max(vMin - v, 0.), std::max(u - uMax, 0.),
                                std::max(v - vMax, 0.)};
    double growth[4] = {9., 9., 9., 9.};
    double bounds[4] = {uMin, vMin, uMax, vMax};
    computer->ComputeExtension(at, point, c.support, nullptr, growth, bounds);
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(growth[k], expected[k], 1e-9) << c.a << " " << c.b << " " << k;
    EXPECT_NEAR(bounds[0], std::min(uMin, u), 1e-9);
    EXPECT_NEAR(bounds[3], std::max(vMax, v), 1e-9);
  }
}

// Junctions of two lines end to end: drafts that meet (0/0), parallel drafts that do not meet between
// canonical curves (4/4), or between frozen ones (3/3).
TEST(KORDraftSurfaceComputer, JunctionDiagnosticsOfTwoLines)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  struct Case
  {
    double gap;
    bool frozen;
    int expected;
  };
  const Case cases[] = {{0., false, 0}, {0.01, false, 4}, {0.01, true, 3}};
  for (const Case& c : cases)
  {
    KORCurve* first = KORTestSegmentXY(factory, 0., 0., 1., 0.);
    KORCurve* second = KORTestSegmentXY(factory, 1., c.gap, 2., c.gap);
    DraftComputerPtr a(
      CreateDraftSurfaceComputer(factory, first, 1, kDraftUp, 10., -1., 1., nullptr, nullptr, ADVANCED));
    DraftComputerPtr b(
      CreateDraftSurfaceComputer(factory, second, 1, kDraftUp, 10., -1., 1., nullptr, nullptr, ADVANCED));
    KORCrvParam end, start;
    first->CreateParam(DraftTestHigh(*first), end);
    second->CreateParam(DraftTestLow(*second), start);
    b->SetPreviousDraftSurfaceComputer(a.get(), end, start);
    if (c.frozen)
    {
      a->Freeze();
      b->Freeze();
    }
    b->Run();
    EXPECT_EQ(b->GetJunctionDiagnostic(0), c.expected) << c.gap << c.frozen;
    EXPECT_EQ(a->GetJunctionDiagnostic(1), c.expected) << c.gap << c.frozen;
    EXPECT_EQ(a->GetJunctionDiagnostic(0), 0);
    // Unchained, the junction is pending again and reads 0 after the next run.
    b->SetPreviousDraftSurfaceComputer(nullptr, end, start);
    b->Run();
    EXPECT_EQ(b->GetJunctionDiagnostic(0), 0);
  }
  // A junction parameter outside the limits is refused.
  KORCurve* first = KORTestSegmentXY(factory, 0., 0., 1., 0.);
  DraftComputerPtr a(CreateDraftSurfaceComputer(factory, first, 1, kDraftUp, 10., -1., 1., nullptr, nullptr));
  DraftComputerPtr b(CreateDraftSurfaceComputer(factory, first, 1, kDraftUp, 10., -1., 1., nullptr, nullptr));
  KORCrvParam outside;
  first->CreateParam(DraftTestHigh(*first) + 1., outside);
  EXPECT_EQ(KORRaisedId([&] { b->SetPreviousDraftSurfaceComputer(a.get(), outside, outside); }), 0x20002u);
}

// Chainings that replace a link leave no computer pointing at another: each one may then be removed
// first (a freed neighbour read by a destructor shows under the address sanitizer).
TEST(KORDraftSurfaceComputer, ReplacedLinksLeaveNoComputerPointingAtAnother)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* line = KORTestSegmentXY(factory, 0., 0., 1., 0.);
  KORCrvParam end, start;
  line->CreateParam(DraftTestHigh(*line), end);
  line->CreateParam(DraftTestLow(*line), start);
  for (int removedFirst = 0; removedFirst < 3; ++removedFirst)
  {
    SCOPED_TRACE(removedFirst);
    KORDraftSurfaceComputer* computers[3];
    for (KORDraftSurfaceComputer*& computer : computers)
      computer = CreateDraftSurfaceComputer(factory, line, 1, kDraftUp, 10., -1., 1., nullptr, nullptr);
    // b after a, then c takes b's place after a; b, refused a bad junction, keeps no link either.
    computers[1]->SetPreviousDraftSurfaceComputer(computers[0], end, start);
    computers[2]->SetPreviousDraftSurfaceComputer(computers[0], end, start);
    computers[2]->Run();
    EXPECT_EQ(computers[2]->GetJunctionDiagnostic(0), computers[0]->GetJunctionDiagnostic(1));
    computers[1]->Run();
    EXPECT_EQ(computers[1]->GetJunctionDiagnostic(0), 0);
    Remove(computers[removedFirst]);
    for (int k = 0; k < 3; ++k)
      if (k != removedFirst)
        Remove(computers[k]);
  }
}

// Two lines meeting at a right angle: the drafts' planes differ, so each line grows beyond the corner
// until the other's draft plane is passed at both lengths: by 1.5 sin(alpha) for lengths -1 and 1 (the
// ray from the rule point at length l along the line meets the other plane after l sin(alpha)).
TEST(KORDraftSurfaceComputer, JunctionAtACornerExtendsBothLines)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double degrees = 10.;
  const double grow = 1.5 * std::sin(degrees * KORDegreeToRadian);
  KORCurve* first = KORTestSegmentXY(factory, 0., 0., 1., 0.);
  KORCurve* second = KORTestSegmentXY(factory, 1., 0., 1., 1.);
  DraftComputerPtr a(
    CreateDraftSurfaceComputer(factory, first, 1, kDraftUp, degrees, -1., 1., nullptr, nullptr, ADVANCED));
  DraftComputerPtr b(
    CreateDraftSurfaceComputer(factory, second, 1, kDraftUp, degrees, -1., 1., nullptr, nullptr, ADVANCED));
  KORCrvParam end, start;
  first->CreateParam(DraftTestHigh(*first), end);
  second->CreateParam(DraftTestLow(*second), start);
  b->SetPreviousDraftSurfaceComputer(a.get(), end, start);
  b->Run();
  EXPECT_EQ(b->GetJunctionDiagnostic(0), 1);
  EXPECT_EQ(a->GetJunctionDiagnostic(1), 1);
  KORCrvLimits limits;
  a->GetLimits(limits);
  EXPECT_NEAR(limits.GetHighParam(), DraftTestHigh(*first) + grow, 1e-12);
  b->GetLimits(limits);
  EXPECT_NEAR(limits.GetLowParam(), DraftTestLow(*second) - grow, 1e-12);
}

// Two planar cubics end to end, 0.01 apart with parallel tangents: their drafts agree in direction but
// do not meet, so both ends are deformed towards the middle point; the two surfaces then share their
// rule there.
TEST(KORDraftSurfaceComputer, JunctionOfTwoCubicsReplacesBothEnds)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* first = KORTestNurbsThrough(
    factory, 3, {KORMathPoint(0., 0., 0.), KORMathPoint(1., 0.3, 0.), KORMathPoint(2., -0.2, 0.), KORMathPoint(3., 0., 0.)});
  KORCurve* second = KORTestNurbsThrough(factory, 3,
                                         {KORMathPoint(3., 0.01, 0.), KORMathPoint(4., 0.21, 0.),
                                          KORMathPoint(5., -0.1, 0.), KORMathPoint(6., 0., 0.)});
  DraftComputerPtr a(
    CreateDraftSurfaceComputer(factory, first, 1, kDraftUp, 5., -1., 1., nullptr, nullptr, ADVANCED));
  DraftComputerPtr b(
    CreateDraftSurfaceComputer(factory, second, 1, kDraftUp, 5., -1., 1., nullptr, nullptr, ADVANCED));
  KORCrvParam end, start;
  first->CreateParam(DraftTestHigh(*first), end);
  second->CreateParam(DraftTestLow(*second), start);
  b->SetPreviousDraftSurfaceComputer(a.get(), end, start);
  b->Run();
  EXPECT_EQ(a->GetJunctionDiagnostic(1), 3);
  EXPECT_EQ(b->GetJunctionDiagnostic(0), 3);
  KORMathSetOfPointsND* mapping = nullptr;
  KORDraftSurface* left = a->GetDraftSurface(mapping);
  delete mapping;
  KORDraftSurface* right = b->GetDraftSurface(mapping);
  delete mapping;
  double uMin = 0., vMin = 0., uMax = 0., vMax = 0.;
  KORSurLimits limits;
  left->GetLimits(limits);
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  const double leftEnd = uMax;
  right->GetLimits(limits);
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  for (double v : {vMin, 0., vMax})
  {
    KORSurParam onLeft, onRight;
    left->CreateParam(leftEnd, v, onLeft);
    right->CreateParam(uMin, v, onRight);
    KORMathPoint p, q;
    left->EvalPoint(onLeft, p);
    right->EvalPoint(onRight, q);
    EXPECT_LT((p - q).Norm(), 1e-6) << v;
    if (v == 0.)
    {
      EXPECT_LT((p - KORMathPoint(3., 0.005, 0.)).Norm(), 1e-6);
    }
  }
}

// Two perpendicular lines normal to D drafted at alpha each cross along R1 ^ R2, at atan(sqrt(2) tan
// alpha) from D; lines whose rules are parallel do not cross.
TEST(KORDraftPoint, CrossingOfTwoPerpendicularDrafts)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* alongX = KORTestSegmentXY(factory, -1., 0., 0., 0.);
  KORCurve* alongY = KORTestSegmentXY(factory, 0., 0., 0., 1.);
  for (double degrees : {3., 10., 25.})
  {
    const double alpha = degrees * KORDegreeToRadian;
    KORCrvParam end, start;
    alongX->CreateParam(DraftTestHigh(*alongX), end);
    alongY->CreateParam(DraftTestLow(*alongY), start);
    double lengths1[2] = {-2., 2.};
    double lengths2[2] = {-2., 2.};
    DraftPointPtr point(
      CreateDraftPoint(factory, kDraftUp, alpha, alpha, alongX, alongY, &end, &start, lengths1, lengths2, 1));
    // The drafts' normals differ by far more than 2 degrees at a corner: status 1.
    EXPECT_EQ(point->GetDiagnostic(), 1) << degrees;
    KORCrvParam result1, result2;
    double shift1 = -1., shift2 = -1.;
    point->GetResult(result1, result2, &shift1, &shift2);
    const KORMathVector up(0., 0., 1.);
    const KORMathVector r1 = std::sin(alpha) * up + std::cos(alpha) * KORMathVector(0., -1., 0.);
    const KORMathVector r2 = std::sin(alpha) * up + std::cos(alpha) * KORMathVector(1., 0., 0.);
    const KORMathVector crossing = static_cast<KORDraftPointMk2&>(*point).GetCrossing();
    EXPECT_NEAR((crossing ^ (r1 ^ r2)).Norm(), 0., 1e-12);
    EXPECT_LE(crossing * up, 0.);
    EXPECT_NEAR(std::acos(-crossing * up), std::atan(std::sqrt(2.) * std::tan(alpha)), 1e-12);
    // Followed by shift1 along the first line, the rule at one of the lengths reaches the crossing line.
    const KORMathVector v1 = DraftTestFlatRule(KORMathVector(1., 0., 0.), alpha);
    double gap = 1e300;
    for (double length : lengths1)
      gap = std::min(gap, ((shift1 * KORMathVector(1., 0., 0.) + length * v1) ^ crossing).Norm());
    EXPECT_LT(gap, 1e-12);
    EXPECT_GT(shift1, 0.);
    EXPECT_NEAR(result1.GetParam() - end.GetParam(), shift1, 1e-9);
  }
  // Collinear lines: parallel rules, no crossing; GetResult gives the zero shifts.
  KORCurve* further = KORTestSegmentXY(factory, 0., 0., 1., 0.);
  KORCrvParam end, start;
  alongX->CreateParam(DraftTestHigh(*alongX), end);
  further->CreateParam(DraftTestLow(*further), start);
  double lengths[2] = {-2., 2.};
  DraftPointPtr point(CreateDraftPoint(factory, kDraftUp, 0.1, 0.1, alongX, further, &end, &start, lengths, lengths, 1));
  EXPECT_EQ(point->GetDiagnostic(), 2);
  double shift1 = -1., shift2 = -1.;
  KORCrvParam result1, result2;
  point->GetResult(result1, result2, &shift1, &shift2);
  EXPECT_EQ(shift1, 0.);
  EXPECT_EQ(shift2, 0.);
}

// The edge curve where the two drafts of a corner meet runs along the crossing line from the vertex.
TEST(KORDraftPoint, EdgeCurveOfTwoDraftPlanesLiesOnTheCrossing)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double degrees = 10.;
  KORCurve* alongX = KORTestSegmentXY(factory, -3., 0., 0., 0.);
  KORCurve* alongY = KORTestSegmentXY(factory, 0., 0., 0., 3.);
  KORDraftSurface* drafts[2] = {};
  KORCurve* curves[2] = {alongX, alongY};
  for (int i = 0; i < 2; ++i)
  {
    DraftComputerPtr computer(
      CreateDraftSurfaceComputer(factory, curves[i], 1, kDraftUp, degrees, -2., 2., nullptr, nullptr));
    KORMathSetOfPointsND* mapping = nullptr;
    drafts[i] = computer->GetDraftSurface(mapping);
    delete mapping;
  }
  KORCrvParam end, start;
  alongX->CreateParam(DraftTestHigh(*alongX), end);
  alongY->CreateParam(DraftTestLow(*alongY), start);
  double lengths[2] = {-1., 1.};
  DraftPointPtr point(CreateDraftPoint(factory, kDraftUp, degrees * KORDegreeToRadian, degrees * KORDegreeToRadian,
                                       alongX, alongY, &end, &start, lengths, lengths, 1));
  const KORMathVector crossing = static_cast<KORDraftPointMk2&>(*point).GetCrossing();
  KORCurve* onFirst = nullptr;
  KORCurve* onSecond = nullptr;
  // Every object made on the way leaves the container but the three handed out.
  const long before = KORTestCountOf(factory, kDraftAnyGeometry);
  KORCurve* edge = point->CreateEdgeCurve(drafts[0], drafts[1], &onFirst, &onSecond);
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(KORTestCountOf(factory, kDraftAnyGeometry), before + 3);
  ASSERT_NE(onFirst, nullptr);
  ASSERT_NE(onSecond, nullptr);
  double farthest = 0.;
  for (const KORMathPoint& p : KORTestPointsAlong(*edge, 10))
  {
    const KORMathVector offset(p.GetX(), p.GetY(), p.GetZ());
    EXPECT_LT((offset ^ crossing).Norm(), 1e-6);
    farthest = std::max(farthest, offset.Norm());
  }
  EXPECT_GT(farthest, 0.5);

  // A surface the crossing line does not reach gives no projected curve: an internal error, not a
  // crash on a missing curve.
  KORPlane* away = container.Plane(KORMathPoint(100., 100., 0.), KORMathVector(0., 0., 1.));
  KORSurParam low, high;
  away->CreateParam(0., 0., low);
  away->CreateParam(1., 1., high);
  away->SetLimits(KORSurLimits(low, high, KORVerifyOrder));
  const long beforeFailure = KORTestCountOf(factory, kDraftAnyGeometry);
  EXPECT_EQ(KORRaisedId<KORGeometricObjectsInternalError>([&] { point->CreateEdgeCurve(drafts[0], away, nullptr, nullptr); }),
            0x20002u);
  EXPECT_EQ(KORTestCountOf(factory, kDraftAnyGeometry), beforeFailure);
}

// A neutral p-curve steeper than the angle: the rail tool, the draft point and the computer's rule raise
// their internal errors, and the curve's locks (held on its surface) are all released on the way out.
TEST(KORDraftCreation, LocksAreReleasedWhenADraftFails)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* wall = container.Plane(KORMathPoint(), KORMathVector(1., 0., 0.));
  KORSurParam from, to;
  wall->CreateParam(0., 0., from);
  wall->CreateParam(1., 1., to);
  KORCurve* steep = factory->CreatePLine(wall, from, to);
  KORSurParam across;
  wall->CreateParam(1., 0., across);
  KORCurve* other = factory->CreatePLine(wall, to, across);
  const int32_t before = KORTestEquationLocks(wall);
  // The p-line's direction on the wall, whichever its axis: steeper than 2 degrees from some D.
  KORMathVector first;
  DraftTestPoint(*steep, DraftTestLow(*steep), &first);
  const KORMathDirection along(first.GetX(), first.GetY(), first.GetZ());
  {
    // A draft record holds a lock for its life.
    KORDraftCrvMk2Data data(steep, along, 0.03);
    EXPECT_GT(KORTestEquationLocks(wall), before);
  }
  EXPECT_EQ(KORTestEquationLocks(wall), before);
  const KORDraftSurfaceTool tool(steep, KORMathInterval(DraftTestLow(*steep), DraftTestHigh(*steep)), along, 2., -1.,
                                 1., nullptr);
  KORMathSetOfPointsND parameters(1), points(6), firsts(6), seconds(6);
  KORMathSetOfPointsND *p = &parameters, *q = &points, *d1 = &firsts, *d2 = &seconds;
  EXPECT_EQ(KORRaisedId([&] { tool.GetResultData(p, q, d1, d2, nullptr); }), 0x20002u);
  EXPECT_EQ(KORTestEquationLocks(wall), before);
  KORCrvParam at;
  steep->CreateParam(DraftTestHigh(*steep), at);
  KORCrvParam atOther;
  other->CreateParam(DraftTestLow(*other), atOther);
  double lengths[2] = {-1., 1.};
  EXPECT_EQ(KORRaisedId([&] {
              Remove(CreateDraftPoint(factory, along, 0.03, 0.03, steep, other, &at, &atOther, lengths, lengths, 1));
            }),
            0x20002u);
  EXPECT_EQ(KORTestEquationLocks(wall), before);
  DraftComputerPtr computer(CreateDraftSurfaceComputer(factory, steep, 1, along, 2., -1., 1., nullptr, nullptr));
  KORMathPoint point;
  KORMathVector rule;
  EXPECT_EQ(KORRaisedId([&] { computer->EvalRule(at, point, first, rule); }), 0x20002u);
  EXPECT_EQ(KORTestEquationLocks(wall), before);
}

// The creators refuse null pointers with the input error 0x20001 ("InvalidPointer").
TEST(KORDraftCreation, NullPointersAreRefused)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* line = KORTestSegmentXY(factory, 0., 0., 1., 0.);
  KORCrvParam at;
  line->CreateParam(DraftTestLow(*line), at);
  double lengths[2] = {-1., 1.};
  const std::function<void()> calls[] = {
    [&] { CreateDraftCrv(nullptr, line, kDraftUp, 10., -1., 1., nullptr, nullptr); },
    [&] { CreateDraftCrv(factory, nullptr, kDraftUp, 10., -1., 1., nullptr, nullptr); },
    [&] { CreateDraftSurfaceComputer(nullptr, line, 1, kDraftUp, 10., -1., 1., nullptr, nullptr); },
    [&] { CreateDraftSurfaceComputer(factory, nullptr, 1, kDraftUp, 10., -1., 1., nullptr, nullptr); },
    [&] { CreateDraftPoint(nullptr, kDraftUp, 0.1, 0.1, line, line, &at, &at, lengths, lengths, 1); },
    [&] { CreateDraftPoint(factory, kDraftUp, 0.1, 0.1, nullptr, line, &at, &at, lengths, lengths, 1); },
    [&] { CreateDraftPoint(factory, kDraftUp, 0.1, 0.1, line, line, &at, &at, nullptr, lengths, 1); },
    [&] { CreateDraftPoint(factory, kDraftUp, 0.1, 0.1, line, line, &at, &at, lengths, nullptr, 1); },
  };
  for (const auto& call : calls)
    EXPECT_EQ(KORRaisedId<KORGeometricObjectsInputError>(call), 0x20001u);
}
} // namespace
