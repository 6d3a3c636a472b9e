#include "PCurves/KORPConicMoves.h"

#include "KORGeoThrow.h"

void KORPConicMoves::RecordParamMap(KORTransfoManager& iManager, const KORBaseUnknown* iCurve,
                                    const KORMathTransformation1D& iMap)
{
  if (iMap.GetMatrix1D() == 1.0 && iMap.GetVector1D() == 0.0)
    return;
  iManager.SetTransfoW(dynamic_cast<KORCurve*>(const_cast<KORBaseUnknown*>(iCurve)), iMap);
}

bool KORPConicMoves::IsSimilitude(const KORMathTransformation2D& iTransformation)
{
  double ratio = 1.0;
  return iTransformation.IsSimilitude(ratio);
}

KORGeoFactory* KORPConicMoves::FactoryOf(KORTransfoManager& iManager) { return iManager.GetFactory(); }

void KORPConicMoves::RaiseFailedImage(const char* iMethod) { KORGeoThrowInternalError(0x20008, iMethod); }
