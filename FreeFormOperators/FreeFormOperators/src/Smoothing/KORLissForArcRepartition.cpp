#include "KORLissForArcRepartition.h"

#include "KORCreateCurveConstruction.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFParamUtilities.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsND.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kFlatCurvature = 1e-5;
constexpr double kTargetSpread = 1.5;
constexpr int kMaxSpacingSteps = 100;

// Curvatures at three points that vary too little to drive the knots.
bool FlatCurvature(const double* iKappa)
{
  return (std::fabs(iKappa[0] - iKappa[1]) + std::fabs(iKappa[1] - iKappa[2])) / 2.0 < kFlatCurvature;
}

double CubicAt(const double* iCubic, double iX)
{
  return iCubic[0] + iX * (iCubic[1] + iX * (iCubic[2] + iX * iCubic[3]));
}

// The largest ratio of neighbouring arc lengths over knots iValues[0..iArcs].
double LengthSpread(const double* iValues, long iArcs)
{
  double spread = 1.0;
  for (long k = 1; k < iArcs; ++k)
  {
    const double before = iValues[k] - iValues[k - 1], after = iValues[k + 1] - iValues[k];
    if (before <= 0.0 || after <= 0.0)
      return HUGE_VAL;
    spread = std::max({spread, before / after, after / before});
  }
  return spread;
}

std::unique_ptr<KORFrFNurbsMultiForm> CopyOf(const std::unique_ptr<KORFrFNurbsMultiForm>& iForm)
{
  return iForm ? std::make_unique<KORFrFNurbsMultiForm>(*iForm) : nullptr;
}
} // namespace

