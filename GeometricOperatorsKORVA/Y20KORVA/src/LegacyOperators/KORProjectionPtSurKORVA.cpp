#include "KORProjectionPtSurKORVA.h"

#include "KORCartesianPoint.h"
#include "KORPoint.h"
#include "KORSurface.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"
#include "LegacyOperators/KORLegacyPointProjection.h"

KORProjectionPtSurKORVA::KORProjectionPtSurKORVA(KORGeoFactory* iFactory, const KORPoint* iPoint,
                                                 const KORSurface* iSurface, const KORMathDirection* iDirection)
  : KORProjectionPtSur(iFactory), _surface(iSurface), _direction(iDirection),
    _projection(std::make_unique<KORLegacyPointProjection>(iFactory, iPoint, iSurface, false))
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
