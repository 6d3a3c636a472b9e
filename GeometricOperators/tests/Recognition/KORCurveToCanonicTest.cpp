#include "KORCreateRecognition.h"

#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"
#include "Support/KORTestOperatorMaker.h"

#include "Frame/KORCurveEvaluation.h"

#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORHelix.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathLine.h"
#include "KORMathTrigonometricX.h"
#include "KORPCircle.h"
#include "KORPCurveEquation.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSimCurve.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
class KORCurveToCanonicTest : public testing::Test
{
protected:
  // A polyline p-curve (degree 1) through the given (u, v): its 15 recognition samples are the given
  // points when there are 15 of them.
  KORPCurve* Polyline(KORSurface* iSupport, const std::vector<KORMathPoint2D>& iPoints) const
  {
    KORKnotVector knots(1, 0, static_cast<long>(iPoints.size()) - 1, 0., 1.);
    std::vector<double> poles;
    for (const KORMathPoint2D& point : iPoints)
    {
      poles.push_back(point.GetX());
      poles.push_back(point.GetY());
    }
    return container.Factory()->CreatePNurbs(knots, 0, poles.data(), nullptr, iSupport, KORParameterizationAsGiven);
  }

  // 15 points of the circle of centre c and radius r from angle a0 over the span, the point of index
  // iOff moved outwards by iOffset.
  static std::vector<KORMathPoint2D> CirclePoints(const KORMathPoint2D& iC, double iR, double iA0, double iSpan,
                                                  int iOff = -1, double iOffset = 0.)
  {
    std::vector<KORMathPoint2D> points;
    for (int i = 0; i < 15; ++i)
    {
      const double a = iA0 + iSpan * i / 14.;
      const double r = iR + (i == iOff ? iOffset : 0.);
      points.emplace_back(iC.GetX() + r * std::cos(a), iC.GetY() + r * std::sin(a));
    }
    return points;
  }

  static KORCrvLimits LimitsOf(const KORCurve* iCurve)
  {
    KORCrvLimits limits;
    iCurve->GetLimits(limits);
    return limits;
  }

  KORCurveToCanonic* Recognise(KORCurve* iCurve, KORSurface* iSupport = nullptr)
  {
    KORCrvLimits limits = LimitsOf(iCurve);
    auto* recognition = new KORCurveToCanonic(container.Factory(), iCurve, limits, iSupport, &maker);
    recognition->Run();
    return recognition;
  }

  KOROperatorTestContainer container;
  KORTestOperatorMaker maker;
};
} // namespace

// A circle of radius 9.9999999999 in the parameter plane of a plane gives a circle of radius exactly 10,
// as a p-circle and as a 3-D circle, over the same arc.
TEST_F(KORCurveToCanonicTest, CircleOfRadiusAlmostTenGivesTen)
{
  KORPlane* plane = container.PlaneZ0();
  const double r = 9.9999999999;
  const KORMathTrigonometricX u(r, 0., 3., 1.);
  const KORMathTrigonometricX v(0., r, -2., 1.);
  KORPCurve* arc = container.Factory()->CreatePCurveEquation(&u, &v, 0.5, 2.5, 0., 2. * std::numbers::pi, plane);
  KORCrvLimits limits = LimitsOf(arc);
  KORCurveToCanonic* recognition = CreateCurveToCanonic(container.Factory(), arc, limits, nullptr);
  long unused = 0;
  KORCrvLimits pLimits;
  auto* pcircle = dynamic_cast<KORPCircle*>(recognition->GetPResult(unused, pLimits));
  ASSERT_NE(pcircle, nullptr);
  EXPECT_EQ(pcircle->GetRadius(), 10.);
  KORSurParam centre;
  pcircle->GetCenter(centre);
  EXPECT_NEAR(centre.GetParamU(), 3., 1e-9);
  EXPECT_NEAR(centre.GetParamV(), -2., 1e-9);
  KORCrvLimits curveLimits;
  auto* circle = dynamic_cast<KORCircle*>(recognition->GetResult(curveLimits));
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->GetRadius(), 10.);
  KORCrvParam low;
  curveLimits.GetLow(low);
  KORCrvParam arcStart;
  limits.GetLow(arcStart);
  EXPECT_LT(KORPointAt(circle, low).DistanceTo(KORPointAt(arc, arcStart)), 1e-9);
  Remove(recognition);
}

