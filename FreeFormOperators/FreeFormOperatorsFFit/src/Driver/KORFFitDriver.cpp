#include "Driver/KORFFitDriver.h"

#include "Allocator/KORFFitKernelMemory.h"
#include "Driver/KORFFitKernelInput.h"
#include "Driver/KORFFitSmoothing.h"
#include "Numerics/KORFFitBreakpoint.h"
#include "Numerics/KORFFitConventions.h"
#include "Parameters/KORFFitDensity.h"
#include "Refinement/KORFFitKnotUpdate.h"
#include "Refinement/KORFFitMarking.h"
#include "Spans/KORFFitPolygonAndPolynomials.h"
#include "Spans/KORFFitSpanTables.h"
#include "System/KORFFitAssembly.h"
#include "System/KORFFitDeviation.h"
#include "System/KORFFitSolution.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
constexpr long KORFFitSmoothingTerms = 5;
constexpr long KORFFitPassLimit = 30;
constexpr double KORFFitHalving = 0.5;

// The steps of a pass, as the iteration moves between them.
enum class KORFFitStep
{
  Pass,
  Check,
  GiveUp,
  Weights,
  Limits,
  Best,
  Adapt,
  Solve,
  Reweight,
  Done
};
} // namespace

int KORFFitSmoothing::AllArcs(int& oError)
{
  return _ranges.SetAll(_data.spans, oError);
}

int KORFFitSmoothing::Save(KORFFitSaveSlot& ioSlot, int& oError)
{
  return FRFWLSRIT(1, _data, _trailing, _extraUnits, ioSlot, oError);
}

// A restored state brings its own knot vector: its span data are computed again and the ranges cover
// all of it.
int KORFFitSmoothing::Restore(KORFFitSaveSlot& ioSlot, int& oError)
{
  if (!ioSlot.saved)
    return 0;
  if (FRFWLSRIT(2, _data, _trailing, _extraUnits, ioSlot, oError) != 0)
    return 1;
  const int first = 1;
  const int last = static_cast<int>(_data.spans);
  if (FRFWLCBSP(_data, 1, &first, &last, _p, _n, _spanCoordinates, _basis, oError) != 0)
    return 1;
  return AllArcs(oError);
}

int KORFFitSmoothing::Solve(int& oError)
{
  int error = 0;
  _stage = 65;
  if (FRFWLFIXC(_data, _points, _endValues, _input.endFlags ? _input.endFlags : _bytes.Data(), _endData, _formFixed,
                error) != 0)
    return Fail(oError, error, 65);
  _stage = 70;
  const int first = 1;
  const int last = static_cast<int>(_data.spans);
  if (FRFWLEMSL(_data, 1, &first, &last, KORFFitSmoothingTerms, _points, error) != 0)
    return Fail(oError, error, 70);
  _stage = 85;
  if (FRFWLRSLI(_data, _points, _formFixed, error) != 0)
    return Fail(oError, error, 85);
  _stage = 90;
  KORFFitDeviationResult result;
  FRFWLPERR(0, _data, _points, _tolerances, nullptr, _worst, _work, _curve, result, error);
  _ratio = result.largestRatio;
  _worstDistance = result.distance;
  _worstPoint = result.worstPoint;
  return 0;
}

// Marks the spans beyond the tolerance and, with one form, measures their worst points again by
// projection; oDone when the fit turns out to be within the tolerance.
int KORFFitSmoothing::MarkAndRemeasure(bool& oDone, int& oError)
{
  oDone = false;
  int error = 0;
  if (AllArcs(error) != 0)
    return Fail(oError, error, 95);
  _stage = 95;
  if (FRFWLKMRK(static_cast<double>(_minimum), _data, _n, _worst, 1., _ranges, error) != 0)
    return Fail(oError, error, 95);
  if (_forms != 1)
    return 0;
  _stage = 100;
  KORFFitDeviationResult result;
  long count = _ranges.count;
  if (FRFWLECPR(_data, _points, _tolerances[0], _curve, count, _ranges.first, _ranges.last, _worst, _work, result,
                error) != 0)
    return Fail(oError, error, 100);
  _ranges.count = count;
  std::copy(_work, _work + _n, _worst);
  // The largest ratio over every point, the re-measured ones included.
  _ratio = 0.;
  for (long i = 0; i < _n; ++i)
    if (_worst[i] > _ratio)
    {
      _ratio = _worst[i];
      _worstPoint = i + 1;
    }
  _worstDistance = _ratio * _tolerances[0];
  oDone = _ratio <= 1. || count == 0;
  return 0;
}

