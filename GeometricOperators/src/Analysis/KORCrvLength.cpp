#include "KORCrvLength.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KOROperatorCreation.h"
#include "KORCurve.h"
#include "KOREquationNormDerivCrv.h"
#include "KORMathFunctionX.h"
#include "KORPointOnCurve.h"

#include <memory>

KORCrvLength::KORCrvLength(const KORCurve* iCurve, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                           double iPrecision)
  : _precision(iPrecision), _start(iStart), _end(iEnd), _curve(iCurve)
{
}

// A length between points of two curves would integrate the first curve between a parameter that
// belongs to the other: refused rather than computed.
KORCrvLength::KORCrvLength(const KORPointOnCurve* iPoint1, const KORPointOnCurve* iPoint2, double iPrecision)
  : _precision(iPrecision)
{
  KORCheckInput(iPoint1, "KORCrvLength", "KORPointOnCurve");
  KORCheckInput(iPoint2, "KORCrvLength", "KORPointOnCurve");
  if (iPoint1->GetCurve() != iPoint2->GetCurve())
    KORGeoOpeThrowInputError(0x20002, "PointOnCurve", "KORCurve");
  _curve = iPoint1->GetCurve();
  iPoint1->GetParam(_start);
  iPoint2->GetParam(_end);
}

void KORCrvLength::Run()
{
  if (_start == _end)
  {
    _length = 0.0;
    return;
  }
  const KOREquationUse<KORCurve> use(_curve);
  const std::unique_ptr<KORMathFunctionX> speed(CreateFunctionNormDerivCrv(_curve));
  _length = speed->Integrate(KORMathInterval(_start.GetParam(), _end.GetParam()), _precision);
}
