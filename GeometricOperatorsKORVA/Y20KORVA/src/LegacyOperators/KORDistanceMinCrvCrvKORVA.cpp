#include "KORDistanceMinCrvCrvKORVA.h"

#include "KORCartesianPoint.h"
#include "KORCurve.h"
#include "LegacyOperators/KORLegacyDistance.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"

KORDistanceMinCrvCrvKORVA::KORDistanceMinCrvCrvKORVA(KORGeoFactory* iFactory, KORGeometry* iFirst,
                                                     KORGeometry* iSecond)
  : KORDistanceMinCrvCrv(iFactory), _first(iFirst), _second(iSecond),
    _distance(std::make_unique<KORLegacyDistance>(iFirst, iSecond, KORLegacyDistance::Kinds{false, true, false}))
{
}

KORDistanceMinCrvCrvKORVA::~KORDistanceMinCrvCrvKORVA() = default;

int KORDistanceMinCrvCrvKORVA::Run()
{
  return KORLegacyRun(
    [this] {
      _distance->Run();
      _distance->MoveToSolution(" KORDistanceMinCrvCrvKORVA::NextPoint error ... ");
    },
    [this] { _distance->BeginningPoint(); });
}

double KORDistanceMinCrvCrvKORVA::GetDistance() const { return _distance->GetDistance(); }

KORPointOnCurve* KORDistanceMinCrvCrvKORVA::GetPointOnCurve(KORCurve* iCurve)
{
  const KORBaseUnknown* input = iCurve;
  if (!iCurve || (input != _first && input != _second))
    return nullptr;
  return KORLegacyPointOnCurve(GetFactory(), _distance->GetPointOn(input), iCurve);
}

void KORDistanceMinCrvCrvKORVA::BeginningPoint() { _distance->BeginningPoint(); }

unsigned char KORDistanceMinCrvCrvKORVA::NextPoint() { return _distance->NextPoint() ? 1 : 0; }

KORCartesianPoint* KORDistanceMinCrvCrvKORVA::GetCartesianPoint(const KORGeometry* iInput) const
{
  return _distance->GetPointOn(iInput);
}
