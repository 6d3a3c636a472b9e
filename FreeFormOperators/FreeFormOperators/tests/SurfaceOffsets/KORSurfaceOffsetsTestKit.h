#ifndef KORSurfaceOffsetsTestKit_h
#define KORSurfaceOffsetsTestKit_h

#include "KORCreateDistance.h"
#include "KORDistanceMinPtSur.h"
#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

// A right-handed frame turned about a skew axis and moved off the origin.
struct KORSurfaceOffsetsFrame
{
  KORMathPoint origin{3.0, -2.0, 1.5};
  KORMathVector a{0.8, 0.36, -0.48};
  KORMathVector b{-0.6, 0.48, -0.64};
  KORMathVector c{0.0, 0.8, 0.6};

  KORMathPoint Place(double iX, double iY, double iZ) const { return origin + iX * a + iY * b + iZ * c; }
};

// A cylinder of radius 2 about the frame's c axis, 3 long, from 5.5 radians on over iAngle radians (past
// 0.8 they cross the seam at 2 pi).
inline KORSurface* KORSurfaceOffsetsCylinder(KORGeoFactory* iFactory, const KORSurfaceOffsetsFrame& iFrame,
                                             double iAngle = 5.0)
{
  return iFactory->CreateCylinder(KORMathAxis(iFrame.origin, iFrame.a, iFrame.b, iFrame.c), 2.0, -1.0, 2.0, 5.5,
                                  5.5 + iAngle);
}

// The distance from a point to the frame's c axis.
inline double KORSurfaceOffsetsAxisDistance(const KORSurfaceOffsetsFrame& iFrame, const KORMathPoint& iPoint)
{
  const KORMathVector from = iPoint - iFrame.origin;
  return (from - (from * iFrame.c) * iFrame.c).Norm();
}

// The clamped uniform knots of a cubic with iArcs arcs on [0, iLength], every knot listed.
inline std::vector<double> KORSurfaceOffsetsKnots(long iArcs, double iLength)
{
  std::vector<double> knots(3, 0.0);
  for (long k = 0; k <= iArcs; ++k)
    knots.push_back(iLength * static_cast<double>(k) / static_cast<double>(iArcs));
  knots.insert(knots.end(), 3, iLength);
  return knots;
}

// The bicubic graph over [0, lengthU] x [0, lengthV] whose pole (i, j) stands at the Greville abscissae
// with height iHeight(i, j, blossom values): x and y are then the parameters themselves.
inline KORNurbsSurface* KORSurfaceOffsetsGraph(KORGeoFactory* iFactory, const KORSurfaceOffsetsFrame& iFrame, long iArcsU,
                                               long iArcsV, double iLengthU, double iLengthV,
                                               const std::function<double(const double*, const double*)>& iHeight)
{
  const std::vector<double> ku = KORSurfaceOffsetsKnots(iArcsU, iLengthU), kv = KORSurfaceOffsetsKnots(iArcsV, iLengthV);
  const long nu = iArcsU + 3, nv = iArcsV + 3;
  KORMathGridOfPoints poles(nu, nv);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
    {
      const double* tu = ku.data() + i + 1;
      const double* tv = kv.data() + j + 1;
      poles.SetPoint(iFrame.Place((tu[0] + tu[1] + tu[2]) / 3.0, (tv[0] + tv[1] + tv[2]) / 3.0, iHeight(tu, tv)), i, j);
    }
  const KORKnotVector vu(3L, 0L, iArcsU, 0.0, iLengthU / static_cast<double>(iArcsU)),
    vv(3L, 0L, iArcsV, 0.0, iLengthV / static_cast<double>(iArcsV));
  return iFactory->CreateNurbsSurface(vu, vv, 0, poles, nullptr, KORParameterizationAsGiven);
}

// A bicubic patch whose 16 poles are one point: no normal anywhere.
inline KORNurbsSurface* KORSurfaceOffsetsCollapsed(KORGeoFactory* iFactory, const KORSurfaceOffsetsFrame& iFrame)
{
  KORMathGridOfPoints poles(4, 4);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      poles.SetPoint(iFrame.origin, i, j);
  const KORKnotVector bezier(3);
  return iFactory->CreateNurbsSurface(bezier, bezier, 0, poles, nullptr, KORParameterizationAsGiven);
}

inline KORSurLimits KORSurfaceOffsetsLimits(const KORSurface* iSurface)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  return limits;
}

// The point of a surface at a fraction of its limits.
inline KORMathPoint KORSurfaceOffsetsPointAt(const KORSurface* iSurface, double iRatioU, double iRatioV)
{
  double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
  KORSurfaceOffsetsLimits(iSurface).GetExtremities(u0, v0, u1, v1);
  KORSurParam at;
  iSurface->CreateParam(u0 + iRatioU * (u1 - u0), v0 + iRatioV * (v1 - v0), at);
  KORMathPoint point;
  iSurface->EvalPoint(at, point);
  return point;
}

// The distance from a point to a surface, by the distance operator.
inline double KORSurfaceOffsetsDistance(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface)
{
  KORDistanceMinPtSur* foot = CreateDistanceMin(iFactory, iPoint, iSurface, 1, BASIC);
  const double distance = foot->GetDistance();
  Remove(foot);
  return distance;
}

// The largest gap between |distance to iBase| and iDistance over an iCount x iCount grid of iResult,
// borders included.
inline double KORSurfaceOffsetsWorstGap(KORGeoFactory* iFactory, const KORSurface* iResult, KORSurface* iBase,
                                        double iDistance, long iCount)
{
  double worst = 0.0;
  for (long i = 0; i < iCount; ++i)
    for (long j = 0; j < iCount; ++j)
    {
      const KORMathPoint point = KORSurfaceOffsetsPointAt(iResult, static_cast<double>(i) / static_cast<double>(iCount - 1),
                                                          static_cast<double>(j) / static_cast<double>(iCount - 1));
      worst = std::max(worst, std::fabs(KORSurfaceOffsetsDistance(iFactory, point, iBase) - std::fabs(iDistance)));
    }
  return worst;
}

// Saves the container, loads it and compares each surface with its reloaded self: degrees, and points
// on a 5 x 5 grid with the borders, bit for bit.
inline void KORSurfaceOffsetsExpectReloaded(KORGeoFactory* iFactory, const std::vector<const KORNurbsSurface*>& iSurfaces)
{
  std::stringstream stream;
  KORSaveTOVContainer(iFactory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  for (const KORNurbsSurface* surface : iSurfaces)
  {
    const auto* back = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(surface->GetPersistentTag()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetKnotVectorU()->GetDegree(), surface->GetKnotVectorU()->GetDegree());
    EXPECT_EQ(back->GetKnotVectorV()->GetDegree(), surface->GetKnotVectorV()->GetDegree());
    for (long i = 0; i <= 4; ++i)
      for (long j = 0; j <= 4; ++j)
        EXPECT_EQ(KORSurfaceOffsetsPointAt(back, i / 4.0, j / 4.0), KORSurfaceOffsetsPointAt(surface, i / 4.0, j / 4.0));
  }
  KORCloseTOVContainer(reloaded);
}

#endif
