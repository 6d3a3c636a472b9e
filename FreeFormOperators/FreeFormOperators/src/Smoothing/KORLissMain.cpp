#include "KORLissMain.h"

#include "KORFrFHomogenization.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLissSupport.h"
#include "KORLissForArcRepartition.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORNurbsCurve.h"
#include "KORPNurbs.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

namespace
{
// Passes at one arc count after which the count grows anyway: the state machine can otherwise
// revisit the same form for ever.
constexpr long kLissMaxPassesPerArcCount = 64;

[[noreturn]] void LissRefuse(int iLine, const char* iWhy = nullptr)
{
  KORFrFRaise(0x20008, __FILE__, iLine, "KORLiss", iWhy);
}

const KORMathSetOfPointsNDTwoTangents* LissTangentSet(const KORMathSetOfPointsND& iPoints)
{
  return dynamic_cast<const KORMathSetOfPointsNDTwoTangents*>(&iPoints);
}

bool LissCarriesTangents(const KORMathSetOfPointsND& iPoints)
{
  const KORMathSetOfPointsNDTwoTangents* set = LissTangentSet(iPoints);
  return set && (set->GetFirstTangent() || set->GetLastTangent());
}

std::unique_ptr<KORFrFNurbsMultiForm> LissCopy(const KORMathNurbsMultiForm& iForm)
{
  return std::make_unique<KORFrFNurbsMultiForm>(iForm);
}

std::unique_ptr<KORFrFNurbsMultiForm> LissOneForm(const KORMathNurbsMultiForm& iForm, long iFormIndex)
{
  std::unique_ptr<KORMathNurbsMultiForm> one(iForm.GetOneForm(iFormIndex));
  return LissCopy(*one);
}

void LissKnotEnds(const KORMathNurbsMultiForm& iForm, double& oFirst, double& oLast)
{
  const KORKnotVector* knots = iForm.GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  oFirst = values[0];
  oLast = values[knots->GetNumberOfKnots() - 1];
}
} // namespace

KORLissMain::KORLissMain(KORGeoFactory* iFactory, KORMathSetOfPointsND* iPoints, double iTolerance)
  : _factory(iFactory), _tolerance(iTolerance)
{
  const long dimension = iPoints->GetDimension();
  if (dimension != 2 && dimension != 3)
    LissRefuse(__LINE__, "Dimensions incoherentes!");
  _dimension = dimension;
  _pointCount = iPoints->GetNumberOfPoints();
  _withTangents = LissCarriesTangents(*iPoints) ? 1 : 0;
  CheckSet(*iPoints, false);
  _formCount = 1;
  Capture(*iPoints, 0);
  _params.assign(static_cast<size_t>(_pointCount), 0.0);
  _outputParams = _params;
  _maxArcs = _pointCount - 1;
  DumpInput("// \tForme premiere  ");
}

KORLissMain::~KORLissMain() = default;

void KORLissMain::CheckSet(const KORMathSetOfPointsND& iPoints, bool iSameCount) const
{
  if (iPoints.GetDimension() != _dimension)
    LissRefuse(__LINE__, "Dimensions incoherentes!");
  if (iSameCount && iPoints.GetNumberOfPoints() != _pointCount)
    LissRefuse(__LINE__, "Nombres de points incoherents!");
  // Tangents need their flags, which only an operator made with tangents has.
  if (LissCarriesTangents(iPoints) && !_withTangents)
    LissRefuse(__LINE__);
  const long values = iPoints.GetNumberOfPoints() * _dimension;
  const double* coords = iPoints.GetPoints();
  for (long i = 0; i < values; ++i)
    if (!std::isfinite(coords[i]))
      LissRefuse(__LINE__);
  if (const KORMathSetOfPointsNDTwoTangents* set = LissTangentSet(iPoints))
    for (const double* tangent : {set->GetFirstTangent(), set->GetLastTangent()})
    {
      if (!tangent)
        continue;
      double square = 0.0;
      for (long c = 0; c < _dimension; ++c)
        square += tangent[c] * tangent[c];
      // A null tangent gives no direction.
      if (!(square > 0.0) || !std::isfinite(square))
        LissRefuse(__LINE__);
    }
}

