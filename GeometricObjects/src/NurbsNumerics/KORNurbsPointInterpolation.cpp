#include "KORNurbsInterpolation.h"

#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathNxNBandSymMatrix.h"
#include "KORMathPointsToCubic.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORNurbsConversionTools.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
KORKnotVector* PointsAndTangents(const KORMathSetOfPointsND* iSet, long iDimension, const long* iIndices,
                                 double* oPoints, double* oDerivatives, long& oCount, KORKnotVector* ioKnotVector,
                                 const char* iRefusal)
{
  if (!iSet || !oPoints || !oDerivatives || (iDimension != 2 && iDimension != 3))
    KORNurbsConversionRefusal(iRefusal, __FILE__, __LINE__);
  const long setDimension = iSet->GetDimension();
  for (long k = 0; k < iDimension; ++k)
    if (iIndices[k] < 0 || iIndices[k] >= setDimension)
      KORNurbsConversionRefusal(iRefusal, __FILE__, __LINE__);
  const long count = iSet->GetNumberOfPoints();
  if (ioKnotVector && ioKnotVector->GetNumberOfKnots() != count)
    KORNurbsConversionRefusal(iRefusal, __FILE__, __LINE__);
  oCount = count;
  for (long point = 0; point < count; ++point)
    for (long k = 0; k < iDimension; ++k)
      oPoints[k * count + point] = iSet->GetPoint(point)[iIndices[k]];

  // The parameters are the imposed knots themselves, else the set's own held by the new vector.
  const double* parameters = nullptr;
  std::unique_ptr<KORKnotVector> created;
  if (ioKnotVector)
    ioKnotVector->GetKnots(parameters);
  else
  {
    std::vector<double> own(static_cast<size_t>(count));
    iSet->InitializeParameters(own.data());
    created = std::make_unique<KORKnotVector>(iSet->IsPeriodic() ? 1L : 0L, count, own.data(), 2L, 0L);
    created->GetKnots(parameters);
  }
  // Tangents of every coordinate go straight to the output when the set has no other coordinates.
  if (setDimension == iDimension && iIndices[0] == 0 && iIndices[1] == 1 && (iDimension == 2 || iIndices[2] == 2))
  {
    iSet->ComputeTangents(parameters, oDerivatives);
    return ioKnotVector ? ioKnotVector : created.release();
  }
  std::vector<double> tangents(static_cast<size_t>(setDimension * count));
  iSet->ComputeTangents(parameters, tangents.data());
  for (long k = 0; k < iDimension; ++k)
    std::copy_n(tangents.begin() + iIndices[k] * count, count, oDerivatives + k * count);
  return ioKnotVector ? ioKnotVector : created.release();
}

// What the tangent interpolations need of their set and knot vector: one knot per point, a degree that
// holds their polynomials, the tangents they are told to use.
struct TangentData
{
  long count = 0;
  long dimension = 0;
  const double* points = nullptr;
  const double* knots = nullptr;
  const double* start = nullptr;
  const double* end = nullptr;

  // iBezierForTwoPoints: two points with a tangent are answered without the knot vector's degree.
  TangentData(const KORMathSetOfPointsNDTwoTangents* iSet, const KORKnotVector* iKnotVector, long iMinDegree,
              bool iBezierForTwoPoints, long iHasStartTangent, long iHasEndTangent, const char* iRefusal)
  {
    if (!iSet || !iKnotVector || iKnotVector->GetNumberOfKnots() != iSet->GetNumberOfPoints() ||
        !KORNurbsIsPointDimension(iSet->GetDimension()))
      KORNurbsConversionRefusal(iRefusal, __FILE__, __LINE__);
    count = iSet->GetNumberOfPoints();
    dimension = iSet->GetDimension();
    points = iSet->GetPoints();
    iKnotVector->GetKnots(knots);
    start = iHasStartTangent ? iSet->GetFirstTangent() : nullptr;
    end = iHasEndTangent ? iSet->GetLastTangent() : nullptr;
    // A tangent asked for but absent would be read from nowhere.
    if ((iHasStartTangent && !start) || (iHasEndTangent && !end))
      KORNurbsConversionRefusal(iRefusal, __FILE__, __LINE__);
    if (!(iBezierForTwoPoints && IsTwoPointBezier()) && iKnotVector->GetDegree() < iMinDegree)
      KORNurbsConversionRefusal(iRefusal, __FILE__, __LINE__);
  }

