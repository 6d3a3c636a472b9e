#include "Operator/KORFittingMk2.h"

#include "Driver/KORFFitKernelEntry.h"
#include "Driver/KORFFitKernelInput.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathInputError.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace
{
[[noreturn]] void KORFittingRaise(unsigned int iId, const char* iFirst, const char* iSecond, int iLine)
{
  KORMathInputError error(iId);
  error.SetParameters(2, iFirst, iSecond);
  error.Throw(__FILE__, iLine);
}

// The tolerance of a caller that gives none (0 or below). A positive one is kept as given, however
// small: a fit that reports success meets it, or the run fails.
constexpr double KORFittingSmallestTolerance = 1e-5;
} // namespace

KORFittingMk2::KORFittingMk2(double iTolerance, long iDegree, KORFrFNurbsMultiForm* iTarget)
  : _tolerance(iTolerance > 0. ? iTolerance : KORFittingSmallestTolerance), _degree(iDegree),
    _target(iTarget)
{
}

KORFittingMk2::~KORFittingMk2() = default;

void KORFittingMk2::Layout(long iForms, long iDimension, long iPoints)
{
  const std::size_t points = static_cast<std::size_t>(iForms) * static_cast<std::size_t>(iDimension) *
                             static_cast<std::size_t>(iPoints);
  if (points == _points.size() && iForms == _storedForms && iDimension == _dimension && iPoints == _nbPoints)
    return;
  try
  {
    _points.assign(points, 0.);
    _endFlags.assign(static_cast<std::size_t>(8 * iForms), 0);
    _endData.assign(static_cast<std::size_t>(8 * iForms * iDimension), 0.);
  }
  catch (const std::bad_alloc&)
  {
    _points.clear();
    _endFlags.clear();
    _endData.clear();
    _storedForms = 0;
    KORFittingRaise(0x2000c, "KORFitting", "Trop de points ou de formes", __LINE__);
  }
  _storedForms = iForms;
  _dimension = iDimension;
  _nbPoints = iPoints;
}

void KORFittingMk2::SetNumberOfFormsAndPoints(long iNbForms, long iNbPoints, long iListSize)
{
  if (iNbForms <= 0)
    KORFittingRaise(0x2000c, "KORFitting", "Aucune forme", __LINE__);
  // A count that no storage can hold (the product of forms, coordinates and points beyond addressable
  // memory) is refused before anything is allocated.
  if (iNbPoints < 0 || iNbPoints > LONG_MAX / 8 / std::max(1L, iNbForms) / std::max(1L, _dimension))
    KORFittingRaise(0x2000c, "KORFitting", "Trop de points ou de formes", __LINE__);
  Layout(std::max(iNbForms, _storedForms), _dimension, iNbPoints);
  _parameters.assign(static_cast<std::size_t>(iNbPoints), 0.);
  _parametersImposed = false;
  _nbForms = iNbForms;
  if (iListSize > static_cast<long>(_selection.size()))
    _selection.resize(static_cast<std::size_t>(iListSize));
}

void KORFittingMk2::SetFormPoints(long iForm, KORMathSetOfPointsND* iPoints, long iMode)
{
  if (!iPoints)
    KORFittingRaise(0x2000c, "KORFitting", "KORPoints", __LINE__);
  if (iForm < 1 || iForm > _storedForms)
    KORFittingRaise(0x20007, "KORFitting", "Mauvais numero de forme", __LINE__);
  const long dimension = iPoints->GetDimension();
  if (iForm == 1)
    Layout(_storedForms, dimension, _nbPoints);
  else if (dimension != _dimension)
    KORFittingRaise(0x20006, "KORFitting", "Dimensions incoherentes", __LINE__);
  if (iPoints->GetNumberOfPoints() != _nbPoints)
    KORFittingRaise(0x2000c, "KORFitting", "Nombres de points incoherents", __LINE__);
  double* form = _points.data() + (iForm - 1) * _nbPoints * _dimension;
  for (long i = 0; i < _nbPoints; ++i)
  {
    const double* point = iPoints->GetPoint(i);
    for (long c = 0; c < _dimension; ++c)
      form[c * _nbPoints + i] = point[c];
  }
  std::fill_n(_endData.begin() + 8 * (iForm - 1) * _dimension, 8 * _dimension, 0.);
  unsigned char* flags = _endFlags.data() + 8 * (iForm - 1);
  std::fill_n(flags, 8, 0);
  flags[0] = flags[4] = 1;
  if (iMode == 1 || iMode == 2)
  {
    if (_selectionCount >= static_cast<long>(_selection.size()))
      _selection.resize(static_cast<std::size_t>(_selectionCount + 1));
    _selection[static_cast<std::size_t>(_selectionCount++)] = iForm;
    if (iMode == 2)
      --_nbForms;
  }
}

void KORFittingMk2::SetDimension(long iDimension)
{
  Layout(_storedForms, iDimension, _nbPoints);
}

void KORFittingMk2::SetFormTangents(long iForm, double* iStartTangent, double* iEndTangent)
{
  if (iForm < 1 || iForm > _storedForms)
    KORFittingRaise(0x20007, "KORFitting", "Mauvais numero de forme", __LINE__);
  const double* tangents[2] = {iStartTangent, iEndTangent};
  for (long end = 0; end < 2; ++end)
  {
    if (!tangents[end])
      continue;
    _endFlags[static_cast<std::size_t>(8 * (iForm - 1) + 4 * end + 1)] = 1;
    for (long c = 0; c < _dimension; ++c)
      _endData[static_cast<std::size_t>(8 * ((iForm - 1) * _dimension + c) + 4 * end + 1)] = tangents[end][c];
  }
}