void KORLissMain::Capture(const KORMathSetOfPointsND& iPoints, long iFormIndex)
{
  const size_t n = static_cast<size_t>(_pointCount), form = static_cast<size_t>(iFormIndex);
  const size_t forms = static_cast<size_t>(_formCount);
  _coords.resize(3 * n * forms, 0.0);
  _tangents.resize(8 * forms, 0.0);
  _tangentFlags.resize(2 * forms, 0);
  double* coords = _coords.data() + 3 * n * form;
  for (size_t i = 0; i < n; ++i)
  {
    const double* point = iPoints.GetPoint(static_cast<long>(i));
    for (size_t c = 0; c < 3; ++c)
      coords[3 * i + c] = c < static_cast<size_t>(_dimension) ? point[c] : 0.0;
  }
  double* tangents = _tangents.data() + 8 * form;
  long* flags = _tangentFlags.data() + 2 * form;
  std::fill(tangents, tangents + 8, 0.0);
  flags[0] = flags[1] = 0;
  const KORMathSetOfPointsNDTwoTangents* set = LissTangentSet(iPoints);
  if (!set)
    return;
  const double* given[2] = {set->GetFirstTangent(), set->GetLastTangent()};
  for (size_t end = 0; end < 2; ++end)
  {
    if (!given[end])
      continue;
    double square = 0.0;
    for (long c = 0; c < _dimension; ++c)
      square += given[end][c] * given[end][c];
    const double length = std::sqrt(square);
    for (long c = 0; c < _dimension; ++c)
      tangents[3 * end + static_cast<size_t>(c)] = given[end][c] / length;
    tangents[6 + end] = length;
    flags[end] = 1;
  }
}

const double* KORLissMain::FormCoordinates(long iFormIndex) const
{
  return _coords.data() + 3 * static_cast<size_t>(_pointCount) * static_cast<size_t>(iFormIndex);
}

bool KORLissMain::HasFirstTangent(long iFormIndex) const
{
  return _withTangents && _tangentFlags[2 * static_cast<size_t>(iFormIndex)] != 0;
}

bool KORLissMain::HasLastTangent(long iFormIndex) const
{
  return _withTangents && _tangentFlags[2 * static_cast<size_t>(iFormIndex) + 1] != 0;
}

const double* KORLissMain::UnitTangents(long iFormIndex) const
{
  return _tangents.data() + 8 * static_cast<size_t>(iFormIndex);
}

void KORLissMain::SetTwinOption()
{
  _twin = 1;
  LissTrace() << "  SetTwinOption " << std::endl;
}

void KORLissMain::SetSoftContinuity(long& iCount, long* iRanks, long* iContinuities)
{
  if (iCount > 0 && !iRanks)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SetSoftContinuity", "long");
  if (iCount > 0 && !iContinuities)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SetSoftContinuity", "long");
  if (iCount < 0)
    LissRefuse(__LINE__);
  _softCount = iCount;
  _soft.assign(iRanks, iRanks + iCount);
  _soft.insert(_soft.end(), iContinuities, iContinuities + iCount);
  LissTrace() << "     Nombre D'impositions : " << iCount << std::endl;
  for (long i = 0; i < iCount; ++i)
    LissTrace() << "Rang [" << i + 1 << "] : " << iRanks[i] << std::endl
                << "Cont [" << i + 1 << "] : " << iContinuities[i] << std::endl;
}

void KORLissMain::SetDegree(long& iDegree)
{
  if (iDegree < 1)
    LissRefuse(__LINE__);
  _degree = iDegree;
  LissTrace() << "  Set Degree  " << iDegree << std::endl;
}

void KORLissMain::SetImposedParametrization(double* iParams)
{
  if (!iParams)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SetImposedParametrization", "double");
  if (_pointCount < 2)
    LissRefuse(__LINE__, "Un seul point !");
  const size_t n = static_cast<size_t>(_pointCount);
  for (size_t i = 0; i < n; ++i)
    if (!std::isfinite(iParams[i]) || (i > 0 && !(iParams[i] > iParams[i - 1])))
      LissRefuse(__LINE__);
  LissDumpParameters(iParams, _pointCount);
  _rangeStart = iParams[0];
  _rangeEnd = iParams[n - 1];
  const double span = _rangeEnd - _rangeStart;
  _imposedParams.assign(iParams, iParams + n);
  for (double& t : _imposedParams)
    t = (t - _rangeStart) / span;
  _params = _imposedParams;
  _paramsImposed = 1;
}

