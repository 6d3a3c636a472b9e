#include "KORMarchingOperatorMk2.h"

#include "KORFrFGeneratingShape.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFSection.h"
#include "KORGeoFactory.h"
#include "KORMarchingEnvironment.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrPointerValue.h"
#include "KORMathAttrRepartition.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPointsND.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// An empty cache slot.
constexpr double kMarchingNoParameter = 1234567890.0;
constexpr long kMarchingNoDomain = 123;

KORFrFGeneratingShape* MarchingMutable(const KORFrFGeneratingShape* iShape)
{
  return const_cast<KORFrFGeneratingShape*>(iShape);
}

KORFrFSection* MarchingMutable(const KORFrFSection* iSection) { return const_cast<KORFrFSection*>(iSection); }

long MarchingShapeDimension(long iCount, KORFrFGeneratingShape const** iShapes)
{
  if (iCount < 1 || !iShapes || !iShapes[0])
    return 3;
  const long perPoint = iShapes[0]->IsRational() ? 4 : 3;
  return perPoint * std::max(1L, iShapes[0]->GetNumberOfPoints());
}

long MarchingSectionDimension(long iCount, KORFrFSection const** iSections)
{
  long points = 0;
  for (long i = 0; iSections && i < iCount; ++i)
    if (iSections[i])
      points += iSections[i]->GetNumberOfPoints();
  return 3 * std::max(1L, points);
}
} // namespace

KORMarchingOperatorMk2::KORMarchingOperatorMk2(KORGeoFactory* iFactory, long iCount,
                                               KORFrFGeneratingShape const** iShapes)
  : KORMarchingOperator(MarchingShapeDimension(iCount, iShapes), 0.0), _factory(iFactory), _count(iCount),
    _shapeMode(true)
{
  if (iShapes)
    _shapes.assign(iShapes, iShapes + std::max(0L, iCount));
  _valuesPerPoint = iCount > 0 && iShapes && iShapes[0] && iShapes[0]->IsRational() ? 4 : 3;
  Construct(iCount);
}

KORMarchingOperatorMk2::KORMarchingOperatorMk2(KORGeoFactory* iFactory, long iCount, KORFrFSection const** iSections)
  : KORMarchingOperator(MarchingSectionDimension(iCount, iSections), 0.0), _factory(iFactory), _count(iCount)
{
  if (iSections)
    _sections.assign(iSections, iSections + std::max(0L, iCount));
  Construct(iCount);
}

void KORMarchingOperatorMk2::Construct(long iCount)
{
  _count = _shapeMode ? static_cast<long>(_shapes.size()) : static_cast<long>(_sections.size());
  (void)iCount;
  _resolution = _factory->GetResolution();
  const double factor = static_cast<double>(KORMarchingToleranceFactor());
  _interpolationTolerance = 0.1 * factor * _resolution;
  _samplingTolerance = 30.0 * factor * _resolution;
  ResetData();
}

KORMarchingOperatorMk2::~KORMarchingOperatorMk2()
{
  DeleteParameters();
  delete _ownStops;
  delete _ownStopSet;
}

void KORMarchingOperatorMk2::DeleteParameters()
{
  for (KORMathSetOfPointsND* set : _parameters)
    delete set;
  _parameters.clear();
}

void KORMarchingOperatorMk2::ResetData()
{
  ResetState();
  if (_domainCount > 0)
    SetCurrentDomain(0);
}

