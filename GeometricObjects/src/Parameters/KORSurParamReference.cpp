#include "KORSurParamReference.h"

#include "KORGeoThrow.h"
#include "KORParamSources.h"
#include "KORMathPoint2D.h"

constinit const KORSurParamReference KORDefaultSurParamReference;

long KORSurParamReference::IsMonoPatch() const
{
  return 0;
}

double KORSurParamReference::ComputeGlobalParamU(const KORParamData&) const
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20009), KORParamSources::SurParamReference, __LINE__,
                "GetParamU");
}

double KORSurParamReference::ComputeGlobalParamV(const KORParamData&) const
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20009), KORParamSources::SurParamReference, __LINE__,
                "GetParamV");
}

void KORSurParamReference::ComputeGlobalParams(const KORParamData& iParamU, double& oGlobalU,
                                               const KORParamData& iParamV, double& oGlobalV) const
{
  oGlobalU = ComputeGlobalParamU(iParamU);
  oGlobalV = ComputeGlobalParamV(iParamV);
}

void KORSurParamReference::ComputeLocalPositionU(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                                                 KORParamData& oParam2) const
{
  ComputeLocalPositionU(iGlobal1, oParam1);
  ComputeLocalPositionU(iGlobal2, oParam2);
}

void KORSurParamReference::ComputeLocalPositionU(double, KORParamData& oParam) const
{
  oParam = KORParamData{};
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20009), KORParamSources::SurParamReference, __LINE__,
                "SetParamU");
}

void KORSurParamReference::ComputeLocalPositionV(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                                                 KORParamData& oParam2) const
{
  ComputeLocalPositionV(iGlobal1, oParam1);
  ComputeLocalPositionV(iGlobal2, oParam2);
}

void KORSurParamReference::ComputeLocalPositionV(double, KORParamData& oParam) const
{
  oParam = KORParamData{};
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20009), KORParamSources::SurParamReference, __LINE__,
                "SetParamV");
}

void KORSurParamReference::ComputeLocalPositions(double, KORParamData&, double, KORParamData&) const
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20009), KORParamSources::SurParamReference, __LINE__,
                "SetParam");
}

void KORSurParamReference::AddGlobalToLocalU(const KORParamData& iParam, double iDelta, KORParamData& oParam) const
{
  ComputeLocalPositionU(ComputeGlobalParamU(iParam) + iDelta, oParam);
}

void KORSurParamReference::AddGlobalToLocalV(const KORParamData& iParam, double iDelta, KORParamData& oParam) const
{
  ComputeLocalPositionV(ComputeGlobalParamV(iParam) + iDelta, oParam);
}

double KORSurParamReference::SubstractLocalParamU(const KORParamData& iParam1, const KORParamData& iParam2) const
{
  return ComputeGlobalParamU(iParam1) - ComputeGlobalParamU(iParam2);
}

double KORSurParamReference::SubstractLocalParamV(const KORParamData& iParam1, const KORParamData& iParam2) const
{
  return ComputeGlobalParamV(iParam1) - ComputeGlobalParamV(iParam2);
}

void KORSurParamReference::ConvertGlobalToLocal(const KORMathPoint2D* iPoints, long iCount, KORParamData* oParamsU,
                                                KORParamData* oParamsV) const
{
  for (long i = 0; i < iCount; ++i)
  {
    ComputeLocalPositionU(iPoints[i].GetX(), oParamsU[i]);
    ComputeLocalPositionV(iPoints[i].GetY(), oParamsV[i]);
  }
}

void KORSurParamReference::ConvertLocalToGlobal(const KORParamData* iParamsU, const KORParamData* iParamsV,
                                                long iCount, KORMathPoint2D* oPoints) const
{
  for (long i = 0; i < iCount; ++i)
  {
    const double u = ComputeGlobalParamU(iParamsU[i]);
    oPoints[i].SetCoord(u, ComputeGlobalParamV(iParamsV[i]));
  }
}
