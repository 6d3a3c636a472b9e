#include "KORPCrvLengthUV.h"

#include "Frame/KORCurveKinds.h"
#include "Frame/KOROperatorCreation.h"
#include "KORCrvLimits.h"
#include "KOREquationNormDerivPCrvUV.h"
#include "KORPointOnCurve.h"

#include <memory>

KORPCrvLengthUV::KORPCrvLengthUV(const KORCrvParam& iParam1, const KORCrvParam& iParam2, const KORPCurve* iPCurve,
                                 double iTolerance)
  : _tolerance(iTolerance), _param1(iParam1), _param2(iParam2), _pcurve(iPCurve)
{
}

void KORPCrvLengthUV::Run()
{
  _length = 0.0;
  if (_param1 == _param2)
    return;
  const bool exchanged = _param2 < _param1;
  const KORCrvParam& low = exchanged ? _param2 : _param1;
  const KORCrvParam& high = exchanged ? _param1 : _param2;
  const long firstArc = low.GetArcNumber();
  const long lastArc = high.GetArcNumber();
  const double share = _tolerance / static_cast<double>(lastArc - firstArc + 1);
  for (long arc = firstArc; arc <= lastArc; ++arc)
  {
    KORCrvLimits limits;
    _pcurve->GetInternalLimits(arc, limits);
    const double from = arc == firstArc ? low.GetLocalParam() : limits.GetLowLocalParam();
    const double to = arc == lastArc ? high.GetLocalParam() : limits.GetHighLocalParam();
    const std::unique_ptr<KORMathFunctionX> speed(CreateEquationNormDerivPCrvUV(_pcurve, arc));
    if (!speed)
      KORFailingCreation("KOREquationNormDerivPCrvUV");
    _length += speed->Integrate(KORMathInterval(from, to), share);
  }
  if (exchanged)
    _length = -_length;
}

KORPCrvLengthUV* CreatePCrvLengthUV(const KORPointOnCurve* iPoint1, const KORPointOnCurve* iPoint2, double iTolerance)
{
  KORCheckInput(iPoint1, "KORPCrvLengthUV", "KORPointOnCurve");
  KORCheckInput(iPoint2, "KORPCrvLengthUV", "KORPointOnCurve");
  if (iPoint1->GetCurve() != iPoint2->GetCurve())
    KORGeoOpeThrowInputError(0x20002, "KORPointOnCurve", "KORPCurve");
  const KORPCurve* pcurve = KORAsPCurve(iPoint1->GetCurve());
  if (!pcurve)
    KORGeoOpeThrowInputError(0x20009, "KORPointOnCurve", "KORPCurve", "KORPCrvLengthUV");
  KORCrvParam param1, param2;
  iPoint1->GetParam(param1);
  iPoint2->GetParam(param2);
  return CreatePCrvLengthUV(param1, param2, pcurve, iTolerance);
}

KORPCrvLengthUV* CreatePCrvLengthUV(const KORCrvParam& iParam1, const KORCrvParam& iParam2, const KORPCurve* iPCurve,
                                    double iTolerance)
{
  return KORRunAndReturn<KORPCrvLengthUV>(KORNewOperator<KORPCrvLengthUV>(iParam1, iParam2, iPCurve, iTolerance),
                                          BASIC, "KORPCrvLengthUV");
}

void Remove(KORPCrvLengthUV* iOperator) { delete iOperator; }