KORLissForArcRepartition::KORLissForArcRepartition(KORGeoFactory* iFactory, long& iCount, long& iDimension,
                                                   double& /*iTolerance*/)
  : _factory(iFactory), _dimension(iDimension), _pointCount(iCount)
{
  if (iDimension != 2 && iDimension != 3)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORLissForArcRepartition");
  if (iCount < 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORLissForArcRepartition");
  const size_t n = static_cast<size_t>(iCount);
  _knots.assign(n + 1, 0.0);
  _speeds.assign(n, 0.0);
  _curvatures.assign(n, 0.0);
  // A curvature piece spans three points, the pieces sharing their ends: n / 2 of them at most.
  const size_t pieces = n / 2 + 1;
  _cumulative.assign(pieces, 0.0);
  _intervals.assign(pieces, KORMathInterval());
  _cubics.assign(4 * pieces, 0.0);
  _deviations.assign(n, 0.0);
  _params.assign(n, 0.0);
}

KORLissForArcRepartition::KORLissForArcRepartition(const KORLissForArcRepartition& iOther)
{
  *this = iOther;
}

KORLissForArcRepartition& KORLissForArcRepartition::operator=(const KORLissForArcRepartition& iOther)
{
  if (this == &iOther)
    return *this;
  _result = CopyOf(iOther._result);
  _pendingKnots.clear();
  for (const auto& knots : iOther._pendingKnots)
    _pendingKnots.push_back(std::make_unique<KORKnotVector>(*knots));
  _interpolation = CopyOf(iOther._interpolation);
  _repartition = iOther._repartition ? std::make_unique<KORKnotVector>(*iOther._repartition) : nullptr;
  _degenerate = iOther._degenerate;
  _factory = iOther._factory;
  _dimension = iOther._dimension;
  _arcCount = iOther._arcCount;
  _breakCount = iOther._breakCount;
  _pointCount = iOther._pointCount;
  _knots = iOther._knots;
  _speeds = iOther._speeds;
  _curvatures = iOther._curvatures;
  _degree = iOther._degree;
  _cumulative = iOther._cumulative;
  _intervals = iOther._intervals;
  _lastPiece = iOther._lastPiece;
  _cubics = iOther._cubics;
  _deviations = iOther._deviations;
  _breaks = iOther._breaks;
  _knotMultiplicities = iOther._knotMultiplicities;
  _knotValues = iOther._knotValues;
  _params = iOther._params;
  _skipped = iOther._skipped;
  return *this;
}

KORLissForArcRepartition::~KORLissForArcRepartition() = default;

void KORLissForArcRepartition::SetSoftContinuity(long& iCount, long* iRanks, double* iParams, long* /*iContinuities*/)
{
  if (iCount < 0 || (iCount > 0 && (!iRanks || !iParams)))
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SetSoftContinuity", "long");
  std::vector<double> breaks;
  for (long i = 0; i < iCount; ++i)
  {
    if (iRanks[i] < 1 || iRanks[i] > _pointCount)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORLissForArcRepartition");
    breaks.push_back(iParams[iRanks[i] - 1]);
  }
  _breaks = std::move(breaks);
  _breakCount = iCount;
}

void KORLissForArcRepartition::SetIntrinsecData(double* iPoints, double* ioParams, double* oEndSpeeds, long& iDegree,
                                                long& iParamsGiven, long& iSkip)
{
  if (!iPoints || !ioParams || !oEndSpeeds)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SetIntrinsecData", "double");
  _degree = iDegree;
  if (!iParamsGiven)
    std::fill(ioParams, ioParams + _pointCount, 0.0);

  // Three doubles a point, the first d of them the point's: in 3D the points are taken as they lie.
  std::vector<double> coordinates;
  if (_dimension == 3)
    coordinates.assign(iPoints, iPoints + 3 * _pointCount);
  else
  {
    coordinates.reserve(static_cast<size_t>(_pointCount * _dimension));
    for (long i = 0; i < _pointCount; ++i)
      coordinates.insert(coordinates.end(), iPoints + 3 * i, iPoints + 3 * i + _dimension);
  }
  const KORMathSetOfPointsND points(_dimension, std::move(coordinates));
  KORQuinticInterpolation* interpolation =
    CreateCrvQuinticInterpolation(&points, iParamsGiven ? ioParams : nullptr, nullptr, nullptr, nullptr);
  // One form of the points' dimension: the curvature is that of the curve.
  std::unique_ptr<KORMathNurbsMultiForm> form(interpolation->GetMultiForm(_dimension));
  Remove(interpolation);
  if (!form)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORLissForArcRepartition");
  _interpolation = std::make_unique<KORFrFNurbsMultiForm>(std::move(*form));
  _interpolation->SetDegree(_degree, 0, 0);
  _repartition.reset();
  _degenerate = 0;
  _lastPiece = -1;

  if (!iSkip)
  {
    const KORKnotVector* knots = _interpolation->GetKnotVector();
    if (!iParamsGiven)
    {
      const double* values = nullptr;
      knots->GetKnots(values);
      const long count = std::min<long>(_pointCount, knots->GetNumberOfKnots());
      std::copy(values, values + count, ioParams);
    }
    // Measured on the interpolation itself: the measure builds each arc's basis in place, so no arc cache
    // rides along the copies of the interpolation (they drop the knot sequence it builds).
    MeasureCurvatures(*_interpolation, ioParams);
    oEndSpeeds[0] = std::fabs(_speeds.front());
    oEndSpeeds[1] = std::fabs(_speeds.back());
    std::copy(ioParams, ioParams + _pointCount, _params.begin());
    BuildCurvaturePieces();
  }
  // New points make a new start: a result of earlier points is never carried over. The result starts
  // as the interpolation, copied when it first moves (see Current).
  _result.reset();
  _pendingKnots.clear();
  _skipped = iSkip != 0;
}

void KORLissForArcRepartition::MeasureCurvatures(KORFrFNurbsMultiForm& ioMeasured, double* iParams)
{
  // The curvature pieces read the points in order and stop at the first flat triple, whose uniform knots
  // need no later curvature: the points are measured as far as they read, then the last one for its
  // speed. Each point is measured alone, the arc search going on from the point before, so a measure in
  // parts gives the values of one measure of all.
  const long n = _pointCount;
  double* speeds = _speeds.data();
  double* kappa = _curvatures.data();
  long measured = 0;
  const auto measureUpTo = [&](long iEnd) {
    EvalParams(ioMeasured, iEnd - measured, iParams + measured, speeds + measured, kappa + measured);
    measured = iEnd;
  };
  for (long i = 0; i + 2 < n; i += 2)
  {
    measureUpTo(i + 3);
    if (!FlatCurvature(kappa + i))
      continue;
    std::fill(speeds + measured, speeds + n, 0.0);
    std::fill(kappa + measured, kappa + n, 0.0);
    EvalParams(ioMeasured, 1, iParams + n - 1, speeds + n - 1, kappa + n - 1);
    return;
  }
  measureUpTo(n);
}

void KORLissForArcRepartition::BuildCurvaturePieces()
{
  const double* t = _params.data();
  const double* kappa = _curvatures.data();
  long piece = 0;
  auto addPiece = [&](long i) {
    double p0[2] = {t[i], kappa[i]}, p1[2] = {t[i + 1], kappa[i + 1]}, p2[2] = {t[i + 2], kappa[i + 2]};
    double parabola[3] = {0.0, 0.0, 0.0};
    long keepNonNegative = 1;
    CreateParabola(p0, p1, p2, parabola, keepNonNegative);
    double x0 = t[i];
    long index = 4 * piece;
    Integrate(&x0, parabola, _cubics.data(), index);
    _intervals[static_cast<size_t>(piece)] = KORMathInterval(t[i], t[i + 2]);
    _cumulative[static_cast<size_t>(piece)] = CubicAt(&_cubics[static_cast<size_t>(index)], t[i + 2]);
    ++piece;
  };
  for (long i = 0; i + 2 < _pointCount && !_degenerate; i += 2)
  {
    if (FlatCurvature(kappa + i))
      _degenerate = 1;
    else
      addPiece(i);
  }
  // An even count leaves the last point out of the walk: one more piece over the last three points.
  const long last = _pointCount - 3;
  if (!_degenerate && piece > 0 && _pointCount % 2 == 0)
  {
    if (std::fabs(kappa[last]) < kFlatCurvature && std::fabs(kappa[last + 1]) < kFlatCurvature &&
        std::fabs(kappa[last + 2]) < kFlatCurvature)
      _degenerate = 1;
    else
      addPiece(last);
  }
  // Without any piece nothing can drive the knots.
  if (piece == 0)
    _degenerate = 1;
  _lastPiece = piece - 1;
}

void KORLissForArcRepartition::Integrate(double* iX0, double* iParabola, double* ioCubics, long& iIndex)
{
  double* cubic = ioCubics + iIndex;
  cubic[0] = 0.0;
  cubic[1] = iParabola[2];
  cubic[2] = iParabola[1] / 2.0;
  cubic[3] = iParabola[0] / 3.0;
  const double start = iIndex == 0 ? 0.0 : CubicAt(cubic - 4, *iX0);
  cubic[0] = start - CubicAt(cubic, *iX0);
}

void KORLissForArcRepartition::CutIsoCurvat(double* iCubics, double* iCumulative, int iLastPiece,
                                            KORMathInterval* iIntervals, double& iStep)
{
  const long n = _arcCount;
  for (long j = 0; j + 1 < n; ++j)
  {
    const double level = static_cast<double>(j + 1) * iStep;
    double knot = _knots[static_cast<size_t>(j)];
    bool placed = false;
    for (int piece = 0; piece <= iLastPiece && !placed; ++piece)
    {
      if (iCumulative[piece] <= level)
        continue;
      const double* cubic = iCubics + 4 * piece;
      const double shifted[4] = {cubic[0] - level, cubic[1], cubic[2], cubic[3]};
      KORMathSetOfPointsND roots(1);
      KORMathPolynomX(3, shifted).Solve(iIntervals[piece], roots);
      // The smallest root above knot j; a level the piece never meets takes the piece's end.
      double best = HUGE_VAL;
      for (long r = 0; r < roots.GetNumberOfPoints(); ++r)
        if (roots.GetPoint(r)[0] > knot)
          best = std::min(best, roots.GetPoint(r)[0]);
      if (best < HUGE_VAL)
        knot = best, placed = true;
      else if (roots.GetNumberOfPoints() == 0 && iIntervals[piece].GetHigh() > knot)
        knot = iIntervals[piece].GetHigh(), placed = true;
    }
    // Past the last piece's level (rounding) the knot closes up on the end.
    if (!placed)
      knot = std::max(knot, _knots[static_cast<size_t>(j)]);
    _knots[static_cast<size_t>(j + 1)] = knot;
  }
}

void KORLissForArcRepartition::SetNewKVValues(double* iValues, long& iFrom, long& iTo)
{
  const size_t count = static_cast<size_t>(_arcCount) + 1;
  if (!_repartition)
  {
    _knotValues.assign(iValues, iValues + count);
    _repartition = std::make_unique<KORKnotVector>(_degree, 0, static_cast<long>(count), _knotValues.data(),
                                                   _knotMultiplicities.data());
    return;
  }
  for (long k = iFrom; k <= iTo; ++k)
    _knotValues[static_cast<size_t>(k)] = iValues[k - iFrom];
  _repartition->SetNonUniformKnotVector(_degree, 0, static_cast<long>(count), _knotValues.data(),
                                        _knotMultiplicities.data());
}

void KORLissForArcRepartition::SetSegments(long& iArcCount)
{
  if (iArcCount < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORLissForArcRepartition");
  _arcCount = iArcCount;
  if (static_cast<size_t>(iArcCount) + 1 > _knots.size())
    _knots.resize(static_cast<size_t>(iArcCount) + 1, 0.0);
}

void KORLissForArcRepartition::SetEcart(double* iDeviations)
{
  if (!iDeviations)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SetEcart", "double");
  std::copy(iDeviations, iDeviations + _pointCount, _deviations.begin());
}

void KORLissForArcRepartition::Run()
{
  // Without the curvature stage there is no interpolation knot vector to start from.
  if (!_interpolation || _skipped)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORLissForArcRepartition");
  const KORKnotVector* interpolationKnots = _interpolation->GetKnotVector();
  const double* ends = nullptr;
  interpolationKnots->GetKnots(ends);
  const double first = ends[0], last = ends[interpolationKnots->GetNumberOfKnots() - 1];
  const size_t count = static_cast<size_t>(_arcCount) + 1;
  _knotMultiplicities.assign(count, std::max(1L, _degree - 2));
  _knotMultiplicities.front() = _knotMultiplicities.back() = _degree + 1;
  _knots.assign(count, 0.0);
  _knots.front() = first;
  _knots.back() = last;
  _repartition.reset();

  if (_arcCount > 1)
  {
    if (_degenerate)
      for (size_t k = 1; k + 1 < count; ++k)
        _knots[k] = first + (last - first) * static_cast<double>(k) / static_cast<double>(_arcCount);
    else
    {
      double step = _cumulative[static_cast<size_t>(_lastPiece)] / static_cast<double>(_arcCount);
      CutIsoCurvat(_cubics.data(), _cumulative.data(), static_cast<int>(_lastPiece), _intervals.data(), step);
    }
  }
  long from = 0, to = _arcCount;
  SetNewKVValues(_knots.data(), from, to);
  if (_arcCount > 1)
    EvenOutSpacing();
  _pendingKnots.push_back(std::make_unique<KORKnotVector>(*_repartition));
  if (!KeepsEndPolesOnMove())
    ApplyPendingKnots();
}

const KORFrFNurbsMultiForm* KORLissForArcRepartition::Current() const
{
  return _result ? _result.get() : _interpolation.get();
}

bool KORLissForArcRepartition::KeepsEndPolesOnMove() const
{
  // A rational projection divides by its weights and a periodic one keeps no end: both are applied at once.
  const KORFrFNurbsMultiForm* current = Current();
  return current && !current->IsRational() && !current->GetKnotVector()->IsPeriodic();
}

void KORLissForArcRepartition::ApplyPendingKnots() const
{
  if (!_result && _interpolation)
    _result = std::make_unique<KORFrFNurbsMultiForm>(*_interpolation);
  // Each move starts from the previous one, as if every run had moved the result at once.
  while (!_pendingKnots.empty())
  {
    _result->ChangeKnotVector(_pendingKnots.front().get(), 0, 0);
    _pendingKnots.erase(_pendingKnots.begin());
  }
}

void KORLissForArcRepartition::EvenOutSpacing()
{
  const double startRatio = std::pow(kTargetSpread, 0.99);
  double ratio = startRatio;
  long arcs = _arcCount;
  if (_breakCount == 0)
  {
    EvenOutInterval(0, arcs, ratio);
    return;
  }
  double total = 0.0;
  std::vector<double> values = _knotValues;
  OneStepQB(ratio, total, arcs, values.data());
  long from = 0;
  SetNewKVValues(values.data(), from, arcs);

  const size_t stride = 2 * static_cast<size_t>(arcs) + 2;
  std::vector<long> arcCounts(static_cast<size_t>(_breakCount) + 1, 0);
  std::vector<double> lists(stride * arcCounts.size(), 0.0);
  std::vector<double> breaks = _breaks;
  long breakCount = _breakCount;
  GetNumberOfSegmentsForBreakPointInterval(_repartition.get(), breaks.data(), breakCount, arcCounts.data(), arcs,
                                           lists.data());
  long start = 0;
  for (size_t j = 0; j < arcCounts.size(); ++j)
  {
    long end = start + arcCounts[j];
    SetNewKVValues(lists.data() + j * stride, start, end);
    EvenOutInterval(start, arcCounts[j], ratio);
    start = end;
  }
}

void KORLissForArcRepartition::EvenOutInterval(long iFirst, long iArcs, double& ioRatio)
{
  if (iArcs <= 1)
    return;
  const double startRatio = std::pow(kTargetSpread, 0.99);
  std::vector<double> values(_knotValues.begin() + iFirst, _knotValues.begin() + iFirst + iArcs + 1);
  double spread = HUGE_VAL;
  for (int step = 0; step < kMaxSpacingSteps && spread > kTargetSpread; ++step)
  {
    double total = 0.0;
    long arcs = iArcs;
    OneStepQB(ioRatio, total, arcs, values.data());
    long from = iFirst, to = iFirst + iArcs;
    SetNewKVValues(values.data(), from, to);
    spread = LengthSpread(values.data(), iArcs);
    if (total > 0.0)
      ioRatio = std::pow(startRatio, static_cast<double>(iArcs) / total);
  }
}

KORFrFNurbsMultiForm* KORLissForArcRepartition::GetMultiForm() const
{
  if (!Current())
    return nullptr;
  ApplyPendingKnots();
  return CopyOf(_result).release();
}

KORFrFNurbsMultiForm* KORLissForArcRepartition::GetEndPolesForm() const
{
  const KORFrFNurbsMultiForm* current = Current();
  if (!current || _pendingKnots.empty())
    return nullptr;
  const KORKnotVector& knots = *_pendingKnots.back();
  const size_t forms = static_cast<size_t>(current->GetNumberOfForms());
  const size_t oldCount = static_cast<size_t>(current->GetNumberOfCPsByForm());
  const size_t count = static_cast<size_t>(knots.GetNumberOfControlPoints());
  const KORMathPoint* old = current->GetControlPoints();
  std::vector<KORMathPoint> poles(count * forms);
  for (size_t f = 0; f < forms; ++f)
  {
    for (size_t i = 0; i + 1 < count; ++i)
      poles[i * forms + f] = old[f];
    poles[(count - 1) * forms + f] = old[(oldCount - 1) * forms + f];
  }
  auto form = std::make_unique<KORFrFNurbsMultiForm>();
  form->Set(poles.data(), 0, &knots, current->GetDimension(), static_cast<long>(forms), nullptr);
  if (current->IsLimited())
  {
    double start = 0.0, end = 0.0;
    current->GetLimits(start, end);
    form->SetLimits(start, end);
  }
  return form.release();
}

KORFrFNurbsMultiForm* KORLissForArcRepartition::GetInterpolForm() const
{
  return CopyOf(_interpolation).release();
}
