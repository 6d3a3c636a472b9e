#include "Support/KORGenericFilletTestSupport.h"

#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathTransformation.h"
#include "KORPLine.h"
#include "KORSplineCurve.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurEvalResult.h"
#include "KORSurLimits.h"
#include "Support/KORTOVStreamImages.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

// The generic fillet: creation and its refusals, evaluation against the rolling ball, derivatives
// against finite differences, normals and orientation, limits, iso-parametric curves, boxes, offsets,
// copies, moves and the record.

namespace
{
double GenericFilletTestDistanceToLine(const KORMathPoint& iPoint, double iX, double iZ)
{
  return std::hypot(iPoint.GetX() - iX, iPoint.GetZ() - iZ);
}
} // namespace

TEST_F(KORGenericFilletTest, RefusedDataCreatesNothing)
{
  KORGenericFilletRows single = KORGenericFilletCorner({0.0}, 2.0);
  KORGenericFilletRows onCentre = KORGenericFilletCorner({0.0, 1.0}, 2.0);
  for (auto& row : onCentre.values)
    for (int c = 0; c < 3; ++c)
      row[c] = row[6 + c];
  KORGenericFilletRows flat = KORGenericFilletCorner({0.0, 1.0, 2.0}, 2.0);
  for (auto& row : flat.values)
    row[9] = 1e-14;
  const KORGenericFilletRows good = KORGenericFilletCorner({0.0, 1.0}, 2.0);
  struct Case
  {
    const char* name;
    std::function<void()> create;
    const char* text;
  };
  const Case cases[] = {
    {"one point", [&] { NewFillet(single); }, "SetOfPointsND NumberOfPoints"},
    {"first derivatives of N + 1 points",
     [&]
     {
       Sets sets = SetsOf(good);
       sets.first.AddPoint(good.first[0].data());
       Factory()->CreateGenericFillet(&sets.parameters, &sets.values, &sets.first, &sets.second, 0, 3, 6, 9);
     },
     "SetOfPointsND NumberOfPoints"},
    {"index past the points",
     [&]
     {
       const Sets sets = SetsOf(good);
       Factory()->CreateGenericFillet(&sets.parameters, &sets.values, &sets.first, &sets.second, 0, 3, 8, 9);
     },
     "SetOfPointsND NumberOfPoints"},
    {"traces on their centres", [&] { NewFillet(onCentre); }, "Fillet Radius"},
    {"every sector angle below KOREpsg", [&] { NewFillet(flat); }, "Fillet Invalid Data"},
  };
  for (const Case& c : cases)
  {
    const long before = ObjectCount();
    const KORRaised raised = KORRaisedBy(c.create);
    EXPECT_EQ(raised.id, 0x20008u) << c.name;
    EXPECT_EQ(raised.text, c.text) << c.name;
    EXPECT_EQ(ObjectCount(), before) << c.name;
  }
  // A refused modification leaves the fillet as it was.
  KORGenericFillet* fillet = NewFillet(good);
  const KORMathPoint before = KORSurfacePointAt(fillet, 0.5, 1.0);
  const Sets sets = SetsOf(flat);
  const KORRaised raised = KORRaisedBy(
    [&] { Impl(fillet)->Set(&sets.parameters, &sets.values, &sets.first, &sets.second, 0, 3, 6, 9, 1); });
  EXPECT_EQ(raised.text, "Fillet Invalid Data");
  EXPECT_EQ(Impl(fillet)->GetData().count, 2);
  EXPECT_EQ(KORSurfacePointAt(fillet, 0.5, 1.0), before);
}

