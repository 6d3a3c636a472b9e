#include "ParameterPlane/KORConfusionPtOnPCrvPtOnPCrvMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORCrvParamOrder.h"
#include "Frame/KORCurveEvaluation.h"
#include "KORMathFunctionX.h"
#include "KORPCrvLengthUV.h"
#include "ParameterPlane/KORUVDistance.h"

#include <cmath>

KORConfusionPtOnPCrvPtOnPCrvMk2::KORConfusionPtOnPCrvPtOnPCrvMk2(const KORCrvParam& iParam1,
                                                                 const KORCrvParam& iParam2,
                                                                 const KORPCurve* iPCurve, double iTolerance)
  : _pcurve(iPCurve), _tolerance(iTolerance)
{
  SetParams(iParam1, iParam2);
}

void KORConfusionPtOnPCrvPtOnPCrvMk2::SetParams(const KORCrvParam& iParam1, const KORCrvParam& iParam2)
{
  KOROrderParams(iParam1, iParam2, _param1, _param2);
  _confusion = false;
}

int KORConfusionPtOnPCrvPtOnPCrvMk2::Run()
{
  _confusion = IsConfused();
  return 0;
}

bool KORConfusionPtOnPCrvPtOnPCrvMk2::IsConfused() const
{
  if (_param1 == _param2)
    return true;
  const KORSurParam a = KORUVAt(_pcurve, _param1);
  const KORSurParam b = KORUVAt(_pcurve, _param2);
  if (KORUVDistance(a, b) > _tolerance)
    return false;
  const KOREquationUse<KORPCurve> use(_pcurve);
  if (IsShorterByDerivativeBound())
    return true;
  const KORSurParam middle = KORUVAt(_pcurve, KORCrvParam(0.5, _param1, _param2));
  if (KORUVDistance(a, middle) + KORUVDistance(middle, b) > _tolerance)
    return false;
  KORPCrvLengthUV length(_param1, _param2, _pcurve, 0.01 * _tolerance);
  length.Run();
  return std::fabs(length.GetLength()) <= _tolerance;
}

// (w2 - w1) times a bound of the UV speed over [w1, w2] bounds the length without integrating.
bool KORConfusionPtOnPCrvPtOnPCrvMk2::IsShorterByDerivativeBound() const
{
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  _pcurve->GetGlobalEquationUV(u, v);
  const double w1 = _param1.GetParam();
  const double w2 = _param2.GetParam();
  const double bound = KORUVSpeedBound(u, v, KORMathInterval(std::fmin(w1, w2), std::fmax(w1, w2)));
  return (w2 - w1) * bound < _tolerance;
}
