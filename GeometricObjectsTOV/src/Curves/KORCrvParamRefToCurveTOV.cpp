#include "KORCrvParamRefToCurveTOV.h"

#include "KORCurveTOV.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"

#include <cmath>

KORCrvParamRefToCurveTOV::~KORCrvParamRefToCurveTOV() { _curve = nullptr; }

const KORKnotVector* KORCrvParamRefToCurveTOV::Knots() const { return _curve ? _curve->GetKnotVector() : nullptr; }

double KORCrvParamRefToCurveTOV::ComputeGlobalParam(const KORParamData& iParam) const
{
  const KORKnotVector* knots = Knots();
  if (!knots)
    return iParam.localParam;
  double global = 0.0;
  knots->ConvertLocalToGlobalParameter(iParam.localParam, iParam.arcNumber, global);
  return global;
}

void KORCrvParamRefToCurveTOV::ComputeLocalPosition(double iGlobal, KORParamData& oParam) const
{
  const KORKnotVector* knots = Knots();
  if (!knots)
  {
    oParam = KORParamData{iGlobal, 1};
    return;
  }
  knots->ConvertGlobalToLocalParameter(iGlobal, oParam.localParam, oParam.arcNumber);
}

void KORCrvParamRefToCurveTOV::ComputeLocalPositions(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                                                     KORParamData& oParam2) const
{
  ComputeLocalPosition(iGlobal1, oParam1);
  ComputeLocalPosition(iGlobal2, oParam2);
  if (!Knots() || oParam1.arcNumber >= oParam2.arcNumber)
    return;
  // The knot that ends the low end's arc is where the next arc starts.
  const double knot = ComputeGlobalParam(KORParamData{0.0, oParam1.arcNumber + 1});
  if (std::fabs(iGlobal1 - knot) < KOREpsilon * (std::fabs(iGlobal1) + 1.0))
    oParam1 = KORParamData{0.0, oParam1.arcNumber + 1};
  if (oParam1.arcNumber < oParam2.arcNumber &&
      std::fabs(oParam2.localParam) < KOREpsilon * (std::fabs(iGlobal2) + 1.0))
  {
    const long previous = oParam2.arcNumber - 1;
    const double length =
      ComputeGlobalParam(KORParamData{0.0, oParam2.arcNumber}) - ComputeGlobalParam(KORParamData{0.0, previous});
    oParam2 = KORParamData{length, previous};
  }
}
