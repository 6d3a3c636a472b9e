#include "LegacyOperators/KORLegacyPointProjection.h"

#include "KORCartesianPoint.h"
#include "KORCurve.h"
#include "KORMathPoint.h"
#include "KOROlvRoutines.h"
#include "KORPoint.h"
#include "KORSurface.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"

namespace
{
// The count a point/curve projection hands the kernel.
constexpr int kPointOnCurveCount = 10;

KORMathPoint PointProjectionMath(const KORPoint* iPoint)
{
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  iPoint->GetCoord(x, y, z);
  return KORMathPoint(x, y, z);
}
} // namespace

KORLegacyPointProjection::KORLegacyPointProjection(KORGeoFactory* iFactory, const KORPoint* iPoint, KORCurve* iCurve,
                                                   KORSurface* iSurface)
  : _factory(iFactory), _point(iPoint), _curve(iCurve), _surface(iSurface)
{
}

void KORLegacyPointProjection::Clear()
{
  _points.Clear();
  // The points on the target belong to the factory's container.
  _onCurveList.RemoveAll();
  _onSurfaceList.RemoveAll();
}

void KORLegacyPointProjection::Run()
{
  Clear();
  BeginningPoint();
  KORLegacyRunScope scope;
  const KORLegacyIdentity point = KORLegacyPointIdentity(_point);
  const bool onCurve = _curve != nullptr;
  const KORLegacyIdentity target =
    onCurve ? KORLegacyCurveIdentity(_curve, nullptr, 0) : KORLegacySurfaceIdentity(_surface, nullptr, 0);
  scope.AddTemporary(target);
  if (!point.element || !target.element)
    return;
  int model = 0;
  giunum(model);
  int count = onCurve ? kPointOnCurveCount : _previousCount;
  int status = 0;
  if (onCurve)
    gsopom(model, point.element, target.element, count, status);
  else
    gsopob(model, point.element, target.element, count, status);
  KORLegacyCheck(status);
  KORLegacyPileScope pile;
  const bool bezier =
    onCurve ? KORLegacyIsKind(_curve, "KORBezierCurve") : KORLegacyIsKind(_surface, "KORBezierSurface");
  _points.Reserve(count);
  for (int i = 1; i <= count; ++i)
  {
    _points.Add(KORLegacyPopPoint());
    if (!bezier)
      continue;
    if (onCurve)
    {
      int arc = 0;
      double local = 0.0;
      guccv1(i, arc, local, status);
      KORLegacyCheck(status);
      _onCurveList.Append(KORLegacyPointOnCurveAt(_factory, _curve, arc, local));
    }
    else
    {
      int patches[2] = {0, 0};
      double uv[2] = {0.0, 0.0};
      gucsur(i, patches, uv, status);
      KORLegacyCheck(status);
      _onSurfaceList.Append(KORLegacyPointOnSurfaceAt(_factory, _surface, patches, uv));
    }
  }
  _previousCount = count;
  pile.End(true);
  scope.Erase();
  BeginningPoint();
}

KORCartesianPoint* KORLegacyPointProjection::Current() const
{
  return static_cast<KORCartesianPoint*>(_points.At(_index));
}

double KORLegacyPointProjection::Distance() const
{
  const KORCartesianPoint* current = Current();
  if (!current || !_point)
    return 0.0;
  return (PointProjectionMath(current) - PointProjectionMath(_point)).Norm();
}