// Point weights raised where the ratio exceeds its range's mean, by at most a half.
int KORFFitSmoothing::Reweight(int& oError)
{
  _stage = 130;
  _updateMode = 2;
  for (long i = 0; i < _n; ++i)
    _worst[i] = std::max(_worst[i], 1.);
  for (long r = 0; r < _ranges.count; ++r)
  {
    const long firstSpan = std::clamp(static_cast<long>(_ranges.first[r]), 1L, _data.spans);
    const long lastSpan = std::clamp(static_cast<long>(_ranges.last[r]), firstSpan, _data.spans);
    const double from = _data.breakpoints[3 * (firstSpan - 1)];
    const double to = _data.breakpoints[3 * lastSpan];
    long first = std::max(1L, static_cast<long>(from));
    if (static_cast<double>(first + 1) - from <= KORFFitEqualReals)
      ++first;
    long last = std::min(_n, static_cast<long>(to) + 1);
    if (to - std::floor(to) <= KORFFitEqualReals)
      last = std::min(_n, static_cast<long>(to));
    if (last <= first)
      continue;
    double integral = 0.;
    double end = to - static_cast<double>(first - 1);
    int error = 0;
    if (FRFWLCNLD(last - first + 1, _p + first - 1, _worst + first - 1, 1, _work, from - static_cast<double>(first - 1),
                  end, integral, error) != 0)
      return Fail(oError, error, 130);
    const double length = KORFFitParameterAt(_p, _n, to) - KORFFitParameterAt(_p, _n, from);
    if (!(length > 0.) || !(integral > 0.))
      continue;
    const double mean = integral / length;
    for (long i = first; i <= last; ++i)
      _weights[i - 1] *= (std::min(std::max(_worst[i - 1], mean), 2. * mean) + mean) / (2. * mean);
  }
  return 0;
}

// Lighter smoothing on the flagged ranges' spans beyond the tolerance; oFactor the expected gain.
int KORFFitSmoothing::AdaptSmoothing(double& oFactor, int& oError)
{
  _stage = 120;
  for (long s = 1; s <= _data.spans; ++s)
  {
    const long first = KORFFitFirstPointOfSpan(_data.breakpoints[3 * (s - 1)]);
    const long last = KORFFitLastPointOfSpan(_data.breakpoints[3 * s], s == _data.spans, _n);
    double largest = 0.;
    for (long i = first; i <= last; ++i)
      largest = std::max(largest, _worst[i - 1]);
    _work[s - 1] = largest;
  }
  return FRFWLWUPD(_data, _work, _ranges, 2, oFactor, oError);
}

int KORFFitSmoothing::WeightsMayChange(bool& oMay, int& oError)
{
  _stage = 105;
  return FRFWLVAWP(_n, _data, 0.5, 0.5, _ratiosBefore, _weightsBefore, _worst, _ranges, _weights, oMay, oError);
}

