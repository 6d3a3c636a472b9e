#include "Driver/KORFFitSmoothing.h"

#include "Driver/KORFFitKernelInput.h"
#include "Numerics/KORFFitBreakpoint.h"
#include "Numerics/KORFFitConventions.h"
#include "Numerics/KORFFitUtilities.h"
#include "Parameters/KORFFitDensity.h"
#include "Parameters/KORFFitForms.h"
#include "Parameters/KORFFitParameterisation.h"
#include "Solvers/KORFFitDenseSolver.h"
#include "Spans/KORFFitSpanTables.h"
#include "Spans/KORFFitWorkArrays.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr long KORFFitLargestDegree = 25;
constexpr long KORFFitSmoothingMode = 5;

bool KORFFitFinite(const double* iValues, long iCount)
{
  for (long i = 0; i < iCount; ++i)
    if (!std::isfinite(iValues[i]))
      return false;
  return true;
}
} // namespace

KORFFitSmoothing::KORFFitSmoothing(const KORFFitKernelInput& iInput, const void* iBase) : _input(iInput), _base(iBase)
{
  _data.base = iBase;
  _ranges.base = iBase;
}

KORFFitSmoothing::~KORFFitSmoothing()
{
  _data.Release();
  _ranges.Release();
  _best.Release();
  _previous.Release();
}

int KORFFitSmoothing::Fail(int& oError, int iWord, int iStage)
{
  _stage = iStage;
  oError = iWord;
  return 1;
}

// Input the kernel cannot fit is refused before anything is computed.
int KORFFitSmoothing::Check(int& oError)
{
  const KORFFitKernelInput& in = _input;
  _n = in.points;
  _forms = in.forms;
  _degree = in.degree;
  if (_n < 2 || _forms < 1 || in.dimension < 1 || _degree < 1 || _degree > KORFFitLargestDegree || !in.values)
    return Fail(oError, KORFFitInputTooSmall, 1);
  if (in.dimension > 3)
    return Fail(oError, KORFFitTooManyCoordinates, 1);
  _columns = in.dimension * _forms;
  _largestForm = in.dimension;
  if (!KORFFitFinite(in.values, _n * _columns) || !std::isfinite(in.tolerance) || !(in.tolerance > 0.) ||
      !std::isfinite(in.scale) || !(in.scale > 0.))
    return Fail(oError, KORFFitDegenerate, 1);
  if (in.selectionCount < 0 || (in.selectionCount > 0 && !in.selection))
    return Fail(oError, KORFFitInputTooSmall, 1);
  for (long k = 0; k < in.selectionCount; ++k)
    if (in.selection[k] < 1 || in.selection[k] > _forms)
      return Fail(oError, KORFFitInputTooSmall, 1);
  if (in.imposedKnots < 0 || (in.imposedKnots > 0 && (!in.imposedPoints || !in.imposedContinuities)))
    return Fail(oError, KORFFitInputTooSmall, 1);
  for (long k = 0; k < in.imposedKnots; ++k)
  {
    const long point = in.imposedPoints[k];
    const long previous = k > 0 ? in.imposedPoints[k - 1] : 1;
    if (point <= previous || point >= _n || in.imposedContinuities[k] < -1 || in.imposedContinuities[k] >= _degree)
      return Fail(oError, KORFFitDegenerate, 1);
  }
  if (in.parametersImposed)
  {
    if (!in.parameters || !KORFFitFinite(in.parameters, _n) || !(in.parameters[_n - 1] > in.parameters[0]))
      return Fail(oError, KORFFitDegenerate, 1);
    for (long i = 1; i < _n; ++i)
      if (in.parameters[i] < in.parameters[i - 1])
        return Fail(oError, KORFFitDegenerate, 1);
  }
  if (in.endData && !KORFFitFinite(in.endData, 8 * _columns))
    return Fail(oError, KORFFitDegenerate, 1);
  _singlePass = in.option > 10;
  _mode = _singlePass ? in.option - 10 : in.option;
  // The inserted knots leave at least one new control point each.
  _continuity = std::clamp(in.continuity, 0L, _degree - 1);
  return 0;
}