  bool IsTwoPointBezier() const { return count == 2 && (start || end); }
  double Point(long iPoint, long iCoordinate) const { return points[iPoint * dimension + iCoordinate]; }
  double Step(long iArc) const { return knots[iArc + 1] - knots[iArc]; }
};

// The four Bezier poles through two points, each free inner pole the midpoint of its end and the
// other inner pole.
KORMathPoint* TwoPointBezier(const TangentData& iData)
{
  KORNurbsPoleArray poles(4, iData.dimension);
  const double h = iData.Step(0);
  for (long c = 0; c < iData.dimension; ++c)
  {
    const double p0 = iData.Point(0, c);
    const double p1 = iData.Point(1, c);
    double b1 = iData.start ? p0 + h / 3.0 * iData.start[c] : 0.0;
    double b2 = iData.end ? p1 - h / 3.0 * iData.end[c] : 0.0;
    if (!iData.start)
      b1 = 0.5 * (p0 + b2);
    if (!iData.end)
      b2 = 0.5 * (p1 + b1);
    poles.Set(0, c, p0);
    poles.Set(1, c, b1);
    poles.Set(2, c, b2);
    poles.Set(3, c, p1);
  }
  return poles.Release();
}

// Tangents m (point-major, dimension values per point) of the C2 cubic spline with the given end
// tangents and zero second derivatives at the free ends.
std::vector<double> SplineTangents(const TangentData& iData)
{
  const long n = iData.count;
  const long dim = iData.dimension;
  const long firstUnknown = iData.start ? 1 : 0;
  const long lastUnknown = iData.end ? n - 2 : n - 1;
  const long nbUnknowns = lastUnknown - firstUnknown + 1;
  std::vector<double> tangents(static_cast<size_t>(n * dim), 0.0);
  for (long c = 0; c < dim; ++c)
  {
    if (iData.start)
      tangents[static_cast<size_t>(c)] = iData.start[c];
    if (iData.end)
      tangents[static_cast<size_t>((n - 1) * dim + c)] = iData.end[c];
  }
  if (nbUnknowns < 1)
    return tangents;

  KORMathNxNBandSymMatrix system(nbUnknowns, 2);
  for (long t = firstUnknown; t <= lastUnknown; ++t)
  {
    const long row = t - firstUnknown;
    double diagonal = 0.0;
    if (t > 0)
      diagonal += 2.0 / iData.Step(t - 1);
    if (t < n - 1)
    {
      diagonal += 2.0 / iData.Step(t);
      if (t < lastUnknown)
        system.SetCoef(row, row + 1, 1.0 / iData.Step(t));
    }
    system.SetCoef(row, row, diagonal);
  }
  std::vector<double> rhs(static_cast<size_t>(nbUnknowns));
  for (long c = 0; c < dim; ++c)
  {
    for (long t = firstUnknown; t <= lastUnknown; ++t)
    {
      double value = 0.0;
      if (t > 0)
      {
        const double h = iData.Step(t - 1);
        value += 3.0 * (iData.Point(t, c) - iData.Point(t - 1, c)) / (h * h);
        if (t - 1 < firstUnknown)
          value -= iData.start[c] / h;
      }
      if (t < n - 1)
      {
        const double h = iData.Step(t);
        value += 3.0 * (iData.Point(t + 1, c) - iData.Point(t, c)) / (h * h);
        if (t + 1 > lastUnknown)
          value -= iData.end[c] / h;
      }
      rhs[static_cast<size_t>(t - firstUnknown)] = value;
    }
    system.SolveCholesky(rhs.data());
    for (long t = firstUnknown; t <= lastUnknown; ++t)
      tangents[static_cast<size_t>(t * dim + c)] = rhs[static_cast<size_t>(t - firstUnknown)];
  }
  return tangents;
}

// Largest absolute coordinate of the points.
double LargestCoordinate(const TangentData& iData)
{
  double largest = 0.0;
  for (long k = 0; k < iData.count * iData.dimension; ++k)
    largest = std::max(largest, std::fabs(iData.points[k]));
  return largest;
}

