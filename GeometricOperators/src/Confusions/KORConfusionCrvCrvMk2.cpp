#include "Confusions/KORConfusionCrvCrvMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Confusions/KORConfusionPointOnArc.h"
#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORCurveKinds.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathSetOfPointsND.h"
#include "KORPointOnCurve.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kSampleCount = 10;
// One sample lies at the middle of arc 1, the very point that the middle check looks for on arc 2.
static_assert(kSampleCount % 2 == 0, "a sample at the middle of the arcs");
constexpr long kMarchDivisions = 15;
constexpr long kMaxCorrections = 10;
// A march that needs more steps than this has stalled on a vanishing step: it is not a confusion.
constexpr long kMaxMarchSteps = 100000;

const KORCurve* CurveOfEnd(const KORPointOnCurve* iStart, const KORPointOnCurve* iEnd)
{
  if (iEnd->GetCurve() != iStart->GetCurve())
    KORGeoOpeThrowInputError(0x20002, "KORPointOnCurve", "KORCurve");
  return iStart->GetCurve();
}

bool ArePointsConfused(const KORCrvParam& iParam1, const KORCrvParam& iParam2, const KORCurve* iCurve,
                       double iTolerance)
{
  KORConfusionPtOnCrvPtOnCrvMk2 confusion(iParam1, iParam2, iCurve, iTolerance);
  confusion.Run();
  return confusion.GetConfusion() != 0;
}
} // namespace

KORConfusionCrvCrvMk2::KORConfusionCrvCrvMk2(KORGeoFactory* iFactory, const KORPointOnCurve* iStart1,
                                             const KORPointOnCurve* iEnd1, const KORPointOnCurve* iStart2,
                                             const KORPointOnCurve* iEnd2, double iTolerance)
  : KORConfusionCrvCrv(iFactory), _start1(KORParamOf(iStart1)), _end1(KORParamOf(iEnd1)), _start2(KORParamOf(iStart2)),
    _end2(KORParamOf(iEnd2)), _curve1(CurveOfEnd(iStart1, iEnd1)), _curve2(CurveOfEnd(iStart2, iEnd2)),
    _tolerance(iTolerance)
{
}

KORConfusionCrvCrvMk2::KORConfusionCrvCrvMk2(KORGeoFactory* iFactory, const KORCurve* iCurve1,
                                             const KORCurve* iCurve2, double iTolerance, const KORCrvParam& iStart1,
                                             const KORCrvParam& iEnd1, const KORCrvParam& iStart2,
                                             const KORCrvParam& iEnd2, const KOREdgeCurve* iEdge1,
                                             const KOREdgeCurve* iEdge2)
  : KORConfusionCrvCrv(iFactory), _start1(iStart1), _end1(iEnd1), _start2(iStart2), _end2(iEnd2), _curve1(iCurve1),
    _curve2(iCurve2), _edge1(iEdge1), _edge2(iEdge2), _tolerance(iTolerance)
{
}

void KORConfusionCrvCrvMk2::SetTolerance(double iTolerance)
{
  _tolerance = iTolerance;
  _confusion = 0;
  _rawConfusion = 0;
  _degenerateArc = 0;
  _maxSquaredGap = 0.0;
  _mapping = nullptr;
}

// Pairs are read two values at a time: a set of another dimension would be filled with garbage, so it
// is refused, after the message callers have always seen.
bool KORConfusionCrvCrvMk2::IsMappingOfPairs(const KORMathSetOfPointsND* iMapping)
{
  if (!iMapping || iMapping->GetDimension() == 2)
    return true;
  KORTOVOutput::_std_out << "Error in KORConfusionCrvCrvMk2::FillParamMapping, oParamMapping should"
                         << KORTOVOutput::endl << "have dimension 2" << KORTOVOutput::endl;
  return false;
}

void KORConfusionCrvCrvMk2::FillParamMapping(KORMathSetOfPointsND* ioMapping)
{
  _mapping = IsMappingOfPairs(ioMapping) ? ioMapping : nullptr;
}

double KORConfusionCrvCrvMk2::GetMaxDistance() const { return std::sqrt(_maxSquaredGap); }

bool KORConfusionCrvCrvMk2::IsStraight(const KORCurve* iCurve)
{
  if (iCurve->IsATypeOf(KORCurveTypeCode::Line))
    return true;
  if (!iCurve->IsATypeOf(KORCurveTypeCode::PLine))
    return false;
  const KORPCurve* pcurve = KORAsPCurve(iCurve);
  const KORSurface* surface = pcurve ? pcurve->GetSurface() : nullptr;
  return surface && surface->IsATypeOf(KORSurfaceTypeCode::Plane);
}

