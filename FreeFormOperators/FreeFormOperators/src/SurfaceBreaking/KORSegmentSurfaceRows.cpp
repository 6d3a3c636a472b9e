#include "KORSegmentSurfaceRows.h"

#include "KORBreakSurfaceMk2.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORNurbsSurface.h"
#include "KORPCurve.h"
#include "KORSurParam.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// A curve made in a factory for one use, removed again.
class SegmentRowsTemporary
{
public:
  SegmentRowsTemporary(KORGeoFactory* iFactory, KORCurve* iCurve) : _factory(iFactory), _curve(iCurve) {}
  ~SegmentRowsTemporary()
  {
    if (_curve)
      _factory->Remove(_curve, KORITOVContainer::KORRemoveObjectOnly);
  }
  SegmentRowsTemporary(const SegmentRowsTemporary&) = delete;
  SegmentRowsTemporary& operator=(const SegmentRowsTemporary&) = delete;
  KORCurve* Get() const { return _curve; }

private:
  KORGeoFactory* _factory;
  KORCurve* _curve;
};

[[noreturn]] void SegmentRowsNotCrossing(int iLine)
{
  KORFrFRaise(0x20003, __FILE__, iLine, "KORBreakSurface", "PCurve non traversante ");
}

// The parameter range of a curve.
void SegmentRowsRange(const KORCurve& iCurve, double& oLow, double& oHigh)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  oLow = limits.GetLowParam();
  oHigh = limits.GetHighParam();
}
} // namespace

KORSegmentSurfaceRows::KORSegmentSurfaceRows(const KORNurbsSurface& iSurface, const std::vector<KORPCurve*>& iCurves,
                                             bool iAcrossU, KORGeoFactory* iWorkFactory)
  : _surface(iSurface), _curves(iCurves), _acrossU(iAcrossU), _work(iWorkFactory)
{
  double uL = 0, vL = 0, uH = 0, vH = 0;
  KORBreakSurfaceMk2::SurfaceRange(iSurface, uL, vL, uH, vH);
  _alongLow = iAcrossU ? vL : uL;
  _alongHigh = iAcrossU ? vH : uH;
  for (const KORPCurve* curve : _curves)
    curve->OpenEquationUV();
}

KORSegmentSurfaceRows::~KORSegmentSurfaceRows()
{
  for (const KORPCurve* curve : _curves)
    curve->CloseEquationUV();
}

const KORKnotVector& KORSegmentSurfaceRows::KnotsAcross() const
{
  return *(_acrossU ? _surface.GetKnotVectorU() : _surface.GetKnotVectorV());
}

const KORKnotVector* KORSegmentSurfaceRows::KnotsAlong() const
{
  return _acrossU ? _surface.GetKnotVectorV() : _surface.GetKnotVectorU();
}

long KORSegmentSurfaceRows::DegreeAlong() const { return KnotsAlong()->GetDegree(); }

KORMathPoint KORSegmentSurfaceRows::Point(double iAcross, double iAlong) const
{
  KORSurParam param;
  _surface.CreateParam(_acrossU ? iAcross : iAlong, _acrossU ? iAlong : iAcross, param);
  KORMathPoint point;
  _surface.EvalPoint(param, point);
  return point;
}

bool KORSegmentSurfaceRows::Crossing(double iX, double& oAlong, long& oCurve, double& oT) const
{
  for (size_t c = 0; c < _curves.size(); ++c)
  {
    const KORPCurve* curve = _curves[c];
    const KORMathFunctionX* equations[2] = {nullptr, nullptr};
    curve->GetGlobalEquationUV(equations[0], equations[1]);
    const KORMathFunctionX* across = equations[_acrossU ? 0 : 1];
    const KORMathFunctionX* along = equations[_acrossU ? 1 : 0];
    if (!across || !along)
      continue;
    double low = 0, high = 0;
    SegmentRowsRange(*curve, low, high);
    std::unique_ptr<KORMathFunctionX> level(KORMathFunctionX::CreateCombination(across, 1.0, -iX));
    KORMathSetOfPointsND roots(1);
    if (!level || level->Solve(KORMathInterval(low, high), roots) != 0 || roots.GetNumberOfPoints() != 1)
      continue;
    oT = roots.GetPoint(0)[0];
    oAlong = along->Eval(oT);
    oCurve = static_cast<long>(c);
    return std::isfinite(oAlong);
  }
  return false;
}

