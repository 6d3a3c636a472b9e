#include "LegacyOperators/KORLegacyOperatorFrame.h"

#include "KORCartesianPoint.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORLegacyOperatorSupport.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"
#include "KORSurface.h"
#include "KORVABinding.h"

#include <cmath>
#include <iostream>

KORLegacyIdentity KORLegacyCurveIdentity(const KORBaseUnknown* iCurve, const KORBaseUnknown* iBasis, int iRequest)
{
  KORLegacyIdentity identity;
  if (iCurve)
    identity.element =
      GetCrvJele(iCurve, iBasis, iRequest, identity.noParameters, identity.temporary, identity.model);
  return identity;
}

KORLegacyIdentity KORLegacySurfaceIdentity(const KORBaseUnknown* iSurface, const KORBaseUnknown* iBasis,
                                           int iRequest)
{
  KORLegacyIdentity identity;
  if (iSurface)
    identity.element =
      GetSurJele(iSurface, iBasis, iRequest, identity.noParameters, identity.temporary, identity.model);
  return identity;
}

KORLegacyIdentity KORLegacyPointIdentity(const KORBaseUnknown* iPoint)
{
  KORLegacyIdentity identity;
  if (iPoint)
    KORNuv_GetMnumJele(iPoint, identity.model, identity.element);
  return identity;
}

KORLegacyIdentity KORLegacyIdentityOf(const KORBaseUnknown* iInput, bool iPoint, bool iCurve, bool iSurface)
{
  if (!iInput)
    return {};
  if (iPoint && iInput->IsAKindOf("KORPoint"))
    return KORLegacyPointIdentity(iInput);
  if (iCurve && iInput->IsAKindOf("KORCurve"))
    return KORLegacyCurveIdentity(iInput, iInput, 1);
  if (iSurface && iInput->IsAKindOf("KORSurface"))
    return KORLegacySurfaceIdentity(iInput, iInput, 1);
  return {};
}

void KORLegacyCheck(int iStatus)
{
  if (iStatus != 0)
    RaiseGeometricOpError(iStatus);
}

void KORLegacyNotImplemented(const char* iText) { std::cerr << iText << std::endl; }

KORCartesianPoint* KORLegacyBindPoint(int iElement)
{
  if (!iElement)
    return nullptr;
  return static_cast<KORCartesianPoint*>(KORVABindInterface(iElement, "KORCartesianPoint", 1));
}

void KORLegacyReleasePoint(KORCartesianPoint*& ioPoint)
{
  if (ioPoint)
    ioPoint->Release();
  ioPoint = nullptr;
}

bool KORLegacyCurveParam(const double* iPosition, int iElement, const KORCurve& iCurve, bool iTested,
                         KORCrvParam& oParam)
{
  double distance = 0.0;
  int arc = 0;
  double local = 0.0;
  int status = 0;
  wsddow(iPosition, iElement, distance, arc, local, status);
  if (status)
  {
    if (iTested)
      RaiseGeometricOpError(status);
    return false;
  }
  // A conic's local parameter is already the angle (or the parabola's and hyperbola's own parameter)
  // in the curve's unit: it is taken as it is.
  iCurve.GetStartLimit(oParam);
  oParam.SetLocalParam(local);
  oParam.SetArcNumber(arc);
  return true;
}

bool KORLegacySurfaceParam(const double* iPosition, int iElement, const KORSurface& iSurface, bool iTested,
                           KORSurParam& oParam)
{
  double distance = 0.0;
  int patches[2] = {0, 0};
  double uv[2] = {0.0, 0.0};
  int status = 0;
  wsddow(iPosition, iElement, distance, patches, uv, status);
  if (status)
  {
    if (iTested)
      RaiseGeometricOpError(status);
    return false;
  }
  KORSurParam model;
  iSurface.GetStartLimit(model);
  oParam = KORSurParam(patches[0], uv[0], patches[1], uv[1], model);
  return true;
}

namespace
{
bool PositionOf(const KORCartesianPoint* iPoint, double* oPosition)
{
  if (!iPoint)
    return false;
  iPoint->GetCoord(oPosition[0], oPosition[1], oPosition[2]);
  return std::isfinite(oPosition[0]) && std::isfinite(oPosition[1]) && std::isfinite(oPosition[2]);
}
} // namespace

KORPointOnCurve* KORLegacyPointOnCurve(KORGeoFactory* iFactory, const KORCartesianPoint* iPosition, KORCurve* iCurve)
{
  double position[3];
  if (!iFactory || !iCurve || !PositionOf(iPosition, position))
    return nullptr;
  KORLegacyRunScope scope;
  const KORLegacyIdentity identity = KORLegacyCurveIdentity(iCurve, nullptr, 1);
  scope.AddTemporary(identity);
  if (!identity.element || identity.noParameters)
    return nullptr;
  KORCrvParam param;
  KORLegacyCurveParam(position, identity.element, *iCurve, true, param);
  return iFactory->CreatePointOnCurve(param, iCurve);
}

KORPointOnSurface* KORLegacyPointOnSurface(KORGeoFactory* iFactory, const KORCartesianPoint* iPosition,
                                           KORSurface* iSurface)
{
  double position[3];
  if (!iFactory || !iSurface || !PositionOf(iPosition, position))
    return nullptr;
  KORLegacyRunScope scope;
  const KORLegacyIdentity identity = KORLegacySurfaceIdentity(iSurface, nullptr, 1);
  scope.AddTemporary(identity);
  if (!identity.element || identity.noParameters)
    return nullptr;
  KORSurParam param;
  KORLegacySurfaceParam(position, identity.element, *iSurface, true, param);
  return iFactory->CreatePointOnSurface(param, iSurface);
}