bool KORConfusionCrvCrvMk2::IsDegenerateInParameters(double iStart, double iEnd)
{
  return (iEnd - iStart) * (iEnd - iStart) < KORSquareEpsg * (iStart * iStart + iEnd * iEnd + 1.0);
}

int KORConfusionCrvCrvMk2::Run()
{
  _maxSquaredGap = 0.0;
  _confusion = ComputeConfusion() ? 1 : 0;
  _rawConfusion = _confusion;
  _degenerateArc = 0;
  if (_confusion)
    RejectDegenerateArcs();
  return 0;
}

// Arcs whose two ends are one place (a closed curve's whole arc) cannot be matched end to end.
void KORConfusionCrvCrvMk2::RejectDegenerateArcs()
{
  const double resolution = GetFactory()->GetResolution(KORResolutionC0);
  const bool degenerate1 = ArePointsConfused(_start1, _end1, _curve1, resolution);
  const bool degenerate2 = ArePointsConfused(_start2, _end2, _curve2, resolution);
  if (!degenerate1 && !degenerate2)
    return;
  _confusion = 0;
  _degenerateArc = degenerate1 ? (degenerate2 ? 0 : 1) : 2;
}

bool KORConfusionCrvCrvMk2::ComputeConfusion()
{
  if (IsStraight(_curve1) && IsStraight(_curve2))
    return ConfuseStraightArcs();
  if (_midPointCheck && IsMiddleOffArc2())
    return false;
  bool confused = ConfuseBySamples();
  if (!confused)
  {
    if (_midPointCheck && !MidPointLiesOnArc2())
      return false;
    const KOREquationUse<KORCurve> use1(_curve1);
    const KOREquationUse<KORCurve> use2(_curve2);
    double t1 = 0.0;
    double t2 = 0.0;
    confused = March(t1, t2) == 2;
  }
  if (confused)
  {
    CarryMappingToEdgeCurves();
    if (_mapping && _mapping->GetNumberOfPoints() >= 3)
      ThinMapping();
  }
  return confused;
}

void KORConfusionCrvCrvMk2::AddPair(double iT1, double iT2) const
{
  const double pair[2] = {iT1, iT2};
  _mapping->AddPoint(pair);
}

bool KORConfusionCrvCrvMk2::ConfuseStraightArcs()
{
  const double squaredTolerance = _tolerance * _tolerance;
  const KORMathPoint start1 = KORPointAt(_curve1, _start1);
  const KORMathPoint start2 = KORPointAt(_curve2, _start2);
  const double startGap = start1.SquareDistanceTo(start2);
  if (startGap >= squaredTolerance)
    return false;
  const KORMathPoint end1 = KORPointAt(_curve1, _end1);
  const KORMathPoint end2 = KORPointAt(_curve2, _end2);
  const double endGap = end1.SquareDistanceTo(end2);
  if (endGap >= squaredTolerance)
    return false;
  _maxSquaredGap = std::max(startGap, endGap);
  const double length1 = start1.DistanceTo(end1);
  const double length2 = start2.DistanceTo(end2);
  const double resolution = GetFactory()->GetResolution(KORResolutionC0);
  if (length1 < resolution || length2 < resolution)
    return false;
  MapStraightArcs(length1, length2);
  return true;
}

void KORConfusionCrvCrvMk2::MapStraightArcs(double iLength1, double iLength2) const
{
  if (!_mapping)
    return;
  const double t1s = _start1.GetParam(), t1e = _end1.GetParam();
  const double t2s = _start2.GetParam(), t2e = _end2.GetParam();
  _mapping->Reset();
  AddPair(t1s, t2s);
  if (iLength1 > iLength2)
    AddPair(t1s + (t1e - t1s) * iLength2 / iLength1, t2e);
  else
    AddPair(t1e, t2s + (t2e - t2s) * iLength1 / iLength2);
}

bool KORConfusionCrvCrvMk2::ConfuseBySamples()
{
  if (IsDegenerateInParameters(_start1.GetParam(), _end1.GetParam()) ||
      IsDegenerateInParameters(_start2.GetParam(), _end2.GetParam()))
    return false;
  const double squaredTolerance = _tolerance * _tolerance;
  double largest = 0.0;
  for (long k = 0; k <= kSampleCount; ++k)
  {
    const double ratio = static_cast<double>(k) / kSampleCount;
    const double gap = KORPointAt(_curve1, KORCrvParam(ratio, _start1, _end1))
                         .SquareDistanceTo(KORPointAt(_curve2, KORCrvParam(ratio, _start2, _end2)));
    if (gap >= squaredTolerance)
      return false;
    largest = std::max(largest, gap);
  }
  _maxSquaredGap = largest;
  if (_mapping)
  {
    _mapping->Reset();
    AddPair(_start1.GetParam(), _start2.GetParam());
    AddPair(_end1.GetParam(), _end2.GetParam());
  }
  return true;
}

