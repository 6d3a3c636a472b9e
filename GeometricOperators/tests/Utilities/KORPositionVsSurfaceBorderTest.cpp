#include "KORPositionVsSurfaceBorder.h"

#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include "KORCrvLimits.h"
#include "KORCylinder.h"
#include "KORListPtrKORCurve.h"
#include "KORMathPoint2D.h"
#include "KORMathSetOfPointsND.h"
#include "KORPCircle.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORPointOnEdgeCurve.h"
#include "KORRawCollint.h"
#include "KORSimCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"

#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <numbers>
#include <vector>

namespace
{
using KORBorderFlags = std::array<short, 4>;

class KORPositionVsSurfaceBorderTest : public testing::Test
{
protected:
  KORSurParam Param(const KORSurface* iSurface, double iU, double iV) const
  {
    KORSurParam param;
    iSurface->CreateParam(iU, iV, param);
    return param;
  }
  KORSurLimits Limits(const KORSurface* iSurface, double iUMin, double iVMin, double iUMax, double iVMax) const
  {
    KORSurLimits limits;
    limits.SetExtremities(iUMin, iVMin, iUMax, iVMax, iSurface->GetParamReference());
    return limits;
  }
  KORPLine* PLine(KORSurface* iSurface, double iU0, double iV0, double iU1, double iV1) const
  {
    return container.Factory()->CreatePLine(Param(iSurface, iU0, iV0), Param(iSurface, iU1, iV1), iSurface);
  }
  // A p-spline through (u, v) points.
  KORPSpline* PSpline(KORSurface* iSurface, const std::vector<KORMathPoint2D>& iPoints) const
  {
    KORMathSetOfPointsND points(2);
    std::vector<double> parameters;
    for (const KORMathPoint2D& point : iPoints)
    {
      const double uv[2] = {point.GetX(), point.GetY()};
      points.AddPoint(uv);
      parameters.push_back(static_cast<double>(parameters.size()));
    }
    return container.Factory()->CreatePSpline(&points, 0, 1, parameters.data(), iSurface);
  }

  KOROperatorTestContainer container;
};
} // namespace

// A parameter is on a border when within the resolution (0.001) of it; a corner is on two; a parameter
// of a domain narrower than twice the resolution is put on the high border only.
TEST_F(KORPositionVsSurfaceBorderTest, ParameterAgainstTheBorders)
{
  KORPlane* plane = container.PlaneZ0();
  struct Case
  {
    double u, v;
    double uMax;
    short count;
    KORBorderFlags flags;
  };
  const Case cases[] = {
    {0., 5., 10., 2, {1, 0, 0, 1}},      {5., 2.5, 10., 0, {0, 0, 0, 0}},  {10.0005, 0., 10., 2, {0, 1, 1, 0}},
    {0.002, 1., 10., 0, {0, 0, 0, 0}},   {0.0009, 4.9995, 10., 2, {1, 0, 0, 1}},
    {0.0005, 1., 0.001, 1, {0, 1, 0, 0}},
  };
  for (const Case& c : cases)
  {
    const KORSurLimits domain = Limits(plane, 0., 0., c.uMax, 5.);
    KORBorderFlags flags{9, 9, 9, 9};
    EXPECT_EQ(KORPositionVsSurfaceBorder::IsBorder(Param(plane, c.u, c.v), flags.data(), plane, &domain), c.count)
      << c.u << " " << c.v;
    EXPECT_EQ(flags, c.flags) << c.u << " " << c.v;
  }
  KORBorderFlags flags{};
  const KORSurLimits domain = Limits(plane, 0., 0., 1., 1.);
  EXPECT_EQ(KORRaisedBy([&] { KORPositionVsSurfaceBorder::IsBorder(Param(plane, 0., 0.), flags.data(), nullptr, &domain); }),
            (KORRaised{"KORGeoOpeInternError", 0x20005, {"KORPositionVsSurfaceBorder::IsBorder"}}));
}

