#ifndef KORPlaneIntersectionTestSupport_h
#define KORPlaneIntersectionTestSupport_h

#include "Frame/KORSurfaceEvaluation.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORListPtrKORPCurve.h"
#include "KORGeoFactory.h"
#include "KORIntersectionSurSur.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurfaceTOV.h"
#include "PlaneIntersections/KORConvexPolygonClip.h"
#include "Support/KOREquationLocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// The axes of space.
inline const KORMathVector KORTestAxisX(1., 0., 0.);
inline const KORMathVector KORTestAxisY(0., 1., 0.);
inline const KORMathVector KORTestAxisZ(0., 0., 1.);

// A plane of the factory with a rectangle of parameters to intersect within.
struct KORLimitedPlane
{
  KORPlane* plane;
  KORSurLimits limits;
};

inline KORLimitedPlane KORTestLimitedPlane(KORGeoFactory* iFactory, const KORMathPoint& iOrigin,
                                           const KORMathVector& iFirst, const KORMathVector& iSecond, double iUMin,
                                           double iVMin, double iUMax, double iVMax)
{
  KORPlane* plane = iFactory->CreatePlane(KORMathPlane(iOrigin, iFirst, iSecond));
  KORSurLimits limits;
  limits.SetExtremities(iUMin, iVMin, iUMax, iVMax, plane->GetParamReference());
  return {plane, limits};
}

inline KORMathPoint KORTestPointAt(const KORSurface* iPlane, double iU, double iV)
{
  return KORSurfacePointAt(*iPlane, KORSurParamAt(*iPlane, iU, iV));
}

// Whether (u, v) lies on the border of the rectangle.
inline bool KORTestOnBorder(const KORSurLimits& iLimits, double iU, double iV)
{
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  return near(iU, uMin) || near(iU, uMax) || near(iV, vMin) || near(iV, vMax);
}

// The rectangle [0, 2] x [0, 1] of z = 0, which the planes of the crossing cases cut.
inline KORLimitedPlane KORTestBaseRectangle(KORGeoFactory* iFactory)
{
  return KORTestLimitedPlane(iFactory, KORMathPoint(0., 0., 0.), KORTestAxisX, KORTestAxisY, 0., 0., 2., 1.);
}

// A limited plane through x = 1 crossing the base rectangle, and the y range of the segment common to both.
struct KORCrossingCase
{
  const char* name;
  KORLimitedPlane second;
  double yLow;
  double yHigh;
};

inline std::vector<KORCrossingCase> KORTestCrossingCases(KORGeoFactory* iFactory)
{
  const KORMathPoint atOne(1., 0., 0.);
  const KORMathVector slanted = KORMathVector(1., 0., 1.) / std::sqrt(2.);
  return {
    {"the first rectangle limits", KORTestLimitedPlane(iFactory, atOne, KORTestAxisY, KORTestAxisZ, -1., -1., 2., 1.),
     0., 1.},
    {"the second rectangle limits",
     KORTestLimitedPlane(iFactory, atOne, KORTestAxisY, KORTestAxisZ, 0.25, -1., 0.5, 1.), 0.25, 0.5},
    {"one each", KORTestLimitedPlane(iFactory, atOne, KORTestAxisY, KORTestAxisZ, 0.5, -1., 3., 1.), 0.5, 1.},
    {"slanted", KORTestLimitedPlane(iFactory, atOne, KORTestAxisY, slanted, -1., -1., 0.7, 1.), 0., 0.7},
  };
}

// The y of the two ends (u1, v1, u2, v2) of a straight result, sorted, after checking that they lie on
// both planes and, when asked, on a border of one of the rectangles.
inline std::array<double, 2> KORTestSegmentYs(const KORMathSetOfPointsNDTwoTangents& iPoints, const KORLimitedPlane& iA,
                                              const KORLimitedPlane& iB, bool iBorderToBorder)
{
  EXPECT_EQ(iPoints.GetNumberOfPoints(), 2);
  std::array<double, 2> ys{};
  for (long i = 0; i < 2 && i < iPoints.GetNumberOfPoints(); ++i)
  {
    const double* p = iPoints.GetPoint(i);
    const KORMathPoint onA = KORTestPointAt(iA.plane, p[0], p[1]);
    EXPECT_LT(onA.DistanceTo(KORTestPointAt(iB.plane, p[2], p[3])), 1e-9);
    if (iBorderToBorder)
    {
      EXPECT_TRUE(KORTestOnBorder(iA.limits, p[0], p[1]) || KORTestOnBorder(iB.limits, p[2], p[3]));
    }
    ys[static_cast<std::size_t>(i)] = onA.GetY();
  }
  std::sort(ys.begin(), ys.end());
  return ys;
}

// A run intersection of two crossing planes holds one curve, the segment from y = iYLow to y = iYHigh
// from border to border, numbered 0 and 1, with signatures of opposite signs and crossings.
inline void KORTestExpectCrossingSegment(KORIntersectionSurSur& ioIntersection, const KORLimitedPlane& iA,
                                         const KORLimitedPlane& iB, double iYLow, double iYHigh)
{
  EXPECT_EQ(ioIntersection.GetNumberOfPoints(), 0);
  EXPECT_EQ(ioIntersection.GetNumberOfSurfaces(), 0);
  ASSERT_EQ(ioIntersection.GetNumberOfCurves(), 1);
  ioIntersection.BeginningCurve();
  ASSERT_TRUE(ioIntersection.NextCurve());
  KORMathSetOfPointsNDTwoTangents points;
  ioIntersection.GetDefinitionPoints(points);
  const std::array<double, 2> ys = KORTestSegmentYs(points, iA, iB, true);
  EXPECT_NEAR(ys[0], iYLow, 1e-9);
  EXPECT_NEAR(ys[1], iYHigh, 1e-9);
  long start = -1;
  long end = -1;
  ioIntersection.GetStartingPointsIndex(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 1);
  const KORIntersectionSign onA = ioIntersection.GetSignatureOn(iA.plane);
  EXPECT_TRUE(onA == 1 || onA == -1);
  EXPECT_EQ(ioIntersection.GetSignatureOn(iB.plane), -onA);
  EXPECT_EQ(ioIntersection.GetCrossingOn(iB.plane), 1);
}