// Estimates weighted by the neighbouring chord slopes' norms, per 3-coordinate group: at an inner knot
// each side's estimate counts with the other side's slope, so a flat side dominates.
class ChordWeights
{
public:
  ChordWeights(const TangentData& iData, double iEpsilon)
    : _dimension(iData.dimension), _group(std::min(iData.dimension, 3L)), _epsilon(iEpsilon)
  {
    for (long arc = 0; arc + 1 < iData.count; ++arc)
    {
      const double h = iData.Step(arc);
      std::vector<double> slope(static_cast<size_t>(_dimension));
      for (long c = 0; c < _dimension; ++c)
        slope[static_cast<size_t>(c)] = (iData.Point(arc + 1, c) - iData.Point(arc, c)) / h;
      for (long first = 0; first < _dimension; first += _group)
      {
        double square = 0.0;
        for (long c = first; c < first + _group; ++c)
          square += slope[static_cast<size_t>(c)] * slope[static_cast<size_t>(c)];
        _norms.push_back(std::sqrt(square));
      }
      _slopes.insert(_slopes.end(), slope.begin(), slope.end());
    }
  }

  double Slope(long iArc, long iCoordinate) const
  {
    return _slopes[static_cast<size_t>(iArc * _dimension + iCoordinate)];
  }

  // (|c_(i-1)| iRight + |c_i| iLeft) / (epsilon + |c_(i-1)| + |c_i|) at inner knot i for coordinate c,
  // iLeft belonging to the arc before the knot and iRight to the arc after it.
  double Blend(long iKnot, long iCoordinate, double iLeft, double iRight) const
  {
    const size_t groups = static_cast<size_t>(_dimension / _group);
    const size_t group = static_cast<size_t>(iCoordinate / _group);
    const double before = _norms[static_cast<size_t>(iKnot - 1) * groups + group];
    const double after = _norms[static_cast<size_t>(iKnot) * groups + group];
    const double weight = _epsilon + before + after;
    // All points at the origin: every estimate is 0.
    return weight > 0.0 ? (before * iRight + after * iLeft) / weight : 0.0;
  }

private:
  long _dimension;
  long _group;
  double _epsilon;
  std::vector<double> _slopes;
  std::vector<double> _norms;
};

// First derivatives of the controlled quintic at the knots, point-major.
std::vector<double> ControlledFirstDerivatives(const TangentData& iData, const ChordWeights& iWeights)
{
  const long n = iData.count;
  const long dim = iData.dimension;
  std::vector<double> derivatives(static_cast<size_t>(n * dim), 0.0);
  auto at = [&](long iKnot, long iCoordinate) -> double& {
    return derivatives[static_cast<size_t>(iKnot * dim + iCoordinate)];
  };
  for (long c = 0; c < dim; ++c)
  {
    for (long knot = 1; knot + 1 < n; ++knot)
      at(knot, c) = iWeights.Blend(knot, c, iWeights.Slope(knot - 1, c), iWeights.Slope(knot, c));
    if (iData.start)
      at(0, c) = iData.start[c];
    if (iData.end)
      at(n - 1, c) = iData.end[c];
    // A free end mirrors its neighbour about the chord; two free ends of one arc take the chord.
    const bool neighbourKnown = n > 2;
    if (!iData.start)
      at(0, c) = neighbourKnown || iData.end ? 2.0 * iWeights.Slope(0, c) - at(1, c) : iWeights.Slope(0, c);
    if (!iData.end)
      at(n - 1, c) =
        neighbourKnown || iData.start ? 2.0 * iWeights.Slope(n - 2, c) - at(n - 2, c) : iWeights.Slope(n - 2, c);
  }
  return derivatives;
}

// Second derivatives at the knots from the estimates of the arcs at their ends, point-major.
std::vector<double> ControlledSecondDerivatives(const TangentData& iData, const ChordWeights& iWeights,
                                                const std::vector<double>& iFirst)
{
  const long n = iData.count;
  const long dim = iData.dimension;
  auto first = [&](long iKnot, long iCoordinate) { return iFirst[static_cast<size_t>(iKnot * dim + iCoordinate)]; };
  auto estimate = [&](long iArc, long iCoordinate, bool iAtStart) {
    const double h = iData.Step(iArc);
    const double chord = iData.Point(iArc + 1, iCoordinate) - iData.Point(iArc, iCoordinate);
    const double d0 = first(iArc, iCoordinate);
    const double d1 = first(iArc + 1, iCoordinate);
    return iAtStart ? (10.0 * chord - h * (3.0 * d1 + 7.0 * d0)) / (2.0 * h * h)
                    : (h * (7.0 * d1 + 3.0 * d0) - 10.0 * chord) / (2.0 * h * h);
  };
  std::vector<double> seconds(static_cast<size_t>(n * dim), 0.0);
  for (long c = 0; c < dim; ++c)
  {
    seconds[static_cast<size_t>(c)] = estimate(0, c, true);
    seconds[static_cast<size_t>((n - 1) * dim + c)] = estimate(n - 2, c, false);
    for (long knot = 1; knot + 1 < n; ++knot)
      seconds[static_cast<size_t>(knot * dim + c)] =
        iWeights.Blend(knot, c, estimate(knot - 1, c, false), estimate(knot, c, true));
  }
  return seconds;
}
} // namespace

