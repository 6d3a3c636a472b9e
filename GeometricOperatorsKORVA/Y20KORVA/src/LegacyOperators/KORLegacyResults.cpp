#include "LegacyOperators/KORLegacyResults.h"

#include "KORBaseUnknown.h"
#include "KORCartesianPoint.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORLegacyOperatorSupport.h"
#include "KOROlvRoutines.h"
#include "KORSurface.h"
#include "KORVABinding.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"

void KORLegacyBoundResults::Clear()
{
  for (KORBaseUnknown* result : _results)
    if (result)
      result->Release();
  _results.clear();
}

void KORLegacyBoundResults::Reserve(long iCount) { KORLegacyReserve(_results, iCount); }

void KORLegacyBoundResults::Replace(long iIndex, KORBaseUnknown* iResult)
{
  if (!KORLegacyWithin(iIndex, Count()))
  {
    if (iResult)
      iResult->Release();
    return;
  }
  KORBaseUnknown*& slot = _results[static_cast<std::size_t>(iIndex)];
  if (slot)
    slot->Release();
  slot = iResult;
}

KORBaseUnknown* KORLegacyBoundResults::At(long iIndex) const
{
  return KORLegacyWithin(iIndex, Count()) ? _results[static_cast<std::size_t>(iIndex)] : nullptr;
}

KORBaseUnknown* KORLegacyBind(int iElement, const char* iInterfaceName)
{
  return iElement ? KORVABindInterface(iElement, iInterfaceName, 1) : nullptr;
}

KORLegacyPileScope::~KORLegacyPileScope()
{
  if (_open)
    End(false);
}

void KORLegacyPileScope::End(bool iTested)
{
  _open = false;
  int status = 0;
  gusend(status);
  if (iTested)
    KORLegacyCheck(status);
}

KORCartesianPoint* KORLegacyPopPoint()
{
  int element = 0;
  int status = 0;
  guspop(element, status);
  KORLegacyCheck(status);
  return KORLegacyBindPoint(element);
}

KORPointOnCurve* KORLegacyPointOnCurveAt(KORGeoFactory* iFactory, KORCurve* iCurve, int iArc, double iLocal)
{
  if (!iFactory || !iCurve)
    return nullptr;
  KORCrvParam param;
  iCurve->GetStartLimit(param);
  param.SetLocalParam(iLocal);
  param.SetArcNumber(iArc);
  return iFactory->CreatePointOnCurve(param, iCurve);
}

KORPointOnSurface* KORLegacyPointOnSurfaceAt(KORGeoFactory* iFactory, KORSurface* iSurface, const int* iPatches,
                                             const double* iUV)
{
  if (!iFactory || !iSurface)
    return nullptr;
  KORSurParam model;
  iSurface->GetStartLimit(model);
  const KORSurParam param(iPatches[0], iUV[0], iPatches[1], iUV[1], model);
  return iFactory->CreatePointOnSurface(param, iSurface);
}

KORLegacyElement KORLegacyElementOf(const KORBaseUnknown* iInput)
{
  if (!iInput)
    return {};
  return {GetKORVAJele(iInput), GetKORVAMnum(iInput)};
}

bool KORLegacyIsKind(const KORBaseUnknown* iInput, const char* iClassName)
{
  return iInput && iInput->IsAKindOf(iClassName);
}

namespace
{
// A failure of the walk: raised when tested; answers whether the walk goes on.
bool PCurveWalkGoesOn(int iStatus, bool iTested)
{
  if (iStatus && iTested)
    RaiseGeometricOpError(iStatus);
  return iStatus == 0;
}
} // namespace

KORBaseUnknown* KORLegacyPCurveOf(int iCurve, int iSurface, bool iTested)
{
  if (!iCurve || !iSurface)
    return nullptr;
  int cursor = 0;
  int previous = 0;
  for (;;)
  {
    int edge = 0;
    int present = 0;
    int end = 0;
    int status = 0;
    gisedg(iCurve, cursor, edge, present, end, status);
    // A walk that no longer moves ends as one that found nothing.
    if (!PCurveWalkGoesOn(status, iTested) || !present || edge == previous)
      return nullptr;
    previous = edge;
    int address = 0;
    int type = 0;
    int subtype = 0;
    int model = 0;
    giucnv(edge, address, type, subtype, model, status);
    if (!PCurveWalkGoesOn(status, iTested))
      return nullptr;
    int support = 0;
    recfon(address, support, status);
    if (status)
      continue;
    int record = 0;
    giurec(support, record, status);
    if (!PCurveWalkGoesOn(status, iTested))
      return nullptr;
    if (record == iSurface)
      return KORLegacyBind(edge, "KORPCurve");
  }
}
