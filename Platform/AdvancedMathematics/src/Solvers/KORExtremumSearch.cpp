#include "KORExtremumSearch.h"

#include "KORBrent.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathSetOfPointsND.h"
#include "KORSampling.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace
{
constexpr long kDiscretizationSamples = 400;
constexpr double kRelativeConstantTolerance = 1e-10;
constexpr long kSearchBudget = 2000;
} // namespace

KORExtremumSearch::KORExtremumSearch(const KORMathFunctionX& iFunction, const KORMathInterval& iDomain,
                                     const KORMathAttrList* iOptions, int iSign)
  : _function(iFunction)
  , _options(iOptions)
  , _sign(iSign)
  , _low(iDomain.GetLow())
  , _high(iDomain.GetHigh())
  , _abscissaTolerance(KORAbscissaTolerance(iDomain))
{
}

KORMathDiagnostic KORExtremumSearch::Run(KORMathSetOfPointsND& ioExtrema)
{
  if (!(_low <= _high) || !std::isfinite(_low) || !std::isfinite(_high))
    return 0;
  long samples = _options && _options->IsActive(AttrFunctionXDiscretizationMethod) ? kDiscretizationSamples
                                                                                  : KORDefaultSearchSamples;
  if (_options)
    _options->GetIntegerValue(AttrFunctionXSamplingPoints, samples);
  const long count = _low < _high ? std::max(samples, 2L) + 1 : 1;
  std::vector<double> t(static_cast<std::size_t>(count));
  std::vector<double> values(static_cast<std::size_t>(count));
  _function.Eval(KORMathInterval(_low, _high), count, KORMathFunctionX::OptionValue, values.data(), nullptr, nullptr);
  double largest = 0.0;
  for (long i = 0; i < count; ++i)
  {
    t[static_cast<std::size_t>(i)] = KORMathGridNode(KORMathInterval(_low, _high), count, i);
    values[static_cast<std::size_t>(i)] *= _sign;
    largest = std::max(largest, std::fabs(values[static_cast<std::size_t>(i)]));
  }
  const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
  double constantTolerance = kRelativeConstantTolerance * (1.0 + largest);
  if (_options && !_options->GetDoubleValue(AttrTolForCst, constantTolerance))
    _options->GetDoubleValue(AttrFunctionXAbsoluteTolerance, constantTolerance);
  if (count > 1 && *highest - *lowest <= std::fabs(constantTolerance))
    return 2;
  if (count == 1)
    _extrema.push_back({_low, values[0]});
  for (long i = 1; i + 1 < count; ++i)
  {
    const std::size_t k = static_cast<std::size_t>(i);
    // A sample not above its neighbours; of a flat run only the first.
    if (values[k] < values[k - 1] && values[k] <= values[k + 1])
      _extrema.push_back(Refine(t[k - 1], t[k], values[k], t[k + 1]));
  }
  if (count > 1)
  {
    AddEnd(_low, values.front(), t[1], values[1]);
    AddEnd(_high, values.back(), t[static_cast<std::size_t>(count) - 2], values[static_cast<std::size_t>(count) - 2]);
  }
  if (_options && _options->IsActive(AttrFunctionXAbsoluteExtremum))
    SearchBelowTheSamples(t, values);
  Filter();
  for (const Extremum& extremum : _extrema)
    ioExtrema.AddPoint(&extremum.t);
  return 0;
}

KORExtremumSearch::Extremum KORExtremumSearch::Refine(double iLeft, double iT, double iValue, double iRight) const
{
  Extremum best{iT, iValue};
  const double slopeLeft = Slope(iLeft);
  const double slopeRight = Slope(iRight);
  if (slopeLeft < 0.0 && slopeRight > 0.0)
  {
    // The zero of the slope is precise where golden section only reaches the square root of the precision.
    const auto slope = [this](double iX) { return Slope(iX); };
    const double t = KORBrentRoot(slope, iLeft, slopeLeft, iRight, slopeRight, _abscissaTolerance);
    const double value = Value(t);
    if (value <= best.value)
      return {t, value};
  }
  const auto value = [this](double iX) { return Value(iX); };
  double found = iValue;
  const double t = KORBrentMinimum(value, iLeft, iRight, iT, iValue, _abscissaTolerance, found);
  if (found <= best.value)
    best = {t, found};
  return best;
}

