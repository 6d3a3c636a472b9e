#include "KORPositionPtLoop.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KOROperatorCreation.h"
#include "KORComputeUVTolerance.h"
#include "KORCrvLimits.h"
#include "KOREquationDistancePtCrv.h"
#include "KORGeoFactory.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsND.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Deeper than this the pieces of an arc are taken as chords.
constexpr long kLoopMaxDepth = 10;
constexpr const char* kPositionPtLoopName = "KORPositionPtLoop";

double LoopFactoryResolution(const KORGeoFactory* iFactory)
{
  KORCheckInput(iFactory, kPositionPtLoopName, "KORGeoFactory");
  return iFactory->GetResolution(KORResolutionC0);
}

// The support of the loop, the first p-curve's surface. The walk reads every p-curve and both
// parameter arrays: missing ones are refused here rather than met there.
const KORSurface* CheckedLoopSupport(const KORGeoFactory* iFactory, long iCount, const KORPCurve* const* iPCurves,
                                     const KORCrvParam* iStarts, const KORCrvParam* iEnds)
{
  KORCheckInput(iFactory, kPositionPtLoopName, "KORGeoFactory");
  if (iCount <= 0)
    return nullptr;
  KORCheckInput(iPCurves, kPositionPtLoopName, "KORPCurve");
  KORCheckInput(iStarts, kPositionPtLoopName, "KORCrvParam");
  KORCheckInput(iEnds, kPositionPtLoopName, "KORCrvParam");
  for (long i = 0; i < iCount; ++i)
    KORCheckInput(iPCurves[i], kPositionPtLoopName, "KORPCurve");
  return iPCurves[0]->GetSurface();
}

KORPositionPtLoop::Box LoopBoxOf(const KORSurLimits& iLimits)
{
  double umin, vmin, umax, vmax;
  iLimits.GetExtremities(umin, vmin, umax, vmax);
  return {umin, umax, vmin, vmax};
}

KORPositionPtLoop::Box LoopBoxUnion(const KORPositionPtLoop::Box& iA, const KORPositionPtLoop::Box& iB)
{
  return {std::min(iA.umin, iB.umin), std::max(iA.umax, iB.umax), std::min(iA.vmin, iB.vmin),
          std::max(iA.vmax, iB.vmax)};
}
} // namespace

KORPositionPtLoop::KORPositionPtLoop(KORGeoFactory* iFactory, const KORSurParam& iPoint, long iCount,
                                     const KORPCurve* const* iPCurves, const KORCrvParam* iStarts,
                                     const KORCrvParam* iEnds, double iTolerance)
  : _factory(iFactory), _count(iCount), _pcurves(iPCurves), _starts(iStarts), _ends(iEnds), _tolerance(iTolerance),
    _surface(CheckedLoopSupport(iFactory, iCount, iPCurves, iStarts, iEnds)),
    _arcs(static_cast<std::size_t>(std::max(iCount, 0L)))
{
  iPoint.GetParams(_u, _v);
}

KORPositionPtLoop::KORPositionPtLoop(KORGeoFactory* iFactory, const KORSurParam& iPoint, long iCount,
                                     const KORPCurve* const* iPCurves, const KORCrvParam* iStarts,
                                     const KORCrvParam* iEnds)
  : KORPositionPtLoop(iFactory, iPoint, iCount, iPCurves, iStarts, iEnds, LoopFactoryResolution(iFactory))
{
}

KORPositionPtLoop::~KORPositionPtLoop()
{
  _pcurves = nullptr;
  _starts = nullptr;
  _ends = nullptr;
  _surface = nullptr;
}

void KORPositionPtLoop::GetPositionOnFrontier(long& oIndex, KORCrvParam& oParam) const
{
  oIndex = _frontierIndex;
  oParam = _frontierParam;
}

void KORPositionPtLoop::SetSurParam(const KORSurParam& iPoint) { iPoint.GetParams(_u, _v); }

void KORPositionPtLoop::SetBoxUV(const KORSurLimits& iBox)
{
  _hasBox = true;
  _box = LoopBoxOf(iBox);
}