int KORFFitSmoothing::Iterate(int& oError)
{
  oError = 0;
  int error = 0;
  long arcsBefore = 0;
  KORFFitStep step = KORFFitStep::Pass;
  _updateMode = _singlePass ? 0 : 1;
  while (step != KORFFitStep::Done)
    switch (step)
    {
    case KORFFitStep::Pass:
      _weightsAdapted = false;
      _stalled = false;
      arcsBefore = _data.spans;
      if (_pass > 0 && _stall == 0)
      {
        _stage = 55;
        if (Save(_previous, error) != 0)
          return Fail(oError, error, 55);
        _lastSave = _pass;
      }
      _stage = 60;
      if (FRFWLMEVT(_updateMode, _data, _ranges, _density, static_cast<double>(_minimum), static_cast<int>(_continuity),
                    _extraUnits, 2, _points, error) != 0)
        return Fail(oError, error, 60);
      _solution = 0;
      _resetRanges = false;
      _knotsChanged = _pass == 0 || _data.spans > arcsBefore;
      if (_stall == 0)
        _referenceRatio = _ratio;
      if (_knotsChanged)
        step = KORFFitStep::Solve;
      else
      {
        _stall = 2;
        _solution = 1;
        _referenceRatio = _ratio;
        _stalled = _lastSave == _pass;
        step = KORFFitStep::Check;
      }
      break;
    case KORFFitStep::Check:
      if (_pass == 0)
      {
        step = KORFFitStep::Reweight;
        break;
      }
      if (_referenceRatio - _ratio < KORFFitHalving * _referenceRatio)
      {
        if (_stalled || !_improving)
        {
          ++_stall;
          if (_stalled)
          {
            _improving = false;
            _stall = 2;
          }
          step = KORFFitStep::Weights;
        }
        else
        {
          _giveUp = true;
          step = KORFFitStep::GiveUp;
        }
      }
      else
      {
        if (_solution > 1)
        {
          _improving = true;
          _referenceRatio = _ratio;
        }
        _stall = 0;
        step = KORFFitStep::Weights;
      }
      break;
    case KORFFitStep::GiveUp:
      if (!_giveUp)
      {
        step = KORFFitStep::Reweight;
        break;
      }
      if (_stalled && !_knotsChanged)
        return Fail(oError, KORFFitNotReached, 122);
      _stage = 125;
      if (Restore(_best, error) != 0)
        return Fail(oError, error, 125);
      _ratio = _bestRatio;
      if (_improving || _knotsChanged)
      {
        _improving = false;
        _stall = 0;
        step = KORFFitStep::Reweight;
        break;
      }
      _stalled = true;
      _stall = 2;
      _solution = 2;
      _weightsAdapted = false;
      _resetRanges = true;
      step = KORFFitStep::Check;
      break;
    case KORFFitStep::Weights:
      step = KORFFitStep::Limits;
      if (_weightsAdapted)
      {
        bool may = true;
        WeightsMayChange(may, error);
        if (!may)
        {
          if (!_improving && !_stalled)
          {
            _giveUp = true;
            step = KORFFitStep::GiveUp;
            break;
          }
          _stall = 0;
          _solution = 0;
          _improving = false;
        }
      }
      break;
    case KORFFitStep::Limits:
      _giveUp = (_solution + _pass > KORFFitPassLimit && _stalled) || (_solution > 5 && !_stalled);
      step = KORFFitStep::Best;
      if (!_improving && !(!_giveUp && _stall >= 2))
      {
        _giveUp = _stall > 2 && _giveUp;
        step = KORFFitStep::GiveUp;
      }
      break;
    case KORFFitStep::Best:
      if (_improving || _solution == 1)
      {
        _bestRatio = _ratio;
        _ratio = _referenceRatio;
        _stage = 110;
        if (Save(_best, error) != 0)
          return Fail(oError, error, 110);
      }
      if (_solution == 1)
      {
        _stage = 115;
        if (Restore(_previous, error) != 0)
          return Fail(oError, error, 115);
      }
      if ((_resetRanges || _solution == 1) && AllArcs(error) != 0)
        return Fail(oError, error, 115);
      step = KORFFitStep::Adapt;
      break;
    case KORFFitStep::Adapt:
    {
      std::copy(_weights, _weights + _n, _weightsBefore);
      std::copy(_worst, _worst + _n, _ratiosBefore);
      if (!_weightsAdapted)
      {
        _weightsAdapted = true;
        std::fill(_ranges.flags, _ranges.flags + _ranges.count, static_cast<signed char>(-1));
      }
      double factor = 1.;
      AdaptSmoothing(factor, error);
      step = KORFFitStep::Solve;
      if (_improving && _ratio * factor > 1.)
      {
        _giveUp = true;
        step = KORFFitStep::GiveUp;
      }
      break;
    }
    case KORFFitStep::Solve:
    {
      ++_solution;
      ++_solutions;
      if (_resetRanges || _giveUp || _solution == 2)
      {
        if (AllArcs(error) != 0)
          return Fail(oError, error, 65);
        _giveUp = false;
        _resetRanges = false;
      }
      if (Solve(oError) != 0)
        return 1;
      if (_singlePass || _ratio <= 1.)
      {
        step = KORFFitStep::Done;
        break;
      }
      bool done = false;
      if (MarkAndRemeasure(done, oError) != 0)
        return 1;
      step = done ? KORFFitStep::Done : KORFFitStep::Check;
      break;
    }
    case KORFFitStep::Reweight:
      if (Reweight(oError) != 0)
        return 1;
      if (_pass >= KORFFitPassLimit)
        return Fail(oError, KORFFitNotReached, 132);
      ++_pass;
      step = KORFFitStep::Pass;
      break;
    case KORFFitStep::Done:
      break;
    }
  return 0;
}