void KORExtremumSearch::AddEnd(double iEnd, double iValue, double iNext, double iNextValue)
{
  if (iValue > iNextValue)
    return;
  // Rising away from the end: a minimum at the end; else one just inside it.
  const double slope = Slope(iEnd) * (iNext > iEnd ? 1.0 : -1.0);
  if (slope >= 0.0)
    _extrema.push_back({iEnd, iValue});
  else
    _extrema.push_back(Refine(std::min(iEnd, iNext), iEnd, iValue, std::max(iEnd, iNext)));
}

void KORExtremumSearch::SearchBelowTheSamples(const std::vector<double>& iT, const std::vector<double>& iValues)
{
  if (!_function.IsOption(KORMathFunctionX::OptionIntervalValue) || iT.size() < 2)
    return;
  struct Cell
  {
    double low;
    double high;
    double bound; // a lower bound of the searched function on the cell
    bool operator<(const Cell& iOther) const { return bound > iOther.bound; }
  };
  double best = *std::min_element(iValues.begin(), iValues.end());
  for (const Extremum& extremum : _extrema)
    best = std::min(best, extremum.value);
  const double tolerance = KORRelativeAbscissaTolerance * (1.0 + std::fabs(best));
  const auto cell = [this](double iLow, double iHigh)
  {
    const KORMathInterval image = _function.EnclosureOn(KORMathInterval(iLow, iHigh));
    return Cell{iLow, iHigh, _sign > 0 ? image.GetLow() : -image.GetHigh()};
  };
  std::priority_queue<Cell> cells;
  for (std::size_t i = 0; i + 1 < iT.size(); ++i)
    cells.push(cell(iT[i], iT[i + 1]));
  for (long budget = kSearchBudget; budget > 0 && !cells.empty() && cells.top().bound < best - tolerance; --budget)
  {
    const Cell worst = cells.top();
    cells.pop();
    const double middle = 0.5 * (worst.low + worst.high);
    if (middle <= worst.low || middle >= worst.high)
      continue;
    const double value = Value(middle);
    if (value < best)
    {
      const Extremum found = Refine(worst.low, middle, value, worst.high);
      _extrema.push_back(found);
      best = std::min(value, found.value);
    }
    cells.push(cell(worst.low, middle));
    cells.push(cell(middle, worst.high));
  }
}

void KORExtremumSearch::Filter()
{
  // Near duplicates (two cells refining to one extremum): the lower is kept.
  std::sort(_extrema.begin(), _extrema.end(), [](const Extremum& iA, const Extremum& iB) { return iA.t < iB.t; });
  std::vector<Extremum> kept;
  for (const Extremum& extremum : _extrema)
  {
    if (!kept.empty() && extremum.t - kept.back().t <= 10.0 * _abscissaTolerance)
    {
      if (extremum.value < kept.back().value)
        kept.back() = extremum;
      continue;
    }
    kept.push_back(extremum);
  }
  if (_options && _options->IsActive(AttrFunctionXInteriorExtremum))
    std::erase_if(kept, [this](const Extremum& iE)
                  { return iE.t - _low <= _abscissaTolerance || _high - iE.t <= _abscissaTolerance; });
  double limit = 0.0;
  if (_options && _options->GetDoubleValue(AttrFunctionXLimitValue, limit))
    std::erase_if(kept, [this, limit](const Extremum& iE) { return iE.value > _sign * limit; });
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Extremum& iA, const Extremum& iB) { return iA.value < iB.value; });
  if (_options && _options->IsActive(AttrFunctionXAbsoluteExtremum) && kept.size() > 1)
    kept.resize(1);
  _extrema = std::move(kept);
}
