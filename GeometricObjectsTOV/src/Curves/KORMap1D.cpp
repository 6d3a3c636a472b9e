#include "KORMap1D.h"

#include "KORGeoThrow.h"
#include "KORMathFunctionX.h"
#include "KORMathLinearX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation1D.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>

namespace
{
// Two values closer than this stand for one place.
double Tolerance(double iValue) { return (std::fabs(iValue) + 1.0) * 0.00001; }

std::unique_ptr<KORMathFunctionX> DeepCopy(const KORMathFunctionX* iFunction)
{
  return std::unique_ptr<KORMathFunctionX>(iFunction ? iFunction->DeepDuplicate() : nullptr);
}
} // namespace

KORMap1D::KORMap1D() : _dimension(0), _count(0), _computed(0) {}

KORMap1D::KORMap1D(const KORMathSetOfPointsND& iPoints) : KORMap1D() { Set(iPoints); }

KORMap1D::KORMap1D(const KORMap1D& iOther) : KORMap1D() { *this = iOther; }

KORMap1D& KORMap1D::operator=(const KORMap1D& iOther)
{
  if (this == &iOther)
    return *this;
  SetSize(iOther._dimension, iOther._count);
  _values = iOther._values;
  if (iOther._computed)
  {
    for (std::size_t i = 0; i < _functions.size(); ++i)
      _functions[i] = DeepCopy(iOther._functions[i].get());
    _computed = iOther._computed;
  }
  return *this;
}

KORMap1D::~KORMap1D() { SetSize(0, 0); }

void KORMap1D::SetSize(int32_t iDimension, int32_t iCount)
{
  _values.clear();
  _functions.clear();
  _dimension = iDimension;
  _count = iCount;
  if (static_cast<long>(iDimension) * iCount != 0)
  {
    _values.assign(static_cast<std::size_t>(iDimension) * static_cast<std::size_t>(iCount), 0.0);
    _functions.resize(2 * static_cast<std::size_t>(std::max(iDimension - 1, 0)));
  }
  _computed = 0;
}

void KORMap1D::Set(const KORMathSetOfPointsND& iPoints)
{
  KORMathSetOfPointsND points(iPoints);
  points.Simplify(1e-9, 0);
  const auto dimension = static_cast<int32_t>(points.GetDimension());
  const auto count = static_cast<int32_t>(points.GetNumberOfPoints());
  SetSize(dimension, count);
  for (int32_t k = 0; k < count; ++k)
  {
    const double* point = points.GetPoint(k);
    for (int32_t j = 0; j < dimension; ++j)
      _values[static_cast<std::size_t>(k + j * count)] = point[j];
  }
}

void KORMap1D::CheckCoordinate(long iCoordinate) const
{
  if (_dimension == 0 || _count == 0)
    KORGeoThrowInternalError(0x2000e, "KORMap1D");
  if (iCoordinate < 0 || iCoordinate >= _dimension)
    KORGeoThrowInputError(0x20006, "Coordinate index", 0, _dimension - 1);
}

double KORMap1D::Value(long iPoint, long iCoordinate) const
{
  return _values[static_cast<std::size_t>(iPoint + iCoordinate * _count)];
}

double KORMap1D::GetMin(long iCoordinate) const
{
  CheckCoordinate(iCoordinate);
  return std::min(Value(0, iCoordinate), Value(_count - 1, iCoordinate));
}

double KORMap1D::GetMax(long iCoordinate) const
{
  CheckCoordinate(iCoordinate);
  return std::max(Value(0, iCoordinate), Value(_count - 1, iCoordinate));
}

short KORMap1D::GetOrientation(long iCoordinate) const
{
  CheckCoordinate(iCoordinate);
  return Value(_count - 1, iCoordinate) > Value(0, iCoordinate) ? 1 : -1;
}

short KORMap1D::IsTwisted(long iCoordinate) const
{
  const short orientation = GetOrientation(iCoordinate);
  for (long k = 0; k + 1 < _count; ++k)
  {
    const double step = Value(k + 1, iCoordinate) - Value(k, iCoordinate);
    if ((orientation == 1 && step < 0.0) || (orientation == -1 && step > 0.0))
      return 1;
  }
  return 0;
}