bool KORConfusionCrvCrvMk2::IsMiddleOffArc2() const
{
  if (_curve2->HasMathCurve())
    return false;
  const KORMathPoint middle = KORPointAt(_curve1, KORCrvParam(0.5, _start1, _end1));
  if (!std::isfinite(_tolerance) || !std::isfinite(middle.GetX()) || !std::isfinite(middle.GetY()) ||
      !std::isfinite(middle.GetZ()))
    return false;
  const double squaredTolerance = _tolerance * _tolerance;
  if (middle.SquareDistanceTo(KORPointAt(_curve2, KORCrvParam(0.5, _start2, _end2))) < squaredTolerance)
    return false;
  // The inclusion of the middle check searches only the arcs whose boxes hold the point.
  const KORCrvLimits limits(_start2, _end2, KORVerifyOrder);
  KORMathBox box;
  for (long arc = limits.GetLowArcNumber(); arc <= limits.GetHighArcNumber(); ++arc)
  {
    _curve2->GetInternalMaxBoundingBox(arc, box);
    if (box.IsContaining(middle, _tolerance))
      return false;
  }
  return true;
}

bool KORConfusionCrvCrvMk2::MidPointLiesOnArc2() const
{
  const KORMathPoint middle = KORPointAt(_curve1, KORCrvParam(0.5, _start1, _end1));
  return KORIsPointOnArc(GetFactory(), middle, _curve2, KORCrvLimits(_start2, _end2, KORVerifyOrder), _tolerance);
}

void KORConfusionCrvCrvMk2::CarryMappingToEdgeCurves() const
{
  if (!_mapping || !_edge1 || !_edge2)
    return;
  KORCrvParam onEdge;
  KORCrvParam onCurve;
  for (long i = 0; i < _mapping->GetNumberOfPoints(); ++i)
  {
    double pair[2] = {};
    _mapping->GetPoint(i, pair);
    _curve1->CreateParam(pair[0], onCurve);
    _edge1->GetEquivalentPoint(onCurve, _curve1, _edge1, onEdge, 1);
    pair[0] = onEdge.GetParam();
    _curve2->CreateParam(pair[1], onCurve);
    _edge2->GetEquivalentPoint(onCurve, _curve2, _edge2, onEdge, 1);
    pair[1] = onEdge.GetParam();
    _mapping->SetPoint(i, pair);
  }
}

// A pair that lies on the chord of its neighbours in both parameters adds nothing to the mapping.
void KORConfusionCrvCrvMk2::ThinMapping() const
{
  long i = 1;
  while (i + 1 < _mapping->GetNumberOfPoints())
  {
    const double* previous = _mapping->GetPoint(i - 1);
    const double* current = _mapping->GetPoint(i);
    const double* next = _mapping->GetPoint(i + 1);
    double ratio[2] = {};
    for (int c = 0; c < 2; ++c)
    {
      const double span = std::max(next[c] - previous[c], KOREpsg);
      ratio[c] = (current[c] - previous[c]) / span;
    }
    if (std::fabs(ratio[0] - ratio[1]) <= 0.001 * std::fabs(ratio[0]))
      _mapping->RemovePoint(i);
    else
      ++i;
  }
}

// --- The march ----------------------------------------------------------------------------------

void KORConfusionCrvCrvMk2::TakeEquations()
{
  const KORCurve* curves[2] = {_curve1, _curve2};
  const KORCrvParam* starts[2] = {&_start1, &_start2};
  const KORCrvParam* ends[2] = {&_end1, &_end2};
  for (int c = 0; c < 2; ++c)
  {
    curves[c]->GetGlobalEquation(_xyz[c][0], _xyz[c][1], _xyz[c][2]);
    _startValue[c] = starts[c]->GetParam();
    _endValue[c] = ends[c]->GetParam();
    _sense[c] = _endValue[c] >= _startValue[c] ? 1.0 : -1.0;
  }
}

KORConfusionCrvCrvMk2::Jet KORConfusionCrvCrvMk2::Evaluate(int iCurve, double iT) const
{
  double value[3] = {};
  double derivative[3] = {};
  for (int k = 0; k < 3; ++k)
    _xyz[iCurve][k]->Eval(iT, KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv, &value[k],
                          &derivative[k], nullptr);
  Jet jet;
  jet.point = KORMathPoint(value[0], value[1], value[2]);
  jet.tangent = KORMathVector(derivative[0], derivative[1], derivative[2]);
  jet.speed = jet.tangent.Norm();
  return jet;
}