void KORMarchingOperatorMk2::ResetState()
{
  DeleteParameters();
  bool first = _count > 0;
  bool second = _count > 0;
  _starts.clear();
  _ends.clear();
  _table.clear();
  if (_shapeMode)
  {
    for (long k = 0; k < _count; ++k)
    {
      const KORFrFGeneratingShape* shape = _shapes[k];
      first = first && shape && shape->IsEvalFirstDerivAvailable();
      second = second && shape && shape->IsEvalSecondDerivAvailable();
    }
    const double length = _count > 0 && _shapes[0] ? _shapes[0]->GetTotalLength() : 1.0;
    // A null or degenerate length would make the marching variable meaningless.
    _scale = std::isfinite(length) && length > 0.0 ? length : 1.0;
    for (long k = 0; k < _count; ++k)
    {
      const KORFrFGeneratingShape* shape = _shapes[k];
      if (!shape || shape->GetNumberOfPoints() * _valuesPerPoint != GetDimension())
        continue;
      for (long j = 0; j < shape->GetNumberOfDomains(); ++j)
      {
        const KORMathInterval* domain = shape->GetOneDomain(j);
        if (!domain)
          continue;
        _table.push_back(k);
        _table.push_back(j);
        _starts.push_back(domain->GetLow() * _scale);
        _ends.push_back(domain->GetHigh() * _scale);
      }
    }
  }
  else
  {
    for (long k = 0; k < _count; ++k)
    {
      const KORFrFSection* section = _sections[k];
      first = first && section && section->IsEvalFirstDerivAvailable();
      second = second && section && section->IsEvalSecondDerivAvailable();
    }
    _scale = 1.0;
    const KORMathInterval* domain = _count > 0 && _sections[0] ? _sections[0]->GetSectionDomain() : nullptr;
    if (domain)
    {
      _table = {0, 0};
      _starts.push_back(domain->GetLow());
      _ends.push_back(domain->GetHigh());
    }
  }
  _domainCount = static_cast<long>(_starts.size());
  // Homogeneous rows are differentiated by differences: the shapes' analytic derivatives are Cartesian.
  if (_valuesPerPoint == 4)
    first = second = false;
  _firstAvailable = first;
  _secondAvailable = second;
  _options = 1 | (first ? 2 : 0) | (second ? 4 : 0);
  _currentDomain = 0;
  const auto n = static_cast<std::size_t>(GetDimension());
  for (Cache& slot : _values)
    slot = Cache{std::vector<double>(n), kMarchingNoParameter, kMarchingNoDomain};
  _first = Cache{std::vector<double>(n), kMarchingNoParameter, kMarchingNoDomain};
  _second = Cache{std::vector<double>(n), kMarchingNoParameter, kMarchingNoDomain};
  for (std::vector<double>& row : _work)
    row.assign(n, 0.0);
  _ring = 0;
}

int KORMarchingOperatorMk2::IsOption(long iMask) const { return (iMask & ~_options) == 0; }

void KORMarchingOperatorMk2::SetBlendMode()
{
  _blendMode = 1;
  _interpolationTolerance = _resolution;
  _samplingTolerance = 100.0 * _resolution;
}

void KORMarchingOperatorMk2::SetMinNumberOfSample(long iCount) { _minSamples = iCount; }

void KORMarchingOperatorMk2::SetCurrentDomain(long iDomain)
{
  if (iDomain < 0 || iDomain >= _domainCount)
    return;
  _currentDomain = iDomain;
  if (_shapeMode)
    DomainShape(iDomain)->SetWorkingDomain(_table[static_cast<std::size_t>(2 * iDomain + 1)]);
}

KORFrFGeneratingShape* KORMarchingOperatorMk2::DomainShape(long iDomain) const
{
  return MarchingMutable(_shapes[_table[static_cast<std::size_t>(2 * iDomain)]]);
}

double KORMarchingOperatorMk2::DomainStartInShape(long iDomain) const
{
  return _starts[static_cast<std::size_t>(iDomain)] / _scale;
}

double KORMarchingOperatorMk2::GetDomainLength(long iDomain) const
{
  if (iDomain < 0 || iDomain >= _domainCount)
    return 0.0;
  return _ends[static_cast<std::size_t>(iDomain)] - _starts[static_cast<std::size_t>(iDomain)];
}

double KORMarchingOperatorMk2::GetLargestStep(long iDomain) const
{
  const double length = GetDomainLength(iDomain);
  if (KORMarchingInterpolationSwitch() == 3)
    return 2.0 * length;
  return _minSamples > 2 ? length / static_cast<double>(_minSamples - 1) : 1.1 * length;
}

void KORMarchingOperatorMk2::SetAttribute(const KORMathAttrPointerValue* iAttribute)
{
  if (!iAttribute)
  {
    _stops = nullptr;
    return;
  }
  if (std::strcmp(iAttribute->GetName(), AttrStopParam) != 0)
  {
    _stops = iAttribute;
    return;
  }
  // The stops are shape parameters: the copy holds them in marching units of the current domain.
  auto* set = new KORMathSetOfPointsND(1);
  const auto* given = static_cast<const KORMathSetOfPointsND*>(iAttribute->GetValue());
  const double start = _domainCount > 0 ? DomainStartInShape(_currentDomain) : 0.0;
  for (long i = 0; given && given->GetDimension() == 1 && i < given->GetNumberOfPoints(); ++i)
  {
    const double stop = (given->GetPoint(i)[0] - start) * _scale;
    if (std::isfinite(stop))
      set->AddPoint(&stop);
  }
  delete _ownStops;
  delete _ownStopSet;
  _ownStopSet = set;
  _ownStops = new KORMathAttrPointerValue(AttrStopParam, set);
  _stops = _ownStops;
}

