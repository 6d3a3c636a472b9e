#include "KORCrvParametricExtendMk2.h"

#include "KORCrvLimits.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORNurbsCurve.h"
#include "PowerOperators/KORPowerCreate.h"
#include "PowerOperators/KORPowerEndTarget.h"
#include "Support/KORFrFRunAtCreation.h"

#include <algorithm>
#include <cmath>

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
  const KORPowerEndMove move = KORPowerMoveOf(start, end, atStart, _target);
  if (move == KORPowerEndMove::None)
    return;
  if (move == KORPowerEndMove::Extend)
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
  return KORFrFRunAtCreation(
    KORPowerNew<KORCrvParametricExtendMk2>(kCrvExtendOperatorName, iCurve, iParam, iRatio), iMode);
}

void Remove(KORCrvParametricExtend*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
