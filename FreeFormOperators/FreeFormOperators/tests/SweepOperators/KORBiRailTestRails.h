#ifndef KORBiRailTestRails_h
#define KORBiRailTestRails_h

#include "KORGeoOpInError.h"
#include "SweepShapes/KORFrFSweepScene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using KORBiRailTestPoints = std::vector<std::vector<double>>;

// The master rail: straight along local x at y = z = 0, cut at these abscissae. The second rail, cut at
// the same abscissae (a domain pairs the curves of equal rank), rises away from it faster and faster.
inline const std::vector<double> KORBiRailTestCuts{-1.0, 2.0, 5.0, 9.0};
inline const KORBiRailTestPoints KORBiRailTestSecond{{-1, 1, 0.5}, {2, 1.3, 0.5}, {5, 1.6, 0.5}, {9, 2.4, 0.5}};

inline KORBiRailTestPoints KORBiRailTestReversed(KORBiRailTestPoints iPoints)
{
  std::reverse(iPoints.begin(), iPoints.end());
  return iPoints;
}

// The key of the operator input error a call raises; empty when it raises none.
inline std::string KORBiRailTestKeyOf(const std::function<void()>& iCall)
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

// The two rails in the tilted frame of the sweep scenes, curves in that frame, and the distances of a
// point to each rail in closed form.
struct KORBiRailTestRails
{
  KORFrFSweepScene scene;
  std::unique_ptr<KORFrFCompositeCurve> master = scene.Line(KORBiRailTestCuts, 0.0);
  std::unique_ptr<KORFrFCompositeCurve> second = Polyline(KORBiRailTestSecond);
  KORFrFCompositeCurve* rails[2] = {master.get(), second.get()};

  KORGeoFactory* Factory() const { return scene.Factory(); }
  double Resolution() const { return scene.container.Resolution(); }
  KORMathPoint At(const std::vector<double>& iPoint) const { return scene.frame.At(iPoint[0], iPoint[1], iPoint[2]); }

  std::unique_ptr<KORFrFCompositeCurve> Polyline(const KORBiRailTestPoints& iPoints) const
  {
    std::vector<KORCurve*> segments;
    for (std::size_t k = 0; k + 1 < iPoints.size(); ++k)
      segments.push_back(scene.container.Segment(At(iPoints[k]), At(iPoints[k + 1])));
    return std::unique_ptr<KORFrFCompositeCurve>(
      CreateCompositeCurve(static_cast<long>(segments.size()), segments.data()));
  }
  // One B-spline of the degree on the poles.
  std::unique_ptr<KORFrFCompositeCurve> Spline(long iDegree, const KORBiRailTestPoints& iPoles) const
  {
    std::vector<KORMathPoint> poles;
    for (const std::vector<double>& pole : iPoles)
      poles.push_back(At(pole));
    KORCurve* curve = scene.container.Nurbs(iDegree, poles);
    return std::unique_ptr<KORFrFCompositeCurve>(CreateCompositeCurve(1, &curve));
  }

  // A global point in the scene's frame.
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
    for (std::size_t k = 0; k + 1 < KORBiRailTestSecond.size(); ++k)
    {
      const std::vector<double>& a = KORBiRailTestSecond[k];
      const std::vector<double>& b = KORBiRailTestSecond[k + 1];
      best = std::min(best, ToSegment(p, KORMathVector(a[0], a[1], a[2]), KORMathVector(b[0], b[1], b[2])));
    }
    return best;
  }
  static double ToSegment(const KORMathVector& iP, const KORMathVector& iA, const KORMathVector& iB)
  {
    const KORMathVector ab = iB - iA;
    const double s = std::clamp(((iP - iA) * ab) / (ab * ab), 0.0, 1.0);
    return (iP - (iA + s * ab)).Norm();
  }
};

#endif
