#include "KORDistanceMinPtSurKORVA.h"

#include "KORCartesianPoint.h"
#include "KORGeoFactory.h"
#include "KORGeometry.h"
#include "KOROlvRoutines.h"
#include "KORSurface.h"
#include "KORVABinding.h"
#include "LegacyOperators/KORLegacyDistance.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"

#include <cmath>

KORDistanceMinPtSurKORVA::KORDistanceMinPtSurKORVA(KORGeoFactory* iFactory, KORGeometry* iFirst, KORGeometry* iSecond)
  : KORDistanceMinPtSur(iFactory), _first(iFirst), _second(iSecond),
    _distance(std::make_unique<KORLegacyDistance>(iFirst, iSecond, KORLegacyDistance::Kinds{true, false, true}))
{
}

KORDistanceMinPtSurKORVA::~KORDistanceMinPtSurKORVA() = default;

int KORDistanceMinPtSurKORVA::Run()
{
  return KORLegacyRun(
    [this] {
      _distance->Run();
      _distance->MoveToSolution(" KORDistanceMinPtSurKORVA::NextPoint error ... ");
    },
    [this] { _distance->BeginningPoint(); });
}

KORSurParam KORDistanceMinPtSurKORVA::GetSurParam()
{
  KORLegacyNotImplemented("KORDistanceMinPtSurKORVA::GetSurParam not yet implemented ");
  return KORSurParam();
}

namespace
{
bool IsKindOf(const KORGeometry* iInput, const char* iKind) { return iInput && iInput->IsAKindOf(iKind); }
} // namespace

KORPointOnSurface* KORDistanceMinPtSurKORVA::GetPointOnSurface()
{
  // The point input's own position, projected by the legacy inversion onto the surface input.
  const KORGeometry* point = IsKindOf(_first, "KORPoint") ? _first : IsKindOf(_second, "KORPoint") ? _second : nullptr;
  KORGeometry* surface = IsKindOf(_first, "KORSurface")    ? _first
                         : IsKindOf(_second, "KORSurface") ? _second
                                                           : nullptr;
  const int pointElement = point ? GetKORVAJele(point) : 0;
  const int surfaceElement = surface ? GetKORVAJele(surface) : 0;
  if (!pointElement || !surfaceElement || !GetFactory())
    return nullptr;
  int model = 0;
  giunum(model);
  double position[3] = {0.0, 0.0, 0.0};
  int count = 3;
  int status = 0;
  girmat(model, pointElement, count, position, status);
  if (status || count < 3)
    return nullptr;
  auto* onSurface = static_cast<KORSurface*>(surface);
  KORSurParam param;
  KORLegacySurfaceParam(position, surfaceElement, *onSurface, true, param);
  return GetFactory()->CreatePointOnSurface(param, onSurface);
}

double KORDistanceMinPtSurKORVA::GetDistance() { return _distance->GetDistance(); }

void KORDistanceMinPtSurKORVA::SetLimits(KORSurLimits)
{
  KORLegacyNotImplemented("KORDistanceMinPtSurKORVA::SetLimits not yet implemented ");
}

void KORDistanceMinPtSurKORVA::SetPoint(const KORMathPoint&)
{
  KORLegacyNotImplemented("KORDistanceMinPtSurKORVA::SetPoint not yet implemented ");
}

void KORDistanceMinPtSurKORVA::SetPoint(KORPoint*)
{
  KORLegacyNotImplemented("KORDistanceMinPtSurKORVA::SetPoint not yet implemented ");
}

void KORDistanceMinPtSurKORVA::SetPointAndInit(const KORMathPoint&, KORSurParam)
{
  KORLegacyNotImplemented("KORDistanceMinPtSurKORVA::SetPointAndInit not yet implemented ");
}

void KORDistanceMinPtSurKORVA::SetPointAndInit(KORPoint*, KORSurParam)
{
  KORLegacyNotImplemented("KORDistanceMinPtSurKORVA::SetPointAndInit not yet implemented ");
}

void KORDistanceMinPtSurKORVA::SetSearchOnBoundary(unsigned char)
{
  KORLegacyNotImplemented("KORDistanceMinPtSurKORVA::SetSearchOnBoundary not yet implemented ");
}

void KORDistanceMinPtSurKORVA::SetDistanceType(KORDistanceType)
{
  KORLegacyNotImplemented("KORDistanceMinPtSurKORVA::SetDistanceType not yet implemented ");
}

void KORDistanceMinPtSurKORVA::SetMaximumValue(double)
{
  KORLegacyNotImplemented("KORDistanceMinPtSurKORVA::SetMaximumValue not yet implemented ");
}

double KORDistanceMinPtSurKORVA::GetAbsoluteMinDistance()
{
  KORLegacyNotImplemented("KORDistanceMinPtSurKORVA::GetAbsoluteMinDistance() not yet implemented ");
  return 0.0;
}

void KORDistanceMinPtSurKORVA::BeginningPoint() { _distance->BeginningPoint(); }

unsigned char KORDistanceMinPtSurKORVA::NextPoint() { return _distance->NextPoint() ? 1 : 0; }

unsigned char KORDistanceMinPtSurKORVA::IsASolution()
{
  KORLegacyNotImplemented("KORDistanceMinPtSurKORVA::IsASolution not yet implemented ");
  return 0;
}

KORCartesianPoint* KORDistanceMinPtSurKORVA::GetCartesianPoint(const KORGeometry* iInput) const
{
  return _distance->GetPointOn(iInput);
}

KORPointOnSurface* KORDistanceMinPtSurKORVA::GetPointOnSurface(KORSurface* iSurface)
{
  if (!iSurface)
    return nullptr;
  const KORBaseUnknown* input = iSurface;
  if (input != _first && input != _second)
    return nullptr;
  return KORLegacyPointOnSurface(GetFactory(), _distance->GetPointOn(input), iSurface);
}