void KORLissMain::AddForm(KORMathSetOfPointsND* iPoints, long& iMode)
{
  if (!iPoints)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "AddForm", "KORMathSetOfPointsND");
  // Modes 1 and 2 skip the repartition's knot placement, which only the twin option does without.
  if (iMode < 0 || iMode > 2 || (iMode != 0 && !_twin))
    LissRefuse(__LINE__);
  CheckSet(*iPoints, true);
  ++_formCount;
  Capture(*iPoints, _formCount - 1);
  if (iMode != 0)
    _skipMark = _formCount;
  if (LissInputDumpOn())
  {
    std::cout << std::endl;
    DumpInput(("// \tForme " + std::to_string(_formCount)).c_str());
    std::cout << std::endl;
  }
}

void KORLissMain::UpdateForm(KORMathSetOfPointsND* iPoints)
{
  if (!iPoints)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "UpdateForm", "KORMathSetOfPointsND");
  // The other forms' points cannot follow a new count.
  CheckSet(*iPoints, _formCount > 1);
  const long count = iPoints->GetNumberOfPoints();
  if (count != _pointCount)
  {
    // Imposed parameters were given for the former count: Run asks for new ones.
    _imposedParams.clear();
    _pointCount = count;
    _params.assign(static_cast<size_t>(count), 0.0);
    _outputParams = _params;
  }
  Capture(*iPoints, _formCount - 1);
  _maxArcs = _pointCount - 1;
}

void KORLissMain::KeepTangentsNorms()
{
  _keepTangentLengths = 1;
}

void KORLissMain::SetMaxNumberOfArcs(long iMax)
{
  if (iMax < 1)
    LissRefuse(__LINE__);
  _maxArcs = iMax;
  LissTrace() << "     Nombre Max D'arcs: " << iMax << std::endl;
}

void KORLissMain::CheckSoftContinuity() const
{
  long previous = 1;
  for (long i = 0; i < _softCount; ++i)
  {
    const long rank = _soft[static_cast<size_t>(i)], continuity = _soft[static_cast<size_t>(_softCount + i)];
    // Inner points in increasing order, and a knot multiplicity of degree - continuity from 1 to the degree.
    if (rank <= previous || rank >= _pointCount || continuity < 0 || continuity >= _degree)
      LissRefuse(__LINE__);
    previous = rank;
  }
}

bool KORLissMain::IsOnePoint(long iFormIndex) const
{
  const double resolution = _factory->GetResolution(KORResolutionC0);
  const double* coords = FormCoordinates(iFormIndex);
  for (long i = 1; i < _pointCount; ++i)
  {
    const double* point = coords + 3 * i;
    const double square = (point[0] - coords[0]) * (point[0] - coords[0]) +
                          (point[1] - coords[1]) * (point[1] - coords[1]) +
                          (point[2] - coords[2]) * (point[2] - coords[2]);
    if (!(square < resolution * resolution))
      return false;
  }
  return true;
}

void KORLissMain::Run()
{
  if (_pointCount < 2)
    LissRefuse(__LINE__, "Un seul point !");
  // Points all in one give no parameters of their own; with imposed parameters one such form may
  // ride along with others (a fixed point under a moving vector), but not every form.
  long onePointForms = 0;
  for (long f = 0; f < _formCount; ++f)
    onePointForms += IsOnePoint(f) ? 1 : 0;
  if (onePointForms == _formCount || (onePointForms > 0 && !_paramsImposed))
    LissRefuse(__LINE__, "Un seul point !");
  CheckSoftContinuity();
  // Imposed parameters given for another point count cannot be used.
  if (_paramsImposed && _imposedParams.size() != static_cast<size_t>(_pointCount))
    LissRefuse(__LINE__);
  if (_paramsImposed)
    _params = _imposedParams;
  _savedParams.assign(static_cast<size_t>(_pointCount), 0.0);
  _maxDeviation = 0.0;
  _paramsDropped = 0;
  _paramsFrozen = 0;
  // A form left waiting by a run that failed belonged to repartitions that are gone.
  _pendingForm = nullptr;
  if (_degree <= 2)
    RunLowDegree();
  else
    RunHighDegree();
  PublishParameters();
}