bool KORConfusionCrvCrvMk2::HasPassed(int iCurve, double iT) const
{
  return _sense[iCurve] * (iT - _endValue[iCurve]) > 0.0;
}

// Both points move about the same length in space; a step that would pass an end stops there, the
// other point moving by the same fraction of its step.
void KORConfusionCrvCrvMk2::Advance(double iH, double iSpeed1, double iSpeed2, double& ioT1, double& ioT2) const
{
  const double sum = iSpeed1 + iSpeed2;
  const double w1 = sum < KOREpsilon ? 1.0 : iSpeed2 / sum;
  const double w2 = sum < KOREpsilon ? 1.0 : iSpeed1 / sum;
  const double next1 = ioT1 + _sense[0] * iH * w1;
  const double next2 = ioT2 + _sense[1] * iH * w2;
  if (HasPassed(0, next1))
  {
    double t2 = ioT2 + _sense[1] * w2 * iH * (_endValue[0] - ioT1) / (next1 - ioT1);
    if (HasPassed(1, t2))
      t2 = _endValue[1];
    ioT1 = _endValue[0];
    ioT2 = t2;
    return;
  }
  if (HasPassed(1, next2))
  {
    double t1 = ioT1 + _sense[0] * w1 * iH * (_endValue[1] - ioT2) / (next2 - ioT2);
    if (HasPassed(0, t1))
      t1 = _endValue[0];
    ioT1 = t1;
    ioT2 = _endValue[1];
    return;
  }
  ioT1 = next1;
  ioT2 = next2;
}

// Moves the lagging point forward until the gap is normal to both tangents as far as the speeds
// allow; the pair only moves forward, one curve at a time. Returns the squared gap.
double KORConfusionCrvCrvMk2::Correct(double& ioT1, double& ioT2, double& ioSpeed1, double& ioSpeed2) const
{
  Jet jets[2] = {Evaluate(0, ioT1), Evaluate(1, ioT2)};
  double* t[2] = {&ioT1, &ioT2};
  double* speed[2] = {&ioSpeed1, &ioSpeed2};
  const double squaredTolerance = _tolerance * _tolerance;
  KORMathVector gap = jets[0].point - jets[1].point;
  double g = gap.SquareNorm();
  double a = jets[1].speed * _sense[0] * (gap * jets[0].tangent) + jets[0].speed * _sense[1] * (gap * jets[1].tangent);
  double k = _sense[0] * _sense[1] * (jets[0].tangent * jets[1].tangent);
  double previous = 2.0 * std::fabs(a);
  for (long count = 0; count < kMaxCorrections; ++count)
  {
    if (!(std::fabs(a) > (ioSpeed1 + ioSpeed2) * KOREpsg || std::fabs(a) < previous))
      break;
    previous = std::fabs(a);
    const double product = ioSpeed1 * ioSpeed2;
    if (product < KOREpsg || k < -0.5 * product)
      break;
    // a > 0: curve 2 lags and moves; else curve 1.
    const int moving = a > 0.0 ? 1 : 0;
    const double old = *t[moving];
    const double delta = (moving == 1 ? a : -a) * _sense[moving] / ((k + product) * *speed[moving]);
    *t[moving] = old + delta;
    if (HasPassed(moving, *t[moving]))
    {
      *t[moving] = _endValue[moving];
      jets[moving] = Evaluate(moving, *t[moving]);
      g = jets[0].point.SquareDistanceTo(jets[1].point);
      if (g <= squaredTolerance)
      {
        *speed[moving] = jets[moving].speed;
        return g;
      }
      *t[moving] = 0.5 * (old + _endValue[moving]);
    }
    jets[moving] = Evaluate(moving, *t[moving]);
    *speed[moving] = jets[moving].speed;
    gap = jets[0].point - jets[1].point;
    g = gap.SquareNorm();
    a = jets[1].speed * _sense[0] * (gap * jets[0].tangent) + jets[0].speed * _sense[1] * (gap * jets[1].tangent);
    k = _sense[0] * _sense[1] * (jets[0].tangent * jets[1].tangent);
  }
  return g;
}

