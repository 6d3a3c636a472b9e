#include "KORCrvParamReferenceOlv.h"

#include "KORCurveOlv.h"
#include "KORKnotVector.h"

#include <cmath>

double KORCrvParamReferenceOlv::ComputeGlobalParam(const KORParamData& iParam) const
{
  if (_owner->HasGlobalParameter())
    return iParam.localParam;
  return static_cast<double>(iParam.arcNumber - 1) + iParam.localParam;
}

void KORCrvParamReferenceOlv::ComputeLocalPosition(double iGlobal, KORParamData& oParam) const
{
  if (_owner->HasGlobalParameter())
  {
    oParam = KORParamData{iGlobal, 1};
    if (const KORKnotVector* knots = _owner->GetKnotVector())
      knots->ConvertGlobalToLocalParameter(iGlobal, oParam.localParam, oParam.arcNumber);
    return;
  }
  // A value that names no arc number (not finite, or beyond the arc range) stays on arc 1, where the
  // legacy evaluator refuses it.
  if (!(std::fabs(iGlobal) < 2147483647.0))
  {
    oParam = KORParamData{iGlobal, 1};
    return;
  }
  const double whole = std::trunc(iGlobal);
  oParam.arcNumber = static_cast<long>(whole) + 1;
  oParam.localParam = iGlobal - whole;
  // A whole number other than 0 names the end of the preceding arc.
  if (oParam.localParam == 0.0 && oParam.arcNumber != 1)
  {
    oParam.arcNumber -= 1;
    oParam.localParam = 1.0;
  }
}