void KORLissMain::RunLowDegree()
{
  const size_t n = static_cast<size_t>(_pointCount), forms = static_cast<size_t>(_formCount);
  const double ends[2] = {_paramsImposed ? _params.front() : 0.0, _paramsImposed ? _params.back() : 1.0};
  const long multiplicities[2] = {2, 2};
  const KORKnotVector knots(1, 0, 2, ends, multiplicities);
  std::vector<KORMathPoint> poles;
  for (size_t end : {size_t{0}, n - 1})
    for (size_t f = 0; f < forms; ++f)
      poles.emplace_back(FormCoordinates(static_cast<long>(f)) + 3 * end);
  const KORMathSetOfPoints set(static_cast<long>(poles.size()), poles.data());
  KORFrFNurbsMultiForm segments(&set, 0, &knots, _dimension, _formCount, nullptr);
  if (_degree < 2)
  {
    for (long f = 0; f < _formCount; ++f)
    {
      std::unique_ptr<KORFrFNurbsMultiForm> form = LissOneForm(segments, f);
      double deviation = 0.0;
      long worst = 0;
      GetFreeEcart(*form, deviation, worst, f);
      _maxDeviation = std::max(_maxDeviation, deviation);
    }
    _result = LissCopy(segments);
    return;
  }
  segments.IncreaseDegree(1);
  LissKnotEnds(segments, _params.front(), _params.back());
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> results;
  for (long f = 0; f < _formCount; ++f)
  {
    std::unique_ptr<KORFrFNurbsMultiForm> form = LissOneForm(segments, f);
    NearestParameters(*form, f);
    long fixed[2] = {1, 1}, solved = 0;
    LeastSquare(*form, fixed, solved, f);
    double deviation = 0.0;
    long worst = 0;
    GetFreeEcart(*form, deviation, worst, f);
    _maxDeviation = std::max(_maxDeviation, deviation);
    results.push_back(std::move(form));
  }
  _result = LissCopy(*results.front());
  for (size_t f = 1; f < results.size(); ++f)
    _result->AddForms(*results[f]);
}

void KORLissMain::NearestParameters(const KORFrFNurbsMultiForm& iForm, long iFormIndex)
{
  const std::unique_ptr<KORFrFNurbsMultiForm> space = LissSpaceForm(iForm);
  const double* coords = FormCoordinates(iFormIndex);
  for (long i = 1; i + 1 < _pointCount; ++i)
    LissNearest(_factory, *space, coords + 3 * i, nullptr, &_params[static_cast<size_t>(i)]);
}