int KORConfusionCrvCrvMk2::March(double& oT1, double& oT2)
{
  TakeEquations();
  oT1 = _startValue[0];
  oT2 = _startValue[1];
  if (IsDegenerateInParameters(_startValue[0], _endValue[0]) || IsDegenerateInParameters(_startValue[1], _endValue[1]))
    return 0;
  if (_mapping)
    _mapping->Reset();
  const double squaredTolerance = _tolerance * _tolerance;
  _maxSquaredGap = 0.0;
  double h = 0.0;
  double hMin = 0.0;
  double saved1 = oT1;
  double saved2 = oT2;
  double& t1 = oT1;
  double& t2 = oT2;
  for (long step = 0;; ++step)
  {
    if (step == kMaxMarchSteps)
      return 0;
    double speed1 = Evaluate(0, t1).speed;
    double speed2 = Evaluate(1, t2).speed;
    const double keptSpeed1 = speed1;
    const double keptSpeed2 = speed2;
    double g = Correct(t1, t2, speed1, speed2);
    if (step == 0)
    {
      const double left1 = std::fabs(_endValue[0] - t1);
      const double left2 = std::fabs(_endValue[1] - t2);
      if (speed1 > KOREpsg && speed2 > KOREpsg)
        h = std::min(left1 * (speed1 / speed2 + 1.0), left2 * (speed2 / speed1 + 1.0)) / kMarchDivisions;
      else
        h = std::max(left1, left2) / kMarchDivisions;
      hMin = 0.5 * h;
    }
    while (g > squaredTolerance && h > hMin)
    {
      h = hMin;
      speed1 = keptSpeed1;
      speed2 = keptSpeed2;
      t1 = saved1;
      t2 = saved2;
      Advance(h, speed1, speed2, t1, t2);
      g = Correct(t1, t2, speed1, speed2);
    }
    if (HasPassed(0, t1) || HasPassed(1, t2))
      break;
    if (g > squaredTolerance)
      return 0;
    _maxSquaredGap = std::max(_maxSquaredGap, g);
    if (t1 == _endValue[0] || t2 == _endValue[1])
      break;
    if (_mapping)
      AddPair(t1, t2);
    saved1 = t1;
    saved2 = t2;
    Advance(h, speed1, speed2, t1, t2);
    if (t1 == _endValue[0] && t2 == _endValue[1])
      break;
  }
  if (!(_sense[0] * (t1 - _endValue[0]) < 0.0))
    t1 = _endValue[0];
  if (!(_sense[1] * (t2 - _endValue[1]) < 0.0))
    t2 = _endValue[1];
  if (Evaluate(0, t1).point.SquareDistanceTo(Evaluate(1, t2).point) >= squaredTolerance)
    return 0;
  CloseMapping(t1, t2);
  const bool end1 = t1 == _endValue[0];
  const bool end2 = t2 == _endValue[1];
  if (end1 && end2)
    return 2;
  if (end1)
    return SweepRest(1, t2);
  if (end2)
    return SweepRest(0, t1);
  return 0;
}

// The last pair is replaced by the end pair when it is within a hundredth of either arc of it.
void KORConfusionCrvCrvMk2::CloseMapping(double iT1, double iT2) const
{
  if (!_mapping)
    return;
  const long count = _mapping->GetNumberOfPoints();
  if (count == 1)
    AddPair(iT1, iT2);
  if (count <= 1)
    return;
  const double* last = _mapping->GetPoint(count - 1);
  const bool near1 = std::fabs(last[0] - iT1) <= 0.01 * (std::fabs(_startValue[0] - _endValue[0]) + 1.0);
  const bool near2 = std::fabs(last[1] - iT2) <= 0.01 * (std::fabs(_startValue[1] - _endValue[1]) + 1.0);
  const double pair[2] = {iT1, iT2};
  if (near1 || near2)
    _mapping->SetPoint(count - 1, pair);
  else
    _mapping->AddPoint(pair);
}

// One arc ended: the rest of the other must stay within the tolerance of that end, else the arcs are
// confused on a first part only.
int KORConfusionCrvCrvMk2::SweepRest(int iSwept, double iFrom) const
{
  const int other = 1 - iSwept;
  const KORMathPoint end = Evaluate(other, _endValue[other]).point;
  const double step = std::fabs(_endValue[iSwept] - _startValue[iSwept]) / kMarchDivisions;
  const double squaredTolerance = _tolerance * _tolerance;
  double t = iFrom;
  for (long k = 0; k < kMarchDivisions && t != _endValue[iSwept]; ++k)
  {
    t += _sense[iSwept] * step;
    if (HasPassed(iSwept, t))
      t = _endValue[iSwept];
    if (Evaluate(iSwept, t).point.SquareDistanceTo(end) >= squaredTolerance)
      return 1;
  }
  return 2;
}