TEST_F(KORGenericFilletTest, CornerFilletIsTheRollingBall)
{
  KORGenericFillet* fillet = NewFillet(KORGenericFilletCorner({0.0, 1.0}, 2.0));
  ASSERT_NE(fillet, nullptr);
  const KORGenericFilletTOV* impl = Impl(fillet);
  EXPECT_EQ(impl->GetType(), 216);
  const KORGenericFilletTOVData& data = impl->GetData();
  EXPECT_DOUBLE_EQ(data.meanRadius, 2.0);
  EXPECT_EQ(data.startU, 0.0);
  EXPECT_EQ(data.endU, 1.0);
  EXPECT_EQ(data.startV, 0.0);
  EXPECT_DOUBLE_EQ(data.endV, 2.0);
  EXPECT_EQ(data.minV, 0.0);
  EXPECT_DOUBLE_EQ(data.maxV, 2.0);
  EXPECT_EQ(data.knots.GetNumberOfKnots(), 2);
  EXPECT_EQ(data.knots.GetKnotMultiplicity(1), 6);
  EXPECT_EQ(data.knots.GetKnotMultiplicity(2), 6);
  EXPECT_EQ(fillet->GetSurfaceOrientation(), 1);

  for (double u : {0.0, 0.3, 1.0})
  {
    KORExpectNearPoint(KORSurfacePointAt(fillet, u, 0.0), KORMathPoint(2.0, u, 0.0), 1e-12);
    KORExpectNearPoint(KORSurfacePointAt(fillet, u, 2.0), KORMathPoint(0.0, u, 2.0), 1e-12);
    for (double v : {0.25, 1.0, 1.7})
    {
      const KORMathPoint p = KORSurfacePointAt(fillet, u, v);
      EXPECT_NEAR(GenericFilletTestDistanceToLine(p, 2.0, 2.0), 2.0, 1e-12);
      // v runs proportionally to the angle from the floor.
      EXPECT_NEAR(std::atan2(2.0 - p.GetX(), 2.0 - p.GetZ()), v / 2.0 * KORPI / 2.0, 1e-12);
    }
    // Orientation +1: the normal points to the centre line.
    KORMathDirection normal;
    fillet->EvalNormal(KORSurfaceParamAt(fillet, u, 0.0), normal);
    KORExpectNearVector(normal, KORMathVector(0.0, 0.0, 1.0), 1e-12);
    fillet->EvalNormal(KORSurfaceParamAt(fillet, u, 2.0), normal);
    KORExpectNearVector(normal, KORMathVector(1.0, 0.0, 0.0), 1e-12);
    EXPECT_NEAR(fillet->GetRadiusAtPoint(KORSurfaceParamAt(fillet, u, 1.0)), 2.0, 1e-12);
  }
  // The other way round the normal du x dv points away from the centre.
  KORGenericFillet* swapped = NewFillet(KORGenericFilletCorner({0.0, 1.0}, 2.0, true));
  EXPECT_EQ(swapped->GetSurfaceOrientation(), -1);
  KORMathDirection normal;
  swapped->EvalNormal(KORSurfaceParamAt(swapped, 0.5, 0.0), normal);
  KORExpectNearVector(normal, KORMathVector(-1.0, 0.0, 0.0), 1e-12);

  // Traces at distances 1 and 3: R is the root mean square.
  KORGenericFilletRows rows = KORGenericFilletCorner({0.0, 1.0}, 1.0);
  const KORGenericFilletRows big = KORGenericFilletCorner({0.0, 1.0}, 3.0);
  rows.values[1] = big.values[1];
  EXPECT_DOUBLE_EQ(Impl(NewFillet(rows))->GetData().meanRadius, std::sqrt(5.0));
}

