#include "KORRootSearch.h"

#include "KORBrent.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathSetOfPointsND.h"
#include "Functions/KORMeanValueEnclosure.h"
#include "KORSampling.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
constexpr long kMaxCellDepth = 60;

int Sign(double iValue)
{
  return (iValue > 0.0) - (iValue < 0.0);
}
} // namespace

KORRootSearch::KORRootSearch(const KORMathFunctionX& iFunction, const KORMathInterval& iDomain,
                             const KORMathAttrList* iOptions)
  : _function(iFunction)
  , _low(iDomain.GetLow())
  , _high(iDomain.GetHigh())
  , _abscissaTolerance(KORAbscissaTolerance(iDomain))
{
  long samples = KORDefaultSearchSamples;
  if (iOptions && iOptions->GetIntegerValue(AttrFunctionXSamplingPoints, samples) && samples >= 1)
    _samples = samples;
  if (iOptions && iOptions->GetDoubleValue(AttrFunctionXAbsoluteTolerance, _valueTolerance))
  {
    _toleranceGiven = true;
    _valueTolerance = std::fabs(_valueTolerance);
  }
}

KORMathDiagnostic KORRootSearch::Run(KORMathSetOfPointsND& ioRoots)
{
  KORMathDiagnostic diagnostic = 0;
  if (Sample(ioRoots, diagnostic))
    return diagnostic;
  SearchWithin(nullptr, 0, ioRoots);
  return 0;
}

bool KORRootSearch::Sample(KORMathSetOfPointsND& ioRoots, KORMathDiagnostic& oDiagnostic, bool iLazy)
{
  oDiagnostic = 0;
  if (!(_low <= _high) || !std::isfinite(_low) || !std::isfinite(_high))
    return true;
  const long count = _low < _high ? _samples + 1 : 1;
  _values.assign(static_cast<std::size_t>(count), 0.0);
  const KORMathInterval domain(_low, _high);
  const auto abscissa = [&domain, count](long iIndex) { return KORMathGridNode(domain, count, iIndex); };
  _lazy = iLazy && _toleranceGiven && count > 1 && count <= kLazyCount;
  if (_lazy)
  {
    std::fill(std::begin(_known), std::end(_known), 0);
    _unknown = count;
    SampleAt(0);
    SampleAt(count - 1);
  }
  else
  {
    _function.Eval(domain, count, KORMathFunctionX::OptionValue, _values.data(), nullptr, nullptr);
    for (double value : _values)
      _largestSample = std::max(_largestSample, std::fabs(value));
  }
  if (!_toleranceGiven)
    _valueTolerance = KOREpsg * (1.0 + _largestSample);
  if (count == 1)
  {
    if (std::fabs(_values[0]) <= _valueTolerance)
      AddCandidate(_low);
    AppendRoots(ioRoots);
    return true;
  }
  // Vanishing everywhere: every sample and every cell middle within the tolerance.
  if (!LargestSampleExceeds(_valueTolerance))
  {
    bool vanishes = true;
    for (long i = 0; vanishes && i + 1 < count; ++i)
      vanishes = std::fabs(Value(0.5 * (abscissa(i) + abscissa(i + 1)))) <= _valueTolerance;
    if (vanishes)
    {
      oDiagnostic = 1;
      return true;
    }
  }
  _intervalValue = _function.IsOption(KORMathFunctionX::OptionIntervalValue);
  _intervalSlope = _intervalValue && _function.IsOption(KORMathFunctionX::OptionIntervalFirstDeriv);
  // With a mean-value form, subdivision can go down to the root tolerance; a plain interval form
  // shrinks too slowly near double roots, so the cells then stop earlier and are analysed.
  const double cell = (_high - _low) / static_cast<double>(count - 1);
  _minimalCell = _intervalSlope ? _abscissaTolerance : std::max(_abscissaTolerance, 1e-4 * cell);
  return false;
}

double KORRootSearch::SampleAt(long iIndex)
{
  const auto i = static_cast<std::size_t>(iIndex);
  const std::uint64_t bit = std::uint64_t{1} << (i % 64);
  if (!_lazy || (_known[i / 64] & bit))
    return _values[i];
  // One node through the batch evaluation, as the full sampling reads it.
  const double t = KORMathGridNode(KORMathInterval(_low, _high), static_cast<long>(_values.size()), iIndex);
  _function.Eval(KORMathInterval(t, t), 1, KORMathFunctionX::OptionValue, &_values[i], nullptr, nullptr);
  _largestSample = std::max(_largestSample, std::fabs(_values[i]));
  _known[i / 64] |= bit;
  --_unknown;
  return _values[i];
}

