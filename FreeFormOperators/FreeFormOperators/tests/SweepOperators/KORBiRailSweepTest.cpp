#include "KORBiRailSweepMk2.h"

#include "KORExtrudedSweepSurface.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFProfile.h"
#include "KORFrFSweepChecker.h"
#include "KORGeoOpInError.h"
#include "KORMathAxis.h"
#include "KORRaisedId.h"
#include "KORSweepSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"
#include "SweepShapes/KORFrFSweepScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using KORBiRailOpPoints = std::vector<std::vector<double>>;

// Rails in the scene's tilted frame, cut at the same abscissae: the master straight at y = z = 0, the
// second rising away from it faster and faster at z = 0.5.
const std::vector<double> KORBiRailOpCuts{-1.0, 2.0, 5.0, 9.0};
const KORBiRailOpPoints KORBiRailOpSecond{{-1, 1, 0.5}, {2, 1.3, 0.5}, {5, 1.6, 0.5}, {9, 2.4, 0.5}};
// A cubic profile in the plane x = 3 from the master (3, 0, 0) to the second rail (3, 1.4, 0.5).
const KORBiRailOpPoints KORBiRailOpDrawn{{3, 0, 0}, {3, 0.2, 0.5}, {3, 0.8, 0.9}, {3, 1.3, 0.8}, {3, 1.4, 0.5}};

double KORBiRailOpToSegment(const KORMathVector& iP, const KORMathVector& iA, const KORMathVector& iB)
{
  const KORMathVector ab = iB - iA;
  const double s = std::clamp(((iP - iA) * ab) / (ab * ab), 0.0, 1.0);
  return (iP - (iA + s * ab)).Norm();
}

struct KORBiRailOpScene
{
  KORFrFSweepScene scene;
  std::unique_ptr<KORFrFCompositeCurve> master = scene.Line(KORBiRailOpCuts, 0.0);
  std::unique_ptr<KORFrFCompositeCurve> second = Polyline(KORBiRailOpSecond);
  std::unique_ptr<KORFrFCompositeCurve> profile = Spline(KORBiRailOpDrawn);
  KORFrFCompositeCurve* rails[2] = {master.get(), second.get()};

  KORGeoFactory* Factory() const { return scene.Factory(); }
  double Resolution() const { return scene.container.Resolution(); }
  KORMathPoint At(const std::vector<double>& iPoint) const { return scene.frame.At(iPoint[0], iPoint[1], iPoint[2]); }
  std::unique_ptr<KORFrFCompositeCurve> Polyline(const KORBiRailOpPoints& iPoints) const
  {
    std::vector<KORCurve*> segments;
    for (std::size_t k = 0; k + 1 < iPoints.size(); ++k)
      segments.push_back(scene.container.Segment(At(iPoints[k]), At(iPoints[k + 1])));
    return std::unique_ptr<KORFrFCompositeCurve>(
      CreateCompositeCurve(static_cast<long>(segments.size()), segments.data()));
  }
  std::unique_ptr<KORFrFCompositeCurve> Spline(const KORBiRailOpPoints& iPoles) const
  {
    std::vector<KORMathPoint> poles;
    for (const std::vector<double>& pole : iPoles)
      poles.push_back(At(pole));
    KORCurve* curve = scene.container.Nurbs(3, poles);
    return std::unique_ptr<KORFrFCompositeCurve>(CreateCompositeCurve(1, &curve));
  }
  KORMathVector Local(const KORMathPoint& iPoint) const
  {
    const KORMathVector d = iPoint - scene.frame.origin;
    return KORMathVector(d * scene.frame.u, d * scene.frame.v, d * scene.frame.w);
  }
  double ToMaster(const KORMathPoint& iPoint) const
  {
    const KORMathVector p = Local(iPoint);
    return std::hypot(p.GetY(), p.GetZ());
  }
  double ToSecond(const KORMathPoint& iPoint) const
  {
    const KORMathVector p = Local(iPoint);
    double best = HUGE_VAL;
    for (std::size_t k = 0; k + 1 < KORBiRailOpSecond.size(); ++k)
    {
      const std::vector<double>& a = KORBiRailOpSecond[k];
      const std::vector<double>& b = KORBiRailOpSecond[k + 1];
      best = std::min(best, KORBiRailOpToSegment(p, KORMathVector(a[0], a[1], a[2]), KORMathVector(b[0], b[1], b[2])));
    }
    return best;
  }
};

struct KORBiRailOpDeleter
{
  void operator()(KORBiRailSweep* iOperator) const { Remove(iOperator); }
};
using KORBiRailOpHandle = std::unique_ptr<KORBiRailSweep, KORBiRailOpDeleter>;

