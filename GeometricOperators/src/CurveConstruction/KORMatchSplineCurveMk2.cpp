#include "CurveConstruction/KORMatchSplineCurveMk2.h"

#include "KORCreateCurveConstruction.h"
#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
// One arc couples the three unknowns of its two samples.
constexpr long kMatchHalfBandWidth = 6;
} // namespace

KORMatchSplineCurveMk2::KORMatchSplineCurveMk2(KORMathSetOfPointsND* ioParameters, KORMathSetOfPointsND* ioPoints,
                                               KORMathSetOfPointsND* ioFirstDerivatives,
                                               KORMathSetOfPointsND* ioSecondDerivatives)
  : _parameters(ioParameters), _points(ioPoints), _first(ioFirstDerivatives), _second(ioSecondDerivatives),
    _count(ioParameters->GetNumberOfPoints()), _dimension(ioPoints->GetDimension()), _originalCount(_count)
{
  SetEndConstraints(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  Resize();
  for (long i = 0; i < _count; ++i)
    _origin.push_back(i);
  // Approximation points weigh against an energy that scales with the inverse of the length.
  const double length = Parameter(_count - 1) - Parameter(0);
  _weight = length >= 1.0 ? 10000.0 * length * length : 10000.0 / (length * length);
}

void KORMatchSplineCurveMk2::Resize()
{
  _count = _parameters->GetNumberOfPoints();
  _energy = KORMathNxNBandSymMatrix(3 * _count, kMatchHalfBandWidth);
  _buffer.assign(static_cast<size_t>(3 * _count * _dimension), 0.0);
  _mask.assign(static_cast<size_t>(3 * _count), 1);
  BuildEnergyMatrix();
}

void KORMatchSplineCurveMk2::BuildEnergyMatrix()
{
  _energy.Reset();
  for (long j = 0; j + 1 < _count; ++j)
  {
    const double h = Parameter(j + 1) - Parameter(j);
    const double beta = 5.0 / (126.0 * h);
    const double e = h / 5.0;
    const double l = h * h / 20.0;
    // The integral over the arc of the squared first derivative of the quintic, upper triangle.
    const double upper[6][6] = {{36.0, 27.0 * e, 6.0 * l, -36.0, 27.0 * e, -6.0 * l},
                                {0.0, 144.0 * e * e, 42.0 * e * l, -27.0 * e, -9.0 * e * e, 12.0 * e * l},
                                {0.0, 0.0, 16.0 * l * l, -6.0 * l, -12.0 * e * l, 8.0 * l * l},
                                {0.0, 0.0, 0.0, 36.0, -27.0 * e, 6.0 * l},
                                {0.0, 0.0, 0.0, 0.0, 144.0 * e * e, -42.0 * e * l},
                                {0.0, 0.0, 0.0, 0.0, 0.0, 16.0 * l * l}};
    const long first = 3 * j;
    for (long a = 0; a < 6; ++a)
      for (long b = a; b < 6; ++b)
        _energy.SetCoef(first + a, first + b, _energy.GetCoef(first + a, first + b) + beta * upper[a][b]);
  }
}

void KORMatchSplineCurveMk2::SetDerivativeModes(long iStartFirst, long iEndFirst, long iStartSecond, long iEndSecond)
{
  _modes[0] = iStartFirst;
  _modes[1] = iEndFirst;
  _modes[2] = iStartSecond;
  _modes[3] = iEndSecond;
}

void KORMatchSplineCurveMk2::SetEndIndexForStartDeformation(const double* iPoint, const double* iFirst,
                                                            const double* iSecond, const long* iIndex)
{
  SetDeformation(kStart, iPoint, iFirst, iSecond, iIndex);
}

void KORMatchSplineCurveMk2::SetStartIndexForEndDeformation(const double* iPoint, const double* iFirst,
                                                            const double* iSecond, const long* iIndex)
{
  SetDeformation(kEnd, iPoint, iFirst, iSecond, iIndex);
}

void KORMatchSplineCurveMk2::SetDeformation(long iEnd, const double* iPoint, const double* iFirst,
                                            const double* iSecond, const long* iIndex)
{
  _targets[iEnd][kPoint] = iPoint;
  _targets[iEnd][kFirst] = iFirst;
  _targets[iEnd][kSecond] = iSecond;
  if (!iIndex)
    return;
  const char* method = iEnd == kStart ? "SetEndIndexForStartDeformation" : "SetStartIndexForEndDeformation";
  if (*iIndex < 0 || *iIndex >= _originalCount)
    KORGeoOpeThrowInputError(0x20003, "index", method, "KORMatchSplineCurve");
  (iEnd == kStart ? _startDeformation : _endDeformation) = true;
  (iEnd == kStart ? _startDeformationEnd : _endDeformationStart) = *iIndex;
  // The end deformation may not start before the start deformation ends.
  if (_startDeformation && _endDeformation && _endDeformationStart < _startDeformationEnd)
    KORGeoOpeThrowInternalError(0x2000c, iEnd == kStart ? "KORMatchSplineCurve::SetEndIndexForStartDeformation()"
                                                        : "KORMatchSplineCurve::SetStartIndexForEndDeformation()");
}

void KORMatchSplineCurveMk2::SetEndConstraints(const long* iFlags, const KORMathSetOfPointsND* iPoints,
                                               const KORMathSetOfPointsND* iFirstDerivs, const long* iFirstModes,
                                               const KORMathSetOfPointsND* iSecondDerivs, const long* iSecondModes)
{
  _flags = iFlags;
  _constraintPoints = iPoints;
  _constraintFirst = iFirstDerivs;
  _firstModes = iFirstModes;
  _constraintSecond = iSecondDerivs;
  _secondModes = iSecondModes;
  if (!iFlags)
    return;
  // The end samples' flags give the end targets that are not set yet.
  const long last = _originalCount - 1;
  if (!_targets[kStart][kPoint] && !_targets[kStart][kFirst] && !_targets[kStart][kSecond])
  {
    if (iFlags[0] & 1 && iPoints)
      _targets[kStart][kPoint] = iPoints->GetPoint(0);
    if (iFlags[0] & 2 && iFirstDerivs)
    {
      _targets[kStart][kFirst] = iFirstDerivs->GetPoint(0);
      if (iFirstModes)
        _modes[0] = iFirstModes[0];
    }
    if (iFlags[0] & 4 && iSecondDerivs)
    {
      _targets[kStart][kSecond] = iSecondDerivs->GetPoint(0);
      if (iSecondModes)
        _modes[2] = iSecondModes[0];
    }
  }
  if (iFlags[last] & 1 && iPoints && !_targets[kEnd][kPoint] && !_targets[kEnd][kFirst] && !_targets[kEnd][kSecond])
  {
    _targets[kEnd][kPoint] = iPoints->GetPoint(last);
    if (iFlags[last] & 2 && iFirstDerivs)
    {
      _targets[kEnd][kFirst] = iFirstDerivs->GetPoint(last);
      if (iFirstModes)
        _modes[1] = iFirstModes[last];
    }
    if (iFlags[last] & 4 && iSecondDerivs)
    {
      _targets[kEnd][kSecond] = iSecondDerivs->GetPoint(last);
      if (iSecondModes)
        _modes[3] = iSecondModes[last];
    }
  }
}

void KORMatchSplineCurveMk2::SetDeviationBound(double iBound)
{
  _bound = iBound;
  _referenceCount = _count;
  _reference = {*_parameters, *_points, *_first, *_second};
}

void KORMatchSplineCurveMk2::SetApproximationPoints(const double* iParameters, KORMathSetOfPointsND* iPoints)
{
  _approximationParameters = iParameters;
  _approximationPoints = iPoints;
}

void KORMatchSplineCurveMk2::LoadTargets()
{
  for (long end = kStart; end <= kEnd; ++end)
    for (long kind = kPoint; kind <= kSecond; ++kind)
    {
      const double* target = _targets[end][kind];
      _targetCopies[end][kind].assign(target, target ? target + _dimension : target);
    }
  const auto copy = [this](const KORMathSetOfPointsND* iSet, std::vector<double>& oCopy) {
    if (iSet && _flags)
      oCopy.assign(iSet->GetPoints(), iSet->GetPoints() + _originalCount * _dimension);
    else
      oCopy.clear();
  };
  copy(_constraintFirst, _innerFirst);
  copy(_constraintSecond, _innerSecond);
}

const double* KORMatchSplineCurveMk2::Target(long iEnd, long iKind) const
{
  const std::vector<double>& copy = _targetCopies[iEnd][iKind];
  return copy.empty() ? nullptr : copy.data();
}

bool KORMatchSplineCurveMk2::CountsByDirection() const
{
  for (long end = kStart; end <= kEnd; ++end)
    for (long kind = kFirst; kind <= kSecond; ++kind)
      if (Target(end, kind) && Mode(end, kind) == 0)
        return true;
  return _flags && (_firstModes || _secondModes);
}

bool KORMatchSplineCurveMk2::PointsConstrained() const
{
  if (_approximationPoints || _startDeformation || _endDeformation || Target(kStart, kPoint) || Target(kEnd, kPoint))
    return true;
  if (_flags)
    for (long i = 0; i < _originalCount; ++i)
      if (_flags[i] & 1)
        return true;
  return false;
}

long KORMatchSplineCurveMk2::CurrentIndexOf(long iOriginal) const
{
  const auto found = std::find(_origin.begin(), _origin.end(), iOriginal);
  return found == _origin.end() ? _count - 1 : static_cast<long>(found - _origin.begin());
}

void KORMatchSplineCurveMk2::Fix(long iSample, long iKind, const double* iValue)
{
  const long unknown = 3 * iSample + iKind;
  _mask[unknown] = 0;
  for (long c = 0; c < _dimension; ++c)
    _buffer[c * 3 * _count + unknown] = iValue[c];
}

void KORMatchSplineCurveMk2::ApplyConstraints(long iPass)
{
  std::fill(_mask.begin(), _mask.end(), 1);
  const bool pointsConstrained = PointsConstrained();
  if (_startDeformation != _endDeformation)
  {
    const bool endTarget = Target(kEnd, kPoint) || Target(kEnd, kFirst) || Target(kEnd, kSecond);
    const bool startTarget = Target(kStart, kPoint) || Target(kStart, kFirst) || Target(kStart, kSecond);
    if (_startDeformation)
      _endDeformationStart = endTarget ? _startDeformationEnd : _originalCount - 1;
    else
      _startDeformationEnd = startTarget ? _endDeformationStart : 0;
  }
  const long samples[2] = {0, _count - 1};
  for (long end = kStart; end <= kEnd; ++end)
  {
    const long i = samples[end];
    if (const double* point = Target(end, kPoint))
      Fix(i, kPoint, point);
    else if (!pointsConstrained)
      Fix(i, kPoint, _points->GetPoint(i));
    for (long kind = kFirst; kind <= kSecond; ++kind)
      if (const double* target = Target(end, kind); target && (iPass == 1 || Mode(end, kind) == 1))
        Fix(i, kind, target);
  }
  for (long i = 1; _flags && i + 1 < _count; ++i)
  {
    const long o = _origin[i];
    if (o < 0)
      continue;
    const long flag = _flags[o];
    if (flag & 1 && _constraintPoints)
      Fix(i, kPoint, _constraintPoints->GetPoint(o));
    if (flag & 2 && !_innerFirst.empty() && (iPass == 1 || !_firstModes || _firstModes[o] == 1))
      Fix(i, kFirst, _innerFirst.data() + o * _dimension);
    if (flag & 4 && !_innerSecond.empty() && (iPass == 1 || !_secondModes || _secondModes[o] == 1))
      Fix(i, kSecond, _innerSecond.data() + o * _dimension);
  }
  if (_startDeformation || _endDeformation)
    for (long i = CurrentIndexOf(_startDeformationEnd); i <= CurrentIndexOf(_endDeformationStart); ++i)
      for (long kind = kPoint; kind <= kSecond; ++kind)
        Fix(i, kind, Set(kind).GetPoint(i));
}

void KORMatchSplineCurveMk2::Solve(long iPass)
{
  const long order = 3 * _count;
  // The right-hand sides that make the free unknowns minimise the energy of the change.
  std::vector<double> current(static_cast<size_t>(order));
  for (long c = 0; c < _dimension; ++c)
  {
    for (long i = 0; i < _count; ++i)
      for (long kind = kPoint; kind <= kSecond; ++kind)
        current[3 * i + kind] = Set(kind).GetPoint(i)[c];
    _energy.Multiply(current.data(), _buffer.data() + c * order);
  }
  ApplyConstraints(iPass);

  KORMathNxNBandSymMatrix system(_energy);
  const long approximations = _approximationPoints ? _approximationPoints->GetNumberOfPoints() : 0;
  for (long k = 0; k < approximations && _approximationParameters; ++k)
  {
    const double x = _approximationParameters[k];
    if (x < Parameter(0) || x > Parameter(_count - 1))
      continue;
    // The arc that holds x, the last one for its end.
    const double* knots = _parameters->GetPoints();
    const long j = std::min(_count - 2, static_cast<long>(std::upper_bound(knots, knots + _count, x) - knots) - 1);
    const double h = Parameter(j + 1) - Parameter(j);
    double basis[6];
    KORMathHermiteQuinticBasis((x - Parameter(j)) / h, h, basis);
    const long first = 3 * j;
    for (long a = 0; a < 6; ++a)
    {
      for (long b = a; b < 6; ++b)
        system.SetCoef(first + a, first + b, system.GetCoef(first + a, first + b) + _weight * basis[a] * basis[b]);
      // A fixed unknown keeps its value.
      if (_mask[first + a])
        for (long c = 0; c < _dimension; ++c)
          _buffer[c * order + first + a] += _weight * basis[a] * _approximationPoints->GetPoint(k)[c];
    }
  }
  for (long c = 0; c < _dimension; ++c)
    if (system.SolveCholesky(_buffer.data() + c * order, _mask.data()) != 0)
      KORGeoOpeThrowInternalError(0x2000c, "KORMatchSplineCurve::Solve()");
}

void KORMatchSplineCurveMk2::ScaleTargetDerivatives()
{
  const long order = 3 * _count;
  std::vector<double> solved(static_cast<size_t>(_dimension));
  // v := (v.u / v.v) v, u the solved unknowns of the same sample and kind.
  const auto scale = [&](double* ioTarget, long iSample, long iKind) {
    for (long c = 0; c < _dimension; ++c)
      solved[c] = _buffer[c * order + 3 * iSample + iKind];
    const double vv = std::inner_product(ioTarget, ioTarget + _dimension, ioTarget, 0.0);
    const double vu = std::inner_product(ioTarget, ioTarget + _dimension, solved.data(), 0.0);
    if (vv <= KOREpsg || std::fabs(vu) <= KOREpsg)
      return;
    for (long c = 0; c < _dimension; ++c)
      ioTarget[c] *= vu / vv;
  };
  const long samples[2] = {0, _count - 1};
  for (long end = kStart; end <= kEnd; ++end)
    for (long kind = kFirst; kind <= kSecond; ++kind)
      if (Target(end, kind) && Mode(end, kind) == 0)
        scale(_targetCopies[end][kind].data(), samples[end], kind);
  for (long i = 1; _flags && i + 1 < _count; ++i)
  {
    const long o = _origin[i];
    if (o < 0)
      continue;
    if (_flags[o] & 2 && _firstModes && _firstModes[o] == 0 && !_innerFirst.empty())
      scale(_innerFirst.data() + o * _dimension, i, kFirst);
    if (_flags[o] & 4 && _secondModes && _secondModes[o] == 0 && !_innerSecond.empty())
      scale(_innerSecond.data() + o * _dimension, i, kSecond);
  }
}

void KORMatchSplineCurveMk2::UpdateSpline()
{
  const long order = 3 * _count;
  std::vector<double> value(static_cast<size_t>(_dimension));
  KORMathSetOfPointsND* sets[3] = {_points, _first, _second};
  for (long i = 0; i < _count; ++i)
    for (long kind = kPoint; kind <= kSecond; ++kind)
    {
      for (long c = 0; c < _dimension; ++c)
        value[c] = _buffer[c * order + 3 * i + kind];
      sets[kind]->SetPoint(i, value.data());
    }
}

void KORMatchSplineCurveMk2::ComputeEndDeviation()
{
  const long samples[2] = {0, _count - 1};
  for (long end = kStart; end <= kEnd; ++end)
    if (const double* target = Target(end, kPoint))
    {
      _bound = std::max(_bound, std::sqrt(KORSquareDistanceND(_dimension, target, _points->GetPoint(samples[end]))));
    }
}

double KORMatchSplineCurveMk2::ComputeMaxDeviation()
{
  if (_reference.empty())
    return 0.0;
  const KORMathSetOfPointsND& referenceParameters = _reference[0];
  std::vector<double> current(static_cast<size_t>(_dimension));
  std::vector<double> reference(static_cast<size_t>(_dimension));
  double worst = 0.0;
  long inserted = 0;
  long p = 0;
  for (long i = 0; i + 1 < _referenceCount && p + 1 < _count; ++i, ++p)
  {
    const long maskSample = p - inserted;
    if (std::all_of(_mask.begin() + 3 * maskSample, _mask.begin() + 3 * maskSample + 6, [](long m) { return m == 0; }))
      continue;
    const double start = Parameter(p);
    const double length = Parameter(p + 1) - start;
    EvalQuintic(p, 0.5 * length, length, *_points, *_first, *_second, current.data(), nullptr, nullptr);
    const double referenceStart = referenceParameters.GetPoint(i)[0];
    const double referenceLength = referenceParameters.GetPoint(i + 1)[0] - referenceStart;
    EvalQuintic(i, 0.5 * referenceLength, referenceLength, _reference[1], _reference[2], _reference[3],
                reference.data(), nullptr, nullptr);
    worst = std::max(worst, KORSquareDistanceND(_dimension, current.data(), reference.data()));
    // From the first arc beyond the bound on, every arc with a free unknown is split.
    if (worst > _bound * _bound)
    {
      KnotInsertion(p + 1, start + 0.5 * length, *_parameters, *_points, *_first, *_second);
      _origin.insert(_origin.begin() + p + 1, -1);
      ++p;
      ++inserted;
      ++_count;
    }
  }
  if (inserted > 0)
    Resize();
  return std::sqrt(worst);
}

void KORMatchSplineCurveMk2::Run()
{
  // Samples inserted by the caller since: the constraints count the samples as they are now.
  if (_parameters->GetNumberOfPoints() != _count)
  {
    Resize();
    _originalCount = _count;
    _origin.resize(static_cast<size_t>(_count));
    for (long i = 0; i < _count; ++i)
      _origin[i] = i;
  }
  LoadTargets();
  if (CountsByDirection())
  {
    Solve(0);
    ScaleTargetDerivatives();
  }
  Solve(1);
  UpdateSpline();
  if (_bound < 0.0)
    return;
  ComputeEndDeviation();
  if (ComputeMaxDeviation() > _bound)
  {
    Solve(1);
    UpdateSpline();
  }
}
