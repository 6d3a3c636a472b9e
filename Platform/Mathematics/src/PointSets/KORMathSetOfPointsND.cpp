#include "KORMathSetOfPointsND.h"

#include "Geometry/KORMathInternal.h"
#include "KORClassNameMacros.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathInputError.h"
#include "KORMathPoint.h"
#include "KORMathSplineTangents.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
// The tolerance of a geometric test: the caller's, or the library's relative one against the size of
// the data.
double EffectiveTolerance(double iTolerance, double iSize)
{
  return iTolerance > 0. ? iTolerance : std::max(KORMathRelativeTolerance * iSize, KOREpsg);
}

double SquareDistanceToSegment(long iDimension, const double* iPoint, const double* iA, const double* iB)
{
  // The foot on the stack for the usual dimensions: the containment tests call this per segment.
  constexpr long kOnStack = 8;
  double onStack[kOnStack];
  std::vector<double> onHeap(iDimension > kOnStack ? static_cast<std::size_t>(iDimension) : 0);
  double* foot = iDimension > kOnStack ? onHeap.data() : onStack;
  KORProjectPointOnSegmentND(iDimension, iPoint, iA, iB, foot);
  return KORSquareDistanceND(iDimension, iPoint, foot);
}

// Whether iPoint lies beyond iReach of the segment's box along one coordinate, with a margin for the
// rounding of the segment's foot: then its squared distance to the segment exceeds iReach squared as
// computed too, and the containment test skips the foot. The box costs a few compares a coordinate.
bool BeyondSegmentBox(long iDimension, const double* iPoint, const double* iA, const double* iB, double iReach)
{
  for (long c = 0; c < iDimension; ++c)
  {
    const double low = iA[c] < iB[c] ? iA[c] : iB[c];
    const double high = iA[c] < iB[c] ? iB[c] : iA[c];
    const double margin = iReach + 1e-14 * (std::fabs(iA[c]) + std::fabs(iB[c]) + std::fabs(iPoint[c]));
    if (iPoint[c] < low - margin || iPoint[c] > high + margin)
      return true;
  }
  return false;
}
} // namespace

KORMathSetOfPointsND::KORMathSetOfPointsND(long iDimension, long iCapacity) : _dimension(iDimension)
{
  CheckDimension(iDimension);
  Reserve(iCapacity);
}

KORMathSetOfPointsND::KORMathSetOfPointsND(long iDimension, std::vector<double>&& iCoordinates)
  : _dimension(iDimension)
{
  CheckDimension(iDimension);
  if (iCoordinates.size() % static_cast<std::size_t>(iDimension) != 0)
    CheckDimension(0);
  _coords = std::move(iCoordinates);
}

KORImplementRootIsA(KORMathSetOfPointsND)

void KORMathSetOfPointsND::CheckDimension(long iDimension) const
{
  if (iDimension >= 1)
    return;
  KORMathInputError error("InvalidSetDimension", "KORMathematics");
  error.SetParameters(1, static_cast<long long>(iDimension));
  error.Throw(__FILE__, __LINE__);
}

void KORMathSetOfPointsND::Reserve(long iCapacity)
{
  if (iCapacity > 0)
    _coords.reserve(static_cast<std::size_t>(iCapacity * _dimension));
}

void KORMathSetOfPointsND::Reset()
{
  _coords.clear();
  _periodic = false;
  _cursor = -1;
}

void KORMathSetOfPointsND::AddPoint(const double* iPoint)
{
  // Within the capacity nothing moves, so the coordinates are appended one by one (a point of this
  // set too); the range insert, which handles a growth, costs more per point.
  if (_coords.capacity() - _coords.size() >= static_cast<std::size_t>(_dimension))
  {
    for (long c = 0; c < _dimension; ++c)
      _coords.push_back(iPoint[c]);
    return;
  }
  _coords.insert(_coords.end(), iPoint, iPoint + _dimension);
}

void KORMathSetOfPointsND::InsertPoint(long iIndex, const double* iPoint)
{
  const long index = std::clamp(iIndex, 0L, GetNumberOfPoints());
  _coords.insert(_coords.begin() + index * _dimension, iPoint, iPoint + _dimension);
}

void KORMathSetOfPointsND::RemovePoint(long iIndex) { RemovePoints(1, &iIndex); }

void KORMathSetOfPointsND::RemovePoints(long iCount, const long* iIndices)
{
  const long count = GetNumberOfPoints();
  std::vector<bool> removed(static_cast<std::size_t>(count), false);
  for (long k = 0; k < iCount; ++k)
    if (iIndices[k] >= 0 && iIndices[k] < count)
      removed[iIndices[k]] = true;
  std::vector<long> kept;
  for (long i = 0; i < count; ++i)
    if (!removed[i])
      kept.push_back(i);
  if (static_cast<long>(kept.size()) != count)
    SelectPoints(kept);
}

