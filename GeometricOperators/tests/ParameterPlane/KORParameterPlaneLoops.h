#ifndef KORParameterPlaneLoops_h
#define KORParameterPlaneLoops_h

#include "Frame/KORCurveEvaluation.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORMathPoint2D.h"
#include "KORPCircle.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

// What a call writes to the modeler's output.
template <class Call>
std::string KORTestOutputOf(Call&& iCall)
{
  std::ostringstream written;
  struct Restore
  {
    std::ostream* previous;
    ~Restore() { KORTOVOutput::_std_out.SetStream(previous); }
  } restore{KORTOVOutput::_std_out.SetStream(&written)};
  iCall();
  return written.str();
}

// A loop of p-curve arcs in the flat arrays the loop operators take.
struct KORTestLoop
{
  std::vector<const KORPCurve*> pcurves;
  std::vector<KORCrvParam> starts;
  std::vector<KORCrvParam> ends;

  long Count() const { return static_cast<long>(pcurves.size()); }

  void Add(const KORPCurve* iPCurve, const KORCrvParam& iStart, const KORCrvParam& iEnd)
  {
    pcurves.push_back(iPCurve);
    starts.push_back(iStart);
    ends.push_back(iEnd);
  }
  // The whole curve, forwards or backwards.
  void AddWhole(const KORPCurve* iPCurve, bool iForward = true)
  {
    KORCrvParam start, end;
    iPCurve->GetStartLimit(start);
    iPCurve->GetEndLimit(end);
    Add(iPCurve, iForward ? start : end, iForward ? end : start);
  }
  // The same loop walked the other way.
  KORTestLoop Reversed() const
  {
    KORTestLoop reversed;
    for (long k = Count() - 1; k >= 0; --k)
      reversed.Add(pcurves[k], ends[k], starts[k]);
    return reversed;
  }
  // iSamples points of each arc, the closed polygon the loop runs along.
  std::vector<KORMathPoint2D> Polygon(int iSamples) const
  {
    std::vector<KORMathPoint2D> points;
    for (long k = 0; k < Count(); ++k)
      for (int s = 0; s < iSamples; ++s)
      {
        double u, v;
        KORUVAt(pcurves[k], KORCrvParam(s / double(iSamples), starts[k], ends[k])).GetParams(u, v);
        points.emplace_back(u, v);
      }
    return points;
  }
};

// The p-line from (iU0, iV0) to (iU1, iV1) on a support.
inline KORPLine* KORTestPLine(KORGeoFactory* iFactory, KORSurface* iSupport, double iU0, double iV0, double iU1,
                              double iV1)
{
  KORSurParam a, b;
  iSupport->CreateParam(iU0, iV0, a);
  iSupport->CreateParam(iU1, iV1, b);
  return iFactory->CreatePLine(a, b, iSupport);
}

// The p-circle arc of centre (iU, iV) turning counter-clockwise from angle iA0 to iA1.
inline KORPCircle* KORTestPCircle(KORGeoFactory* iFactory, KORSurface* iSupport, double iU, double iV, double iRadius,
                                  double iA0, double iA1)
{
  KORSurParam centre;
  iSupport->CreateParam(iU, iV, centre);
  return iFactory->CreatePCircle(iRadius, centre, iA0, iA1, iSupport);
}

// The polygon's winding number around (iU, iV).
inline int KORTestWinding(const std::vector<KORMathPoint2D>& iPolygon, double iU, double iV)
{
  int winding = 0;
  const std::size_t n = iPolygon.size();
  for (std::size_t k = 0; k < n; ++k)
  {
    const KORMathPoint2D& a = iPolygon[k];
    const KORMathPoint2D& b = iPolygon[(k + 1) % n];
    const double side = (b.GetX() - a.GetX()) * (iV - a.GetY()) - (b.GetY() - a.GetY()) * (iU - a.GetX());
    if (a.GetY() <= iV && b.GetY() > iV && side > 0)
      ++winding;
    else if (a.GetY() > iV && b.GetY() <= iV && side < 0)
      --winding;
  }
  return winding;
}

// The distance from (iU, iV) to the closed polygon.
inline double KORTestDistanceToPolygon(const std::vector<KORMathPoint2D>& iPolygon, double iU, double iV)
{
  double best = 1e300;
  const std::size_t n = iPolygon.size();
  for (std::size_t k = 0; k < n; ++k)
  {
    const double au = iPolygon[k].GetX(), av = iPolygon[k].GetY();
    const double du = iPolygon[(k + 1) % n].GetX() - au, dv = iPolygon[(k + 1) % n].GetY() - av;
    const double length = du * du + dv * dv;
    const double s = length > 0 ? std::clamp(((iU - au) * du + (iV - av) * dv) / length, 0.0, 1.0) : 0.0;
    best = std::min(best, std::hypot(iU - au - s * du, iV - av - s * dv));
  }
  return best;
}

// A wavy closed loop of iCount circle arcs around (iU, iV) on a support, counter-clockwise: the
// vertices on a radius 2 + 0.5 sin(5 theta), each arc bulging out or in by turns; every other arc is
// made clockwise and walked backwards.
inline KORTestLoop KORTestWavyLoop(KORGeoFactory* iFactory, KORSurface* iSupport, int iCount, double iU, double iV)
{
  KORTestLoop loop;
  const auto vertex = [&](int k) {
    const double theta = 2.0 * M_PI * k / iCount;
    const double r = 2.0 + 0.5 * std::sin(5.0 * theta);
    return KORMathPoint2D(iU + r * std::cos(theta), iV + r * std::sin(theta));
  };
  for (int k = 0; k < iCount; ++k)
  {
    const bool forward = k % 2 == 0;
    // The arc is made counter-clockwise from p to q, its centre left of pq.
    const KORMathPoint2D p = forward ? vertex(k) : vertex(k + 1);
    const KORMathPoint2D q = forward ? vertex(k + 1) : vertex(k);
    const double du = q.GetX() - p.GetX(), dv = q.GetY() - p.GetY();
    const double cu = 0.5 * (p.GetX() + q.GetX()) - 2.0 * dv;
    const double cv = 0.5 * (p.GetY() + q.GetY()) + 2.0 * du;
    const double radius = std::hypot(p.GetX() - cu, p.GetY() - cv);
    const double a0 = std::atan2(p.GetY() - cv, p.GetX() - cu);
    double a1 = std::atan2(q.GetY() - cv, q.GetX() - cu);
    if (a1 < a0)
      a1 += 2.0 * M_PI;
    loop.AddWhole(KORTestPCircle(iFactory, iSupport, cu, cv, radius, a0, a1), forward);
  }
  return loop;
}

#endif