void KORRootSearch::CompleteSamples()
{
  for (long i = 0; _lazy && _unknown > 0 && i < static_cast<long>(_values.size()); ++i)
    SampleAt(i);
}

bool KORRootSearch::LargestSampleExceeds(double iValue)
{
  // The largest of the samples read so far only grows as the others come.
  if (_largestSample > iValue)
    return true;
  CompleteSamples();
  return _largestSample > iValue;
}

void KORRootSearch::SearchCells(const KORMathInterval* iReaches, int iReachCount)
{
  const long count = static_cast<long>(_values.size());
  const KORMathInterval domain(_low, _high);
  const auto abscissa = [&domain, count](long iIndex) { return KORMathGridNode(domain, count, iIndex); };
  for (long i = 0; i + 1 < count; ++i)
  {
    const double a = abscissa(i), b = abscissa(i + 1);
    if (iReaches && std::none_of(iReaches, iReaches + iReachCount, [a, b](const KORMathInterval& iReach)
                                 { return iReach.GetLow() <= b && a <= iReach.GetHigh(); }))
      continue;
    SolveCell(a, SampleAt(i), b, SampleAt(i + 1), 0);
  }
}

void KORRootSearch::SearchWithin(const KORMathInterval* iReaches, int iReachCount, KORMathSetOfPointsND& ioRoots)
{
  SearchCells(iReaches, iReachCount);
  AppendRoots(ioRoots);
}

void KORRootSearch::SolveCell(double iA, double iFA, double iB, double iFB, long iDepth)
{
  if (!_intervalValue || _budget <= 0)
  {
    AnalyseCell(iA, iFA, iB, iFB);
    return;
  }
  --_budget;
  const KORMathInterval cell(iA, iB);
  // The slopes serve both the mean-value enclosure and the monotony test.
  const KORMathInterval slopes = _intervalSlope ? _function.EvalFirstDeriv(cell) : KORMathInterval();
  const KORMathInterval image =
      _intervalSlope ? KORMeanValueEnclosure(_function, cell, slopes) : _function.EnclosureOn(cell);
  if (image.GetLow() > _valueTolerance || image.GetHigh() < -_valueTolerance)
    return;
  // Within the tolerance all over the cell: one stretch of zeros, its root placed when the candidates
  // are merged.
  if (image.GetLow() >= -_valueTolerance && image.GetHigh() <= _valueTolerance)
  {
    _candidates.push_back({iA, std::fabs(iFA), false});
    _candidates.push_back({iB, std::fabs(iFB), false});
    return;
  }
  if (_intervalSlope)
  {
    if (slopes.GetLow() > 0.0 || slopes.GetHigh() < 0.0)
    {
      // Monotone: at most one root, at a sign change or at an end.
      if (Sign(iFA) * Sign(iFB) < 0)
        AddBracketed(iA, iFA, iB, iFB);
      else
        AddNearZeroEnds(iA, iFA, iB, iFB);
      return;
    }
  }
  const double middle = 0.5 * (iA + iB);
  if (iB - iA <= _minimalCell || iDepth >= kMaxCellDepth || middle <= iA || middle >= iB)
  {
    AnalyseCell(iA, iFA, iB, iFB);
    return;
  }
  const double value = Value(middle);
  SolveCell(iA, iFA, middle, value, iDepth + 1);
  SolveCell(middle, value, iB, iFB, iDepth + 1);
}

void KORRootSearch::AnalyseCell(double iA, double iFA, double iB, double iFB)
{
  if (Sign(iFA) * Sign(iFB) < 0)
  {
    AddBracketed(iA, iFA, iB, iFB);
    return;
  }
  AddNearZeroEnds(iA, iFA, iB, iFB);
  const int side = Sign(iFA) != 0 ? Sign(iFA) : Sign(iFB);
  if (side == 0)
    return;
  // |f| falling at the left end and rising at the right one: an extremum of f inside, which touches
  // zero, crosses it twice, or stays clear.
  const double slopeA = _function.EvalFirstDeriv(iA);
  const double slopeB = _function.EvalFirstDeriv(iB);
  if (!(side * slopeA < 0.0 && side * slopeB > 0.0))
    return;
  const auto slope = [this](double iT) { return _function.EvalFirstDeriv(iT); };
  const double extremum = KORBrentRoot(slope, iA, slopeA, iB, slopeB, _abscissaTolerance);
  const double value = Value(extremum);
  if (std::fabs(value) <= _valueTolerance)
    AddCandidate(extremum);
  else if (Sign(value) == -side)
  {
    AddBracketed(iA, iFA, extremum, value);
    AddBracketed(extremum, value, iB, iFB);
  }
}

