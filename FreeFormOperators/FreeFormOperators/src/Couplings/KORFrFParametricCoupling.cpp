#include "KORFrFParametricCoupling.h"

#include "KORFrFOpeInputError.h"
#include "KORListPtrKORCurve.h"
#include "KORMathInterval.h"

KORFrFParametricCoupling::KORFrFParametricCoupling()
{
  SetCouplingType(KORParametricCoupling);
  const KORMathInterval unit(0.0, 1.0);
  SetDomain(&unit);
}

KORFrFParametricCoupling::KORFrFParametricCoupling(KORListPtrKORCurve* iCurves, KORCrvLimits* iLimits)
  : KORFrFParametricCoupling()
{
  if (!iCurves || !iLimits)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFParametricCoupling", iLimits ? "KORLISTP(KORCurve)" : "KORCrvLimits");
  _curves = std::make_unique<KORListPtrKORCurve>(*iCurves);
  _limits.assign(iLimits, iLimits + iCurves->Size());
  ResetOrientations(iCurves->Size());
}

KORFrFParametricCoupling::~KORFrFParametricCoupling() = default;

void KORFrFParametricCoupling::SetCurves(const KORListPtrKORCurve* iCurves)
{
  if (!iCurves)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SetCurves", "KORLISTP(KORCurve)");
  // The limits keep the count given at creation: a longer list would read past them.
  if (iCurves->Size() > static_cast<int>(_limits.size()))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "nbCCVs");
  _curves = std::make_unique<KORListPtrKORCurve>(*iCurves);
  ResetOrientations(iCurves->Size());
}

long KORFrFParametricCoupling::GetNumberOfCurve() const { return _curves ? _curves->Size() : 0; }

void KORFrFParametricCoupling::EvalCouplingParameters(double iX, KORCrvParam* oParams) const
{
  if (!oParams)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "EvalCouplingParameters", "KORCrvParam");
  const long count = GetNumberOfCurve();
  for (long i = 0; i < count; ++i)
    oParams[i].SetParam(GetCurveOrientation(i) < 0 ? 1.0 - iX : iX, _limits[static_cast<std::size_t>(i)]);
}