// A p-line or p-spline along a border flags that border with its sense, and the side of the domain;
// other p-curves, and p-curves inside the domain or across it, lie on no border.
TEST_F(KORPositionVsSurfaceBorderTest, PCurvesAlongTheBorders)
{
  KORPlane* plane = container.PlaneZ0();
  const KORSurLimits domain = Limits(plane, 0., 0., 1., 1.);
  struct Case
  {
    const char* what;
    KORPCurve* pcurve;
    short result;
    KORBorderFlags flags;
    short detSign;
  };
  const Case cases[] = {
    {"umin upwards", PLine(plane, 0., 0., 0., 1.), 1, {1, 0, 0, 0}, 1},
    {"umin downwards", PLine(plane, 0., 1., 0., 0.), 1, {-1, 0, 0, 0}, -1},
    {"umax upwards", PLine(plane, 1., 0., 1., 1.), 1, {0, 1, 0, 0}, -1},
    {"vmin rightwards", PLine(plane, 0., 0., 1., 0.), 1, {0, 0, 1, 0}, -1},
    {"vmax rightwards", PLine(plane, 0., 1., 1., 1.), 1, {0, 0, 0, 1}, 1},
    {"vmax leftwards", PLine(plane, 1., 1., 0.5, 1.), 1, {0, 0, 0, -1}, -1},
    {"inside", PLine(plane, 0.5, 0., 0.5, 1.), 0, {0, 0, 0, 0}, 0},
    {"across", PLine(plane, 0., 0., 1., 1.), 0, {0, 0, 0, 0}, 0},
    {"p-spline near umin", PSpline(plane, {{0., 0.}, {0.0004, 0.5}, {-0.0003, 0.8}, {0., 1.}}), 1, {1, 0, 0, 0}, 1},
    {"p-spline along vmin", PSpline(plane, {{1., 0.}, {0.6, 0.}, {0., 0.}}), 1, {0, 0, -1, 0}, 1},
    {"p-circle", container.Factory()->CreatePCircle(0.5, Param(plane, 0.5, 0.5), plane), 0, {0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases)
  {
    ASSERT_NE(c.pcurve, nullptr) << c.what;
    KORBorderFlags flags{9, 9, 9, 9};
    short detSign = 9;
    EXPECT_EQ(KORPositionVsSurfaceBorder::IsBorder(c.pcurve, plane, flags.data(), detSign, &domain), c.result)
      << c.what;
    EXPECT_EQ(flags, c.flags) << c.what;
    EXPECT_EQ(detSign, c.detSign) << c.what;
  }
}

// On a cylinder of radius 2 (closed in u, over a turn of length 4 pi), the two p-lines of a seam edge lie on umin and umax: the
// edge curve finds both borders and both constant values; the closure side of its points and of its
// p-curves follows the border; iso p-lines of several values or senses conflict.
TEST_F(KORPositionVsSurfaceBorderTest, SeamOfAClosedSurface)
{
  KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 2.);
  KORSurLimits maximal;
  cylinder->GetMaxLimits(maximal);
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  maximal.GetExtremities(uMin, vMin, uMax, vMax);
  ASSERT_NEAR(uMax - uMin, 4. * std::numbers::pi, 1e-12);
  KORPLine* low = PLine(cylinder, uMin, -1., uMin, 1.);
  KORPLine* high = PLine(cylinder, uMax, -1., uMax, 1.);
  KORPLine* middle = PLine(cylinder, uMin + 1., -1., uMin + 1., 1.);
  auto similar = [&](std::vector<KORCurve*> iCurves, std::vector<int> iOrientations) {
    KORListPtrKORCurve curves;
    KORRawCollint orientations;
    for (size_t i = 0; i < iCurves.size(); ++i)
    {
      curves.Append(iCurves[i]);
      orientations.Append(iOrientations[i]);
    }
    return container.Factory()->CreateSimCurve(curves, orientations, 0.001);
  };
  KORSimCurve* seam = similar({low, high}, {1, 1});
  ASSERT_NE(seam, nullptr);

  const KORPCurve* borders[4] = {};
  EXPECT_EQ(KORPositionVsSurfaceBorder::IsBorder(seam, cylinder, borders), 2);
  EXPECT_EQ(borders[0], low);
  EXPECT_EQ(borders[1], high);
  EXPECT_EQ(borders[2], nullptr);
  EXPECT_EQ(borders[3], nullptr);

  KORIsoParameter iso = KORIsoParameterNone;
  double values[2] = {};
  short orientation = 0;
  EXPECT_EQ(KORPositionVsSurfaceBorder::IsIsoParametric(seam, cylinder, iso, values, &orientation), 2);
  EXPECT_EQ(iso, KORIsoParameterU);
  EXPECT_NEAR(values[0], uMin, 1e-12);
  EXPECT_NEAR(values[1], uMax, 1e-12);
  EXPECT_EQ(orientation, 1);

  short detSign = 0;
  short closure = 0;
  EXPECT_EQ(KORPositionVsSurfaceBorder::GetClosureNumber(low, &detSign, &closure), 1);
  EXPECT_EQ(closure, -1);
  EXPECT_EQ(detSign, 1);
  EXPECT_EQ(KORPositionVsSurfaceBorder::GetClosureNumber(high, &detSign, &closure), 1);
  EXPECT_EQ(closure, 1);
  EXPECT_EQ(KORPositionVsSurfaceBorder::GetClosureNumber(middle, &detSign, &closure), 0);
  EXPECT_EQ(closure, 0);

  KORCrvLimits lowLimits;
  low->GetLimits(lowLimits);
  KORCrvParam onLow;
  low->CreateParam(0.5 * (lowLimits.GetLowParam() + lowLimits.GetHighParam()), onLow);
  KORPointOnEdgeCurve* point = container.Factory()->CreatePointOnEdgeCurve(low, onLow, seam);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(KORPositionVsSurfaceBorder::GetPosVsClosure(point, cylinder, 1), -1) << "the last p-curve, on umax, decides";
  EXPECT_EQ(KORPositionVsSurfaceBorder::GetPosVsClosure(point, cylinder, 2), 0);

  for (const auto& [curves, orientations] :
       {std::pair{std::vector<KORCurve*>{low, high, middle}, std::vector<int>{1, 1, 1}},
        std::pair{std::vector<KORCurve*>{low, PLine(cylinder, uMax, 1., uMax, -1.)}, std::vector<int>{1, 1}}})
  {
    KORSimCurve* conflicting = similar(curves, orientations);
    EXPECT_EQ(KORPositionVsSurfaceBorder::IsIsoParametric(conflicting, cylinder, iso, values, &orientation), 0);
    EXPECT_EQ(iso, KORIsoParameterNone);
  }
}

// KORTOVDebugY30UIUTI, read when the library loads (so in a fresh process), traces the answers to the
// modeler's output without changing them.
TEST_F(KORPositionVsSurfaceBorderTest, TracesWhenTheSwitchIsSet)
{
  const KORTestEnvironment trace{{"KORTOVDebugY30UIUTI", "1"}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([&] {
    std::ostringstream text;
    std::ostream* saved = KORTOVOutput::_std_out.SetStream(&text);
    KORPlane* plane = container.PlaneZ0();
    const KORSurLimits domain = Limits(plane, 0., 0., 10., 5.);
    KORBorderFlags flags{};
    const short onBorders = KORPositionVsSurfaceBorder::IsBorder(Param(plane, 0., 5.), flags.data(), plane, &domain);
    KORPCurve* circle = container.Factory()->CreatePCircle(0.5, Param(plane, 5., 2.), plane);
    short detSign = 0;
    KORPositionVsSurfaceBorder::IsBorder(circle, plane, flags.data(), detSign, &domain);
    KORTOVOutput::_std_out.SetStream(saved);
    const std::string head = "KORPositionVsSurfaceBorder::IsBorder : ";
    const std::string expected =
      head + "iSurf -> boite UV : minU=0 minV=0 maxU=10 maxV=5\n" + head +
      "iSurp=[ 0,5] -> ParmDiff=0 avec BorderCstVal=0 pour BorderIndex=0\n       => confusion=1\n" + head +
      "iSurp=[ 0,5] -> ParmDiff=0 avec BorderCstVal=5 pour BorderIndex=3\n       => confusion=1\n" + head +
      "iPCrv " + std::to_string(circle->GetPersistentTag()) + " n est pas une PLine ni une PSpline\n";
    EXPECT_EQ(text.str(), expected);
    EXPECT_EQ(onBorders, 2);
  });
}
