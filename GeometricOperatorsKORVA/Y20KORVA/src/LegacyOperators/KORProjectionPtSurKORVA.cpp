#include "KORProjectionPtSurKORVA.h"

#include "KORCartesianPoint.h"
#include "KORPoint.h"
#include "KORSurface.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"
#include "LegacyOperators/KORLegacyPointProjection.h"

KORProjectionPtSurKORVA::KORProjectionPtSurKORVA(KORGeoFactory* iFactory, const KORPoint* iPoint,
                                                 const KORSurface* iSurface, const KORMathDirection* iDirection)
  : KORProjectionPtSur(iFactory), _surface(iSurface), _direction(iDirection),
    // Points made on the surface need it as the factory takes it; the projection changes nothing of it.
    _projection(
      std::make_unique<KORLegacyPointProjection>(iFactory, iPoint, nullptr, const_cast<KORSurface*>(iSurface)))
{
}

KORProjectionPtSurKORVA::~KORProjectionPtSurKORVA() = default;

int KORProjectionPtSurKORVA::Run()
{
  // A failed run keeps nothing of what it had found.
  return KORLegacyRun([this] { _projection->Run(); },
                      [this] {
                        _projection->Clear();
                        _projection->BeginningPoint();
                      });
}

long KORProjectionPtSurKORVA::GetNumberOfPoints() const { return _projection->Count(); }

void KORProjectionPtSurKORVA::BeginningPoint() { _projection->BeginningPoint(); }

unsigned char KORProjectionPtSurKORVA::NextPoint() { return _projection->NextPoint() ? 1 : 0; }

KORCartesianPoint* KORProjectionPtSurKORVA::GetCartesianPoint() const { return _projection->Current(); }

KORPointOnSurface* KORProjectionPtSurKORVA::GetPointOnSurface() const
{
  if (KORPointOnSurface* made = _projection->CurrentOnSurface())
    return made;
  return KORLegacyPointOnSurface(GetFactory(), _projection->Current(), const_cast<KORSurface*>(_surface));
}
