#include "KORSurParamRefMonoPatch.h"

#include "KORMathPoint2D.h"

long KORSurParamRefMonoPatch::IsMonoPatch() const
{
  return 1;
}

double KORSurParamRefMonoPatch::ComputeGlobalParamU(const KORParamData& iParam) const
{
  return iParam.localParam;
}

double KORSurParamRefMonoPatch::ComputeGlobalParamV(const KORParamData& iParam) const
{
  return iParam.localParam;
}

void KORSurParamRefMonoPatch::ComputeGlobalParams(const KORParamData& iParamU, double& oGlobalU,
                                                  const KORParamData& iParamV, double& oGlobalV) const
{
  oGlobalU = iParamU.localParam;
  oGlobalV = iParamV.localParam;
}

void KORSurParamRefMonoPatch::ComputeLocalPositionU(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                                                    KORParamData& oParam2) const
{
  oParam1 = KORParamData{iGlobal1, 1};
  oParam2 = KORParamData{iGlobal2, 1};
}

void KORSurParamRefMonoPatch::ComputeLocalPositionU(double iGlobal, KORParamData& oParam) const
{
  oParam = KORParamData{iGlobal, 1};
}

void KORSurParamRefMonoPatch::ComputeLocalPositionV(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                                                    KORParamData& oParam2) const
{
  oParam1 = KORParamData{iGlobal1, 1};
  oParam2 = KORParamData{iGlobal2, 1};
}

void KORSurParamRefMonoPatch::ComputeLocalPositionV(double iGlobal, KORParamData& oParam) const
{
  oParam = KORParamData{iGlobal, 1};
}

void KORSurParamRefMonoPatch::ComputeLocalPositions(double iGlobalU, KORParamData& oParamU, double iGlobalV,
                                                    KORParamData& oParamV) const
{
  oParamU = KORParamData{iGlobalU, 1};
  oParamV = KORParamData{iGlobalV, 1};
}

void KORSurParamRefMonoPatch::AddGlobalToLocalU(const KORParamData& iParam, double iDelta,
                                                KORParamData& oParam) const
{
  oParam = KORParamData{iParam.localParam + iDelta, 1};
}

void KORSurParamRefMonoPatch::AddGlobalToLocalV(const KORParamData& iParam, double iDelta,
                                                KORParamData& oParam) const
{
  oParam = KORParamData{iParam.localParam + iDelta, 1};
}

double KORSurParamRefMonoPatch::SubstractLocalParamU(const KORParamData& iParam1, const KORParamData& iParam2) const
{
  return iParam1.localParam - iParam2.localParam;
}

double KORSurParamRefMonoPatch::SubstractLocalParamV(const KORParamData& iParam1, const KORParamData& iParam2) const
{
  return iParam1.localParam - iParam2.localParam;
}

void KORSurParamRefMonoPatch::ConvertGlobalToLocal(const KORMathPoint2D* iPoints, long iCount,
                                                   KORParamData* oParamsU, KORParamData* oParamsV) const
{
  for (long i = 0; i < iCount; ++i)
  {
    oParamsU[i] = KORParamData{iPoints[i].GetX(), 1};
    oParamsV[i] = KORParamData{iPoints[i].GetY(), 1};
  }
}

void KORSurParamRefMonoPatch::ConvertLocalToGlobal(const KORParamData* iParamsU, const KORParamData* iParamsV,
                                                   long iCount, KORMathPoint2D* oPoints) const
{
  for (long i = 0; i < iCount; ++i)
    oPoints[i].SetCoord(iParamsU[i].localParam, iParamsV[i].localParam);
}
