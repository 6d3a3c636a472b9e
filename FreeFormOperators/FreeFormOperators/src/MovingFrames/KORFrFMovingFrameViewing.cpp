// The viewing direction a frame computes for itself: the normal of its master guide's plane.
#include "KORFrFMovingFrameMk2.h"

#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCoupling.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORPlane.h"
#include "KORMvFrDirections.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
const KORPlane* KORMvFrSupportPlane(const KORCurve* iCurve)
{
  const auto* pcurve = dynamic_cast<const KORPCurve*>(iCurve);
  return pcurve ? dynamic_cast<const KORPlane*>(pcurve->GetSurface()) : nullptr;
}

bool KORMvFrIsStraight(const KORCurve* iCurve)
{
  if (dynamic_cast<const KORPLine*>(iCurve))
    return true;
  const auto* nurbs = dynamic_cast<const KORPNurbs*>(iCurve);
  return nurbs && nurbs->GetNumberOfControlPoints() == 2;
}

// Round to the nearest integer, a half going down.
long KORMvFrRoundHalfDown(double iValue) { return static_cast<long>(std::ceil(iValue - 0.5)); }
} // namespace

bool KORFrFMovingFrameMk2::IsPlanarGuide(KORMathVector& oNormal) const
{
  const long count = _guide ? _guide->GetNumberOfCurves() : 0;
  if (count <= 0)
    return false;
  for (long i = 0; i < count; ++i)
  {
    const KORPlane* plane = KORMvFrSupportPlane(_guide->GetOneCurve(i));
    if (!plane)
      return false;
    KORMathPlane axis;
    plane->GetAxis(axis);
    if (i == 0)
      oNormal = axis.GetNormal();
    else if (!axis.GetNormal().IsParallel(oNormal))
      return false;
  }
  return true;
}

bool KORFrFMovingFrameMk2::HasOnlyParallelStraightArcs() const
{
  const long count = _guide->GetNumberOfCurves();
  KORMathVector first;
  for (long i = 0; i < count; ++i)
  {
    if (!KORMvFrIsStraight(_guide->GetOneCurve(i)))
      return false;
    KORCrvParam start;
    _guide->GetOneCrvLimit(i, 0, start);
    KORMathVector tangent;
    _guide->EvalFirstDeriv(KORFrFCCvParam(i, start, 0.0), &tangent);
    if (i == 0)
      first = tangent;
    else if (!tangent.IsParallel(first))
      return false;
  }
  return true;
}

KORMathVector KORFrFMovingFrameMk2::NormalOfSamples()
{
  KORMathSetOfPoints samples;
  if (_parametric && _coupling && _couplingCurve >= 1)
  {
    const KORMathInterval* domain = _coupling->GetCouplingDomain();
    const double c0 = domain ? domain->GetLow() : 0.0;
    const double c1 = domain ? domain->GetHigh() : 1.0;
    for (int j = 0; j <= 10; ++j)
    {
      KORMathPoint point;
      Eval(c0 + j * 0.1 * (c1 - c0), &point, nullptr, nullptr, nullptr);
      samples.AddPoint(point);
    }
  }
  else if (_mapping)
  {
    const long count = _guide->GetNumberOfCurves();
    std::vector<double> extents(static_cast<std::size_t>(count));
    double smallest = 1.0;
    for (long i = 0; i < count; ++i)
    {
      KORCrvParam start, end;
      _guide->GetOneCrvLimit(i, 0, start);
      _guide->GetOneCrvLimit(i, 1, end);
      extents[i] = std::fabs(_mapping->InvEval(i, &end) - _mapping->InvEval(i, &start));
      if (extents[i] > 0.0)
        smallest = std::min(smallest, extents[i]);
    }
    double s = 0.0;
    for (long i = 0; i < count; ++i)
    {
      const double ratio = extents[i] / smallest;
      const long m = std::max(1L, ratio > 4.0 ? 20L : KORMvFrRoundHalfDown(5.0 * ratio));
      for (long j = 0; j < m; ++j)
        samples.AddPoint(_mapping->EvalPoint(s + j * extents[i] / m));
      s += extents[i];
    }
    samples.AddPoint(_mapping->EvalPoint(1.0));
  }
  KORMathPoint origin;
  KORMathVector first, second, third;
  if (samples.GetNumberOfPoints() > 0 && samples.GetAffineSpace(origin, first, second, third) == 2)
    return third;
  const KORMathDirection tangent = _mapping ? KORMathDirection(_mapping->EvalFirstDeriv(0.0)) : KORMathI;
  return KORMvFrLeastAlignedAxis(tangent);
}

void KORFrFMovingFrameMk2::ComputeViewingDirection()
{
  KORMathVector normal;
  if (IsPlanarGuide(normal) && !HasOnlyParallelStraightArcs())
  {
    StoreViewingDirection(normal);
    return;
  }
  StoreViewingDirection(NormalOfSamples());
}