void KORPositionPtLoop::Run()
{
  KORCheckFinite({_u, _v}, "KORSurParam", "Run", kPositionPtLoopName);
  KORCheckFinite({_tolerance}, "Tolerance", "Run", kPositionPtLoopName);
  _position = -1;
  _orientation = 0;
  // An empty loop holds nothing.
  if (!_surface)
    return;
  KORSurParam param;
  _surface->CreateParam(_u, _v, param);
  KORComputeUVTolerance uvTolerance(_factory, _surface, param, _tolerance);
  uvTolerance.Run();
  _uvTolerance = uvTolerance.GetUVTolerance();
  const double t = _uvTolerance;
  if (_hasBox && (_u < _box.umin - t || _u > _box.umax + t || _v < _box.vmin - t || _v > _box.vmax + t))
    return;
  double angle = 0.0;
  if (!ComputeGlobalAngle(angle))
  {
    _position = 0;
    return;
  }
  if (std::fabs(angle) > 0.001 && std::fabs(std::fabs(angle) - KOR2PI) > 0.001)
    KORTOVOutput::_std_out << KORTOVOutput::endl << " XXXXX WARNING : Angle = " << angle
                           << " in PositionPtLoop and should be a multiple of KOR2PI" << KORTOVOutput::endl;
  if (std::fabs(angle) > KORPI)
  {
    _position = 1;
    _orientation = angle >= 0.0 ? 1 : -1;
  }
}

bool KORPositionPtLoop::StrictlyInside(const Box& iBox) const
{
  return iBox.umin < _u && _u < iBox.umax && iBox.vmin < _v && _v < iBox.vmax;
}

const KORPositionPtLoop::Arc& KORPositionPtLoop::ArcAt(long iArc)
{
  // Boxes are computed in arc order, each on first need.
  for (; _arcsComputed <= iArc; ++_arcsComputed)
  {
    const long k = _arcsComputed;
    const KORPCurve* pcurve = _pcurves[k];
    const bool forward = _starts[k] <= _ends[k];
    KORSurLimits limits;
    pcurve->GetBoundingBoxUV(KORCrvLimits(forward ? _starts[k] : _ends[k], forward ? _ends[k] : _starts[k],
                                          KORNoVerification),
                             limits);
    Box box = LoopBoxOf(limits);
    const double e =
      (std::fabs(box.umin) + std::fabs(box.umax) + std::fabs(box.vmin) + std::fabs(box.vmax) + 1.0) * _uvTolerance;
    box = {box.umin - e, box.umax + e, box.vmin - e, box.vmax + e};
    _arcs[k] = {box, PointOf(pcurve, _starts[k]), PointOf(pcurve, _ends[k])};
  }
  return _arcs[iArc];
}

KORPositionPtLoop::UV KORPositionPtLoop::PointOf(const KORPCurve* iPCurve, const KORCrvParam& iParam)
{
  double u, v;
  KORUVAt(iPCurve, iParam).GetParams(u, v);
  return {u, v};
}

bool KORPositionPtLoop::ComputeGlobalAngle(double& oAngle)
{
  oAngle = 0.0;
  bool runOpen = false;
  UV runStart{0.0, 0.0};
  Box runBox{0.0, 0.0, 0.0, 0.0};
  for (long i = 0; i < _count; ++i)
  {
    const Arc& arc = ArcAt(i);
    const bool runBefore = runOpen;
    if (!StrictlyInside(arc.box))
    {
      if (!runOpen)
      {
        runOpen = true;
        runStart = arc.start;
        runBox = arc.box;
      }
      else if (const Box merged = LoopBoxUnion(runBox, arc.box); StrictlyInside(merged))
      {
        if (BoxGapTreatment(runBox, runStart, arc.start, i, oAngle))
          return false;
        runStart = arc.start;
        runBox = arc.box;
      }
      else
        runBox = merged;
    }
    else
    {
      const bool forward = _starts[i] <= _ends[i];
      double arcAngle = 0.0;
      KORCrvParam found;
      if (AngleOnPCrv(_pcurves[i], forward ? _starts[i] : _ends[i], forward ? _ends[i] : _starts[i], arcAngle, found))
      {
        _frontierIndex = i;
        _frontierParam = found;
        return false;
      }
      oAngle += forward ? arcAngle : -arcAngle;
      if (runOpen && BoxGapTreatment(runBox, runStart, arc.start, i, oAngle))
        return false;
      runOpen = false;
    }
    if (i > 0 && !runBefore && GapTreatment(_arcs[i - 1].end, arc.start, oAngle))
    {
      SetFrontierOnGap(i);
      return false;
    }
  }
  if (runOpen)
    return !BoxGapTreatment(runBox, runStart, _arcs[0].start, _count, oAngle);
  if (GapTreatment(_arcs[_count - 1].end, _arcs[0].start, oAngle))
  {
    SetFrontierOnGap(_count);
    return false;
  }
  return true;
}

