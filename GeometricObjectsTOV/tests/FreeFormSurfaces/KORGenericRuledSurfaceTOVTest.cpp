#include "Support/KORQuadricTestSupport.h"

#include "KORCurve.h"
#include "KORGenericRuledSurface.h"
#include "KORGenericRuledSurfaceTOV.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathLine.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"
#include "KORPLine.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSplineCurve.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

namespace
{
// A curve with its derivatives of orders 0 to 3 at t.
using GenericRuledCurve = std::function<std::array<KORMathVector, 4>(double)>;

// Polynomials of degree at most 5, which the quintic Hermite arcs reproduce exactly.
std::array<KORMathVector, 4> GenericRuledFirstCurve(double t)
{
  return {KORMathVector(t, t * t, 0.1 * std::pow(t, 5)), KORMathVector(1.0, 2.0 * t, 0.5 * std::pow(t, 4)),
          KORMathVector(0.0, 2.0, 2.0 * std::pow(t, 3)), KORMathVector(0.0, 0.0, 6.0 * t * t)};
}

std::array<KORMathVector, 4> GenericRuledSecondCurve(double t)
{
  return {KORMathVector(t, t * t + 0.5 * t * t * t, 2.0 + t), KORMathVector(1.0, 2.0 * t + 1.5 * t * t, 1.0),
          KORMathVector(0.0, 2.0 + 3.0 * t, 0.0), KORMathVector(0.0, 3.0, 0.0)};
}

// Two parallel lines 10 apart.
std::array<KORMathVector, 4> GenericRuledLowLine(double t)
{
  return {KORMathVector(t, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(), KORMathVector()};
}

std::array<KORMathVector, 4> GenericRuledHighLine(double t)
{
  return {KORMathVector(t, 10.0, 0.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(), KORMathVector()};
}

// The creation sets of two curves sampled at iParameters, the first curve's coordinates at 1 and the
// second's at 5 in samples of dimension 8.
struct GenericRuledSamples
{
  KORMathSetOfPointsND parameters{1};
  KORMathSetOfPointsND points{8};
  KORMathSetOfPointsND first{8};
  KORMathSetOfPointsND second{8};

  GenericRuledSamples(const std::vector<double>& iParameters, const GenericRuledCurve& iCurve1,
                      const GenericRuledCurve& iCurve2)
  {
    KORMathSetOfPointsND* sets[3] = {&points, &first, &second};
    for (double t : iParameters)
    {
      parameters.AddPoint(&t);
      const auto c1 = iCurve1(t);
      const auto c2 = iCurve2(t);
      for (int order = 0; order < 3; ++order)
      {
        double row[8] = {-1.0, 0.0, 0.0, 0.0, -1.0, 0.0, 0.0, 0.0};
        c1[static_cast<std::size_t>(order)].GetCoord(row + 1);
        c2[static_cast<std::size_t>(order)].GetCoord(row + 5);
        sets[order]->AddPoint(row);
      }
    }
  }
};

class KORGenericRuledSurfaceTOVTest : public KORQuadricTest
{
protected:
  KORGenericRuledSurface* Create(const GenericRuledSamples& iSamples, KORGeoFactory* iFactory = nullptr)
  {
    return (iFactory ? iFactory : Factory())
      ->CreateGenericRuledSurface(&iSamples.parameters, &iSamples.points, &iSamples.first, &iSamples.second, 1, 5);
  }
  // The curved surface over the knots 0, 0.5, 1.5, 2.
  KORGenericRuledSurface* CreateCurved(KORGeoFactory* iFactory = nullptr)
  {
    return Create(GenericRuledSamples(_knots, GenericRuledFirstCurve, GenericRuledSecondCurve), iFactory);
  }
  static KORGenericRuledSurfaceTOV* Impl(const KORGenericRuledSurface* iSurface)
  {
    return KORImplOf<KORGenericRuledSurfaceTOV>(iSurface);
  }
  // The closed form of the surface between the two curves, V1 and V2 given.
  static void ExpectClosedForm(const KORSurface* iSurface, double iU, double iV, double iV1, double iV2,
                               const GenericRuledCurve& iCurve1, const GenericRuledCurve& iCurve2)
  {
    SCOPED_TRACE(testing::Message() << "u = " << iU << ", v = " << iV);
    const auto c1 = iCurve1(iU);
    const auto c2 = iCurve2(iU);
    const double w = (iV - iV1) / (iV2 - iV1);
    const KORSurfaceSample s = KORSurfaceEvalAt(iSurface, iU, iV);
    const double tolerance = 1e-10;
    KORExpectNearPoint(s.point, KORMathO + (c1[0] + w * (c2[0] - c1[0])), tolerance);
    KORExpectNearVector(s.du, c1[1] + w * (c2[1] - c1[1]), tolerance);
    KORExpectNearVector(s.dv, (c2[0] - c1[0]) / (iV2 - iV1), tolerance);
    KORExpectNearVector(s.duu, c1[2] + w * (c2[2] - c1[2]), tolerance);
    KORExpectNearVector(s.duv, (c2[1] - c1[1]) / (iV2 - iV1), tolerance);
    KORExpectNearVector(s.duuu, c1[3] + w * (c2[3] - c1[3]), 1e-9);
    KORExpectNearVector(s.duuv, (c2[2] - c1[2]) / (iV2 - iV1), tolerance);
    for (const KORMathVector& zero : {s.dvv, s.duvv, s.dvvv})
      EXPECT_EQ(zero.Norm(), 0.0);
    KORExpectNearVector(s.normal, KORMathDirection(s.du ^ s.dv), tolerance);
  }

  const std::vector<double> _knots = {0.0, 0.5, 1.5, 2.0};
  // Parameters inside and beyond the curves (v from -1 to 2 V2).
  const std::vector<std::pair<double, double>> _params = {{0.0, 0.0}, {0.2, 0.7}, {0.5, 1.0}, {1.1, -1.0},
                                                          {1.5, 2.5}, {2.0, 0.3}};
};

// The mean distance between the curves at the knots, which is where the surface puts V2.
double GenericRuledMeanDistance(const std::vector<double>& iKnots)
{
  double sum = 0.0;
  for (double t : iKnots)
    sum += (GenericRuledSecondCurve(t)[0] - GenericRuledFirstCurve(t)[0]).Norm();
  return sum / static_cast<double>(iKnots.size());
}
} // namespace

TEST_F(KORGenericRuledSurfaceTOVTest, TheSurfaceJoinsTheQuinticCurvesLinearly)
{
  const long before = ObjectCount();
  KORGenericRuledSurface* surface = CreateCurved();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(ObjectCount(), before + 1);
  EXPECT_EQ(Impl(surface)->GetType(), 243);
  EXPECT_TRUE(surface->IsATypeOf(0x06100004u));
  EXPECT_TRUE(surface->IsATypeOf(0x06000002u));

  const double v2 = GenericRuledMeanDistance(_knots);
  double a = -1.0;
  double b = -1.0;
  surface->GetParametricSpace(a, b);
  EXPECT_EQ(a, 0.0);
  EXPECT_NEAR(b, v2, 1e-14);
  KORSurParam start;
  KORSurParam end;
  surface->GetStartLimit(start);
  surface->GetEndLimit(end);
  EXPECT_DOUBLE_EQ(start.GetParamU(), 0.0);
  EXPECT_DOUBLE_EQ(end.GetParamU(), 2.0);
  EXPECT_DOUBLE_EQ(start.GetParamV(), 0.0);
  EXPECT_DOUBLE_EQ(end.GetParamV(), v2);

  const KORKnotVector* knots = surface->GetKnotVectorU();
  ASSERT_NE(knots, nullptr);
  EXPECT_EQ(knots->GetDegree(), 5);
  EXPECT_EQ(knots->GetNumberOfKnots(), 4);
  EXPECT_EQ(knots->GetKnotMultiplicity(2), 3);
  EXPECT_EQ(surface->GetKnotVectorV(), nullptr);
  long nbU = 0;
  long nbV = 0;
  surface->GetNumberOfComponent(nbU, nbV);
  EXPECT_EQ(nbU, 3);
  EXPECT_EQ(nbV, 1);
  EXPECT_EQ(surface->IsClosedU(), 0);
  EXPECT_EQ(surface->IsClosedV(), 0);

  // Within and beyond both curves; at v = 0 and v = V2 the points are the curves'.
  for (const auto& [u, v] : _params)
    ExpectClosedForm(surface, u, v * v2, 0.0, v2, GenericRuledFirstCurve, GenericRuledSecondCurve);
}

TEST_F(KORGenericRuledSurfaceTOVTest, RulingsBetweenParallelLinesMakeAPlane)
{
  KORGenericRuledSurface* surface =
    Create(GenericRuledSamples({0.0, 1.0, 2.0, 3.0}, GenericRuledLowLine, GenericRuledHighLine));
  ASSERT_NE(surface, nullptr);
  double a = 0.0;
  double b = 0.0;
  surface->GetParametricSpace(a, b);
  EXPECT_EQ(a, 0.0);
  EXPECT_DOUBLE_EQ(b, 10.0);
  for (double u : {0.0, 0.7, 2.5})
    for (double v : {-3.0, 0.0, 5.0, 12.0})
    {
      const KORSurfaceSample s = KORSurfaceEvalAt(surface, u, v);
      KORExpectNearPoint(s.point, KORMathPoint(u, v, 0.0), 1e-12);
      EXPECT_NEAR(s.dv.Norm(), 1.0, 1e-14);
      KORExpectNearVector(s.normal, KORMathVector(0.0, 0.0, 1.0), 1e-14);
    }
}

TEST_F(KORGenericRuledSurfaceTOVTest, HeldEquationsGiveWhatTheQuinticsGive)
{
  KORGenericRuledSurface* surface = CreateCurved();
  const double v2 = GenericRuledMeanDistance(_knots);
  std::vector<KORSurfaceSample> direct;
  for (const auto& [u, v] : _params)
    direct.push_back(KORSurfaceEvalAt(surface, u, v * v2));

  // Building the equations of every arc makes the evaluators read them.
  surface->Lock();
  for (long arc = 1; arc <= 3; ++arc)
  {
    const KORMathFunctionXY* f[3] = {};
    surface->GetEquation(arc, 1, f[0], f[1], f[2]);
    ASSERT_TRUE(f[0] && f[1] && f[2]);
  }
  surface->Unlock();
  for (std::size_t k = 0; k < _params.size(); ++k)
  {
    const auto& [u, v] = _params[k];
    const KORSurfaceSample held = KORSurfaceEvalAt(surface, u, v * v2);
    KORExpectNearPoint(held.point, direct[k].point, 1e-11);
    KORExpectNearVector(held.du, direct[k].du, 1e-10);
    KORExpectNearVector(held.dv, direct[k].dv, 1e-11);
    KORExpectNearVector(held.duu, direct[k].duu, 1e-9);
    KORExpectNearVector(held.duv, direct[k].duv, 1e-10);
    KORExpectNearVector(held.duuu, direct[k].duuu, 1e-8);
    KORExpectNearVector(held.duuv, direct[k].duuv, 1e-9);
    EXPECT_EQ(held.dvv.Norm(), 0.0);
  }
  // The local evaluation stores what its command asks.
  KORSurParam param;
  surface->CreateParam(1.1, 0.4, param);
  KORSurEvalLocal local;
  KORSurEvalCommand command;
  command.OrderEvalNormal();
  command.OrderEvalSecondDeriv();
  surface->EvalLocal(param, command, local);
  const KORSurfaceSample s = KORSurfaceEvalAt(surface, param);
  KORMathPoint point;
  KORMathVector normal;
  KORMathVector duu;
  local.GetPoint(point);
  local.GetNormal(normal);
  local.GetSecondDerivU2(duu);
  KORExpectNearPoint(point, s.point, 1e-12);
  KORExpectNearVector(normal, s.normal, 1e-12);
  KORExpectNearVector(duu, s.duu, 1e-9);
}

TEST_F(KORGenericRuledSurfaceTOVTest, BadSamplesAreRefusedAndLeaveNoObject)
{
  const GenericRuledSamples good(_knots, GenericRuledFirstCurve, GenericRuledSecondCurve);
  const GenericRuledSamples one({0.0}, GenericRuledFirstCurve, GenericRuledSecondCurve);
  const GenericRuledSamples shorter({0.0, 1.0, 2.0}, GenericRuledFirstCurve, GenericRuledSecondCurve);
  struct Case
  {
    const char* name;
    std::function<void()> create;
  };
  const std::vector<Case> cases = {
    {"one sample",
     [&] { Factory()->CreateGenericRuledSurface(&one.parameters, &one.points, &one.first, &one.second, 1, 5); }},
    {"first derivatives of another size",
     [&] { Factory()->CreateGenericRuledSurface(&good.parameters, &good.points, &shorter.first, &good.second, 1, 5); }},
    {"second curve beyond the samples",
     [&] { Factory()->CreateGenericRuledSurface(&good.parameters, &good.points, &good.first, &good.second, 1, 6); }},
    {"no second derivatives",
     [&] { Factory()->CreateGenericRuledSurface(&good.parameters, &good.points, &good.first, nullptr, 1, 5); }},
  };
  const long before = ObjectCount();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORRaised raised = KORRaisedBy(c.create);
    EXPECT_EQ(raised.id, 0x20008u);
    EXPECT_EQ(raised.text, "SetOfPointsND NumberOfPoints");
    EXPECT_EQ(ObjectCount(), before);
  }
}

TEST_F(KORGenericRuledSurfaceTOVTest, TheParametricSpaceMovesTheCurvesInV)
{
  KORGenericRuledSurface* surface = CreateCurved();
  const double v2 = GenericRuledMeanDistance(_knots);
  surface->SetParametricSpace(2.0, 2.0);
  double a = 0.0;
  double b = 0.0;
  surface->GetParametricSpace(a, b);
  EXPECT_EQ(a, 0.0);
  EXPECT_NEAR(b, v2, 1e-14);

  surface->SetParametricSpace(0.0, 4.0);
  surface->GetParametricSpace(a, b);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 4.0);
  KORSurParam end;
  surface->GetEndLimit(end);
  EXPECT_EQ(end.GetParamV(), 4.0);
  for (const auto& [u, v] : _params)
    ExpectClosedForm(surface, u, 4.0 * v, 0.0, 4.0, GenericRuledFirstCurve, GenericRuledSecondCurve);
}