void KORLissMain::RunHighDegree()
{
  const size_t n = static_cast<size_t>(_pointCount), forms = static_cast<size_t>(_formCount);
  std::vector<std::unique_ptr<KORLissForArcRepartition>> repartitions;
  std::vector<double> lengths(2 * forms, 0.0), sum(n, 0.0);
  long contributing = 0;
  _interpolation.reset();
  _interpolationRangePending = false;
  for (size_t f = 0; f < forms; ++f)
  {
    long count = _pointCount, dimension = _dimension, degree = _degree, given = _paramsImposed;
    // Skipping the curvature stage is only safe when nothing it computes is needed afterwards.
    const bool lengthsNeeded = _withTangents && !_keepTangentLengths;
    long skip = (_skipMark && _paramsImposed && !lengthsNeeded) ? _skipMark : 0;
    auto repartition = std::make_unique<KORLissForArcRepartition>(_factory, count, dimension, _tolerance);
    std::vector<double> params = _paramsImposed ? _params : std::vector<double>(n, 0.0);
    repartition->SetIntrinsecData(_coords.data() + 3 * n * f, params.data(), lengths.data() + 2 * f, degree, given,
                                  skip);
    if (!skip)
    {
      for (size_t i = 0; i < n; ++i)
        sum[i] += params[i];
      ++contributing;
    }
    if (_softCount > 0)
      repartition->SetSoftContinuity(_softCount, _soft.data(), params.data(), _soft.data() + _softCount);
    std::unique_ptr<KORFrFNurbsMultiForm> interpolation(repartition->GetInterpolForm());
    if (!_interpolation)
      _interpolation = std::move(interpolation);
    else
      _interpolation->AddForms(*interpolation);
    repartitions.push_back(std::move(repartition));
  }
  if (!_paramsImposed)
    for (size_t i = 0; i < n; ++i)
      _params[i] = sum[i] / static_cast<double>(std::max(1L, contributing));
  _interpolation->ChangeParametricSpace(_params.front(), _params.back());
  _twinForm = _twin ? TwinForm() : nullptr;
  _savedParams = _params;
  CheckDensity();
  _paramsFrozen = (_formCount > 1 && _paramsImposed) ? 1 : 0;

  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> results;
  for (long f = 0; f < _formCount; ++f)
  {
    double* formLengths = lengths.data() + 2 * f;
    if (_keepTangentLengths)
    {
      const double scale = _paramsImposed ? _rangeEnd - _rangeStart : 1.0;
      formLengths[0] = UnitTangents(f)[6] * scale;
      formLengths[1] = UnitTangents(f)[7] * scale;
    }
    _arcCount = 1;
    double deviation = 0.0;
    std::unique_ptr<KORFrFNurbsMultiForm> form(
      RunForOneForm(f, formLengths, repartitions[static_cast<size_t>(f)].get(), deviation));
    if (!form)
    {
      // One form out of reach: the interpolation stands for all, as it meets every point.
      results.clear();
      _maxDeviation = 0.0;
      break;
    }
    _maxDeviation = std::max(_maxDeviation, deviation);
    results.push_back(std::move(form));
  }
  if (results.empty())
    _result = LissCopy(*_interpolation);
  else
  {
    if (results.size() > 1)
    {
      std::vector<KORFrFNurbsMultiForm*> pointers;
      for (auto& form : results)
        pointers.push_back(form.get());
      const long count = static_cast<long>(pointers.size()), none = 0, directions[1] = {1};
      KORFrFHomogenization homogenization(pointers.data(), count, nullptr, none, directions, BASIC);
    }
    _result = LissCopy(*results.front());
    for (size_t f = 1; f < results.size(); ++f)
      _result->AddForms(*results[f]);
  }
  _twinForm.reset();
  if (_paramsDropped)
  {
    _paramsImposed = 1;
    _paramsDropped = 0;
  }
  if (_paramsImposed)
  {
    _result->ChangeParametricSpace(_rangeStart, _rangeEnd);
    _interpolationRangePending = true;
    _interpolationRange[0] = _rangeStart;
    _interpolationRange[1] = _rangeEnd;
  }
  if (_pointCount == 2)
  {
    _result = LissCopy(MappedInterpolation());
    _maxDeviation = 0.0;
  }
}

std::unique_ptr<KORFrFNurbsMultiForm> KORLissMain::TwinForm() const
{
  double first = 0.0, last = 0.0;
  LissKnotEnds(*_interpolation, first, last);
  std::vector<double> knots{first};
  std::vector<long> multiplicities{_degree + 1};
  for (long i = 0; i < _softCount; ++i)
  {
    knots.push_back(_params[static_cast<size_t>(_soft[static_cast<size_t>(i)] - 1)]);
    multiplicities.push_back(_degree - _soft[static_cast<size_t>(_softCount + i)]);
  }
  knots.push_back(last);
  multiplicities.push_back(_degree + 1);
  const KORKnotVector twinKnots(_degree, 0, static_cast<long>(knots.size()), knots.data(), multiplicities.data());
  auto twin = LissCopy(*_interpolation);
  twin->ChangeKnotVector(&twinKnots, 0, 0);
  return twin;
}

void KORLissMain::PublishParameters()
{
  _outputParams = _params;
  if (!_paramsImposed)
    return;
  for (double& t : _outputParams)
    t = _rangeStart + t * (_rangeEnd - _rangeStart);
}

