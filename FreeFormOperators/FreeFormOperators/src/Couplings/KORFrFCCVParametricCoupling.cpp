#include "KORFrFCCVParametricCoupling.h"

#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORMathConstants.h"
#include "KORMathInterval.h"

#include <algorithm>
#include <cmath>

KORFrFCCVParametricCoupling::KORFrFCCVParametricCoupling(KORFrFCompositeCurve** iCurves, long iCurveCount,
                                                         long iArcCount, double* iBreaks)
  : _curves(iCurves), _curveCount(iCurveCount), _arcCount(iArcCount), _breaks(iBreaks)
{
  SetCouplingType(KORCCVParametricCoupling);
  const KORMathInterval domain = iBreaks ? KORMathInterval(iBreaks[0], iBreaks[iArcCount]) : KORMathInterval(0.0, 1.0);
  SetDomain(&domain);
  _limits.reserve(static_cast<std::size_t>(iCurveCount));
  for (long i = 0; i < iCurveCount; ++i)
    _limits.emplace_back(iCurves[i]);
  ResetOrientations(iCurveCount);
}

const KORFrFCompositeCurve* KORFrFCCVParametricCoupling::GetOneCompositeCurve(long iIndex) const
{
  return iIndex >= 0 && iIndex < _curveCount ? _curves[iIndex] : nullptr;
}

void KORFrFCCVParametricCoupling::Locate(double iX, long& oArc, double& oRatio) const
{
  if (std::isnan(iX) || GetDomain()->DistanceTo(iX) > KOREpsg)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORFrFCCVParametricCoupling-EvalCouplingParameters");
  if (_breaks)
  {
    long a = 1;
    while (a < _arcCount && !(iX <= _breaks[a] + KOREpsg))
      ++a;
    oArc = a - 1;
    oRatio = (iX - _breaks[a - 1]) / (_breaks[a] - _breaks[a - 1]);
    return;
  }
  const double scaled = static_cast<double>(_arcCount) * iX;
  oArc = std::clamp(static_cast<long>(std::floor(scaled)), 0L, _arcCount - 1);
  oRatio = scaled - static_cast<double>(oArc);
}

KORCrvParam KORFrFCCVParametricCoupling::ParamOnArc(long iCurve, long iArc, double iRatio) const
{
  const KORFrFCompositeCurve* ccv = _curves[iCurve];
  const double r = ccv->GetOneCrvOrientation(iArc) < 0 ? 1.0 - iRatio : iRatio;
  // The arc as the chain takes it: a curve used in part is coupled on that part only.
  double low = 0.0, high = 0.0;
  ccv->GetOneCrvLimits(iArc).GetExtremities(low, high);
  KORCrvParam param;
  ccv->GetOneCurve(iArc)->CreateParam(low + (high - low) * r, param);
  return param;
}

unsigned char KORFrFCCVParametricCoupling::EvalCouplingParameters(double iX, long iIndex, long& oArc,
                                                                   KORCrvParam& oParam) const
{
  if (iIndex < 0 || iIndex >= _curveCount)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iIndex");
  double ratio = 0.0;
  Locate(iX, oArc, ratio);
  oParam = ParamOnArc(iIndex, oArc, ratio);
  return 1;
}

void KORFrFCCVParametricCoupling::EvalCouplingParameters(double iX, long* oArcs, KORCrvParam* oParams) const
{
  if (!oArcs || !oParams)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "EvalCouplingParameters", oArcs ? "KORCrvParam" : "long");
  long arc = 0;
  double ratio = 0.0;
  Locate(iX, arc, ratio);
  for (long i = 0; i < _curveCount; ++i)
  {
    oArcs[i] = arc;
    oParams[i] = ParamOnArc(i, arc, ratio);
  }
}

unsigned char KORFrFCCVParametricCoupling::InvEvalCouplingParameters(long, long, const KORCrvParam* iParam,
                                                                      double& oX) const
{
  if (iParam)
    oX = iParam->GetParam();
  return 0;
}