void KORMathSetOfPointsND::GetPoint(long iIndex, double* oPoint) const
{
  std::copy(GetPoint(iIndex), GetPoint(iIndex) + _dimension, oPoint);
}

void KORMathSetOfPointsND::SetPoint(long iIndex, const double* iPoint)
{
  std::copy(iPoint, iPoint + _dimension, _coords.begin() + iIndex * _dimension);
}

bool KORMathSetOfPointsND::Next()
{
  if (_cursor < GetNumberOfPoints())
    ++_cursor;
  return _cursor < GetNumberOfPoints();
}

long KORMathSetOfPointsND::CurrentIndex() const
{
  return _cursor >= 0 && _cursor < GetNumberOfPoints() ? _cursor : GetNumberOfPoints() - 1;
}

void KORMathSetOfPointsND::SelectPoints(const std::vector<long>& iOrder)
{
  std::vector<double> selected;
  selected.reserve(iOrder.size() * static_cast<std::size_t>(_dimension));
  for (long index : iOrder)
    selected.insert(selected.end(), GetPoint(index), GetPoint(index) + _dimension);
  _coords.swap(selected);
  _cursor = -1;
}

void KORMathSetOfPointsND::AutoInvert()
{
  std::vector<long> reversed(static_cast<std::size_t>(GetNumberOfPoints()));
  std::iota(reversed.rbegin(), reversed.rend(), 0L);
  SelectPoints(reversed);
}

void KORMathSetOfPointsND::AddSet(const KORMathSetOfPointsND& iSet, long iFrom)
{
  if (iSet._dimension != _dimension)
    CheckDimension(0);
  for (long i = std::max(iFrom, 0L); i < iSet.GetNumberOfPoints(); ++i)
    AddPoint(iSet.GetPoint(i));
}

int KORMathSetOfPointsND::AddNewPoint(const double* iPoint, double iTolerance)
{
  const long count = GetNumberOfPoints();
  for (long i = 0; i < count; ++i)
    if (SquareDistance(GetPoint(i), iPoint) <= iTolerance * iTolerance)
      return 0;
  AddPoint(iPoint);
  return 1;
}

void KORMathSetOfPointsND::RemoveMultiplePoints(double iTolerance, long iFlag)
{
  std::vector<long> order(static_cast<std::size_t>(GetNumberOfPoints()));
  std::iota(order.begin(), order.end(), 0L);
  if (iFlag == 1)
    std::stable_sort(order.begin(), order.end(),
                     [this](long iA, long iB) { return GetPoint(iA)[0] < GetPoint(iB)[0]; });
  std::vector<long> kept;
  for (long candidate : order)
  {
    const bool near = std::any_of(kept.begin(), kept.end(), [&](long iKept) {
      return SquareDistance(GetPoint(iKept), GetPoint(candidate)) <= iTolerance * iTolerance;
    });
    if (!near)
      kept.push_back(candidate);
  }
  SelectPoints(kept);
}

void KORMathSetOfPointsND::Simplify(double iTolerance, long)
{
  const long count = GetNumberOfPoints();
  if (count < 3)
    return;
  std::vector<long> kept{0};
  const double squareTolerance = iTolerance * iTolerance;
  for (long i = 1; i + 1 < count; ++i)
    if (SquareDistance(GetPoint(kept.back()), GetPoint(i)) > squareTolerance)
      kept.push_back(i);
  // The last point stays: a kept neighbour too close to it gives way.
  if (kept.size() > 1 && SquareDistance(GetPoint(kept.back()), GetPoint(count - 1)) <= squareTolerance)
    kept.pop_back();
  kept.push_back(count - 1);
  if (static_cast<long>(kept.size()) != count)
    SelectPoints(kept);
}

long KORMathSetOfPointsND::DistanceMin(const double* iPoint, double* oDistance) const
{
  long best = -1;
  double bestSquare = 0.;
  for (long i = 0; i < GetNumberOfPoints(); ++i)
  {
    const double square = SquareDistance(GetPoint(i), iPoint);
    if (best < 0 || square < bestSquare)
    {
      best = i;
      bestSquare = square;
    }
  }
  if (oDistance && best >= 0)
    *oDistance = std::sqrt(bestSquare);
  return best;
}

void KORMathSetOfPointsND::GetClosestPoints(const double* iPoint, long& oFirst, long& oSecond) const
{
  oFirst = -1;
  oSecond = -1;
  double bestSquare = 0.;
  for (long i = 0; i + 1 < GetNumberOfPoints(); ++i)
  {
    const double square = SquareDistanceToSegment(_dimension, iPoint, GetPoint(i), GetPoint(i + 1));
    if (oFirst < 0 || square < bestSquare)
    {
      oFirst = i;
      bestSquare = square;
    }
  }
  if (oFirst >= 0)
    oSecond = oFirst + 1;
}