TEST_F(KORGenericRuledSurfaceTOVTest, ExtrapolationAddsArcsAtTheEndItMeets)
{
  KORGenericRuledSurface* surface = CreateCurved();
  const double v2 = GenericRuledMeanDistance(_knots);
  // Prepending: the old arcs keep their numbers, the new ones come as 0 and -1.
  const GenericRuledSamples front({-1.0, -0.5, 0.0}, GenericRuledFirstCurve, GenericRuledSecondCurve);
  surface->Extrapolation(&front.parameters, &front.points, &front.first, &front.second, 1, 5);
  const KORKnotVector* knots = surface->GetKnotVectorU();
  EXPECT_EQ(knots->GetNumberOfKnots(), 6);
  EXPECT_EQ(knots->GetIndexOffset(), 2);
  KORSurParam param;
  surface->CreateParam(-0.75, 0.5, param);
  EXPECT_EQ(param.GetPatchNumberU(), -1);
  surface->CreateParam(1.0, 0.5, param);
  EXPECT_EQ(param.GetPatchNumberU(), 2);
  // Appending.
  const GenericRuledSamples back({2.0, 3.0}, GenericRuledFirstCurve, GenericRuledSecondCurve);
  surface->Extrapolation(&back.parameters, &back.points, &back.first, &back.second, 1, 5);
  EXPECT_EQ(knots->GetNumberOfKnots(), 7);
  long nbU = 0;
  long nbV = 0;
  surface->GetNumberOfComponent(nbU, nbV);
  EXPECT_EQ(nbU, 6);
  // The limits and V stay; the surface goes on along the same curves.
  KORSurParam end;
  surface->GetEndLimit(end);
  EXPECT_DOUBLE_EQ(end.GetParamU(), 2.0);
  for (double u : {-1.0, -0.3, 0.8, 2.4, 3.0})
    ExpectClosedForm(surface, u, 0.6 * v2, 0.0, v2, GenericRuledFirstCurve, GenericRuledSecondCurve);

  const GenericRuledSamples away({5.0, 6.0}, GenericRuledFirstCurve, GenericRuledSecondCurve);
  const KORRaised raised =
    KORRaisedBy([&] { surface->Extrapolation(&away.parameters, &away.points, &away.first, &away.second, 1, 5); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "KORGenericRuledSurface::Extrapolation");
  EXPECT_EQ(knots->GetNumberOfKnots(), 7);
}

TEST_F(KORGenericRuledSurfaceTOVTest, IsoCurvesAreTheBoundaryCurvesOrPLines)
{
  KORGenericRuledSurface* surface = CreateCurved();
  const double v2 = GenericRuledMeanDistance(_knots);
  KORSurParam param;
  // At v = V2: the spline of the second curve's samples, over all of them.
  surface->CreateParam(0.3, v2, param);
  KORCurve* boundary = surface->ExtractIsoParametricCurve(KORIsoParameterV, param, Factory());
  ASSERT_NE(boundary, nullptr);
  EXPECT_NE(dynamic_cast<KORSplineCurve*>(boundary), nullptr);
  for (double t : {0.0, 0.3, 1.2, 2.0})
  {
    KORCrvParam at;
    boundary->CreateParam(t, at);
    KORExpectNearPoint(boundary->EvalPoint(at), KORMathO + GenericRuledSecondCurve(t)[0], 1e-10);
  }
  // Elsewhere, p-lines on the surface: in U at a fixed v, in V at a fixed u.
  for (const auto& [iso, u, v] : {std::tuple{KORIsoParameterV, 0.3, 0.5}, std::tuple{KORIsoParameterU, 1.2, 0.5}})
  {
    surface->CreateParam(u, v, param);
    KORCurve* curve = surface->ExtractIsoParametricCurve(iso, param, Factory());
    auto* pline = dynamic_cast<KORPLine*>(curve);
    ASSERT_NE(pline, nullptr);
    KORCrvParam low;
    KORCrvParam high;
    curve->GetStartLimit(low);
    curve->GetEndLimit(high);
    const KORMathPoint expectedLow = iso == KORIsoParameterV ? KORQuadricPointAt(surface, 0.0, v)
                                                             : KORQuadricPointAt(surface, u, 0.0);
    const KORMathPoint expectedHigh = iso == KORIsoParameterV ? KORQuadricPointAt(surface, 2.0, v)
                                                              : KORQuadricPointAt(surface, u, v2);
    KORExpectNearPoint(curve->EvalPoint(low), expectedLow, 1e-10);
    KORExpectNearPoint(curve->EvalPoint(high), expectedHigh, 1e-10);
  }
}

TEST_F(KORGenericRuledSurfaceTOVTest, TheGridStepsFromTheLowCorner)
{
  KORGenericRuledSurface* surface = CreateCurved();
  KORSurLimits limits;
  limits.SetExtremities(0.25, -1.0, 1.75, 3.0, surface->GetParamReference());
  KORMathGridOfPoints points(3, 2);
  KORMathGridOfVectors first(3, 4);
  KORMathGridOfVectors second(3, 6);
  surface->Eval(limits, 7, &points, &first, &second);
  for (long i = 0; i < 3; ++i)
    for (long j = 0; j < 2; ++j)
    {
      const KORSurfaceSample s = KORSurfaceEvalAt(surface, 0.25 + 0.75 * static_cast<double>(i), -1.0 + 4.0 * j);
      KORExpectNearPoint(points.GetPoint(i, j), s.point, 1e-12);
      const long n = i + j * 3;
      KORExpectNearVector(first.GetVector((2 * n) / 4, (2 * n) % 4), s.du, 1e-12);
      KORExpectNearVector(first.GetVector((2 * n + 1) / 4, (2 * n + 1) % 4), s.dv, 1e-12);
      KORExpectNearVector(second.GetVector((3 * n + 1) / 6, (3 * n + 1) % 6), s.duv, 1e-12);
    }
  EXPECT_EQ(KORRaisedBy([&] { surface->Eval(limits, 8, &points, nullptr, nullptr); }).id, 0x20006u);
}

TEST_F(KORGenericRuledSurfaceTOVTest, BoxesHoldTheSurfaceAndMovesCarryEveryPoint)
{
  KORGenericRuledSurface* surface = CreateCurved();
  const double v2 = GenericRuledMeanDistance(_knots);
  std::vector<std::pair<double, double>> inside;
  for (double u = 0.0; u <= 2.0; u += 0.25)
    for (double w : {0.0, 0.3, 1.0})
      inside.emplace_back(u, w * v2);
  KORMathBox box;
  surface->GetBoundingBox(box);
  for (const KORMathPoint& point : KORQuadricPoints(surface, inside))
    EXPECT_TRUE(box.IsContaining(point)) << point.GetX() << " " << point.GetY() << " " << point.GetZ();

  const std::vector<KORMathPoint> before = KORQuadricPoints(surface, inside);
  const KORMathTransformation rigid =
    KORMathTransformation(KORMathVector(1.0, -2.0, 0.5)) *
    KORMathTransformation(0.7, KORMathLine(KORMathPoint(0.0, 1.0, 0.0), KORMathVector(1.0, 2.0, 3.0)));
  KORTransfoManager manager(rigid, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(surface, nullptr);
  manager.Run();
  KORQuadricExpectMoved(surface, rigid, nullptr, inside, before, 1e-10);
}

TEST_F(KORGenericRuledSurfaceTOVTest, ARecordReadsBackAsTheSameSurface)
{
  KORGenericRuledSurface* surface = CreateCurved();
  surface->SetParametricSpace(-1.0, 3.0);
  KORGenericRuledSurface* copy = dynamic_cast<KORGenericRuledSurface*>(ReadBack(surface));
  ASSERT_NE(copy, nullptr);
  double a = 0.0;
  double b = 0.0;
  copy->GetParametricSpace(a, b);
  EXPECT_EQ(a, -1.0);
  EXPECT_EQ(b, 3.0);
  for (const auto& [u, v] : _params)
    ExpectClosedForm(copy, u, v, -1.0, 3.0, GenericRuledFirstCurve, GenericRuledSecondCurve);

  // Links, count, knot vector record (5 longs, 4 knots, 4 multiplicities), 3 x 24 doubles, 6 doubles.
  const std::size_t length = 4 + 4 + 20 + 32 + 16 + 72 * 8 + 6 * 8;
  const auto create = [this](KORGeoFactory* iFactory) { CreateCurved(iFactory); };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(CorruptedRecordKey(create, length, {{76, nan}}), "GeoObIntInvalidParameterValue");

  // A record written before V1 and V2 were kept reads with 0 and 1.
  KORRootContainerTOV* source = Root();
  KORGenericRuledSurface* original = CreateCurved(source->GetFactory());
  const KORTOVBytes older = KORTOVWithoutRecordTail(KORTOVWriteRoot(source), 16);
  KORRootContainerTOV* target = Root();
  ASSERT_EQ(KORTOVReadError(target, older), 0u);
  auto* read = dynamic_cast<KORGenericRuledSurface*>(
    target->GetImplicitContainer()->GetFactory()->FindObjectFromTag(original->GetPersistentTag()));
  ASSERT_NE(read, nullptr);
  read->GetParametricSpace(a, b);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 1.0);
}

TEST_F(KORGenericRuledSurfaceTOVTest, TheDumpListsTheSamples)
{
  KORGenericRuledSurface* surface =
    Create(GenericRuledSamples({0.0, 1.0}, GenericRuledLowLine, GenericRuledHighLine));
  const std::string dump = KORSurfaceDumpOf(surface);
  EXPECT_EQ(dump.rfind("  Dump GenericRuledSurface values : \n  ------------------  \n U  = [ 0 , 1 ]\n V  = [ 0 , 10 ]\n"
                       " Original V  = [ 0 , 10 ]\n",
                       0),
            0u)
    << dump;
  EXPECT_NE(dump.find(" Knot Vector defines 1 Arc(s)  ranked from 1  to  1\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find(" ---- Point number 2\n    Point T1  = [ 1 , 0 , 0 ] \n    Point T2  = [ 1 , 10 , 0 ] \n"),
            std::string::npos)
    << dump;
}