// The parameter-plane tests on polylines whose 15 samples are known: collinear samples (along v, where
// the u spread is zero, or slanted) give a p-line from the foot of the first sample to that of the last;
// a sample 0.02 off a circle is accepted (its squared gap is below the resolution 0.001), 0.04 off is
// not; collinear samples give no circle and a wavy line nothing at all.
TEST_F(KORCurveToCanonicTest, ParameterPlaneTests)
{
  KORPlane* plane = container.PlaneZ0();
  std::vector<KORMathPoint2D> vertical;
  std::vector<KORMathPoint2D> slanted;
  std::vector<KORMathPoint2D> wavy;
  for (int i = 0; i < 15; ++i)
  {
    vertical.emplace_back(2., -1. + 0.5 * i);
    slanted.emplace_back(1. + 0.3 * i, 2. - 0.1 * i + (i == 7 ? 0.0005 : 0.));
    wavy.emplace_back(0.3 * i, 0.2 * std::sin(1.3 * i));
  }
  struct Case
  {
    const char* what;
    std::vector<KORMathPoint2D> points;
    bool line;
    bool circle;
  };
  const Case cases[] = {
    {"vertical", vertical, true, false},
    {"slanted", slanted, true, false},
    {"circle, one sample 0.02 off", CirclePoints({1., 1.}, 4., 0., 3., 6, 0.02), false, true},
    {"circle, one sample 0.04 off", CirclePoints({1., 1.}, 4., 0., 3., 6, 0.04), false, false},
    {"wavy", wavy, false, false},
  };
  for (const Case& c : cases)
  {
    KORCurveToCanonic* recognition = Recognise(Polyline(plane, c.points));
    long unused = 0;
    KORCrvLimits limits;
    KORPCurve* pcurve = recognition->GetPResult(unused, limits);
    KORCurve* curve = recognition->GetResult(limits);
    EXPECT_EQ(pcurve != nullptr, c.line || c.circle) << c.what;
    EXPECT_EQ(curve != nullptr, c.line || c.circle) << c.what;
    if (c.line)
    {
      auto* line = dynamic_cast<KORPLine*>(pcurve);
      ASSERT_NE(line, nullptr) << c.what;
      const KORSurParam start = line->GetStart();
      const KORSurParam end = line->GetEnd();
      EXPECT_NEAR(start.GetParamU(), c.points.front().GetX(), 1e-3) << c.what;
      EXPECT_NEAR(end.GetParamV(), c.points.back().GetY(), 1e-3) << c.what;
      EXPECT_TRUE(dynamic_cast<KORLine*>(curve)) << c.what;
    }
    if (c.circle)
    {
      EXPECT_TRUE(dynamic_cast<KORPCircle*>(pcurve)) << c.what;
      EXPECT_TRUE(dynamic_cast<KORCircle*>(curve)) << c.what;
    }
    EXPECT_TRUE(maker.asked.empty()) << "a p-curve on a plane needs no affine support";
    Remove(recognition);
  }
}

// A 3-D curve is tried on its affine support: a planar arc of radius 9.9999999999 becomes a circle of
// radius exactly 10 in the same plane; a straight curve a line between its ends (no p-curve); a helix
// nothing. Through the creation functions, the library's affine support gives the same circle.
TEST_F(KORCurveToCanonicTest, ThreeDimensionalCurvesOnTheirAffineSupport)
{
  const KORMathPlane tilted(KORMathPoint(1., 2., 3.), KORMathVector(0.6, 0., 0.8), KORMathVector(0., 1., 0.));
  KORCircle* arc = container.Factory()->CreateCircle(9.9999999999, tilted, 0.2, 2.);
  KORCurveToCanonic* recognition = Recognise(arc);
  KORCrvLimits limits;
  auto* circle = dynamic_cast<KORCircle*>(recognition->GetResult(limits));
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->GetRadius(), 10.);
  KORMathPlane support;
  circle->GetSupport(support);
  EXPECT_LT(support.GetOrigin().DistanceTo(tilted.GetOrigin()), 1e-8);
  EXPECT_NEAR(std::fabs(KORMathVector(support.GetNormal()) * KORMathVector(tilted.GetNormal())), 1., 1e-12);
  long unused = 0;
  EXPECT_EQ(recognition->GetPResult(unused, limits), nullptr);
  EXPECT_EQ(maker.asked, std::vector<std::string>{"AffineSupport"});
  Remove(recognition);

  KORLine* segment = container.Factory()->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(3., 4., 12.));
  recognition = Recognise(segment);
  auto* line = dynamic_cast<KORLine*>(recognition->GetResult(limits));
  ASSERT_NE(line, nullptr);
  KORCrvParam low;
  KORCrvParam high;
  limits.GetLow(low);
  limits.GetHigh(high);
  EXPECT_LT(KORPointAt(line, low).DistanceTo(KORMathPoint(0., 0., 0.)), 1e-12);
  EXPECT_LT(KORPointAt(line, high).DistanceTo(KORMathPoint(3., 4., 12.)), 1e-12);
  EXPECT_EQ(recognition->GetPResult(unused, limits), nullptr);
  Remove(recognition);

  KORHelix* helix = container.Factory()->CreateHelix(KORMathLine(KORMathPoint(0, 0, 0), KORMathVector(0, 0, 1)),
                                                     KORMathPoint(2, 0, 0), 0.0, 9.0, 1.5, 1, 0.);
  recognition = Recognise(helix);
  EXPECT_EQ(recognition->GetResult(limits), nullptr);
  EXPECT_EQ(recognition->GetPResult(unused, limits), nullptr);
  Remove(recognition);

  KORCrvLimits arcLimits = LimitsOf(arc);
  recognition = CreateCurveToCanonic(container.Factory(), arc, arcLimits, nullptr);
  circle = dynamic_cast<KORCircle*>(recognition->GetResult(limits));
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->GetRadius(), 10.);
  Remove(recognition);
}