TEST_F(KORGenericFilletTest, DerivativesAgreeWithFiniteDifferences)
{
  KORGenericFillet* fillet = NewFillet(KORGenericFilletTwisted({0.0, 0.7, 1.5, 2.0}));
  const double h = 1e-5;
  KORSurfaceTOV* impl = Impl(fillet);
  for (const auto& [u, v] : {std::pair{0.2, 0.3}, std::pair{0.9, 1.1}, std::pair{1.9, -0.2}, std::pair{1.2, 1.4}})
  {
    const KORSurfaceSample s = KORSurfaceEvalAt(fillet, KORSurfaceParamAt(fillet, u, v));
    const auto at = [&, u = u, v = v](double du, double dv) { return KORSurfacePointAt(fillet, u + du, v + dv); };
    const auto derivU = [&](double dv, double iStep)
    { return (at(iStep, dv) - at(-iStep, dv)) / (2.0 * iStep); };
    KORExpectNearVector(s.du, derivU(0.0, h), 1e-7);
    KORExpectNearVector(s.dv, (at(0.0, h) - at(0.0, -h)) / (2.0 * h), 1e-7);
    const double h2 = 1e-4;
    KORExpectNearVector(s.duu, ((at(h2, 0.0) - at(0.0, 0.0)) - (at(0.0, 0.0) - at(-h2, 0.0))) / (h2 * h2),
                        1e-5);
    KORExpectNearVector(s.dvv, ((at(0.0, h2) - at(0.0, 0.0)) - (at(0.0, 0.0) - at(0.0, -h2))) / (h2 * h2),
                        1e-5);
    KORExpectNearVector(s.duv, (derivU(h2, h2) - derivU(-h2, h2)) / (2.0 * h2), 1e-5);
    // Third derivatives through the section equations.
    KORMathVector duu1;
    KORMathVector duv1;
    KORMathVector dvv1;
    KORMathVector duu0;
    KORMathVector duv0;
    KORMathVector dvv0;
    fillet->EvalSecondDeriv(KORSurfaceParamAt(fillet, u + h2, v), duu1, duv1, dvv1);
    fillet->EvalSecondDeriv(KORSurfaceParamAt(fillet, u - h2, v), duu0, duv0, dvv0);
    KORExpectNearVector(s.duuu, (duu1 - duu0) / (2.0 * h2), 1e-3);
    // The normal is du x dv normalised; the local evaluation gives the same values.
    KORExpectNearVector(s.normal, KORMathDirection(s.du ^ s.dv), 1e-12);
    KORSurEvalCommand command;
    command.OrderEvalFirstDeriv();
    command.OrderEvalNormal();
    command.OrderEvalSecondDeriv();
    command.OrderEvalThirdDeriv();
    KORSurEvalLocal local;
    fillet->EvalLocal(KORSurfaceParamAt(fillet, u, v), command, local);
    KORMathPoint point;
    KORMathVector vector;
    local.GetPoint(point);
    EXPECT_EQ(point, s.point);
    local.GetSecondDerivUV(vector);
    EXPECT_EQ(vector, s.duv);
    local.GetNormal(vector);
    KORExpectNearVector(vector, s.normal, 1e-14);
    // The cached patch equations give the same values.
    {
      KORSurfaceTOV::EquationLock lock(*impl);
      const KORMathFunctionXY* x = nullptr;
      const KORMathFunctionXY* y = nullptr;
      const KORMathFunctionXY* z = nullptr;
      const KORSurParam param = KORSurfaceParamAt(fillet, u, v);
      impl->GetEquation(param.GetPatchNumberU(), 1, x, y, z);
      EXPECT_NEAR(x->Eval(param.GetLocalParamU(), v), s.point.GetX(), 1e-13);
      EXPECT_NEAR(z->EvalFirstDerivX(param.GetLocalParamU(), v), s.du.GetZ(), 1e-12);
    }
    const KORSurfaceSample cached = KORSurfaceEvalAt(fillet, KORSurfaceParamAt(fillet, u, v));
    KORExpectNearPoint(cached.point, s.point, 1e-13);
    KORExpectNearVector(cached.duu, s.duu, 1e-11);
  }
  // The surface is twice continuously differentiable across an inner knot.
  const KORSurParam before(1, 0.7, 1, 0.5, Impl(fillet)->GetParamReference());
  const KORSurParam after(2, 0.0, 1, 0.5, Impl(fillet)->GetParamReference());
  const KORSurfaceSample b = KORSurfaceEvalAt(fillet, before);
  const KORSurfaceSample a = KORSurfaceEvalAt(fillet, after);
  KORExpectNearPoint(a.point, b.point, 1e-12);
  KORExpectNearVector(a.du, b.du, 1e-11);
  KORExpectNearVector(a.duu, b.duu, 1e-10);
}

TEST_F(KORGenericFilletTest, DegenerateSectionTakesItsNormalFromTheCentre)
{
  KORGenericFilletRows rows = KORGenericFilletCorner({0.0, 1.0, 2.0}, 2.0);
  // The middle row shrinks to a point: trace 2 on trace 1, sector 0.
  for (int c = 0; c < 3; ++c)
    rows.values[1][3 + c] = rows.values[1][c];
  rows.values[1][9] = 0.0;
  KORGenericFillet* fillet = NewFillet(rows);
  EXPECT_EQ(fillet->GetSurfaceOrientation(), 1);
  for (double v : {0.0, 1.0, 2.0})
  {
    const KORSurfaceSample s = KORSurfaceEvalAt(fillet, KORSurfaceParamAt(fillet, 1.0, v));
    KORExpectNearPoint(s.point, KORMathPoint(2.0, 1.0, 0.0), 1e-12);
    EXPECT_NEAR(s.dv.Norm(), 0.0, 1e-12);
    // Orientation times the unit vector from the point to the centre (2, 1, 2).
    KORExpectNearVector(s.normal, KORMathVector(0.0, 0.0, 1.0), 1e-12);
    KORSurEvalLocal local;
    KORSurEvalCommand command;
    command.Reset();
    command.OrderEvalNormal();
    fillet->EvalLocal(KORSurfaceParamAt(fillet, 1.0, v), command, local);
    KORMathVector normal;
    local.GetNormal(normal);
    KORExpectNearVector(normal, KORMathVector(0.0, 0.0, 1.0), 1e-12);
  }
}