KORFrFNurbsMultiForm* KORLissMain::RunForOneForm(long& iFormIndex, double* ioLengths,
                                                 KORLissForArcRepartition* iRepartition, double& oDeviation)
{
  const long n = _pointCount;
  const bool bothTangents = HasFirstTangent(iFormIndex) && HasLastTangent(iFormIndex);
  long& arcs = _arcCount;
  arcs = (_degree == 3 && bothTangents && !_twin) ? 2 : 1;
  double deviation = 2.0 * _tolerance, best = 100.0;
  bool renew = true, forced = false;
  long worst = 0, previousWorst = 0, passes = 0, passArcs = arcs;
  _leastSquareState = 0;
  oDeviation = 0.0;
  _pendingForm = nullptr;
  if (!(_tolerance > 0.0))
    return nullptr;
  std::unique_ptr<KORFrFNurbsMultiForm> form;
  const std::vector<double> startParams = _params;
  long formArcs = arcs;
  // A maximum below n - 1 arcs is a bound on the result, whose arcs the local knot insertions and the
  // jumps of the arc count could pass: the best measured form within it is kept for when they do.
  const bool capped = _maxArcs < n - 1;
  const auto withinCap = [this](const KORFrFNurbsMultiForm& iForm) {
    return iForm.GetKnotVector()->GetNumberOfArcs() <= _maxArcs;
  };
  std::unique_ptr<KORFrFNurbsMultiForm> kept;
  double keptDeviation = 0.0;
  const auto giveKept = [&]() -> KORFrFNurbsMultiForm* {
    if (!kept && withinCap(*form))
    {
      oDeviation = deviation;
      return form.release();
    }
    oDeviation = kept ? keptDeviation : deviation;
    return kept ? kept.release() : form.release();
  };
  for (;;)
  {
    if (arcs >= n - 1)
      return nullptr;
    if (renew || !form)
    {
      // Parameters slid towards a coarser form's feet would spoil every finer fit: each arc count
      // starts from the run's own parameters.
      if (arcs != formArcs && !_paramsImposed)
        _params = _savedParams = startParams;
      formArcs = arcs;
      _pendingForm = nullptr;
      if (_twin)
        form = LissOneForm(*_twinForm, iFormIndex);
      else
      {
        long segments = _softCount > 0 ? arcs + _softCount + 1 : arcs;
        iRepartition->SetSegments(segments);
        iRepartition->Run();
        // The end poles suffice to the plain least squares; the others wait for CompleteForm.
        form.reset(iRepartition->GetEndPolesForm());
        _pendingForm = form ? iRepartition : nullptr;
        _pendingLengths = ioLengths;
        _pendingFormIndex = iFormIndex;
        if (!form)
          form.reset(iRepartition->GetMultiForm());
      }
    }
    const double previous = deviation;
    deviation = 0.0;
    long fixed[2] = {1, 1};
    if (_withTangents)
    {
      SetTangentPoles(*form, ioLengths, iFormIndex, fixed);
      if (_degree == 3 && _twin)
      {
        GetEcartWithParameters(*form, oDeviation, worst, iFormIndex);
        return form.release();
      }
    }
    long solved = 0;
    LeastSquare(*form, fixed, solved, iFormIndex);
    renew = solved != 0;
    if (solved)
    {
      _paramsSlid = 0;
      GetEcartWithParameters(*form, deviation, worst, iFormIndex);
      double second = deviation;
      long secondWorst = worst;
      if (_paramsSlid && deviation > _tolerance)
      {
        LeastSquare(*form, fixed, solved, iFormIndex);
        // A slid point already farther than the first fit's deviation condemns the second fit, which is
        // then dropped whatever the other points give: they need no measure when the count surely ends
        // here and the form goes with it.
        const bool formDropped = !capped && !_twin && _leastSquareState == 0;
        if (formDropped && SlidPointBeyond(*form, deviation, iFormIndex))
          second = HUGE_VAL;
        else
          GetEcartWithParameters(*form, second, secondWorst, iFormIndex);
      }
      if (!_paramsImposed)
      {
        if (second > deviation)
          _params = _savedParams;
        else
        {
          deviation = second;
          worst = secondWorst;
        }
        if (deviation < best)
          _savedParams = _params;
      }
      else
      {
        if (second < deviation)
        {
          deviation = second;
          worst = secondWorst;
        }
        _params = _savedParams;
      }
    }
    else
      deviation = previous;
    best = std::min(best, deviation);
    if (capped && solved && withinCap(*form) && (!kept || deviation < keptDeviation))
    {
      kept = LissCopy(*form);
      keptDeviation = deviation;
    }

    const long state = _leastSquareState;
    const auto tryLocally = [&] {
      LocalTry(*form, worst);
      if (_leastSquareState == 0)
        renew = forced = true;
    };
    if (state == 0 || deviation <= _tolerance)
      renew = true;
    else if (renew || state != 1)
    {
      const bool dropped = deviation < previous;
      if (!dropped && state > 1 &&
          (deviation > previous || std::fabs(deviation - previous) < 0.01 * _tolerance))
      {
        _leastSquareState = 0;
        forced = renew = true;
      }
      else if (dropped)
      {
        renew = false;
        tryLocally();
      }
    }
    else
      tryLocally();

    // A fit much worse than the previous one means the solve went astray. Coarse fits, far from the
    // tolerance, vary by more than a few tolerances from one arc count to the next (their knots are
    // placed anew each time): the rise is measured against the previous deviation too.
    if (deviation > 10.0 * (_tolerance + previous) && arcs > 2 && !forced)
      arcs = n - 2;
    if (deviation > best && forced)
      arcs = n - 2;
    if (deviation > previous && _paramsImposed && worst == previousWorst)
    {
      _paramsImposed = 0;
      _paramsDropped = 1;
    }
    previousWorst = worst;
    if (renew && _leastSquareState == 0)
    {
      ++arcs;
      forced = false;
    }
    // A stalled search moves on to the next arc count.
    passes = arcs == passArcs ? passes + 1 : 0;
    passArcs = arcs;
    if (passes > kLissMaxPassesPerArcCount)
    {
      _leastSquareState = 0;
      renew = true;
      ++arcs;
      passes = 0;
      passArcs = arcs;
    }
    if (_twin)
    {
      oDeviation = deviation;
      return form.release();
    }
    // Past the bound, or met with more arcs than it allows: the best form within it (the tolerance may
    // be unmet).
    if (capped && (arcs > _maxArcs || (deviation < _tolerance && !withinCap(*form))))
      return giveKept();
    if (deviation > _tolerance && arcs + 1 == n)
      return nullptr;
    if (deviation < _tolerance)
    {
      oDeviation = deviation;
      return form.release();
    }
    if (renew)
      form.reset();
    if (deviation == _tolerance)
      return nullptr;
  }
}

