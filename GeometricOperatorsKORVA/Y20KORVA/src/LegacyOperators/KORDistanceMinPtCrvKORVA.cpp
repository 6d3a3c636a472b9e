#include "KORDistanceMinPtCrvKORVA.h"

#include "KORCartesianPoint.h"
#include "KORCurve.h"
#include "KORPoint.h"
#include "KORVABinding.h"
#include "LegacyOperators/KORLegacyDistance.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"

KORDistanceMinPtCrvKORVA::KORDistanceMinPtCrvKORVA(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve)
  : KORDistanceMinPtCrv(iFactory), _curve(iCurve),
    _distance(std::make_unique<KORLegacyDistance>(iPoint, iCurve, KORLegacyDistance::Kinds{true, true, false}))
{
}

KORDistanceMinPtCrvKORVA::~KORDistanceMinPtCrvKORVA() = default;

int KORDistanceMinPtCrvKORVA::Run()
{
  return KORLegacyRun(
    [this] {
      _distance->Run();
      _distance->MoveToSolution(" KORDistanceMinPtCrvKORVA::NextPoint error ... ");
    },
    [this] { _distance->BeginningPoint(); });
}

double KORDistanceMinPtCrvKORVA::GetDistance() const { return _distance->GetDistance(); }

const KORCrvParam& KORDistanceMinPtCrvKORVA::GetCrvParam() const
{
  _param = KORCrvParam();
  const KORCartesianPoint* point = _distance->GetPoint(false);
  const int element = _curve ? GetKORVAJele(_curve) : 0;
  if (!point || !element)
    return _param;
  double position[3];
  point->GetCoord(position[0], position[1], position[2]);
  KORCrvParam param;
  if (KORLegacyCurveParam(position, element, *_curve, false, param))
    _param = param;
  return _param;
}

KORPointOnCurve* KORDistanceMinPtCrvKORVA::GetPointOnCurve()
{
  if (_distance->GetIndex() != 0)
    return nullptr;
  return KORLegacyPointOnCurve(GetFactory(), _distance->GetPoint(false), _curve);
}

void KORDistanceMinPtCrvKORVA::SetLimits(const KORCrvLimits&)
{
  KORLegacyNotImplemented("KORDistanceMinPtCrvKORVA::SetLimits not yet implemented ");
}

void KORDistanceMinPtCrvKORVA::BeginningPoint() { _distance->BeginningPoint(); }

unsigned char KORDistanceMinPtCrvKORVA::NextPoint() { return _distance->NextPoint() ? 1 : 0; }

KORCartesianPoint* KORDistanceMinPtCrvKORVA::GetCartesianPoint(const KORGeometry* iInput) const
{
  return _distance->GetPointOn(iInput);
}