void KORPositionPtLoop::SetFrontierOnGap(long iNext)
{
  if (_ratio > 0.5)
  {
    _frontierIndex = iNext == _count ? 0 : iNext;
    _frontierParam = _starts[_frontierIndex];
    return;
  }
  _frontierIndex = iNext - 1;
  _frontierParam = _ends[_frontierIndex];
}

bool KORPositionPtLoop::BoxGapTreatment(Box iRunBox, const UV& iStart, const UV& iEnd, long iIndex, double& ioAngle)
{
  const double t = _uvTolerance;
  iRunBox = LoopBoxUnion(iRunBox, {iEnd.u - t, iEnd.u + t, iEnd.v - t, iEnd.v + t});
  if (!StrictlyInside(iRunBox))
  {
    ioAngle += ComputeAngle(iStart, iEnd);
    return false;
  }
  // The run's arcs miss the point but its last gap may not.
  const UV& lastEnd = _arcs[iIndex - 1].end;
  ioAngle += ComputeAngle(iStart, lastEnd);
  if (!GapTreatment(lastEnd, iEnd, ioAngle))
    return false;
  SetFrontierOnGap(iIndex);
  return true;
}

double KORPositionPtLoop::ComputeAngle(const UV& iA, const UV& iB) const
{
  const double a[2] = {iA.u - _u, iA.v - _v};
  const double b[2] = {iB.u - _u, iB.v - _v};
  const double cross = a[0] * b[1] - a[1] * b[0];
  const double dot = a[0] * b[0] + a[1] * b[1];
  if (std::fabs(cross) < KOREpsilon && std::fabs(dot) < KOREpsilon)
    return 0.0;
  return std::atan2(cross, dot);
}

bool KORPositionPtLoop::GapTreatment(const UV& iA, const UV& iB, double& ioAngle)
{
  const double d[2] = {iB.u - iA.u, iB.v - iA.v};
  const double squareLength = d[0] * d[0] + d[1] * d[1];
  if (squareLength == 0.0)
    return false;
  // Distance from the point to the segment, its foot kept on the segment.
  const double w[2] = {_u - iA.u, _v - iA.v};
  const double s = std::clamp((d[0] * w[0] + d[1] * w[1]) / squareLength, 0.0, 1.0);
  const double gap[2] = {w[0] - s * d[0], w[1] - s * d[1]};
  if (gap[0] * gap[0] + gap[1] * gap[1] < _uvTolerance * _uvTolerance)
  {
    const double uCoefficients[2] = {iA.u, d[0]};
    const double vCoefficients[2] = {iA.v, d[1]};
    const KORMathPolynomX u(1, uCoefficients);
    const KORMathPolynomX v(1, vCoefficients);
    if (TryInclusion(KORMathInterval(0.0, 1.0), &u, &v))
      return true;
  }
  ioAngle += ComputeAngle(iA, iB);
  return false;
}

