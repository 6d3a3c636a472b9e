#include "KOROrientationLoop.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// Pieces of an arc are split at most this deep below its first split.
constexpr long kOrientationMaxDepth = 4;

double SurLimitsArea(const KORSurLimits& iBox)
{
  if (iBox.IsEmpty())
    return 0.0;
  double umin, vmin, umax, vmax;
  iBox.GetExtremities(umin, vmin, umax, vmax);
  return (umax - umin) * (vmax - vmin);
}
} // namespace

KOROrientationLoop::KOROrientationLoop(KORGeoFactory* iFactory, long iCount, const KORPCurve* const* iPCurves,
                                       const KORCrvParam* iStarts, const KORCrvParam* iEnds)
  : _factory(iFactory), _count(iCount), _starts(iStarts), _ends(iEnds), _pcurves(iPCurves)
{
  if (iCount > 0)
    _p0 = PointOf(0, iStarts[0]);
}

double KOROrientationLoop::ComputeArea(const UV& iA, const UV& iB) const
{
  return 0.5 * ((iA.u - _p0.u) * (iB.v - _p0.v) - (iA.v - _p0.v) * (iB.u - _p0.u));
}

KOROrientationLoop::UV KOROrientationLoop::PointOf(long iArc, const KORCrvParam& iParam) const
{
  double u, v;
  KORUVAt(_pcurves[iArc], iParam).GetParams(u, v);
  return {u, v};
}

double KOROrientationLoop::ArcBoxArea(long iArc) const
{
  const bool forward = _starts[iArc] <= _ends[iArc];
  KORSurLimits box;
  _pcurves[iArc]->GetBoundingBoxUV(
    KORCrvLimits(forward ? _starts[iArc] : _ends[iArc], forward ? _ends[iArc] : _starts[iArc], KORNoVerification), box);
  return SurLimitsArea(box);
}

void KOROrientationLoop::Run()
{
  _orientation = 0;
  if (_count <= 0)
    return;
  double exact = 0.0;
  Estimate curved{0.0, 0.0};
  long curvedCount = 0;
  FirstApproximation(exact, curved, curvedCount);
  double area = curved.area + exact;
  if (curvedCount > 0 && std::fabs(area) < 0.9 * curved.error)
  {
    curved = SecondApproximation(std::max(0.5 * std::fabs(area), 0.1 * curved.error), curvedCount);
    area = curved.area + exact;
    if (std::fabs(area) < 0.9 * curved.error)
    {
      curved = SecondApproximation(std::max(0.5 * std::fabs(area), 0.1 * curved.error), curvedCount);
      area = curved.area + exact;
      if (0.9 * curved.error > std::fabs(area))
        KORTOVOutput::_std_out << "Warning in KOROrientationLoop::Run(), Area=" << area
                               << ", NewError=" << curved.error << KORTOVOutput::endl;
    }
  }
  _orientation = area > 0.0 ? 1 : area < 0.0 ? -1 : 0;
}

void KOROrientationLoop::FirstApproximation(double& oExact, Estimate& oCurved, long& oCurvedCount) const
{
  oExact = 0.0;
  oCurved = {0.0, 0.0};
  oCurvedCount = 0;
  const auto gap = [&](const UV& iFrom, const UV& iTo) {
    const double du = iTo.u - iFrom.u, dv = iTo.v - iFrom.v;
    if (du * du + dv * dv > KOREpsg * KOREpsg)
      oExact += ComputeArea(iFrom, iTo);
  };
  UV previousEnd{0.0, 0.0};
  for (long i = 0; i < _count; ++i)
  {
    const UV start = PointOf(i, _starts[i]);
    const UV end = PointOf(i, _ends[i]);
    if (i > 0)
      gap(previousEnd, start);
    const double chord = ComputeArea(start, end);
    if (_pcurves[i]->IsATypeOf(KORCurveTypeCode::PLine))
      oExact += chord;
    else
    {
      ++oCurvedCount;
      oCurved.area += chord;
      oCurved.error += ArcBoxArea(i);
    }
    previousEnd = end;
  }
  gap(previousEnd, _p0);
}

KOROrientationLoop::Estimate KOROrientationLoop::SecondApproximation(double iTarget, long iCurvedCount) const
{
  Estimate result{0.0, 0.0};
  long left = iCurvedCount;
  for (long i = 0; i < _count; ++i)
  {
    if (_pcurves[i]->IsATypeOf(KORCurveTypeCode::PLine))
      continue;
    const double budget = (iTarget - result.error) / static_cast<double>(left--);
    const double boxArea = ArcBoxArea(i);
    const Estimate arc = boxArea > budget ? ApproximationOnPCrv(_pcurves[i], _starts[i], _ends[i], budget)
                                          : Estimate{ComputeArea(PointOf(i, _starts[i]), PointOf(i, _ends[i])), boxArea};
    result.area += arc.area;
    result.error += arc.error;
  }
  return result;
}