bool KORMathSetOfPointsND::IsContaining(const double* iPoint, double iTolerance, long* oSegment) const
{
  const long count = GetNumberOfPoints();
  const double squareTolerance = iTolerance * iTolerance;
  const double reach = std::fabs(iTolerance) * (1.0 + 1e-9);
  for (long i = 0; i < count; ++i)
  {
    if (i + 1 < count && BeyondSegmentBox(_dimension, iPoint, GetPoint(i), GetPoint(i + 1), reach))
      continue;
    const double square = i + 1 < count ? SquareDistanceToSegment(_dimension, iPoint, GetPoint(i), GetPoint(i + 1))
                                        : SquareDistance(iPoint, GetPoint(i));
    if (square <= squareTolerance)
    {
      if (oSegment)
        *oSegment = i;
      return true;
    }
  }
  return false;
}

bool KORMathSetOfPointsND::IsLinearOn(const std::vector<long>& iCoordinates, double iTolerance) const
{
  const long count = GetNumberOfPoints();
  for (long coordinate : iCoordinates)
    if (coordinate < 0 || coordinate >= _dimension)
      return false;
  const std::size_t k = iCoordinates.size();
  auto select = [&](long iPoint) {
    std::vector<double> selected(k);
    for (std::size_t c = 0; c < k; ++c)
      selected[c] = GetPoint(iPoint)[iCoordinates[c]];
    return selected;
  };
  if (count < 3 || k == 0)
    return true;
  // The line through the first point and the point farthest from it.
  const std::vector<double> first = select(0);
  std::vector<double> far = first;
  for (long i = 1; i < count; ++i)
  {
    const std::vector<double> point = select(i);
    if (KORSquareDistanceND(static_cast<long>(k), point.data(), first.data()) >
        KORSquareDistanceND(static_cast<long>(k), far.data(), first.data()))
      far = point;
  }
  const double length = std::sqrt(KORSquareDistanceND(static_cast<long>(k), far.data(), first.data()));
  const double tolerance = EffectiveTolerance(iTolerance, length);
  if (length <= tolerance)
    return true;
  std::vector<double> direction(k);
  for (std::size_t c = 0; c < k; ++c)
    direction[c] = (far[c] - first[c]) / length;
  for (long i = 1; i < count; ++i)
  {
    const std::vector<double> point = select(i);
    double along = 0.;
    for (std::size_t c = 0; c < k; ++c)
      along += (point[c] - first[c]) * direction[c];
    double squareOff = 0.;
    for (std::size_t c = 0; c < k; ++c)
    {
      const double off = point[c] - first[c] - along * direction[c];
      squareOff += off * off;
    }
    if (squareOff > tolerance * tolerance)
      return false;
  }
  return true;
}

bool KORMathSetOfPointsND::IsLinear(const long* iIndices, long iCount, double iTolerance) const
{
  return IsLinearOn(std::vector<long>(iIndices, iIndices + std::max(iCount, 0L)), iTolerance);
}

bool KORMathSetOfPointsND::IsLinear(long iCount, const long* iIndices, double iTolerance) const
{
  return IsLinear(iIndices, iCount, iTolerance);
}

bool KORMathSetOfPointsND::IsLinear(long iFirst, long iLast, double iTolerance) const
{
  std::vector<long> coordinates;
  for (long c = iFirst; c <= iLast; ++c)
    coordinates.push_back(c);
  return IsLinearOn(coordinates, iTolerance);
}

bool KORMathSetOfPointsND::IsLinear(long iOffset, double iTolerance) const
{
  return IsLinear(iOffset, iOffset + 2, iTolerance);
}

bool KORMathSetOfPointsND::IsLinear(double iTolerance) const { return IsLinear(0L, _dimension - 1, iTolerance); }