void KORRootSearch::AddBracketed(double iA, double iFA, double iB, double iFB)
{
  const auto value = [this](double iT) { return Value(iT); };
  const double root = KORBrentRoot(value, iA, iFA, iB, iFB, _abscissaTolerance);
  // A sign change through a pole converges on values beyond any of the sampling: no root.
  const double size = std::fabs(Value(root));
  if (!(size <= _largestSample))
    CompleteSamples();
  if (size <= _largestSample)
    AddCandidate(root);
}

void KORRootSearch::AddNearZeroEnds(double iA, double iFA, double iB, double iFB)
{
  if (std::fabs(iFA) <= _valueTolerance)
    _candidates.push_back({iA, std::fabs(iFA), false});
  if (std::fabs(iFB) <= _valueTolerance)
    _candidates.push_back({iB, std::fabs(iFB), false});
}

void KORRootSearch::AddCandidate(double iT, bool iLocated)
{
  const double t = std::clamp(iT, _low, _high);
  _candidates.push_back({t, std::fabs(Value(t)), iLocated});
}

bool KORRootSearch::IsSameRoot(const Candidate& iFirst, const Candidate& iSecond) const
{
  if (iSecond.t - iFirst.t <= _abscissaTolerance)
    return true;
  // Two candidates of one near-zero stretch (a tangency within the tolerance): |f| stays small
  // between them. The signs at the candidates themselves are rounding noise near a touching root, so
  // that only the values between them decide.
  const double cell = (_high - _low) / static_cast<double>(_samples);
  if (iSecond.t - iFirst.t > cell)
    return false;
  for (double ratio : {0.25, 0.5, 0.75})
    if (!(std::fabs(Value(iFirst.t + ratio * (iSecond.t - iFirst.t))) <= _valueTolerance))
      return false;
  return true;
}

double KORRootSearch::ClusterRoot(const Candidate& iBest, double iFirst, double iLast) const
{
  double a = iFirst, b = iLast;
  if (b - a < _abscissaTolerance)
  {
    const double margin = 1e-6 * (_high - _low + 1.0);
    a = std::max(_low, a - margin);
    b = std::min(_high, b + margin);
  }
  const double slopeA = _function.EvalFirstDeriv(a);
  const double slopeB = _function.EvalFirstDeriv(b);
  if (!(Sign(slopeA) * Sign(slopeB) < 0))
    return iBest.t;
  const auto slope = [this](double iT) { return _function.EvalFirstDeriv(iT); };
  const double extremum = KORBrentRoot(slope, a, slopeA, b, slopeB, _abscissaTolerance);
  return std::fabs(Value(extremum)) <= _valueTolerance ? extremum : iBest.t;
}

void KORRootSearch::AppendRoots(KORMathSetOfPointsND& ioRoots)
{
  std::sort(_candidates.begin(), _candidates.end(),
            [](const Candidate& iA, const Candidate& iB)
            { return iA.t < iB.t || (iA.t == iB.t && iA.size < iB.size); });
  std::size_t i = 0;
  while (i < _candidates.size())
  {
    // Near a root |f| is rounding noise: a located root is preferred to a merely small value.
    const auto better = [](const Candidate& iA, const Candidate& iB)
    { return iA.located != iB.located ? iA.located : iA.size < iB.size; };
    Candidate best = _candidates[i];
    std::size_t j = i + 1;
    while (j < _candidates.size() && IsSameRoot(_candidates[j - 1], _candidates[j]))
    {
      if (better(_candidates[j], best))
        best = _candidates[j];
      ++j;
    }
    const double root = j > i + 1 || !best.located ? ClusterRoot(best, _candidates[i].t, _candidates[j - 1].t) : best.t;
    ioRoots.AddPoint(&root);
    i = j;
  }
  _candidates.clear();
}

void KORAppendDistinctRoots(std::vector<double>& ioRoots, double iTolerance, KORMathSetOfPointsND& ioSet)
{
  std::sort(ioRoots.begin(), ioRoots.end());
  bool first = true;
  double previous = 0.0;
  for (double root : ioRoots)
    if (first || root - previous > iTolerance)
    {
      ioSet.AddPoint(&root);
      previous = root;
      first = false;
    }
}