KORBiRailSweepMk2& KORBiRailOpImpl(const KORBiRailOpHandle& iHandle)
{
  return *static_cast<KORBiRailSweepMk2*>(iHandle.get());
}

// The start and end points of a curve of the factory.
void KORBiRailOpEnds(const KORCurve* iCurve, KORMathPoint& oStart, KORMathPoint& oEnd)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  oStart = iCurve->EvalPoint(limits.GetStartParam());
  oEnd = iCurve->EvalPoint(limits.GetEndParam());
}

// The section of the operator at w: its first and last points.
void KORBiRailOpSectionEnds(KORBiRailSweep& iSweep, KORGeoFactory* iFactory, double iW, KORMathPoint& oFirst,
                            KORMathPoint& oLast)
{
  std::unique_ptr<KORCurve*[]> curves(iSweep.GetAllProfiles(iW, iFactory));
  ASSERT_NE(curves, nullptr);
  KORMathPoint unused;
  KORBiRailOpEnds(curves[0], oFirst, unused);
  KORBiRailOpEnds(curves[0], unused, oLast);
}

// The surfaces of the extruded sweeps, master-guide curve after curve.
std::vector<KORSurface*> KORBiRailOpSurfaces(KORBiRailSweep& iSweep)
{
  std::vector<KORSurface*> surfaces;
  iSweep.BeginningExtrudedSweep();
  while (iSweep.NextExtrudedSweep())
  {
    KORExtrudedSweepSurface** pieces = iSweep.GetExtrudedSurfaces();
    for (long j = 0; j < iSweep.GetNumberOfExtrudedSurfaces(); ++j)
      surfaces.push_back(pieces[j] ? pieces[j]->GetSurface() : nullptr);
  }
  return surfaces;
}

// The largest distance to a rail of the points of the surface's border (side 0..3: v start, u start, v
// end, u end), 20 of them.
double KORBiRailOpBorderDistance(const KORSurface* iSurface, int iSide, const std::function<double(const KORMathPoint&)>& iToRail)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  limits.GetExtremities(u0, v0, u1, v1);
  double worst = 0.;
  for (int k = 0; k < 20; ++k)
  {
    const double s = k / 19.0;
    double u = u0 + (u1 - u0) * s, v = v0 + (v1 - v0) * s;
    if (iSide == 0 || iSide == 2)
      v = iSide == 0 ? v0 : v1;
    else
      u = iSide == 1 ? u0 : u1;
    KORSurParam uv;
    iSurface->CreateParam(u, v, uv);
    KORMathPoint point;
    iSurface->EvalPoint(uv, point);
    worst = std::max(worst, iToRail(point));
  }
  return worst;
}

// Of the four borders, the one nearest a rail: its largest distance to it.
double KORBiRailOpNearestBorder(const KORSurface* iSurface, const std::function<double(const KORMathPoint&)>& iToRail)
{
  double best = HUGE_VAL;
  for (int side = 0; side < 4; ++side)
    best = std::min(best, KORBiRailOpBorderDistance(iSurface, side, iToRail));
  return best;
}

std::string KORBiRailOpKeyOf(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORGeoOpInError& error)
  {
    return error.GetMsgId();
  }
  return "";
}
} // namespace

// Run at once: one extruded sweep per master curve with one piece for the one profile curve; at 50
// sections the profile's ends lie on both rails, and each piece has a border along either rail, all
// within the resolution (the rails are straight over each piece).
TEST(KORBiRailSweep, SectionsAndSurfacesSpanBothRails)
{
  KORBiRailOpScene s;
  KORBiRailOpHandle sweep(CreateBiRailSweep(s.Factory(), s.rails, s.profile.get(), BASIC));
  ASSERT_NE(sweep, nullptr);
  for (int k = 0; k < 50; ++k)
  {
    const double w = k / 49.0;
    KORMathPoint first, last;
    KORBiRailOpSectionEnds(*sweep, s.Factory(), w, first, last);
    EXPECT_LT(s.ToMaster(first), s.Resolution()) << w;
    EXPECT_LT(s.ToSecond(last), s.Resolution()) << w;
  }
  ASSERT_EQ(sweep->GetNumberOfExtrudedSweeps(), 3);
  const std::vector<KORSurface*> surfaces = KORBiRailOpSurfaces(*sweep);
  ASSERT_EQ(surfaces.size(), 3u);
  const double tolerance = s.Resolution();
  for (const KORSurface* surface : surfaces)
  {
    ASSERT_NE(surface, nullptr);
    EXPECT_LT(KORBiRailOpNearestBorder(surface, [&](const KORMathPoint& p) { return s.ToMaster(p); }), tolerance);
    EXPECT_LT(KORBiRailOpNearestBorder(surface, [&](const KORMathPoint& p) { return s.ToSecond(p); }), tolerance);
  }
}
