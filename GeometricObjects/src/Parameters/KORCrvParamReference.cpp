#include "KORCrvParamReference.h"

#include "KORGeoThrow.h"
#include "KORParamSources.h"

constinit const KORCrvParamReference KORDefaultCrvParamReference;

double KORCrvParamReference::ComputeGlobalParam(const KORParamData&) const
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20009), KORParamSources::CrvParamReference, __LINE__,
                "GetParam");
}

void KORCrvParamReference::ComputeLocalPosition(double, KORParamData& oParam) const
{
  oParam = KORParamData{};
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20009), KORParamSources::CrvParamReference, __LINE__,
                "SetParam");
}

void KORCrvParamReference::ComputeLocalPositions(double, KORParamData& oParam1, double,
                                                 KORParamData& oParam2) const
{
  oParam1 = KORParamData{};
  oParam2 = KORParamData{};
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20009), KORParamSources::CrvParamReference, __LINE__,
                "SetParam");
}

void KORCrvParamReference::AddGlobalToLocal(const KORParamData& iParam, double iDelta, KORParamData& oParam) const
{
  ComputeLocalPosition(ComputeGlobalParam(iParam) + iDelta, oParam);
}

double KORCrvParamReference::SubstractLocalParam(const KORParamData& iParam1, const KORParamData& iParam2) const
{
  return ComputeGlobalParam(iParam1) - ComputeGlobalParam(iParam2);
}

void KORCrvParamReference::ComputeBarycenter(const KORParamData& iParam1, const KORParamData& iParam2,
                                             double iRatio, KORParamData& oParam) const
{
  const double global1 = ComputeGlobalParam(iParam1);
  const double global2 = ComputeGlobalParam(iParam2);
  ComputeLocalPosition(iRatio * global2 + (1.0 - iRatio) * global1, oParam);
}

void KORCrvParamReference::ConvertGlobalToLocal(const double* iGlobals, long iCount, KORParamData* oParams) const
{
  for (long i = 0; i < iCount; ++i)
    ComputeLocalPosition(iGlobals[i], oParams[i]);
}

void KORCrvParamReference::ConvertLocalToGlobal(const KORParamData* iParams, long iCount, double* oGlobals) const
{
  for (long i = 0; i < iCount; ++i)
    oGlobals[i] = ComputeGlobalParam(iParams[i]);
}