KOROrientationLoop::Estimate KOROrientationLoop::ApproximationOnPCrv(const KORPCurve* iPCurve, const KORCrvParam& iP,
                                                                     const KORCrvParam& iQ, double iBudget) const
{
  const bool reversed = iQ < iP;
  const KORCrvParam& low = reversed ? iQ : iP;
  const KORCrvParam& high = reversed ? iP : iQ;
  const long firstArc = low.GetArcNumber();
  const long lastArc = high.GetArcNumber();
  std::optional<KOREquationUse<KORPCurve>> use;
  Estimate result{0.0, 0.0};
  for (long a = firstArc; a <= lastArc; ++a)
  {
    const double budget = (iBudget - result.error) / static_cast<double>(lastArc - a + 1);
    KORSurLimits box;
    iPCurve->GetInternalBoundingBoxUV(a, box);
    if (box.IsEmpty())
      continue;
    KORCrvLimits range;
    iPCurve->GetInternalMaxLimits(a, range);
    const double w0 = a == firstArc ? low.GetLocalParam() : range.GetLowLocalParam();
    const double w1 = a == lastArc ? high.GetLocalParam() : range.GetHighLocalParam();
    const double boxArea = SurLimitsArea(box);
    Estimate arc{0.0, boxArea};
    if (boxArea >= budget)
    {
      if (!use)
        use.emplace(iPCurve);
      const KORMathFunctionX* u = nullptr;
      const KORMathFunctionX* v = nullptr;
      iPCurve->GetEquationUV(a, u, v);
      arc = ApproximationOnArc(w0, w1, u, v, budget);
    }
    else
    {
      KORCrvParam from, to;
      iPCurve->CreateParam(w0, a, from);
      iPCurve->CreateParam(w1, a, to);
      double u0, v0, u1, v1;
      KORUVAt(iPCurve, from).GetParams(u0, v0);
      KORUVAt(iPCurve, to).GetParams(u1, v1);
      arc.area = ComputeArea({u0, v0}, {u1, v1});
    }
    result.area += arc.area;
    result.error += arc.error;
  }
  if (reversed)
    result.area = -result.area;
  return result;
}

KOROrientationLoop::Estimate KOROrientationLoop::ApproximationOnArc(double iW0, double iW1, const KORMathFunctionX* iU,
                                                                    const KORMathFunctionX* iV, double iBudget) const
{
  const bool intervals = iU->IsOption(KORMathFunctionX::OptionIntervalValue) &&
                         iV->IsOption(KORMathFunctionX::OptionIntervalValue);
  const double middle = 0.5 * (iW0 + iW1);
  const UV a{iU->Eval(iW0), iV->Eval(iW0)};
  const UV m{iU->Eval(middle), iV->Eval(middle)};
  const UV b{iU->Eval(iW1), iV->Eval(iW1)};
  const Estimate first = RApproximationOnArc(iW0, middle, a, m, iU, iV, 0.5 * iBudget, intervals, 0);
  const Estimate second = RApproximationOnArc(middle, iW1, m, b, iU, iV, iBudget - first.error, intervals, 0);
  return {first.area + second.area, first.error + second.error};
}

KOROrientationLoop::Estimate KOROrientationLoop::RApproximationOnArc(double iW0, double iW1, const UV& iA, const UV& iB,
                                                                     const KORMathFunctionX* iU,
                                                                     const KORMathFunctionX* iV, double iBudget,
                                                                     bool iIntervals, long iDepth) const
{
  double error = std::fabs((iA.v - iB.v) * (iA.u - iB.u));
  if (error < iBudget)
  {
    if (iIntervals)
    {
      const KORMathInterval piece(iW0, iW1);
      error = iU->Eval(piece).Width() * iV->Eval(piece).Width();
      if (error < iBudget)
        return {ComputeArea(iA, iB), error};
    }
    else if (iU->EvalFirstDeriv(iW0) * iU->EvalFirstDeriv(iW1) + iV->EvalFirstDeriv(iW0) * iV->EvalFirstDeriv(iW1) > 0.0)
      return {ComputeArea(iA, iB), error};
  }
  const double middle = 0.5 * (iW0 + iW1);
  const UV m{iU->Eval(middle), iV->Eval(middle)};
  if (iDepth == kOrientationMaxDepth)
    return {ComputeArea(iA, m) + ComputeArea(m, iB), iBudget};
  const Estimate first = RApproximationOnArc(iW0, middle, iA, m, iU, iV, 0.5 * iBudget, iIntervals, iDepth + 1);
  const Estimate second =
    RApproximationOnArc(middle, iW1, m, iB, iU, iV, iBudget - first.error, iIntervals, iDepth + 1);
  return {first.area + second.area, first.error + second.error};
}
