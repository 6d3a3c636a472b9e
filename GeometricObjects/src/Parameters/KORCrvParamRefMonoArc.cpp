#include "KORCrvParamRefMonoArc.h"

double KORCrvParamRefMonoArc::ComputeGlobalParam(const KORParamData& iParam) const
{
  return iParam.localParam;
}

void KORCrvParamRefMonoArc::ComputeLocalPosition(double iGlobal, KORParamData& oParam) const
{
  oParam = KORParamData{iGlobal, 1};
}

void KORCrvParamRefMonoArc::ComputeLocalPositions(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                                                  KORParamData& oParam2) const
{
  oParam1 = KORParamData{iGlobal1, 1};
  oParam2 = KORParamData{iGlobal2, 1};
}

void KORCrvParamRefMonoArc::AddGlobalToLocal(const KORParamData& iParam, double iDelta, KORParamData& oParam) const
{
  oParam = KORParamData{iParam.localParam + iDelta, 1};
}

double KORCrvParamRefMonoArc::SubstractLocalParam(const KORParamData& iParam1, const KORParamData& iParam2) const
{
  return iParam1.localParam - iParam2.localParam;
}

void KORCrvParamRefMonoArc::ConvertGlobalToLocal(const double* iGlobals, long iCount, KORParamData* oParams) const
{
  for (long i = 0; i < iCount; ++i)
    oParams[i] = KORParamData{iGlobals[i], 1};
}

void KORCrvParamRefMonoArc::ConvertLocalToGlobal(const KORParamData* iParams, long iCount, double* oGlobals) const
{
  for (long i = 0; i < iCount; ++i)
    oGlobals[i] = iParams[i].localParam;
}