// An edge curve with a piece on a plane: a p-circle is projected at once by the canonical projection; a
// circle given by its equations is tested in the plane between the two points; an edge curve with no
// planar piece is tried as a curve. Recognised curves survive save and load.
TEST_F(KORCurveToCanonicTest, EdgeCurvesBetweenTwoOfTheirPoints)
{
  KORPlane* plane = container.PlaneZ0();
  KORSurParam centre;
  plane->CreateParam(1., 2., centre);
  KORPCurve* pcircle = container.Factory()->CreatePCircle(3., centre, 0., 2., plane);
  const KORMathTrigonometricX u(3., 0., 1., 1.);
  const KORMathTrigonometricX v(0., 3., 2., 1.);
  KORPCurve* equation = container.Factory()->CreatePCurveEquation(&u, &v, 0., 2., -4., 4., plane);
  KORCircle* circle3D = container.Factory()->CreateCircle(
    2.5, KORMathPlane(KORMathPoint(0., 0., 5.), KORMathVector(1., 0., 0.), KORMathVector(0., 0.6, 0.8)), 0., 1.5);
  std::vector<KORCurve*> made;
  for (KORCurve* piece : std::initializer_list<KORCurve*>{pcircle, equation, circle3D})
  {
    KORSimCurve* edge = container.Factory()->CreateSimCurve(piece);
    ASSERT_NE(edge, nullptr);
    KORCrvLimits pieceLimits = LimitsOf(piece);
    KORCrvParam a(0.25, pieceLimits);
    KORCrvParam b(0.75, pieceLimits);
    KORPointOnEdgeCurve* start = container.Factory()->CreatePointOnEdgeCurve(piece, a, edge);
    KORPointOnEdgeCurve* end = container.Factory()->CreatePointOnEdgeCurve(piece, b, edge);
    KORCurveToCanonic recognition(container.Factory(), edge, start, end, nullptr, &maker);
    recognition.Run();
    KORCrvLimits limits;
    auto* circle = dynamic_cast<KORCircle*>(recognition.GetResult(limits));
    ASSERT_NE(circle, nullptr) << piece->IsA();
    EXPECT_NEAR(circle->GetRadius(), piece == circle3D ? 2.5 : 3., 1e-9);
    KORCrvParam low;
    KORCrvParam high;
    limits.GetLow(low);
    limits.GetHigh(high);
    const KORMathPoint ends[2] = {KORPointAt(circle, low), KORPointAt(circle, high)};
    const bool reversed = ends[0].DistanceTo(KORPointAt(piece, a)) > 1e-6;
    EXPECT_LT(ends[reversed ? 1 : 0].DistanceTo(KORPointAt(piece, a)), 1e-6) << "the arc runs between the two points";
    EXPECT_LT(ends[reversed ? 0 : 1].DistanceTo(KORPointAt(piece, b)), 1e-6) << "the arc runs between the two points";
    made.push_back(circle);
  }
  EXPECT_EQ(maker.asked, std::vector<std::string>{"AffineSupport"}) << "only the edge curve without a planar piece";

  const KORReloadedContainer reloaded(container.Factory());
  for (KORCurve* curve : made)
  {
    auto* read = reloaded.Find<KORCircle>(curve);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetRadius(), dynamic_cast<KORCircle*>(curve)->GetRadius());
  }
}