TEST_F(KORGenericFilletTest, MultipleAndGridEvaluationsPlaceTheirValues)
{
  KORGenericFillet* fillet = NewFillet(KORGenericFilletTwisted({0.0, 1.0, 2.0}));
  KORSurLimits limits;
  fillet->GetLimits(limits);
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  limits.GetExtremities(uLow, vLow, uHigh, vHigh);
  KORSurEvalResult result;
  fillet->EvalMultiple(limits, 5, 1, KORSurEvalCommand(1), result);
  const double du = (uHigh - uLow) / 4.0;
  const double expected[5] = {uLow, uLow + du, uLow + 2.0 * du, uHigh - du, uHigh};
  for (long i = 0; i < 5; ++i)
    EXPECT_EQ(result.GetPoints().GetPoint(i, 0), KORSurfacePointAt(fillet, expected[i], vLow)) << i;
  KORSurEvalResult single;
  fillet->EvalMultiple(limits, 1, 1, KORSurEvalCommand(1), single);
  EXPECT_EQ(single.GetPoints().GetPoint(0, 0), KORSurfacePointAt(fillet, uLow, vLow));

  // A grid of 3 x 2: du and dv of node (2, 1) at positions 10 and 11.
  KORMathGridOfPoints points(3, 2);
  KORMathGridOfVectors first(3, 4);
  KORMathGridOfVectors second(3, 6);
  Impl(fillet)->Eval(limits, 7, &points, &first, &second);
  const KORSurfaceSample s = KORSurfaceEvalAt(fillet, KORSurfaceParamAt(fillet, uHigh, vHigh));
  KORExpectNearPoint(points.GetPoint(2, 1), s.point, 1e-12);
  KORExpectNearVector(first.GetVector(10 / 4, 10 % 4), s.du, 1e-12);
  KORExpectNearVector(first.GetVector(11 / 4, 11 % 4), s.dv, 1e-12);
  KORExpectNearVector(second.GetVector(17 / 6, 17 % 6), s.dvv, 1e-12);
}