void KORSegmentSurfaceRows::Spread(double iStart, double iEnd, long iCount, double iResolution)
{
  _params.clear();
  _softRows.clear();
  _softContinuities.clear();
  // Values across where the rows must hold a knot: inner knots of the surface with its continuity
  // there, and joints of the chain, where the crossing may turn.
  std::vector<std::pair<double, long>> special;
  const KORKnotVector& knots = KnotsAcross();
  const double* values = nullptr;
  knots.GetKnots(values);
  for (long k = 1; k + 1 < knots.GetNumberOfKnots(); ++k)
    if (values[k] > iStart && values[k] < iEnd)
      special.emplace_back(values[k], std::max(0L, knots.GetDegree() - knots.GetKnotMultiplicity(k + 1)));
  for (const KORPCurve* curve : _curves)
  {
    const KORMathFunctionX* equations[2] = {nullptr, nullptr};
    curve->GetGlobalEquationUV(equations[0], equations[1]);
    double low = 0, high = 0;
    SegmentRowsRange(*curve, low, high);
    const KORMathFunctionX* across = equations[_acrossU ? 0 : 1];
    if (!across)
      continue;
    for (double t : {low, high})
    {
      const double x = across->Eval(t);
      if (x > iStart && x < iEnd)
        special.emplace_back(x, 0L);
    }
  }
  // A value at an end of the range is no inner knot of the rows.
  special.erase(std::remove_if(special.begin(), special.end(),
                               [&](const std::pair<double, long>& iValue)
                               { return iValue.first <= iStart + 1e-5 || iValue.first >= iEnd - 1e-5; }),
                special.end());
  std::sort(special.begin(), special.end());
  const double step = (iEnd - iStart) / static_cast<double>(iCount - 1);
  size_t next = 0;
  for (long k = 0; k < iCount; ++k)
  {
    double x = k + 1 == iCount ? iEnd : iStart + static_cast<double>(k) * step;
    // The row next to a special value moves onto it; values closer than a row apart share it, at
    // the lowest continuity.
    if (next < special.size() && x >= special[next].first - 1e-5 && k + 1 < iCount)
    {
      x = special[next].first;
      long continuity = special[next].second;
      for (++next; next < special.size() && special[next].first <= x + 0.5 * step; ++next)
        continuity = std::min(continuity, special[next].second);
      _softRows.push_back(k + 1);
      _softContinuities.push_back(continuity);
    }
    _params.push_back(x);
  }
  _crossings.assign(_params.size(), 0.0);
  _crossingCurves.assign(_params.size(), 0);
  _crossingTs.assign(_params.size(), 0.0);
  for (size_t k = 0; k < _params.size(); ++k)
  {
    if (!Crossing(_params[k], _crossings[k], _crossingCurves[k], _crossingTs[k]))
      SegmentRowsNotCrossing(__LINE__);
    const KORMathPoint crossing = Point(_params[k], _crossings[k]);
    if (!(_crossings[k] > _alongLow && _crossings[k] < _alongHigh) ||
        crossing.DistanceTo(Point(_params[k], _alongLow)) < iResolution ||
        crossing.DistanceTo(Point(_params[k], _alongHigh)) < iResolution)
      SegmentRowsNotCrossing(__LINE__);
  }
}

std::unique_ptr<KORFrFNurbsMultiForm> KORSegmentSurfaceRows::Piece(double iX, int iSide) const
{
  double along = 0, t = 0;
  long curve = 0;
  if (!Crossing(iX, along, curve, t) || !(along > _alongLow && along < _alongHigh))
    SegmentRowsNotCrossing(__LINE__);
  KORSurParam param;
  _surface.CreateParam(_acrossU ? iX : _alongLow, _acrossU ? _alongLow : iX, param);
  const SegmentRowsTemporary iso(
    _work, _surface.ExtractIsoParametricCurve(_acrossU ? KORIsoParameterU : KORIsoParameterV, param, _work));
  if (!iso.Get())
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORSegmentSurfaceMk2");
  const KORCrvLimits limits(iSide == 1 ? _alongLow : along, iSide == 1 ? along : _alongHigh,
                            iso.Get()->GetParamReference());
  return std::make_unique<KORFrFNurbsMultiForm>(iso.Get(), &limits);
}

std::unique_ptr<KORFrFNurbsMultiForm> KORSegmentSurfaceRows::RowPiece(long iRow, int iSide) const
{
  return Piece(_params[static_cast<size_t>(iRow)], iSide);
}

void KORSegmentSurfaceRows::PieceEnds(long iRow, int iSide, double& oStart, double& oEnd) const
{
  const double crossing = _crossings[static_cast<size_t>(iRow)];
  oStart = iSide == 1 ? _alongLow : crossing;
  oEnd = iSide == 1 ? crossing : _alongHigh;
}

bool KORSegmentSurfaceRows::SideHoldsKnots(int iSide) const
{
  const KORKnotVector* along = KnotsAlong();
  const double* values = nullptr;
  along->GetKnots(values);
  for (long k = 1; k + 1 < along->GetNumberOfKnots(); ++k)
    for (double crossing : _crossings)
      if (iSide == 1 ? values[k] < crossing - 1e-9 : values[k] > crossing + 1e-9)
        return true;
  return false;
}

bool KORSegmentSurfaceRows::CrossingDerivative(long iRow, KORMathVector& oDerivative) const
{
  const size_t row = static_cast<size_t>(iRow);
  const KORPCurve* curve = _curves[static_cast<size_t>(_crossingCurves[row])];
  KORCrvParam at;
  at.SetParam(_crossingTs[row], curve->GetParamReference());
  KORSurParam uv;
  KORMathVector2D slope;
  curve->EvalUV(at, KORCrvEvalCommand::EvalUpToFirstDerivative, &uv, &slope, nullptr, nullptr);
  const double du = slope.GetX(), dv = slope.GetY();
  const double speed = _acrossU ? du : dv;
  if (!(std::fabs(speed) >= 1e-11))
    return false;
  KORSurParam param;
  _surface.CreateParam(_acrossU ? _params[row] : _crossings[row], _acrossU ? _crossings[row] : _params[row], param);
  KORMathVector su, sv;
  _surface.EvalFirstDeriv(param, su, sv);
  oDerivative = (du / speed) * su + (dv / speed) * sv;
  return true;
}
