#include "KORInterpolPtCore.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsInterpolation.h"

#include <algorithm>
#include <cmath>

KORInterpolPtCore::KORInterpolPtCore(const char* iOperator, long iDimension)
  : _operator(iOperator), _dimension(iDimension)
{
}

KORInterpolPtCore::~KORInterpolPtCore() = default;

void KORInterpolPtCore::SetGlobalPoints(const KORMathSetOfPointsND* iPoints, long iIndex1, long iIndex2,
                                        long iIndex3)
{
  if (!iPoints)
    KORFrFRaise(0x20003, __FILE__, __LINE__, _operator, "KORMathSetOfPointsND");
  const long indices[3] = {iIndex1, iIndex2, iIndex3};
  // The parameter-plane operator keeps its third index without using it.
  for (long k = 0; k < _dimension; ++k)
    if (indices[k] < 0 || indices[k] >= iPoints->GetDimension())
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Index");
  _points = iPoints;
  for (long k = 0; k < 3; ++k)
    _indices[k] = indices[k];
  _imposed = false;
}

void KORInterpolPtCore::SetImposedKnotVector(const KORKnotVector* iKnots)
{
  if (!iKnots)
    KORFrFRaise(0x20003, __FILE__, __LINE__, _operator, "KORKnotVector");
  _knots = std::make_unique<KORKnotVector>(*iKnots);
  _imposed = true;
}

void KORInterpolPtCore::CheckPoints() const
{
  const long count = _points->GetNumberOfPoints();
  if (count < 2)
    KORFrFRaise(0x2000d, __FILE__, __LINE__);
  for (long i = 0; i < count; ++i)
    for (long k = 0; k < _dimension; ++k)
      if (!std::isfinite(_points->GetPoint(i)[_indices[k]]))
        KORFrFRaise(0x20008, __FILE__, __LINE__, "Points");
  // The largest distance of a point from the first one, against the tolerance or, at least, the
  // rounding of the coordinates.
  const double* first = _points->GetPoint(0);
  double spread = 0.0, size = 0.0;
  for (long i = 1; i < count; ++i)
  {
    double square = 0.0;
    for (long k = 0; k < _dimension; ++k)
    {
      const double delta = _points->GetPoint(i)[_indices[k]] - first[_indices[k]];
      square += delta * delta;
      size = std::max(size, std::fabs(_points->GetPoint(i)[_indices[k]]));
    }
    spread = std::max(spread, std::sqrt(square));
  }
  if (!(spread > std::max(_coincidence, KOREpsg * size)))
    KORFrFRaise(0x2000d, __FILE__, __LINE__);
}

void KORInterpolPtCore::ComputeGlobalPoints()
{
  CheckPoints();
  const long count = _points->GetNumberOfPoints();
  // Filled aside, so that a refusal of the points or of an imposed knot vector changes nothing; the
  // arrays swap with the held ones and keep their memory for the next run.
  const size_t size = static_cast<size_t>(_dimension * count);
  _valuesAside.resize(size);
  _tangentsAside.resize(size);
  KORKnotVector* imposed = _imposed ? _knots.get() : nullptr;
  long written = 0;
  KORKnotVector* knots = HermitInterpolation(_points, _dimension, _indices[0], _indices[1], _indices[2],
                                             _valuesAside.data(), _tangentsAside.data(), written, imposed);
  if (knots != imposed)
    _knots.reset(knots);
  _count = written;
  _values.swap(_valuesAside);
  _tangents.swap(_tangentsAside);
}

KORMathPoint* KORInterpolPtCore::HermitePoles(const KORKnotVector& iKnots) const
{
  return GetHermitInterpolationResult(_values.data(), _tangents.data(), _count, &iKnots, _dimension);
}

void KORInterpolPtCore::StoreResult(const KORMathPoint* iPoles, const KORKnotVector& iKnots)
{
  auto result = _result ? nullptr : std::make_unique<KORFrFNurbsMultiForm>();
  KORFrFNurbsMultiForm& target = _result ? *_result : *result;
  target.Set(iPoles, 0, &iKnots, _dimension, 1, nullptr);
  if (result)
    _result = std::move(result);
}

void KORInterpolPtCore::Run()
{
  const long degree = _imposed && _knots ? _knots->GetDegree() : 3;
  ComputeGlobalPoints();

  if (_count == 2 && !_imposed)
  {
    // The segment between the two points, on [0, 1] whatever their parameters.
    const KORMathPoint ends[2] = {
      KORMathPoint(_values[0], _values[2], _dimension == 3 ? _values[4] : 0.0),
      KORMathPoint(_values[1], _values[3], _dimension == 3 ? _values[5] : 0.0)};
    auto segment = std::make_unique<KORKnotVector>(1, 0, 1, 0.0, 1.0);
    StoreResult(ends, *segment);
    _knots = std::move(segment);
    return;
  }
  if (degree == 3)
  {
    const std::unique_ptr<KORMathPoint[]> poles(HermitePoles(*_knots));
    StoreResult(poles.get(), *_knots);
    return;
  }
  // Another imposed degree: the cubic on the imposed knot values, brought to that degree.
  const double* knots = nullptr;
  _knots->GetKnots(knots);
  std::vector<long> multiplicities(static_cast<size_t>(_count), 1);
  multiplicities.front() = multiplicities.back() = 4;
  const KORKnotVector cubic(3, 0, _count, knots, multiplicities.data());
  const std::unique_ptr<KORMathPoint[]> poles(HermitePoles(cubic));
  KORFrFNurbsMultiForm changed;
  changed.Set(poles.get(), 0, &cubic, _dimension, 1, nullptr);
  changed.SetDegree(degree, 0, 0);
  auto held = std::make_unique<KORKnotVector>(*changed.GetKnotVector());
  StoreResult(changed.GetControlPoints(), *held);
  _knots = std::move(held);
}
