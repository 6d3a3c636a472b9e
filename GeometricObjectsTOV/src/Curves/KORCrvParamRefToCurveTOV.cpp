#include "KORCrvParamRefToCurveTOV.h"

#include "KORCurveTOV.h"
#include "Parameters/KORKnotPositions.h"

KORCrvParamRefToCurveTOV::~KORCrvParamRefToCurveTOV() { _curve = nullptr; }

const KORKnotVector* KORCrvParamRefToCurveTOV::Knots() const { return _curve ? _curve->GetKnotVector() : nullptr; }

double KORCrvParamRefToCurveTOV::ComputeGlobalParam(const KORParamData& iParam) const
{
  return KORKnotPositions::Global(Knots(), iParam);
}

void KORCrvParamRefToCurveTOV::ComputeLocalPosition(double iGlobal, KORParamData& oParam) const
{
  KORKnotPositions::Local(Knots(), iGlobal, oParam);
}

void KORCrvParamRefToCurveTOV::ComputeLocalPositions(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                                                     KORParamData& oParam2) const
{
  KORKnotPositions::Range(Knots(), iGlobal1, oParam1, iGlobal2, oParam2);
}