void KORFittingMk2::SetImposedKnots(long iNbKnots, long* iPointIndices, long* iContinuities)
{
  if (iNbKnots <= 0 || !iPointIndices || !iContinuities)
  {
    _nbImposedKnots = 0;
    _imposedKnots.clear();
    return;
  }
  _nbImposedKnots = iNbKnots;
  _imposedKnots.assign(iPointIndices, iPointIndices + iNbKnots);
  _imposedKnots.insert(_imposedKnots.end(), iContinuities, iContinuities + iNbKnots);
}

void KORFittingMk2::SetSinglePass()
{
  _singlePass = true;
}

void KORFittingMk2::SetDegree(long iDegree)
{
  _degree = iDegree;
}

void KORFittingMk2::SetParameters(double* iParameters)
{
  _parametersImposed = iParameters != nullptr;
  if (iParameters)
    std::copy(iParameters, iParameters + _nbPoints, _parameters.begin());
}

void KORFittingMk2::NoOperation() {}

void KORFittingMk2::Run()
{
  KORFFitKernelInput input;
  input.dimension = _dimension;
  input.points = _nbPoints;
  input.forms = std::min(_nbForms, _storedForms);
  input.selectionCount = std::min(_selectionCount, input.forms);
  input.selection = _selection.data();
  input.values = _points.data();
  input.endFlags = _endFlags.data();
  input.endData = _endData.data();
  input.degree = _degree;
  input.continuity = _continuity;
  input.imposedKnots = _nbImposedKnots;
  input.imposedPoints = _imposedKnots.data();
  input.imposedContinuities = _imposedKnots.data() + _nbImposedKnots;
  input.tolerance = _tolerance;
  input.scale = _scale;
  input.parametersImposed = _parametersImposed;
  input.parameters = _parameters.data();
  input.option = _singlePass ? 12 : 2;
  std::vector<double> perPoint(static_cast<std::size_t>(std::max(0L, _nbPoints)));
  KORFFitKernelOutput output;
  const int failed = RunFittingKernel(input, perPoint.data(), output);
  const std::unique_ptr<double[]> knots(output.knotValues);
  const std::unique_ptr<double[]> controls(output.controls);
  if (failed)
    KORFittingRaise(0x2000d, "KORFitting ", " erreur lissage ", __LINE__);
  _perPoint = std::move(perPoint);
  _worstDeviation = output.worstDeviation;
  _worstPoint = output.worstPoint;
  _arcs = output.arcs;
  _poles = output.poles;
  _knots.assign(knots.get(), knots.get() + output.knots);
  _controls.assign(controls.get(), controls.get() + output.poles * input.forms * _dimension);
  _resultDimension = _dimension;
  _resultForms = input.forms;
  _resultDegree = _degree;
  if (!_target)
    return;
  const std::unique_ptr<KORFrFNurbsMultiForm> result(GetResult());
  *_target = *result;
}

KORFrFNurbsMultiForm* KORFittingMk2::GetResult()
{
  if (_arcs == 0)
    KORFittingRaise(0x2000c, "KORFitting", "Resultat invalide ", __LINE__);
  std::vector<double> distinct;
  std::vector<long> multiplicities;
  for (const double knot : _knots)
  {
    if (distinct.empty() || knot != distinct.back())
    {
      distinct.push_back(knot);
      multiplicities.push_back(0);
    }
    ++multiplicities.back();
  }
  if (static_cast<long>(distinct.size()) > _arcs + 1)
    KORFittingRaise(0x2000c, "KORFitting", "Resultat invalide ", __LINE__);
  const KORKnotVector knotVector(_resultDegree, 0, static_cast<long>(distinct.size()), distinct.data(),
                                 multiplicities.data(), 0);
  std::vector<KORMathSetOfPoints> sets;
  sets.reserve(static_cast<std::size_t>(_resultForms));
  std::vector<const KORMathSetOfPoints*> pointers;
  for (long f = 0; f < _resultForms; ++f)
  {
    sets.emplace_back(_poles);
    for (long j = 0; j < _poles; ++j)
    {
      double coordinates[3] = {0., 0., 0.};
      for (long c = 0; c < std::min(3L, _resultDimension); ++c)
        coordinates[c] = _controls[static_cast<std::size_t>((f * _resultDimension + c) * _poles + j)];
      sets.back().SetPoint(KORMathPoint(coordinates[0], coordinates[1], coordinates[2]), j);
    }
  }
  for (const KORMathSetOfPoints& set : sets)
    pointers.push_back(&set);
  const long rational = 0;
  const long dimension = _resultDimension;
  const long forms = _resultForms;
  _lastResult = new KORFrFNurbsMultiForm(pointers.data(), rational, &knotVector, dimension, forms, nullptr);
  return _lastResult;
}

long KORFittingMk2::GetReservedCount()
{
  return 0;
}

double* KORFittingMk2::GetParameters()
{
  return _perPoint.empty() ? nullptr : _perPoint.data();
}

double KORFittingMk2::GetMaxDeviation()
{
  return _worstDeviation;
}

void KORFittingMk2::KeepWorstPointIndex()
{
  _keptWorstPoint = _worstPoint;
}