int KORFFitSmoothing::Output(double* iPerPoint, KORFFitKernelOutput& oOutput, void*& ioBlock, long& ioCapacity,
                             std::ptrdiff_t& oOffset, int& oError)
{
  if (iPerPoint)
    std::copy(_spanCoordinates, _spanCoordinates + _n, iPerPoint);
  oOutput.arcs = _data.spans;
  oOutput.poles = _data.poles;
  oOutput.knots = _data.KnotCount();
  oOutput.worstDeviation = _worstDistance;
  oOutput.worstPoint = _worstPoint;
  const long d = _degree;
  long needed = 0;
  switch (_mode)
  {
  case 1:
    needed = _forms * (d + 1) * _largestForm * _data.spans;
    break;
  case 2:
    needed = _data.KnotCount() + _data.poles * _columns;
    break;
  case 3:
    needed = _forms * (((d + 1) * _largestForm + 4) * _data.spans + 1);
    break;
  default:
    return 0;
  }
  _stage = _mode == 1 ? 140 : _mode == 2 ? 135 : 145;
  if (!ioBlock || ioCapacity < needed)
  {
    if (FRFWLGETM(_base, 3, needed, oOffset, ioBlock) != 0)
      return Fail(oError, KORFFitPoolExhausted, _stage);
    ioCapacity = needed;
  }
  double* block = reinterpret_cast<double*>(reinterpret_cast<std::uintptr_t>(_base) +
                                            static_cast<std::uintptr_t>((oOffset - 1) * 8));
  int error = 0;
  if (_mode == 1 && FRFWLPOLP(_data, _forms, _firstColumns, _lastColumns, needed, block, error) != 0)
    return Fail(oError, error, 140);
  if (_mode != 2)
    return 0;
  std::copy(_data.controls, _data.controls + _data.poles * _columns, block);
  for (long k = 0; k < _data.KnotCount(); ++k)
    block[_data.poles * _columns + k] = _data.knots[k] * _knotScale;
  return 0;
}

int FRFWLBSMF(const KORFFitKernelInput& iInput, const void* iBase, double* iPerPoint, KORFFitKernelOutput& oOutput,
              void*& ioBlock, long& ioCapacity, std::ptrdiff_t& oOffset, int& oError)
{
  oError = 0;
  KORFFitSmoothing smoothing(iInput, iBase);
  const bool failed = smoothing.Prepare(oError) != 0 || smoothing.Iterate(oError) != 0 ||
                      smoothing.Output(iPerPoint, oOutput, ioBlock, ioCapacity, oOffset, oError) != 0;
  oOutput.passes = smoothing.Passes();
  oOutput.solutions = smoothing.Solutions();
  oOutput.stage = smoothing.Stage();
  if (!failed)
    return 0;
  FRFWLTRAC(smoothing.Stage(), "FRFWLBSMF ;", 11);
  return 1;
}