bool KORMathSetOfPointsND::FindCircle(const long iIndices[3], double& oRadius, KORMathPoint& oCenter,
                                      KORMathVector& oFirst, KORMathVector& oSecond, double iTolerance) const
{
  const long count = GetNumberOfPoints();
  for (int c = 0; c < 3; ++c)
    if (iIndices[c] < 0 || iIndices[c] >= _dimension)
      return false;
  std::vector<KORMathPoint> points;
  for (long i = 0; i < count; ++i)
    points.emplace_back(GetPoint(i)[iIndices[0]], GetPoint(i)[iIndices[1]], GetPoint(i)[iIndices[2]]);
  if (count < 3)
    return false;
  // Three well spread points: the first, the farthest from it, the farthest from their line.
  const KORMathPoint& p0 = points[0];
  const KORMathPoint* p1 = &p0;
  for (const KORMathPoint& point : points)
    if (p0.SquareDistanceTo(point) > p0.SquareDistanceTo(*p1))
      p1 = &point;
  const KORMathVector a = *p1 - p0;
  const KORMathPoint* p2 = &p0;
  for (const KORMathPoint& point : points)
    if (((point - p0) ^ a).SquareNorm() > ((*p2 - p0) ^ a).SquareNorm())
      p2 = &point;
  const KORMathVector b = *p2 - p0;
  const double tolerance = EffectiveTolerance(iTolerance, a.Norm());
  const KORMathVector normal = a ^ b;
  if (a.Norm() <= tolerance || normal.Norm() <= tolerance * a.Norm())
    return false;
  // Circumcentre relative to p0: (|a|^2 b - |b|^2 a) ^ (a ^ b) / (2 |a ^ b|^2).
  const KORMathPoint center =
    p0 + ((a.SquareNorm() * b - b.SquareNorm() * a) ^ normal) / (2. * normal.SquareNorm());
  const double radius = center.DistanceTo(p0);
  KORMathDirection axis(normal);
  for (const KORMathPoint& point : points)
    if (std::fabs(center.DistanceTo(point) - radius) > tolerance || std::fabs((point - center) * axis) > tolerance)
      return false;
  // Oriented so that the set turns counterclockwise from its first point to the next distinct one.
  for (const KORMathPoint& point : points)
  {
    const double turn = ((p0 - center) ^ (point - center)) * axis;
    if (std::fabs(turn) > tolerance * radius)
    {
      if (turn < 0.)
        axis = -axis;
      break;
    }
  }
  oRadius = radius;
  oCenter = center;
  const KORMathDirection first(p0 - center);
  oFirst = first;
  oSecond = axis ^ first;
  return true;
}

long KORMathSetOfPointsND::IsMonotonousAlong(long iCoordinate) const
{
  const long count = GetNumberOfPoints();
  if (iCoordinate < 0 || iCoordinate >= _dimension || count < 2)
    return 0;
  bool increasing = true;
  bool decreasing = true;
  for (long i = 0; i + 1 < count; ++i)
  {
    const double step = GetPoint(i + 1)[iCoordinate] - GetPoint(i)[iCoordinate];
    increasing = increasing && step > 0.;
    decreasing = decreasing && step < 0.;
  }
  return increasing ? 1 : (decreasing ? 2 : 0);
}

void KORMathSetOfPointsND::InitializeParameters(double* oParameters) const
{
  const long count = GetNumberOfPoints();
  if (count == 0)
    return;
  // The chords go into the output first, then become its running sums in place.
  double total = 0.;
  for (long i = 1; i < count; ++i)
  {
    oParameters[i] = std::sqrt(SquareDistance(GetPoint(i - 1), GetPoint(i)));
    total += oParameters[i];
  }
  oParameters[0] = 0.;
  for (long i = 1; i < count; ++i)
  {
    const double step = total == 0. ? 1. : std::max(oParameters[i], KORMathRelativeTolerance * total);
    oParameters[i] = oParameters[i - 1] + step;
  }
}

int KORMathSetOfPointsND::ComputeTangents(const double* iParameters, double* oTangents) const
{
  const long count = GetNumberOfPoints();
  std::vector<double> parameters;
  if (!iParameters)
  {
    parameters.resize(static_cast<std::size_t>(count));
    InitializeParameters(parameters.data());
    iParameters = parameters.data();
  }
  if (KORMathSplineTangents(_dimension, count, GetPoints(), iParameters, GetImposedFirstTangent(),
                            GetImposedLastTangent(), _periodic, oTangents))
    return 0;
  std::fill(oTangents, oTangents + count * _dimension, 0.);
  return 1;
}

double KORMathSetOfPointsND::SquareDistance(const double* iA, const double* iB) const
{
  return KORSquareDistanceND(_dimension, iA, iB);
}

double KORProjectPointOnSegmentND(long iDimension, const double* iPoint, const double* iA, const double* iB,
                                  double* oFoot)
{
  double along = 0.;
  double squareLength = 0.;
  for (long c = 0; c < iDimension; ++c)
  {
    const double step = iB[c] - iA[c];
    along += (iPoint[c] - iA[c]) * step;
    squareLength += step * step;
  }
  const double position = squareLength > 0. ? std::clamp(along / squareLength, 0., 1.) : 0.;
  if (oFoot)
    for (long c = 0; c < iDimension; ++c)
      oFoot[c] = iA[c] + position * (iB[c] - iA[c]);
  return position;
}

double KORSquareDistanceND(long iDimension, const double* iA, const double* iB)
{
  double square = 0.;
  for (long c = 0; c < iDimension; ++c)
    square += (iA[c] - iB[c]) * (iA[c] - iB[c]);
  return square;
}