TEST_F(KORGenericFilletTest, LimitsParametersAndTheExtensionInV)
{
  KORGenericFillet* fillet = NewFillet(KORGenericFilletCorner({0.0, 1.0, 3.0}, 1.0));
  KORGenericFilletTOV* impl = Impl(fillet);
  KORSurLimits max;
  fillet->GetMaxLimits(max);
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  long arcs[4] = {0, 0, 0, 0};
  max.GetLocalExtremities(lowU, lowV, highU, highV, arcs[0], arcs[1], arcs[2], arcs[3]);
  EXPECT_EQ(arcs[0], 1);
  EXPECT_EQ(lowU, 0.0);
  EXPECT_EQ(arcs[2], 2);
  EXPECT_EQ(highU, 2.0);
  EXPECT_EQ(lowV, 0.0);
  EXPECT_DOUBLE_EQ(highV, 1.0);
  long nu = 0;
  long nv = 0;
  fillet->GetNumberOfComponent(nu, nv);
  EXPECT_EQ(nu, 2);
  EXPECT_EQ(nv, 1);

  // Global values convert to local ones and back.
  for (double u : {0.0, 0.5, 1.0, 2.2, 3.0})
  {
    const KORSurParam param = KORSurfaceParamAt(fillet, u, 0.4);
    EXPECT_NEAR(param.GetParamU(), u, 1e-15);
    EXPECT_EQ(param.GetParamV(), 0.4);
  }

  // SetLimits raises max V but never lowers min V.
  const KORSurLimits wider(KORMathPoint2D(0.5, -0.5), KORMathPoint2D(2.5, 1.5), impl->GetParamReference(),
                           KORNoVerification);
  fillet->SetLimits(wider);
  EXPECT_EQ(impl->GetData().maxV, 1.5);
  EXPECT_EQ(impl->GetData().minV, 0.0);
  EXPECT_EQ(impl->GetData().startV, -0.5);

  // Quarter circles of radius 1: one turn is 4 along v.
  EXPECT_EQ(fillet->ExtrapolV(1.2), 1);
  EXPECT_EQ(impl->GetData().maxV, 1.5);
  EXPECT_EQ(fillet->ExtrapolV(3.0), 1);
  EXPECT_EQ(impl->GetData().maxV, 3.0);
  EXPECT_EQ(fillet->ExtrapolV(5.0), 0);
  EXPECT_NEAR(impl->GetData().maxV, 4.0, 1e-12);
  EXPECT_EQ(fillet->ExtrapolV(-1.0), 0);
  EXPECT_NEAR(impl->GetData().minV, 0.0, 1e-12);

  // The centre polyline: N points over the whole surface, two over one arc.
  KORMathSetOfPointsND centres;
  double deviation = -1.0;
  fillet->GetCenterCurvePoints(max, centres, deviation);
  EXPECT_EQ(centres.GetNumberOfPoints(), 3);
  EXPECT_NEAR(deviation, 0.0, 1e-12);
  EXPECT_EQ(centres.GetPoint(2)[1], 3.0);
  KORSurLimits arc;
  fillet->GetInternalMaxLimits(2, 1, arc);
  fillet->GetCenterCurvePoints(arc, centres, deviation);
  EXPECT_EQ(centres.GetNumberOfPoints(), 2);
  EXPECT_EQ(centres.GetPoint(0)[1], 1.0);

  EXPECT_EQ(fillet->IsClosedU(), 0);
  EXPECT_EQ(fillet->IsCircular(), 1);
}

TEST_F(KORGenericFilletTest, ClosedWhenTheEndTracesMeet)
{
  KORGenericFilletRows rows = KORGenericFilletCorner({0.0, 1.0, 2.0}, 1.0);
  rows.values[2] = rows.values[0];
  // Centre and sector differ a little more than the resolution: only the traces count.
  rows.values[2][6] += 0.01;
  rows.values[2][9] += 0.01;
  EXPECT_EQ(NewFillet(rows)->IsClosedU(), 1);
}

TEST_F(KORGenericFilletTest, IsoParametricCurves)
{
  const KORGenericFilletRows rows = KORGenericFilletTwisted({0.0, 1.0, 2.0});
  KORGenericFillet* fillet = NewFillet(rows);
  const double radius = Impl(fillet)->GetData().meanRadius;
  KORCurve* trace =
    Impl(fillet)->ExtractIsoParametricCurve(KORIsoParameterV, KORSurfaceParamAt(fillet, 0.5, 0.0), Factory());
  auto* spline = dynamic_cast<KORSplineCurve*>(trace);
  ASSERT_NE(spline, nullptr);
  // The spline is the trace itself, at every parameter.
  for (double u : {0.0, 0.4, 1.0, 1.7, 2.0})
  {
    KORMathPoint onCurve;
    KORCrvParam param;
    spline->CreateParam(u, param);
    spline->Eval(param, KORCrvEvalCommand(1), &onCurve, nullptr, nullptr, nullptr);
    KORExpectNearPoint(onCurve, KORSurfacePointAt(fillet, u, 0.0), 1e-12);
  }
  KORCurve* middle =
    Impl(fillet)->ExtractIsoParametricCurve(KORIsoParameterV, KORSurfaceParamAt(fillet, 0.5, radius / 2.0), Factory());
  EXPECT_NE(dynamic_cast<KORPLine*>(middle), nullptr);
  KORCurve* section =
    Impl(fillet)->ExtractIsoParametricCurve(KORIsoParameterU, KORSurfaceParamAt(fillet, 0.5, 0.0), Factory());
  auto* line = dynamic_cast<KORPLine*>(section);
  ASSERT_NE(line, nullptr);
  KORCrvLimits limits;
  line->GetLimits(limits);
  KORMathPoint start;
  line->Eval(limits.GetStartParam(), KORCrvEvalCommand(1), &start, nullptr, nullptr, nullptr);
  KORExpectNearPoint(start, KORSurfacePointAt(fillet, 0.5, 0.0), 1e-12);
}
