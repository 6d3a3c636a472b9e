#include "KORDistanceMinCrvSurKORVA.h"

#include "KORCartesianPoint.h"
#include "KORCurve.h"
#include "KORSurface.h"
#include "LegacyOperators/KORLegacyDistance.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"

KORDistanceMinCrvSurKORVA::KORDistanceMinCrvSurKORVA(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface)
  : KORDistanceCrvSur(iFactory), _curve(iCurve), _surface(iSurface),
    _distance(std::make_unique<KORLegacyDistance>(iCurve, iSurface, KORLegacyDistance::Kinds{false, true, true}))
{
}

KORDistanceMinCrvSurKORVA::~KORDistanceMinCrvSurKORVA() = default;

int KORDistanceMinCrvSurKORVA::Run()
{
  return KORLegacyRun([this] { _distance->Run(); }, [this] { _distance->BeginningPoint(); });
}

void KORDistanceMinCrvSurKORVA::BeginningPoint() { _distance->BeginningPoint(); }

int KORDistanceMinCrvSurKORVA::NextPoint() { return _distance->NextPoint() ? 1 : 0; }

KORPointOnCurve* KORDistanceMinCrvSurKORVA::GetPointOnCurve()
{
  return KORLegacyPointOnCurve(GetFactory(), _distance->GetPoint(true), _curve);
}

KORPointOnSurface* KORDistanceMinCrvSurKORVA::GetPointOnSurface()
{
  return KORLegacyPointOnSurface(GetFactory(), _distance->GetPoint(false), _surface);
}

KORCartesianPoint* KORDistanceMinCrvSurKORVA::GetCartesianPoint(const KORGeometry* iInput)
{
  return _distance->GetPointOn(iInput);
}

double KORDistanceMinCrvSurKORVA::GetDistance() const { return _distance->GetDistance(); }

KORPointOnCurve* KORDistanceMinCrvSurKORVA::GetPointOnCurve(KORCurve* iCurve)
{
  return iCurve && iCurve == _curve ? GetPointOnCurve() : nullptr;
}

KORPointOnSurface* KORDistanceMinCrvSurKORVA::GetPointOnSurface(KORSurface* iSurface)
{
  return iSurface && iSurface == _surface ? GetPointOnSurface() : nullptr;
}