KORKnotVector* HermitInterpolation(const KORMathSetOfPointsND* iSet, const long& iDimension, const long& iIndex0,
                                   const long& iIndex1, const long& iIndex2, double* oPoints, double* oDerivatives,
                                   long& oCount, KORKnotVector* ioKnotVector)
{
  const long indices[3] = {iIndex0, iIndex1, iIndex2};
  return PointsAndTangents(iSet, iDimension, indices, oPoints, oDerivatives, oCount, ioKnotVector,
                           KORNurbsPolynomialBasisRefusal);
}

KORKnotVector* ComputePointsAndTangents(const KORMathSetOfPointsND* iSet, const long& iDimension, const long& iIndex0,
                                        const long& iIndex1, const long& iIndex2, double* oPoints, double* oDerivatives,
                                        long& oCount, KORKnotVector* ioKnotVector)
{
  const long indices[3] = {iIndex0, iIndex1, iIndex2};
  return PointsAndTangents(iSet, iDimension, indices, oPoints, oDerivatives, oCount, ioKnotVector,
                           "ComputeInterpolPtToNurbsMonopar");
}

KORMathPoint* InterpolWithTangents(const KORMathSetOfPointsNDTwoTangents* iSet, const KORKnotVector* iKnotVector,
                                   long iHasStartTangent, long iHasEndTangent)
{
  const TangentData data(iSet, iKnotVector, 3, true, iHasStartTangent, iHasEndTangent, "InterpolWithTangents");
  if (data.IsTwoPointBezier())
    return TwoPointBezier(data);
  const std::vector<double> tangents = SplineTangents(data);
  const long degree = iKnotVector->GetDegree();
  const size_t size = static_cast<size_t>(degree + 1);
  std::vector<double> coefficients(size * static_cast<size_t>((data.count - 1) * data.dimension), 0.0);
  for (long arc = 0; arc + 1 < data.count; ++arc)
    for (long c = 0; c < data.dimension; ++c)
      KORMathPointsToCubic(data.Point(arc, c), tangents[static_cast<size_t>(arc * data.dimension + c)],
                           data.Point(arc + 1, c), tangents[static_cast<size_t>((arc + 1) * data.dimension + c)],
                           data.Step(arc), coefficients.data() + static_cast<size_t>(arc * data.dimension + c) * size);
  return FromPolynomialBasisToNurbsBasis(iKnotVector, data.dimension, coefficients.data());
}

KORMathPoint* ControlledInterpolWithTangents(const KORMathSetOfPointsNDTwoTangents* iSet,
                                             const KORKnotVector* iKnotVector, long iHasStartTangent,
                                             long iHasEndTangent)
{
  const TangentData data(iSet, iKnotVector, 5, false, iHasStartTangent, iHasEndTangent,
                         "ControlledInterpolWithTangents");
  const ChordWeights weights(data, KOREpsilon * LargestCoordinate(data));
  const std::vector<double> firsts = ControlledFirstDerivatives(data, weights);
  const std::vector<double> seconds = ControlledSecondDerivatives(data, weights, firsts);

  const long dim = data.dimension;
  const size_t size = static_cast<size_t>(iKnotVector->GetDegree() + 1);
  std::vector<double> coefficients(size * static_cast<size_t>((data.count - 1) * dim), 0.0);
  for (long arc = 0; arc + 1 < data.count; ++arc)
    for (long c = 0; c < dim; ++c)
    {
      const size_t start = static_cast<size_t>(arc * dim + c);
      const size_t end = static_cast<size_t>((arc + 1) * dim + c);
      KORMathHermiteQuintic(data.Point(arc, c), firsts[start], seconds[start], data.Point(arc + 1, c), firsts[end],
                            seconds[end], data.Step(arc), coefficients.data() + start * size);
    }
  return FromPolynomialBasisToNurbsBasis(iKnotVector, dim, coefficients.data());
}