// ---- Values ----

void KORMarchingOperatorMk2::Compute(double iX, double* oValues) const
{
  if (_domainCount == 0)
  {
    std::fill(oValues, oValues + GetDimension(), 0.0);
    return;
  }
  if (_shapeMode)
  {
    const double t = iX / _scale + DomainStartInShape(_currentDomain);
    const KORFrFGeneratingShape* shape = DomainShape(_currentDomain);
    if (_valuesPerPoint == 4)
      shape->EvalRational(t, oValues);
    else
      shape->Eval(t, oValues);
    return;
  }
  const double t = iX + _starts[0];
  for (long k = 0; k < _count; ++k)
  {
    KORFrFSection* section = MarchingMutable(_sections[k]);
    section->Eval(t, oValues);
    oValues += 3 * section->GetNumberOfPoints();
  }
}

void KORMarchingOperatorMk2::Eval(const double& iX, double* oValues) const
{
  const long n = GetDimension();
  for (const Cache& slot : _values)
    if (slot.parameter == iX && slot.domain == _currentDomain)
    {
      std::copy(slot.row.begin(), slot.row.end(), oValues);
      return;
    }
  if (const double* kept = _kept.Find(iX, _currentDomain))
  {
    std::copy(kept, kept + n, oValues);
    return;
  }
  Cache& slot = _values[_ring];
  Compute(iX, slot.row.data());
  slot.parameter = iX;
  slot.domain = _currentDomain;
  _ring = (_ring + 1) % 3;
  _kept.Store(iX, _currentDomain, slot.row.data());
  std::copy(slot.row.data(), slot.row.data() + n, oValues);
}

// ---- Derivatives ----

void KORMarchingOperatorMk2::AnalyticDeriv(int iOrder, double iX, double* oRow) const
{
  if (_shapeMode)
  {
    const double t = iX / _scale + DomainStartInShape(_currentDomain);
    const KORFrFGeneratingShape* shape = DomainShape(_currentDomain);
    if (iOrder == 1)
      shape->EvalFirstDeriv(t, oRow);
    else
      shape->EvalSecondDeriv(t, oRow);
    const double factor = iOrder == 1 ? 1.0 / _scale : 1.0 / (_scale * _scale);
    for (long k = 0; k < GetDimension(); ++k)
      oRow[k] *= factor;
    return;
  }
  const double t = iX + _starts[0];
  for (long k = 0; k < _count; ++k)
  {
    KORFrFSection* section = MarchingMutable(_sections[k]);
    if (iOrder == 1)
      section->EvalFirstDeriv(t, oRow);
    else
      section->EvalSecondDeriv(t, oRow);
    oRow += 3 * section->GetNumberOfPoints();
  }
}

void KORMarchingOperatorMk2::CentralFirst(double iX, double iStep, double* oFirst) const
{
  std::vector<double>& after = _work[6];
  std::vector<double>& before = _work[7];
  Eval(iX + iStep, after.data());
  Eval(iX - iStep, before.data());
  for (long k = 0; k < GetDimension(); ++k)
    oFirst[k] = (after[static_cast<std::size_t>(k)] - before[static_cast<std::size_t>(k)]) / (2.0 * iStep);
}

void KORMarchingOperatorMk2::CentralSecond(double iX, double iStep, double* oSecond) const
{
  std::vector<double>& after = _work[6];
  std::vector<double>& before = _work[7];
  std::vector<double>& middle = _work[5];
  Eval(iX + iStep, after.data());
  Eval(iX - iStep, before.data());
  Eval(iX, middle.data());
  for (std::size_t k = 0; k < after.size(); ++k)
    oSecond[k] = (after[k] + before[k] - 2.0 * middle[k]) / (iStep * iStep);
}