bool KORPositionPtLoop::AngleOnPCrv(const KORPCurve* iPCurve, const KORCrvParam& iP1, const KORCrvParam& iP2,
                                    double& ioAngle, KORCrvParam& oFound)
{
  const UV start = PointOf(iPCurve, iP1);
  if (iPCurve->IsATypeOf(KORCurveTypeCode::PLine))
  {
    if (!GapTreatment(start, PointOf(iPCurve, iP2), ioAngle))
      return false;
    oFound = KORCrvParam(_ratio, iP1, iP2);
    return true;
  }
  const KOREquationUse<KORPCurve> use(iPCurve);
  const double t = _uvTolerance;
  const auto near = [&](const Box& iBox) {
    return iBox.umin - t < _u && _u < iBox.umax + t && iBox.vmin - t < _v && _v < iBox.vmax + t;
  };
  bool runOpen = false;
  UV runStart{0.0, 0.0};
  Box runBox{0.0, 0.0, 0.0, 0.0};
  const long firstArc = iP1.GetArcNumber();
  const long lastArc = iP2.GetArcNumber();
  for (long a = firstArc; a <= lastArc; ++a)
  {
    KORSurLimits limits;
    iPCurve->GetInternalMaxBoundingBoxUV(a, limits);
    const Box box = LoopBoxOf(limits);
    KORCrvLimits range;
    iPCurve->GetInternalMaxLimits(a, range);
    const double w0 = a == firstArc ? iP1.GetLocalParam() : range.GetLowLocalParam();
    const double w1 = a == lastArc ? iP2.GetLocalParam() : range.GetHighLocalParam();
    const KORMathFunctionX* u = nullptr;
    const KORMathFunctionX* v = nullptr;
    iPCurve->GetEquationUV(a, u, v);
    const auto rangeStart = [&] { return a == firstArc ? start : UV{u->Eval(w0), v->Eval(w0)}; };
    if (!near(box))
    {
      if (!runOpen)
      {
        runOpen = true;
        runStart = rangeStart();
        runBox = box;
      }
      else if (const Box merged = LoopBoxUnion(runBox, box); near(merged))
      {
        const UV here = rangeStart();
        ioAngle += ComputeAngle(runStart, here);
        runStart = here;
        runBox = box;
      }
      else
        runBox = merged;
      continue;
    }
    if (runOpen)
    {
      ioAngle += ComputeAngle(runStart, rangeStart());
      runOpen = false;
    }
    bool tried = false;
    if (RAngleOnArc(w0, w1, KORMathInterval(w0, w1), tried, u, v, 0, ioAngle))
    {
      iPCurve->CreateParam(_ratio, a, oFound);
      return true;
    }
  }
  if (runOpen)
    ioAngle += ComputeAngle(runStart, PointOf(iPCurve, iP2));
  return false;
}

bool KORPositionPtLoop::RAngleOnArc(double iW0, double iW1, const KORMathInterval& iArc, bool& ioTried,
                                    const KORMathFunctionX* iU, const KORMathFunctionX* iV, long iDepth,
                                    double& ioAngle)
{
  const auto chord = [&] {
    ioAngle += ComputeAngle({iU->Eval(iW0), iV->Eval(iW0)}, {iU->Eval(iW1), iV->Eval(iW1)});
    return false;
  };
  if (iDepth > kLoopMaxDepth)
  {
    if (!ioTried)
    {
      if (TryInclusion(iArc, iU, iV))
        return true;
      ioTried = true;
    }
    return chord();
  }
  const KORMathInterval piece(iW0, iW1);
  const double t = _uvTolerance;
  const KORMathInterval us = iU->Eval(piece);
  if (us.GetLow() - t > _u || us.GetHigh() + t < _u)
    return chord();
  const KORMathInterval vs = iV->Eval(piece);
  if (vs.GetLow() - t > _v || vs.GetHigh() + t < _v)
    return chord();
  const double middle = 0.5 * (iW0 + iW1);
  return RAngleOnArc(iW0, middle, iArc, ioTried, iU, iV, iDepth + 1, ioAngle) ||
         RAngleOnArc(middle, iW1, iArc, ioTried, iU, iV, iDepth + 1, ioAngle);
}

bool KORPositionPtLoop::TryInclusion(const KORMathInterval& iDomain, const KORMathFunctionX* iU,
                                     const KORMathFunctionX* iV)
{
  const KOREquationUse<KORSurface> use(_surface);
  const KORMathFunctionXY* surface[3] = {};
  _surface->GetGlobalEquation(surface[0], surface[1], surface[2]);
  std::unique_ptr<KORMathFunctionX> curve[3];
  double point[3];
  for (int i = 0; i < 3; ++i)
  {
    curve[i].reset(surface[i]->CreateCompositionX(iU, iV));
    point[i] = surface[i]->Eval(_u, _v);
  }
  const std::unique_ptr<KORMathFunctionX> distance(CreateEquationDistancePtCrv(
    KORMathPoint(point[0], point[1], point[2]), curve[0].get(), curve[1].get(), curve[2].get()));
  const KORMathAttrDoubleValue limit(AttrFunctionXLimitValue, _tolerance * _tolerance);
  const KORMathAttrList options(limit);
  KORMathSetOfPointsND minima(1);
  distance->Minimize(iDomain, minima, &options);
  if (minima.GetNumberOfPoints() == 0)
    return false;
  _ratio = minima.GetPoint(0)[0];
  return true;
}
