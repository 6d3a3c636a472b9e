#include "KORCartesianPoint.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurvePointAt.h"
#include "KOREllipse.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORPLine.h"
#include "KORPointOnCurve.h"
#include "KORPlane.h"
#include "KORTARVEEntries.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct SameTangentDeleter
{
  void operator()(KORExtractSameTangent* iOperator) const { Remove(iOperator); }
};
using SameTangentOperator = std::unique_ptr<KORExtractSameTangent, SameTangentDeleter>;

SameTangentOperator ExtractSameTangent(KORGeoFactory* iFactory, KORCurve* iCurve, const KORMathVector& iDirection,
                                       KORSkillValue iSkill = BASIC)
{
  KORMathDirection direction(iDirection);
  return SameTangentOperator(CreateExtractSameTangentTARVE(iFactory, iCurve, direction, iSkill));
}

std::vector<KORCrvParam> TangentParams(KORExtractSameTangent& ioOperator)
{
  std::vector<KORCrvParam> params;
  ioOperator.BeginningPoint();
  while (ioOperator.NextPoint())
    params.push_back(ioOperator.GetCrvParam());
  return params;
}

// The plane through the origin spanned by two unit directions, tilted out of XY.
const KORMathVector kSupportFirst(std::cos(0.4), 0., std::sin(0.4));
const KORMathVector kSupportSecond(0., 1., 0.);
const KORMathPlane kTiltedSupport(KORMathPoint(0., 0., 0.), kSupportFirst, kSupportSecond);

// The ellipse x^2/a^2 + y^2/b^2 = 1 touches a line along d at +-(-a^2 dy, b^2 dx) / sqrt(a^2 dy^2 + b^2 dx^2).
KORMathPoint EllipseTangencyPoint(double iA, double iB, double iDx, double iDy, double iSign)
{
  const double s = iSign / std::sqrt(iA * iA * iDy * iDy + iB * iB * iDx * iDx);
  return KORMathPoint(0., 0., 0.) + (-iA * iA * iDy * s) * kSupportFirst + (iB * iB * iDx * s) * kSupportSecond;
}
} // namespace

// On an ellipse of a tilted plane, the two points where the tangent runs along a direction of the
// plane, each at its closed-form place; the direction's component along the normal does not count.
TEST(KORExtractSameTangent, EllipseTouchesALineAlongTheDirectionTwice)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* ellipse = factory->CreateEllipse(3., 1., kTiltedSupport, 0., 2. * M_PI);
  const KORMathVector normal = kSupportFirst ^ kSupportSecond;
  struct DirectionCase
  {
    double dx;
    double dy;
    double lift;
  };
  const DirectionCase cases[] = {{1., 0., 0.}, {0., 1., 0.}, {std::sqrt(0.5), std::sqrt(0.5), 0.}, {0.6, -0.8, 2.}};
  for (const DirectionCase& item : cases)
  {
    SCOPED_TRACE(testing::Message() << item.dx << " " << item.dy << " " << item.lift);
    const SameTangentOperator extract =
      ExtractSameTangent(factory, ellipse, item.dx * kSupportFirst + item.dy * kSupportSecond + item.lift * normal);
    const std::vector<KORCrvParam> params = TangentParams(*extract);
    ASSERT_EQ(params.size(), 2u);
    EXPECT_LT(params[0].GetParam(), params[1].GetParam()) << "in curve order";
    for (const KORCrvParam& param : params)
    {
      const KORMathPoint point = KORPointAt(ellipse, param);
      const KORMathVector fromCentre = point - KORMathPoint(0., 0., 0.);
      const double sign = -(fromCentre * kSupportFirst) * item.dy + (fromCentre * kSupportSecond) * item.dx >= 0. ? 1. : -1.;
      EXPECT_LT((point - EllipseTangencyPoint(3., 1., item.dx, item.dy, sign)).Norm(), 1e-9);
    }
  }
}

// A planar cubic (t, t^3 - t) of a tilted plane, as one Bezier arc over u in [0, 1] with t = 3u - 1.5:
// the tangent runs along (1, 2) where 3t^2 - 1 = 2, at t = -1 and t = 1.
TEST(KORExtractSameTangent, PlanarCubicMeetsItsClosedForm)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  // Power form in u of x = 3u - 1.5 and y = t^3 - t, then its Bezier poles.
  const double x[4] = {-1.5, 3., 0., 0.};
  const double y[4] = {-1.875, 17.25, -40.5, 27.};
  std::vector<KORMathPoint> poles;
  const auto pole = [](const double* iC, int iK) {
    return iK == 0   ? iC[0]
           : iK == 1 ? iC[0] + iC[1] / 3.
           : iK == 2 ? iC[0] + 2. * iC[1] / 3. + iC[2] / 3.
                     : iC[0] + iC[1] + iC[2] + iC[3];
  };
  for (int k = 0; k < 4; ++k)
    poles.push_back(KORMathPoint(0., 0., 0.) + pole(x, k) * kSupportFirst + pole(y, k) * kSupportSecond);
  KORCurve* cubic = KORTestNurbsThrough(factory, 3, poles);
  const SameTangentOperator extract = ExtractSameTangent(factory, cubic, kSupportFirst + 2. * kSupportSecond);
  const std::vector<KORCrvParam> params = TangentParams(*extract);
  ASSERT_EQ(params.size(), 2u);
  EXPECT_NEAR(params[0].GetParam(), 0.5 / 3., 1e-10);
  EXPECT_NEAR(params[1].GetParam(), 2.5 / 3., 1e-10);

  // Within limits that hold only the second.
  extract->SetLimits(KORCrvLimits(0.5, 1., cubic->GetStartLimit().GetReference()));
  EXPECT_EQ(extract->GetNumberOfPoints(), 0);
  extract->Run();
  ASSERT_EQ(TangentParams(*extract).size(), 1u);
  EXPECT_NEAR(TangentParams(*extract)[0].GetParam(), 2.5 / 3., 1e-10);
}

