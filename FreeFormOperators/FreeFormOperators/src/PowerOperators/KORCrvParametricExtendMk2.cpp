#include "KORCrvParametricExtendMk2.h"

#include "KORCrvLimits.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORNurbsCurve.h"
#include "PowerOperators/KORPowerEndTarget.h"
#include "Support/KORFrFRunAtCreation.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
constexpr const char* kCrvExtendOperatorName = "KORCrvParametricExtend";

void CrvExtendMaxDomain(const KORNurbsCurve* iCurve, double& oStart, double& oEnd)
{
  KORCrvLimits limits;
  iCurve->GetMaxLimits(limits);
  limits.GetExtremities(oStart, oEnd);
}
} // namespace

KORCrvParametricExtendMk2::KORCrvParametricExtendMk2(KORNurbsCurve* iCurve, const KORCrvParam& iParam, double iRatio)
  : _curve(iCurve), _param(iParam)
{
  SetExtensionRatio(iRatio);
}

void KORCrvParametricExtendMk2::SetExtensionParam(const KORCrvParam& iParam) { _param = iParam; }

void KORCrvParametricExtendMk2::SetExtensionRatio(const double& iRatio)
{
  double start = 0.0, end = 0.0;
  CrvExtendMaxDomain(_curve, start, end);
  const double selected = _param.GetParam();
  const bool atStart = !(std::fabs(start - selected) > std::fabs(end - selected));
  const KORKnotVector* knots = _curve->GetKnotVector();
  _target = KORPowerEndTarget(*knots, atStart, iRatio);
  _knotIndex = atStart ? 1 : knots->GetNumberOfKnots();
}

void KORCrvParametricExtendMk2::Run()
{
  double start = 0.0, end = 0.0;
  CrvExtendMaxDomain(_curve, start, end);
  const bool atStart = _knotIndex == 1;
  const double moving = atStart ? start : end;
  if (std::fabs(moving - _target) < KOREpsg)
    return;
  // The curve may have changed since the target was set: it still has to leave a domain.
  KORPowerCheckTarget(_target, atStart ? end : start, atStart);
  const bool extend = atStart ? _target < start : _target > end;
  if (extend)
  {
    KORFrFNurbsMultiForm form(_curve, nullptr);
    form.ParametricExtend(_knotIndex, _target);
    form.ExtrapolANurbsCurve(_curve);
    form.SetGlobalNurbsCurve(_curve);
    return;
  }
  // Cut by its limits: a rewritten curve would keep its parameter range and so change parameters
  // on the part kept.
  KORCrvLimits current;
  _curve->GetLimits(current);
  double low = 0.0, high = 0.0;
  current.GetExtremities(low, high);
  KORPowerCheckTarget(_target, atStart ? std::min(high, end) : std::max(low, start), atStart);
  const KORCrvLimits kept(atStart ? _target : std::max(low, start), atStart ? std::min(high, end) : _target,
                          _curve->GetParamReference());
  _curve->SetLimits(kept);
}

KORCrvParametricExtend* CreateCrvParametricExtend(KORNurbsCurve* iCurve, KORCrvParam iParam, const double& iRatio,
                                                  KORSkillValue iMode)
{
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kCrvExtendOperatorName, "KORNurbsCurve");
  KORCrvParametricExtend* created = nullptr;
  try
  {
    created = new KORCrvParametricExtendMk2(iCurve, iParam, iRatio);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, kCrvExtendOperatorName);
  }
  return KORFrFRunAtCreation(created, iMode);
}

void Remove(KORCrvParametricExtend*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