int KORFFitSmoothing::CarvePerPointArrays(int& oError)
{
  _stage = 5;
  const long n = _n;
  const long stretches = _input.imposedKnots + 1;
  double** arrays[] = {&_t, &_curvature, &_turning, &_placement, &_placementSums, &_p,
                       &_weights, &_spanCoordinates, &_worst, &_ratiosBefore, &_weightsBefore, &_work};
  const long count = static_cast<long>(sizeof arrays / sizeof arrays[0]);
  // The sums of the parameterisation serve only with several parameterising forms.
  const long sums = _input.selectionCount > 1 || (_input.selectionCount == 0 && _forms > 1) ? 2 * n : 0;
  if (!_perPoint.Reserve(count * n + (_degree + 1) * n + n * _largestForm) ||
      !_perForm.Reserve(3 * _forms + 2 * stretches + 8 * _columns) || !_records.Reserve(_forms) ||
      !_columnsOfForms.Reserve(2 * _forms) || !_bytes.Reserve(2 * _forms) || !_sums.Reserve(sums))
    return Fail(oError, KORFFitPoolExhausted, 5);
  double* at = _perPoint.Data();
  for (double** array : arrays)
  {
    *array = at;
    at += n;
  }
  _basis = at;
  at += (_degree + 1) * n;
  _curve = at;
  _tolerances = _perForm.Data();
  _endValues = _tolerances + _forms;
  _stretchWeights = _endValues + 2 * _forms;
  _endData = _stretchWeights + 2 * stretches;
  _firstColumns = _columnsOfForms.Data();
  _lastColumns = _firstColumns + _forms;
  _scaling = _bytes.Data();
  _formFixed = _scaling + _forms;
  std::memset(_bytes.Data(), 0, static_cast<std::size_t>(2 * _forms));
  for (long f = 0; f < _forms; ++f)
  {
    _firstColumns[f] = static_cast<int>(f * _input.dimension + 1);
    _lastColumns[f] = static_cast<int>((f + 1) * _input.dimension);
    _tolerances[f] = _input.tolerance;
  }
  if (_input.endData)
    std::copy(_input.endData, _input.endData + 8 * _columns, _endData);
  else
    std::fill(_endData, _endData + 8 * _columns, 0.);
  return 0;
}

int KORFFitSmoothing::Parameterise(int& oError)
{
  _stage = 10;
  KORFFitFormRecord* records = _records.Data();
  int error = 0;
  if (FRFWLRDFO(_forms, _firstColumns, _lastColumns, 0, _scaling, _n, nullptr, nullptr, _tolerances, records,
                error) != 0)
    return Fail(oError, error, 10);
  _stage = 15;
  // The parameterising forms: the selection, or every form.
  const long selected = _input.selectionCount > 0 ? _input.selectionCount : _forms;
  KORFFitBuffer<KORFFitFormRecord> chosen;
  KORFFitBuffer<double> factors;
  if (!chosen.Reserve(selected) || !factors.Reserve(2 * selected))
    return Fail(oError, KORFFitPoolExhausted, 15);
  for (long k = 0; k < selected; ++k)
  {
    chosen[k] = records[_input.selectionCount > 0 ? _input.selection[k] - 1 : k];
    chosen[k].weight = 1. / static_cast<double>(selected);
  }
  if (FRFWLPCLT(_n, _n, _input.values, selected, chosen.Data(), _sums.Data(), _curvature, _t, factors.Data(), error) !=
      0)
    return Fail(oError, error, 15);
  for (long f = 0; f < _forms; ++f)
    _endValues[f] = _endValues[_forms + f] = 1.;
  for (long k = 0; k < selected; ++k)
  {
    const long form = _input.selectionCount > 0 ? _input.selection[k] - 1 : k;
    _endValues[form] = factors[k];
    _endValues[_forms + form] = factors[selected + k];
  }
  _stage = 20;
  double end = static_cast<double>(_n);
  double turning = 0.;
  if (FRFWLCNLD(_n, _t, _curvature, 9, _turning, 1., end, turning, error) != 0)
    return Fail(oError, error, 20);
  const double length = _t[_n - 1];
  if (!(length > 0.) || !std::isfinite(length))
    return Fail(oError, KORFFitDegenerate, 20);
  // Knots are placed by the turning, with a floor so that a straight stretch can be divided too.
  const double floor = 0.25 * std::max(turning, M_PI / 2.) / length;
  for (long i = 0; i < _n; ++i)
    _placement[i] = _curvature[i] + floor;
  double placement = 0.;
  FRFWLCNLD(_n, _t, _placement, 9, _placementSums, 1., end, placement, error);
  _density = KORFFitKnotDensity{_n, _t, _placement, _placementSums, floor};
  return 0;
}

