#include "KORProjectionPtSurMk2Scy.h"

#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORPoint.h"
#include "KORSurface.h"

#include <cmath>

int KORProjectionPtSurMk2Scy::Run()
{
  KORMathPoint point;
  _point->GetMathPoint(point);
  CheckFiniteInput(point);
  Reset();
  const auto* cylinder = static_cast<const KORCylinder*>(_surface);
  KORMathAxis axis;
  cylinder->GetAxis(axis);
  const KORMathVector z = axis.GetThirdDirection();
  const KORMathPoint start = axis.GetOrigin() + cylinder->GetStartLength() * z;
  const KORMathVector along = (cylinder->GetEndLength() - cylinder->GetStartLength()) * z;
  const double length = along.SquareNorm();
  const KORMathVector fromStart = point - start;
  const double w = (fromStart * along) / length;
  const double height = (fromStart ^ along).SquareNorm() / length;
  // A point on an end circle may fall a rounding beyond its end: the domain has the last word.
  const double slack = GetFactory()->GetResolution(KORResolutionC0) / std::sqrt(length);
  if (w < -slack || w > 1.0 + slack)
  {
    BeginningAll();
    return 0;
  }
  if (height <= KOREpsg * KOREpsg)
  {
    // Every point of the circle through the point is a foot.
    IncrementCurveCount();
    BeginningAll();
    return 0;
  }
  const KORMathPoint centre = start + w * along;
  KORMathVector out = point - centre;
  out.Normalize();
  const double radius = cylinder->GetRadius();
  const KORSurLimits domain = Domain();
  double uMin, vMin, uMax, vMax;
  domain.GetExtremities(uMin, vMin, uMax, vMax);
  // The farthest first, so that the iteration gives the nearest first.
  for (const double side : {-1.0, 1.0})
  {
    const KORMathPoint foot = centre + (side * radius) * out;
    const double square = point.SquareDistanceTo(foot);
    KORSurParam param;
    const KORSurface::KORSolutionDiagnostic found = _surface->GetParam(foot, param, domain);
    if (found != KORSurface::KOROneSolution && found != KORSurface::KORSolutionOnSeam)
      continue;
    StorePoint(param, square);
    if (found != KORSurface::KORSolutionOnSeam)
      continue;
    const double u = param.GetParamU();
    if (std::fabs(u - uMin) < KOREpsg)
      param.SetParamU(uMax);
    else if (std::fabs(u - uMax) < KOREpsg)
      param.SetParamU(uMin);
    StorePoint(param, square);
  }
  BeginningAll();
  return 0;
}