void KORMap1D::ComputeFunctions() const
{
  const long n = _count;
  for (long i = 1; i < _dimension; ++i)
  {
    const double* x = _values.data();
    const double* y = _values.data() + i * n;
    long first = 0;
    long last = n - 1;
    if (n > 2 && (std::fabs(x[0] - x[1]) < Tolerance(x[0]) || std::fabs(y[0] - y[1]) < Tolerance(y[0])))
      first = 1;
    if (first < n - 2 &&
        (std::fabs(x[n - 1] - x[n - 2]) < Tolerance(x[n - 1]) || std::fabs(y[n - 1] - y[n - 2]) < Tolerance(y[n - 1])))
      last = n - 2;
    const long used = last - first + 1;
    const auto slot = static_cast<std::size_t>(2 * (i - 1));
    _functions[slot].reset(KORMathFunctionX::CreateCubicInterpolation(used, x + first, y + first));
    _functions[slot + 1].reset(KORMathFunctionX::CreateCubicInterpolation(used, y + first, x + first));
  }
  _computed = 1;
}

const KORMathFunctionX& KORMap1D::FunctionOf(long iCoordinate, bool iToCoordinate) const
{
  if (!_computed)
    ComputeFunctions();
  const auto slot = static_cast<std::size_t>(2 * (iCoordinate - 1) + (iToCoordinate ? 0 : 1));
  // A coordinate that does not run one way has no interpolation.
  if (!_functions[slot])
    KORGeoThrowInternalError(0x20009, "KORMap1D");
  return *_functions[slot];
}

KORMathFunctionX* KORMap1D::GetFunction(long iFrom, long iTo) const
{
  CheckCoordinate(iFrom);
  CheckCoordinate(iTo);
  if (iFrom == iTo)
    return new KORMathLinearX(0.0, 1.0);
  if (iFrom == 0)
    return FunctionOf(iTo, true).DeepDuplicate();
  if (iTo == 0)
    return FunctionOf(iFrom, false).DeepDuplicate();
  // The composition owns copies of both, so that it outlives this mapping's functions.
  return KORMathFunctionX::CreateCompositionXDel(FunctionOf(iTo, true).DeepDuplicate(),
                                                 FunctionOf(iFrom, false).DeepDuplicate());
}

double KORMap1D::GetEquivalentPoint(double iT, long iFrom, long iTo) const
{
  if (_dimension == 0)
    KORGeoThrowInternalError(0x2000e, "KORMap1D");
  CheckCoordinate(iFrom);
  CheckCoordinate(iTo);
  if (iFrom == iTo)
    return iT;
  const double bound1 = Value(0, iTo);
  const double bound2 = Value(_count - 1, iTo);
  if (_count == 1)
    return bound1;
  double y = 0.0;
  if (iFrom == 0)
    y = FunctionOf(iTo, true).Eval(iT);
  else if (iTo == 0)
    y = FunctionOf(iFrom, false).Eval(iT);
  else
    y = FunctionOf(iTo, true).Eval(FunctionOf(iFrom, false).Eval(iT));
  return std::clamp(y, std::min(bound1, bound2), std::max(bound1, bound2));
}

KORMathSetOfPointsND* KORMap1D::GetMathSetOfPointsND() const
{
  auto* points = new KORMathSetOfPointsND(std::max(_dimension, 1), _count);
  std::vector<double> point(static_cast<std::size_t>(_dimension));
  for (long k = 0; k < _count; ++k)
  {
    for (long j = 0; j < _dimension; ++j)
      point[static_cast<std::size_t>(j)] = Value(k, j);
    points->AddPoint(point.data());
  }
  return points;
}

void KORMap1D::ApplyTransformation(const KORMathTransformation1D& iTransformation, long iCoordinate)
{
  CheckCoordinate(iCoordinate);
  for (long k = 0; k < _count; ++k)
  {
    double& value = _values[static_cast<std::size_t>(k + iCoordinate * _count)];
    value = iTransformation.Apply(value);
  }
  for (Function& function : _functions)
    function.reset();
  _computed = 0;
}

KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORMap1D& iMap)
{
  ioOutput << "[ dimension = " << iMap._dimension << " ] , [ Points count = " << iMap._count << " ]";
  for (long k = 0; k < iMap._count; ++k)
  {
    for (long j = 0; j < iMap._dimension; ++j)
    {
      if (j == 0)
        ioOutput << KORTOVOutput::endl;
      else
        ioOutput << "<=>";
      ioOutput << iMap.Value(k, j);
    }
  }
  ioOutput << KORTOVOutput::endl;
  return ioOutput;
}