// The derivative of a form at one end from its three nearest points, for the length of a given tangent.
int KORFFitSmoothing::EndValueFromPoints(long iForm, bool iEnd, int& oError)
{
  const long count = std::min(3L, _n);
  const long first = iEnd ? _n - count : 0;
  const long dimension = _input.dimension;
  double values[9];
  double parameters[3];
  for (long k = 0; k < count; ++k)
  {
    parameters[k] = _p[first + k];
    for (long c = 0; c < dimension; ++c)
      values[k * dimension + c] = _input.values[(iForm * dimension + c) * _n + first + k];
  }
  double start[3] = {};
  double finish[3] = {};
  int error = 0;
  if (FRFWSTGNP(dimension, count, values, parameters, iEnd ? 2 : 1, start, finish, error) != 0)
    return Fail(oError, error, 25);
  double* derivative = iEnd ? finish : start;
  const double square = FRFWLNORM(derivative, dimension);
  _endValues[(iEnd ? _forms : 0) + iForm] = std::sqrt(square) * (_p[_n - 1] - _p[0]) / _t[_n - 1];
  return 0;
}

int KORFFitSmoothing::InternalParameters(int& oError)
{
  _stage = 25;
  const double length = _t[_n - 1];
  if (_input.parametersImposed)
  {
    const double* q = _input.parameters;
    const double span = q[_n - 1] - q[0];
    for (long i = 0; i < _n; ++i)
      _p[i] = q[i] * length / span;
    for (long k = 0; k < 2 * _forms; ++k)
      _endValues[k] = span / length;
    _knotScale = span / length;
    return 0;
  }
  double factors[2];
  int error = 0;
  FRFWLRPAR(_n, _t, _curvature, _turning, _p, factors, error);
  _knotScale = 1.;
  for (long f = 0; f < _forms; ++f)
    for (const bool end : {false, true})
    {
      const unsigned char given = _input.endFlags ? _input.endFlags[8 * f + (end ? 5 : 1)] & 1U : 0;
      if (!given)
      {
        _endValues[(end ? _forms : 0) + f] *= factors[end ? 1 : 0];
        continue;
      }
      if (EndValueFromPoints(f, end, oError) != 0)
        return 1;
      // The tangent gives the direction; its length comes from the points.
      double tangent[3];
      for (long c = 0; c < _input.dimension; ++c)
        tangent[c] = _endData[8 * (f * _input.dimension + c) + (end ? 5 : 1)];
      FRFWLNORM(tangent, _input.dimension);
      for (long c = 0; c < _input.dimension; ++c)
        _endData[8 * (f * _input.dimension + c) + (end ? 5 : 1)] = tangent[c];
    }
  return 0;
}

