#include "KORCrvParamRefToCurve.h"

#include "KORCurve.h"
#include "KORKnotParamConversion.h"

KORCrvParamRefToCurve::KORCrvParamRefToCurve(const KORCurve* iCurve) : _curve(iCurve) {}

KORCrvParamRefToCurve::~KORCrvParamRefToCurve()
{
  _curve = nullptr;
}

double KORCrvParamRefToCurve::ComputeGlobalParam(const KORParamData& iParam) const
{
  return KORKnotParamConversion::ComputeGlobalParam(_curve->GetKnotVector(), iParam);
}

void KORCrvParamRefToCurve::ComputeLocalPosition(double iGlobal, KORParamData& oParam) const
{
  KORKnotParamConversion::ComputeLocalPosition(_curve->GetKnotVector(), iGlobal, oParam);
}

void KORCrvParamRefToCurve::ComputeLocalPositions(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                                                  KORParamData& oParam2) const
{
  KORKnotParamConversion::ComputeLocalPositions(_curve->GetKnotVector(), iGlobal1, oParam1, iGlobal2, oParam2);
}
