#include "KORProjectionPtSurMk2Sp.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "KORGeoFactory.h"
#include "KORMathBox2D.h"
#include "KORMathDirection.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORPlane.h"
#include "KORPoint.h"
#include "KORSurface.h"

#include <cmath>

int KORProjectionPtSurMk2Sp::Run()
{
  KORMathPoint point;
  _point->GetMathPoint(point);
  CheckFiniteInput(point);
  Reset();
  const double tolerance = GetFactory()->GetResolution(KORResolutionC0);
  const KORSurLimits domain = Domain();
  KORMathPlane plane;
  static_cast<const KORPlane*>(_surface)->GetAxis(plane);
  double a = 0.0, b = 0.0;
  bool meet = true;
  if (_direction)
  {
    double along = 0.0;
    meet = Intersect(plane, KORMathLine(point, *_direction), along, a, b) != 0;
    // Along a direction parallel to the plane, only a point of the plane is its own projection.
    if (!meet && std::fabs(plane.Distance(point)) <= tolerance)
    {
      Projection(point, plane, a, b);
      meet = true;
    }
    if (!meet)
    {
      BeginningAll();
      return 0;
    }
  }
  else
    Projection(point, plane, a, b);
  const KORMathPoint foot = plane.EvalPoint(a, b);
  KORSurParam param = domain.GetStartParam();
  _surface->GetParam(foot, param);
  double gap = 0.0;
  if (!domain.Contains(param))
  {
    double uMin, vMin, uMax, vMax;
    domain.GetExtremities(uMin, vMin, uMax, vMax);
    KORMathPoint2D uv(param.GetParamU(), param.GetParamV());
    if (KORMathBox2D(uMin, vMin, uMax, vMax).Project(uv) == 1)
    {
      param.SetParam(uv.GetX(), uv.GetY());
      gap = foot.SquareDistanceTo(KORSurfacePointAt(*_surface, param));
    }
  }
  if (gap <= tolerance * tolerance)
    StorePoint(param, point.SquareDistanceTo(KORSurfacePointAt(*_surface, param)));
  BeginningAll();
  return 0;
}