// The tangent runs along x where the rational circle's arcs meet, and along the major axis of an
// ellipse at its closing point: each once, and a second run gives the same.
TEST(KORExtractSameTangent, PointsAtJunctionsAndAtTheClosingPointAreReportedOnce)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* circle = KORTestRationalUnitCircle(factory);
  KORCurve* ellipse = factory->CreateEllipse(3., 1., kTiltedSupport);
  struct OnceCase
  {
    const char* name;
    KORCurve* curve;
    KORMathVector direction;
    KORMathPoint first;
    KORMathPoint second;
  };
  const OnceCase cases[] = {
    {"junctions", circle, {1., 0., 0.}, {0., 1., 0.}, {0., -1., 0.}},
    {"closing point", ellipse, kSupportSecond, KORMathPoint(0., 0., 0.) + 3. * kSupportFirst, KORMathPoint(0., 0., 0.) - 3. * kSupportFirst},
  };
  for (const OnceCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    const SameTangentOperator extract = ExtractSameTangent(factory, item.curve, item.direction);
    for (int run = 0; run < 2; ++run)
    {
      SCOPED_TRACE(run);
      extract->Run();
      const std::vector<KORCrvParam> params = TangentParams(*extract);
      ASSERT_EQ(params.size(), 2u);
      EXPECT_LT((KORPointAt(item.curve, params[0]) - item.first).Norm(), 1e-10);
      EXPECT_LT((KORPointAt(item.curve, params[1]) - item.second).Norm(), 1e-10);
    }
    ASSERT_TRUE(extract->NextPoint());
    KORMathPoint cartesian;
    extract->GetCartesianPoint()->GetMathPoint(cartesian);
    EXPECT_LT((cartesian - item.first).Norm(), 1e-10);
    EXPECT_EQ(extract->GetPointOnCurve()->GetCurve(), item.curve);
  }
}

// Curves with no plane, a p-line along the direction and a direction along the normal are refused;
// accessors without a current point raise.
TEST(KORExtractSameTangent, RefusesWhatHasNoTangencyAndAccessorsNeedACurrentPoint)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* line = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 2., 3.));
  KORCurve* winding = KORTestWindingCurve(factory);
  KORCurve* ellipse = factory->CreateEllipse(3., 1., kTiltedSupport);
  KORPlane* plane = container.PlaneZ0();
  KORCurve* pline = factory->CreatePLine(plane->CreateParam(0., 0.), plane->CreateParam(1., 0.5), plane);
  KORMathVector alongPLine;
  pline->Eval(pline->GetStartLimit(), KORCrvEvalCommand::EvalFirstDerivative, nullptr, &alongPLine, nullptr, nullptr);
  const auto refusal = [](const char* iType) {
    return KORRaised{"KORGeoOpeInputError", 0x20005, {"KORExtractSameTangent", iType}};
  };
  struct RefusalCase
  {
    const char* name;
    KORCurve* curve;
    KORMathVector direction;
    KORRaised raised;
  };
  const RefusalCase cases[] = {
    {"straight line", line, {1., 0., 0.}, refusal("KORCurve")},
    {"space curve", winding, {1., 0., 0.}, refusal("KORCurve")},
    {"direction along the normal", ellipse, kSupportFirst ^ kSupportSecond, refusal("KORMathDirection")},
    {"p-line along the direction", pline, alongPLine, refusal("KORPline")},
  };
  for (const RefusalCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    EXPECT_EQ(KORRaisedBy([&] { ExtractSameTangent(factory, item.curve, item.direction); }), item.raised);
  }

  const SameTangentOperator unrun = ExtractSameTangent(factory, ellipse, kSupportFirst, ADVANCED);
  EXPECT_EQ(unrun->GetNumberOfPoints(), 0);
  const auto input = [](const char* iFirst, const char* iAccessor) {
    return KORRaised{"KORGeoOpeInputError", 0x20005, {iFirst, iAccessor}};
  };
  EXPECT_EQ(KORRaisedBy([&] { unrun->GetCrvParam(); }), input("NextPoint", "GetParam"));
  EXPECT_EQ(KORRaisedBy([&] { unrun->GetPointOnCurve(); }), input("PointOnCurve", "GetPointOnCurve"));
  EXPECT_EQ(KORRaisedBy([&] { unrun->GetCartesianPoint(); }), input("CartesianPoint", "GetCartesianPoint"));
}