// One-sided differences from x towards the inside of the domain, with steps h, 2h, 4h, ...: a point
// takes the estimate of the first pass where it moves by more than the resolution. First order:
// (1.5 d1 - 0.5 d2) / sigma from three rows, at most 11 passes; second order: (2A - B) / sigma^2 from
// four rows, at most 5 passes.
void KORMarchingOperatorMk2::OneSided(int iOrder, double iX, double* oRow) const
{
  const long s = _valuesPerPoint;
  const long points = GetDimension() / s;
  const double h = (iOrder == 1 ? 0.00001 : 0.0001) * _scale;
  const int passes = iOrder == 1 ? 11 : 5;
  const double reach = iOrder == 1 ? 4.0 : 6.0;
  const double length = GetDomainLength(_currentDomain);
  const double r2 = _resolution * _resolution;
  std::vector<double>& f0 = _work[0];
  std::vector<double>& f1 = _work[1];
  std::vector<double>& f2 = _work[2];
  std::vector<double>& f3 = _work[5];
  std::vector<double>& estimate = _work[3];
  std::vector<double>& settled = _work[4];
  Eval(iX, f0.data());
  std::fill(settled.begin(), settled.end(), 0.0);
  double qMin = HUGE_VAL;
  double qMax = 0.0;
  double sigma = iX >= h ? -h : h;
  for (int pass = 0; pass < passes; ++pass, sigma *= 2.0)
  {
    Eval(iX + sigma, f1.data());
    Eval(iX + 2.0 * sigma, f2.data());
    if (iOrder == 2)
      Eval(iX + 3.0 * sigma, f3.data());
    bool all = true;
    for (long p = 0; p < points; ++p)
    {
      double q = 0.0;
      for (long c = 0; c < 3; ++c)
      {
        const auto k = static_cast<std::size_t>(p * s + c);
        q += (f1[k] - f0[k]) * (f1[k] - f0[k]);
      }
      qMin = std::min(qMin, q);
      qMax = std::max(qMax, q);
      const auto point = static_cast<std::size_t>(p);
      for (long c = 0; c < s; ++c)
      {
        const auto k = static_cast<std::size_t>(p * s + c);
        estimate[k] = iOrder == 1 ? (1.5 * (f1[k] - f0[k]) - 0.5 * (f2[k] - f1[k])) / sigma
                                  : (2.0 * (f2[k] - 2.0 * f1[k] + f0[k]) - (f3[k] - 2.0 * f2[k] + f1[k])) /
                                      (sigma * sigma);
        if (settled[point] == 0.0)
          oRow[k] = estimate[k];
      }
      if (q > r2)
        settled[point] = 1.0;
      all = all && settled[point] != 0.0;
    }
    const double next = iX + reach * sigma;
    if (all || (iOrder == 2 && qMin > r2) || next < 0.0 || next > length)
      break;
  }
  if (iOrder == 2 || (qMin > r2 && qMax < 10000.0 * r2))
    std::copy(estimate.begin(), estimate.end(), oRow);
}

void KORMarchingOperatorMk2::EvalFirstDeriv(const double& iX, double* oFirst) const
{
  const long n = GetDimension();
  if (_first.parameter != iX || _first.domain != _currentDomain)
  {
    const double h = 0.00001 * _scale;
    const double length = GetDomainLength(_currentDomain);
    if (_firstAvailable)
      AnalyticDeriv(1, iX, _first.row.data());
    else if ((iX > h && iX < length - h) || length < 3.0 * h)
      CentralFirst(iX, h, _first.row.data());
    else
      OneSided(1, iX, _first.row.data());
    _first.parameter = iX;
    _first.domain = _currentDomain;
  }
  std::copy(_first.row.data(), _first.row.data() + n, oFirst);
}

