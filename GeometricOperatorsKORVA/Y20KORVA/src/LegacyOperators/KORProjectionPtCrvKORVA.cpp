#include "KORProjectionPtCrvKORVA.h"

#include "KORCartesianPoint.h"
#include "KORCurve.h"
#include "KORPoint.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"
#include "LegacyOperators/KORLegacyPointProjection.h"

KORProjectionPtCrvKORVA::KORProjectionPtCrvKORVA(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                                 KORMathDirection* iDirection)
  : KORProjectionPtCrv(iFactory), _curve(iCurve), _direction(iDirection),
    _projection(std::make_unique<KORLegacyPointProjection>(iFactory, iPoint, iCurve, nullptr))
{
}

KORProjectionPtCrvKORVA::~KORProjectionPtCrvKORVA() = default;

int KORProjectionPtCrvKORVA::Run()
{
  // A failed run keeps nothing of what it had found.
  return KORLegacyRun([this] { _projection->Run(); },
                      [this] {
                        _projection->Clear();
                        _projection->BeginningPoint();
                      });
}

double KORProjectionPtCrvKORVA::GetDistance() const { return _projection->Distance(); }

long KORProjectionPtCrvKORVA::GetNumberOfPoints() const { return _projection->Count(); }

void KORProjectionPtCrvKORVA::BeginningPoint() { _projection->BeginningPoint(); }

unsigned char KORProjectionPtCrvKORVA::NextPoint() { return _projection->NextPoint() ? 1 : 0; }

KORCartesianPoint* KORProjectionPtCrvKORVA::GetCartesianPoint() { return _projection->Current(); }

KORPointOnCurve* KORProjectionPtCrvKORVA::GetPointOnCurve()
{
  if (KORPointOnCurve* made = _projection->CurrentOnCurve())
    return made;
  return KORLegacyPointOnCurve(GetFactory(), _projection->Current(), _curve);
}