// A limited plane coincident with the base rectangle, and the orientation of its parameters relative to
// the base's.
struct KORCoincidentCase
{
  const char* name;
  KORLimitedPlane second;
  short relativeOrientation;
};

inline std::vector<KORCoincidentCase> KORTestCoincidentCases(KORGeoFactory* iFactory)
{
  const double angle = 0.5;
  const KORMathVector along(std::cos(angle), std::sin(angle), 0.);
  const KORMathVector across(-std::sin(angle), std::cos(angle), 0.);
  const KORMathPoint centre(1., 0.5, 0.);
  return {
    {"turned", KORTestLimitedPlane(iFactory, centre, along, across, -0.8, -0.8, 0.8, 0.8), 1},
    {"turned over", KORTestLimitedPlane(iFactory, centre, along, -1. * across, -0.8, -0.8, 0.8, 0.8), -1},
    {"itself reversed",
     KORTestLimitedPlane(iFactory, KORMathPoint(0., 0., 0.), -1. * KORTestAxisX, KORTestAxisY, -2., 0., 0., 1.), -1},
  };
}

// Calls iCheck (a, b, yLow, yHigh) for the base rectangle and each crossing plane, both ways round.
template <typename Check>
void KORTestEachCrossing(KORGeoFactory* iFactory, Check&& iCheck)
{
  std::vector<KORCrossingCase> cases = KORTestCrossingCases(iFactory);
  KORLimitedPlane first = KORTestBaseRectangle(iFactory);
  for (KORCrossingCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    iCheck(first, c.second, c.yLow, c.yHigh);
    iCheck(c.second, first, c.yLow, c.yHigh);
  }
}

// The (x, y) of the corners of a limited plane lying in z = 0, in outline order.
inline std::vector<KORMathPoint2D> KORTestOutline(const KORLimitedPlane& iPlane)
{
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  iPlane.limits.GetExtremities(uMin, vMin, uMax, vMax);
  std::vector<KORMathPoint2D> outline;
  for (const auto& uv : {std::array<double, 2>{uMin, vMin}, {uMax, vMin}, {uMax, vMax}, {uMin, vMax}})
  {
    const KORMathPoint p = KORTestPointAt(iPlane.plane, uv[0], uv[1]);
    outline.emplace_back(p.GetX(), p.GetY());
  }
  return outline;
}

// The parameters of a p-curve's start (or end) on its support.
inline KORSurParam KORTestPCurveEnd(const KORPCurve* iPCurve, bool iEnd)
{
  KORCrvLimits limits;
  iPCurve->GetLimits(limits);
  KORSurParam uv;
  iPCurve->EvalUV(iEnd ? limits.GetEndParam() : limits.GetStartParam(), KORCrvEvalCommand::EvalPoint, &uv, nullptr,
                  nullptr, nullptr);
  return uv;
}

// Calls iCheck (base, case, polygon common to both rectangles in (x, y)) for each coincident case.
template <typename Check>
void KORTestEachCoincidence(KORGeoFactory* iFactory, Check&& iCheck)
{
  std::vector<KORCoincidentCase> cases = KORTestCoincidentCases(iFactory);
  KORLimitedPlane first = KORTestBaseRectangle(iFactory);
  for (KORCoincidentCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    iCheck(first, c, KORCommonConvexPolygon(KORTestOutline(c.second), KORTestOutline(first)));
  }
}

// The boundary of a confused face on one plane, each p-curve taken in its orientation (all forward
// without orientations): it closes, and its corners are those of iPolygon in order. Answers twice its
// signed area in the plane's parameters.
inline double KORTestExpectFaceBoundary(const KORListPtrKORPCurve& iBoundary, const short* iOrientations,
                                        const KORLimitedPlane& iSide, const std::vector<KORMathPoint2D>& iPolygon)
{
  std::vector<KORSurParam> starts;
  std::vector<KORSurParam> ends;
  std::vector<KORMathPoint2D> corners;
  for (int k = 1; k <= iBoundary.Size(); ++k)
  {
    const bool forward = !iOrientations || iOrientations[k - 1] > 0;
    starts.push_back(KORTestPCurveEnd(iBoundary[k], !forward));
    ends.push_back(KORTestPCurveEnd(iBoundary[k], forward));
    const KORMathPoint p = KORSurfacePointAt(*iSide.plane, starts.back());
    corners.emplace_back(p.GetX(), p.GetY());
  }
  double area = 0.;
  for (std::size_t k = 0; k < starts.size(); ++k)
  {
    EXPECT_LT(ends[k].DistanceTo(starts[(k + 1) % starts.size()]), 1e-9);
    area += starts[k].GetParamU() * ends[k].GetParamV() - ends[k].GetParamU() * starts[k].GetParamV();
  }
  EXPECT_TRUE(KORFollowsPolygon(corners, iPolygon, 1e-9));
  return area;
}

#endif