int KORFFitSmoothing::Stretches(int& oError)
{
  _stage = 30;
  int error = 0;
  if (FRFWLCWPT(_n, _t, _curvature, _turning, _work, _weights, error) != 0)
    return Fail(oError, error, 30);
  _stage = 35;
  const long stretches = _input.imposedKnots + 1;
  for (long s = 0; s < stretches; ++s)
  {
    const double first = s == 0 ? 1. : static_cast<double>(_input.imposedPoints[s - 1]);
    const double last = s + 1 == stretches ? static_cast<double>(_n) : static_cast<double>(_input.imposedPoints[s]);
    if (FRFWLPSMO(_n, _columns, _p, _input.values, _forms, _records.Data(), KORFFitSmoothingMode, first, last,
                  _stretchWeights + 2 * s, error) != 0)
      return Fail(oError, error, 35);
  }
  return 0;
}

int KORFFitSmoothing::FirstKnotVector(int& oError)
{
  _stage = 40;
  const long d = _degree;
  const long imposed = _input.imposedKnots;
  // Points per arc and the largest number of spans one column covers, from the smallest multiplicity.
  const long inserted = std::max(1L, d - _continuity);
  long smallest = inserted;
  long lowest = d + 1;
  KORFFitBuffer<long> continuities;
  if (!continuities.Reserve(imposed + 1))
    return Fail(oError, KORFFitPoolExhausted, 40);
  for (long k = 0; k < imposed; ++k)
  {
    continuities[k] = _input.imposedContinuities[k];
    smallest = std::min(smallest, std::max(1L, d - continuities[k]));
    lowest = std::min(lowest, continuities[k]);
  }
  _minimum = std::min(inserted, std::max(1L, d - lowest));
  _data.degree = d;
  _data.columns = _columns;
  _data.supportSpans = std::min(d + 1, d / smallest + 1);
  int error = 0;
  FRFWLWSIZ(d, inserted, imposed, continuities.Data(), _data.supportSpans, 2, _columns, _data.perUnit, _extraUnits,
            error);
  _stage = 45;
  if (FRFWLALDN(imposed + 1, _extraUnits, _data, error) != 0)
    return Fail(oError, error, 45);
  _data.spans = imposed + 1;
  for (long k = 0; k <= imposed + 1; ++k)
  {
    const bool end = k == 0 || k == imposed + 1;
    const long point = k == 0 ? 1 : k == imposed + 1 ? _n : _input.imposedPoints[k - 1];
    KORFFitSetBoundary(_data.breakpoints + 3 * k, static_cast<double>(point), _p[point - 1],
                       end ? -1 : static_cast<int>(continuities[k - 1]), 1);
  }
  for (long s = 0; s < 2 * (imposed + 1); ++s)
    _data.spanWeights[s] = _stretchWeights[s] * _input.scale;
  _points.count = _n;
  _points.columns = _columns;
  _points.values = _input.values;
  _points.parameters = _p;
  _points.spanCoordinates = _spanCoordinates;
  _points.basisValues = _basis;
  _points.weights = _weights;
  _points.forms = _forms;
  _points.records = _records.Data();
  _points.scaling = _scaling;
  _points.coordinateWeights = nullptr;
  const int first = 1;
  const int last = static_cast<int>(imposed + 1);
  if (FRFWLCBSP(_data, 1, &first, &last, _p, _n, _spanCoordinates, _basis, error) != 0)
    return Fail(oError, error, 45);
  _trailing.count = 2;
  _trailing.arrays[0] = _weights;
  _trailing.lengths[0] = _n;
  _trailing.arrays[1] = _worst;
  _trailing.lengths[1] = _n;
  _stage = 50;
  if (_ranges.SetAll(_data.spans, error) != 0)
    return Fail(oError, error, 50);
  return 0;
}

int KORFFitSmoothing::Prepare(int& oError)
{
  oError = 0;
  if (Check(oError) != 0 || CarvePerPointArrays(oError) != 0 || Parameterise(oError) != 0 ||
      InternalParameters(oError) != 0 || Stretches(oError) != 0 || FirstKnotVector(oError) != 0)
    return 1;
  return 0;
}