void KORLissMain::SetTangentPoles(KORFrFNurbsMultiForm& ioForm, double* iLengths, long iFormIndex, long* oFixed)
{
  KORMathPoint poles[2];
  CalculPdCTangentes(ioForm, iLengths, poles, iFormIndex);
  if (HasFirstTangent(iFormIndex))
  {
    ioForm.SetOneControlPoint(2, 1, poles[0]);
    oFixed[0] = 2;
  }
  if (HasLastTangent(iFormIndex))
  {
    ioForm.SetOneControlPoint(ioForm.GetNumberOfCPsByForm() - 1, 1, poles[1]);
    oFixed[1] = 2;
  }
}

void KORLissMain::CompleteForm(KORFrFNurbsMultiForm& ioForm)
{
  KORLissForArcRepartition* source = _pendingForm;
  if (!source)
    return;
  _pendingForm = nullptr;
  const std::unique_ptr<KORFrFNurbsMultiForm> moved(source->GetMultiForm());
  ioForm = *moved;
  long fixed[2] = {1, 1};
  if (_withTangents)
    SetTangentPoles(ioForm, _pendingLengths, _pendingFormIndex, fixed);
}

KORNurbsCurve* KORLissMain::GetResult()
{
  if (!_result)
    return nullptr;
  DumpResult();
  return _result->ConvertToNurbsCurve(_factory);
}

KORPNurbs* KORLissMain::GetPResult()
{
  return _result ? _result->ConvertToPNurbs(_factory, nullptr) : nullptr;
}

KORFrFNurbsMultiForm* KORLissMain::GetMultiForm()
{
  if (!_result)
    return nullptr;
  DumpResult();
  return LissCopy(*_result).release();
}

KORFrFNurbsMultiForm* KORLissMain::GetInterpolForm()
{
  return _interpolation ? LissCopy(MappedInterpolation()).release() : nullptr;
}

const KORFrFNurbsMultiForm& KORLissMain::MappedInterpolation()
{
  if (_interpolationRangePending)
  {
    _interpolation->ChangeParametricSpace(_interpolationRange[0], _interpolationRange[1]);
    _interpolationRangePending = false;
  }
  return *_interpolation;
}

void KORLissMain::DumpInput(const char* iTitle) const
{
  if (!LissInputDumpOn())
    return;
  const long last = _formCount - 1;
  LissDumpForm(iTitle, FormCoordinates(last), _pointCount, HasFirstTangent(last) || HasLastTangent(last),
               UnitTangents(last));
}

void KORLissMain::DumpResult() const
{
  if (LissOutputDumpOn())
    LissDumpMultiForm(*_result, this);
}