void KORMarchingOperatorMk2::EvalSecondDeriv(const double& iX, double* oSecond) const
{
  const long n = GetDimension();
  if (_second.parameter != iX || _second.domain != _currentDomain)
  {
    const double h = 0.0001 * _scale;
    const double length = GetDomainLength(_currentDomain);
    double* row = _second.row.data();
    if (_secondAvailable)
      AnalyticDeriv(2, iX, row);
    else if (length < 4.0 * h)
    {
      // A tiny domain: one second derivative from its ends and middle.
      std::vector<double>& f0 = _work[0];
      std::vector<double>& f1 = _work[1];
      std::vector<double>& f2 = _work[2];
      Eval(0.0, f0.data());
      Eval(0.5 * length, f1.data());
      Eval(length, f2.data());
      const double half = length > 0.0 ? 0.5 * length : 1.0;
      for (std::size_t k = 0; k < f0.size(); ++k)
        row[k] = length > 0.0 ? (f0[k] - 2.0 * f1[k] + f2[k]) / (half * half) : 0.0;
    }
    else if (iX <= h || iX >= length - h)
      OneSided(2, iX, row);
    else
      CentralSecond(iX, h, row);
    _second.parameter = iX;
    _second.domain = _currentDomain;
  }
  std::copy(_second.row.data(), _second.row.data() + n, oSecond);
}

void KORMarchingOperatorMk2::Eval(const double& iX, double* oValues, double* oFirst, double* oSecond) const
{
  const double h = 0.0001 * _scale;
  const double length = GetDomainLength(_currentDomain);
  if (!(iX - h > 0.0 && iX + h < length) || _firstAvailable || _secondAvailable)
  {
    Eval(iX, oValues);
    EvalFirstDeriv(iX, oFirst);
    EvalSecondDeriv(iX, oSecond);
    return;
  }
  std::vector<double>& before = _work[6];
  std::vector<double>& after = _work[7];
  Eval(iX - h, before.data());
  Eval(iX + h, after.data());
  Eval(iX, oValues);
  for (long k = 0; k < GetDimension(); ++k)
  {
    const auto i = static_cast<std::size_t>(k);
    oFirst[k] = (after[i] - before[i]) / (2.0 * h);
    oSecond[k] = (before[i] + after[i] - 2.0 * oValues[k]) / (h * h);
  }
}

// ---- Sampling ----

KORMathDiagnostic KORMarchingOperatorMk2::Sample(KORMathSetOfPointsND** oValues, KORMathSetOfPointsND** oParameters)
{
  KORMathDiagnostic diagnostic = 1;
  for (long d = 0; d < _domainCount; ++d)
  {
    const double length = GetDomainLength(d);
    const KORMathAttrRepartition repartition =
      KORMarchingInterpolationSwitch() == 3
        ? KORMathAttrRepartition(_samplingTolerance, 0.0001, GetLargestStep(d), 0.001, 1)
        : KORMathAttrRepartition(_samplingTolerance, 0.01 * length, GetLargestStep(d));
    KORMathAttrList options(repartition);
    options.AddAttribute(_stops);
    SetCurrentDomain(d);
    diagnostic = KORMathVectorialFunctionX::Sample(KORMathInterval(0.0, length), *oValues[d], *oParameters[d], &options);
  }
  return diagnostic;
}

KORMathDiagnostic KORMarchingOperatorMk2::Sample(KORMathSetOfPointsND&, KORMathSetOfPointsND&) { return 1; }

KORMathSetOfPointsND* KORMarchingOperatorMk2::GetParams() { return _parameters.empty() ? nullptr : _parameters[0]; }

// ---- Creation ----

KORMarchingOperator* CreateMarchingOperator(KORGeoFactory* iFactory, long iCount, KORFrFGeneratingShape const** iShapes)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORMarchingOperator", "KORGeoFactory");
  // Every shape is evaluated into rows of the first shape's length.
  for (long k = 0; k < iCount; ++k)
    if (!iShapes || !iShapes[k])
      KORFrFRaise(0x20003, __FILE__, __LINE__, "KORMarchingOperator", "KORFrFGeneratingShape");
  for (long k = 1; k < iCount; ++k)
    if (iShapes[k]->GetNumberOfPoints() != iShapes[0]->GetNumberOfPoints())
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORMarchingOperator");
  return new KORMarchingOperatorMk2(iFactory, iCount, iShapes);
}

KORMarchingOperator* CreateMarchingOperator(KORGeoFactory* iFactory, long iCount, KORFrFSection const** iSections)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORMarchingOperator", "KORGeoFactory");
  for (long k = 0; k < iCount; ++k)
    if (!iSections || !iSections[k])
      KORFrFRaise(0x20003, __FILE__, __LINE__, "KORMarchingOperator", "KORFrFSection");
  return new KORMarchingOperatorMk2(iFactory, iCount, iSections);
}

void Remove(KORMarchingOperator*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
