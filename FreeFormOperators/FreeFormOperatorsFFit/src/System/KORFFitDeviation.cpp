#include "System/KORFFitDeviation.h"

#include "Allocator/KORFFitBuffer.h"
#include "Numerics/KORFFitConventions.h"
#include "Numerics/KORFFitFormRecord.h"
#include "Numerics/KORFFitPointSet.h"
#include "Solvers/KORFFitProjection.h"
#include "Spans/KORFFitKnotData.h"
#include "Spans/KORFFitPolygonAndPolynomials.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Span and local coordinate of a point.
void KORFFitLocate(const KORFFitKnotData& iData, double iU, long& oSpan, double& oLocal)
{
  oSpan = std::clamp(static_cast<long>(iU), 1L, iData.spans);
  oLocal = iU - static_cast<double>(oSpan);
}

// The curve's coordinate column at point i from the basis values of the point.
double KORFFitCurveAt(const KORFFitKnotData& iData, const KORFFitPointSet& iPoints, long iPoint, long iColumn,
                      long iColumn0)
{
  const long d = iData.degree;
  const double* basis = iPoints.basisValues + (iPoint - 1) * (d + 1);
  const double* controls = iData.controls + (iColumn - 1) * iData.poles + iColumn0 - 1;
  double value = 0.;
  for (long j = 0; j <= d; ++j)
    value += basis[j] * controls[j];
  return value;
}

double KORFFitCoordinateWeight(const KORFFitPointSet& iPoints, long iForm, long iColumn, long iPoint)
{
  if (!iPoints.scaling || !iPoints.scaling[iForm] || !iPoints.coordinateWeights)
    return 1.;
  return iPoints.coordinateWeights[(iColumn - 1) * iPoints.count + iPoint - 1];
}

// The squared distance, weighted as the form asks, between point i of the form and a position.
double KORFFitWeightedSquare(const KORFFitPointSet& iPoints, long iPoint, const double* iPosition)
{
  const KORFFitFormRecord& form = iPoints.records[0];
  double square = 0.;
  for (int c = 0; c < form.nbCoordinates; ++c)
  {
    const long column = form.columnOffset + c + 1;
    const double difference = iPosition[c] - iPoints.Column(column)[iPoint - 1];
    square += KORFFitCoordinateWeight(iPoints, 0, column, iPoint) * difference * difference;
  }
  return square;
}

// The last point whose span coordinate is at most iValue (the first point when none is).
long KORFFitLastAtMost(const KORFFitPointSet& iPoints, double iValue)
{
  const double* begin = iPoints.spanCoordinates;
  const double* found = std::upper_bound(begin, begin + iPoints.count, iValue);
  return std::max(1L, static_cast<long>(found - begin));
}

// The first point whose span coordinate is at least iValue (the last point when none is).
long KORFFitFirstAtLeast(const KORFFitPointSet& iPoints, double iValue)
{
  const double* begin = iPoints.spanCoordinates;
  const double* found = std::lower_bound(begin, begin + iPoints.count, iValue);
  return std::min(iPoints.count, static_cast<long>(found - begin) + 1);
}
} // namespace

int FRFWLPERR(long iMode, const KORFFitKnotData& iData, const KORFFitPointSet& iPoints, const double* iTolerances,
              const double* iCorrections, double* oWorst, double* oMean, double* oCurve, KORFFitDeviationResult& oResult,
              int& oError)
{
  oError = 0;
  oResult = KORFFitDeviationResult{};
  const long d = iData.degree;
  const bool single = iPoints.forms == 1;
  for (long i = 1; i <= iPoints.count; ++i)
  {
    long span = 0;
    double local = 0.;
    KORFFitLocate(iData, iPoints.spanCoordinates[i - 1], span, local);
    const long column0 = iData.lastBasis[span - 1] - d;
    double worst = -1.;
    double worstSquare = 0.;
    double sum = 0.;
    for (long f = 0; f < iPoints.forms; ++f)
    {
      const KORFFitFormRecord& form = iPoints.records[f];
      double square = 0.;
      for (int c = 0; c < form.nbCoordinates; ++c)
      {
        const long column = form.columnOffset + c + 1;
        double value = KORFFitCurveAt(iData, iPoints, i, column, column0);
        if (iMode == 1 && iCorrections)
        {
          // Second-order move along the curve by the point's correction, from the span's polynomial.
          double first = 0.;
          double second = 0.;
          for (long j = 0; j <= d; ++j)
          {
            const double* piece = iData.Piece(column0 + j, span - iData.firstSpan[column0 + j - 1] + 1);
            double d1 = 0.;
            double d2 = 0.;
            for (long k = d; k >= 1; --k)
              d1 = d1 * local + static_cast<double>(k) * piece[k];
            for (long k = d; k >= 2; --k)
              d2 = d2 * local + static_cast<double>(k * (k - 1)) * piece[k];
            const double pole = iData.controls[(column - 1) * iData.poles + column0 + j - 1];
            first += pole * d1;
            second += pole * d2;
          }
          const double delta = iCorrections[i - 1];
          value += delta * first + 0.5 * delta * delta * second;
        }
        if (single)
          oCurve[(column - 1) * iPoints.count + i - 1] = value;
        const double residual = value - iPoints.Column(column)[i - 1];
        square += KORFFitCoordinateWeight(iPoints, f, column, i) * residual * residual;
      }
      const double tolerance = iTolerances[f];
      const double ratio = std::sqrt(square) / tolerance;
      sum += ratio;
      if (ratio > worst)
      {
        worst = ratio;
        worstSquare = square;
      }
    }
    oWorst[i - 1] = worst;
    oMean[i - 1] = sum / static_cast<double>(iPoints.forms);
    if (worst > oResult.largestRatio || i == 1)
    {
      oResult.largestRatio = worst;
      oResult.distance = std::sqrt(worstSquare);
      oResult.worstPoint = i;
    }
  }
  return 0;
}

int FRFWLNPOL(long iDimension, const double* iPoint, long iCount, const double* iVertices, long iMode,
              double& oSquareDistance, long& oIndex, double& oParameter, int& oError)
{
  oError = 0;
  if (iDimension <= 0 || iCount < 2)
    return KORFFitFail(oError, KORFFitInputTooSmall, 1, "FRFWLNPOL ;");
  const auto square = [iDimension](const double* iA, const double* iB) {
    double sum = 0.;
    for (long c = 0; c < iDimension; ++c)
      sum += (iA[c] - iB[c]) * (iA[c] - iB[c]);
    return sum;
  };
  oSquareDistance = KORFFitFarAway;
  oIndex = 0;
  oParameter = 0.;
  if (iMode < 0x2113)
  {
    for (long k = 0; k < iCount; ++k)
    {
      const double distance = square(iPoint, iVertices + k * iDimension);
      if (distance < oSquareDistance)
      {
        oSquareDistance = distance;
        oIndex = k + 1;
      }
    }
    return 0;
  }
  double foot[16];
  for (long k = 0; k + 1 < iCount; ++k)
  {
    const double* a = iVertices + k * iDimension;
    const double* b = a + iDimension;
    const double length = square(a, b);
    double parameter = 0.5;
    if (length > KORFFitEqualReals)
    {
      double dot = 0.;
      for (long c = 0; c < iDimension; ++c)
        dot += (iPoint[c] - a[c]) * (b[c] - a[c]);
      parameter = std::clamp(dot / length, 0., 1.);
    }
    for (long c = 0; c < iDimension && c < 16; ++c)
      foot[c] = a[c] + parameter * (b[c] - a[c]);
    const double distance = square(iPoint, foot);
    if (distance < oSquareDistance)
    {
      oSquareDistance = distance;
      oIndex = k + 1;
      oParameter = parameter;
    }
  }
  return 0;
}

int FRFWLECPR(const KORFFitKnotData& iData, const KORFFitPointSet& iPoints, double iTolerance, const double* iCurve,
              long& ioCount, int* ioFirstSpans, int* ioLastSpans, const double* iRatios, double* oRatios,
              KORFFitDeviationResult& oResult, int& oError)
{
  oError = 0;
  if (iPoints.forms > 1)
    return KORFFitFail(oError, KORFFitTooManyCoordinates, 1, "FRFWLECPR ;");
  const KORFFitFormRecord& form = iPoints.records[0];
  const long dimension = form.nbCoordinates;
  const long d = iData.degree;
  const long w = iData.spans;
  const long n = iPoints.count;
  const double near = (1.05 * iTolerance) * (1.05 * iTolerance);
  const double reach = 4. * iTolerance * iTolerance;
  const double cone = std::pow(std::cos(M_PI / 16.), 2);
  std::copy(iRatios, iRatios + n, oRatios);
  oResult = KORFFitDeviationResult{};
  KORFFitBuffer<double> pieces;
  bool piecesMade = false;
  for (long r = 0; r < ioCount;)
  {
    const long firstSpan = ioFirstSpans[r];
    const long lastSpan = ioLastSpans[r];
    const long first = firstSpan == 1 ? 1 : KORFFitLastAtMost(iPoints, firstSpan + KORFFitEqualReals);
    const long last = lastSpan == w ? n : KORFFitFirstAtLeast(iPoints, lastSpan + 1. - KORFFitEqualReals);
    double largest = 0.;
    long worst = first;
    for (long i = first; i <= last; ++i)
      if (oRatios[i - 1] > largest)
      {
        largest = oRatios[i - 1];
        worst = i;
      }
    bool exact = false;
    for (long k = first; k <= last && !exact; ++k)
    {
      if (std::fabs(oRatios[k - 1] - largest) > KORFFitEqualReals)
        continue;
      const long low = std::max(first, k - 1);
      const long high = std::min(last, k + 1);
      double vertices[9];
      double point[3];
      for (long v = low; v <= high; ++v)
        for (long c = 0; c < dimension; ++c)
          vertices[(v - low) * dimension + c] = iCurve[(form.columnOffset + c) * n + v - 1];
      for (long c = 0; c < dimension; ++c)
        point[c] = iPoints.Column(form.columnOffset + c + 1)[k - 1];
      double square = 0.;
      long segment = 0;
      double parameter = 0.;
      int error = 0;
      if (FRFWLNPOL(dimension, point, high - low + 1, vertices, 0x2113, square, segment, parameter, error) != 0)
        return KORFFitFail(oError, KORFFitMeasureFailed, 5, "FRFWLECPR ;");
      double foot[3];
      const double* a = vertices + (segment - 1) * dimension;
      for (long c = 0; c < dimension; ++c)
        foot[c] = a[c] + parameter * (a[dimension + c] - a[c]);
      const double distance = KORFFitWeightedSquare(iPoints, k, foot);
      const double scaled = largest * iTolerance;
      exact = distance <= near || (distance <= scaled * scaled * cone && distance <= reach);
    }
    if (exact)
    {
      const long size = w * (d + 1) * dimension;
      if (!piecesMade)
      {
        if (!pieces.Reserve(size))
          return KORFFitFail(oError, KORFFitPoolExhausted, 10, "FRFWLECPR ;");
        const int firstColumn = form.columnOffset + 1;
        const int lastColumn = form.columnOffset + static_cast<int>(dimension);
        int error = 0;
        if (FRFWLPOLP(iData, 1, &firstColumn, &lastColumn, size, pieces.Data(), error) != 0)
          return KORFFitFail(oError, error, 20, "FRFWLECPR ;");
        piecesMade = true;
      }
      largest = 0.;
      for (long i = first; i <= last; ++i)
      {
        const double u = iPoints.spanCoordinates[i - 1];
        const double whole = std::round(u);
        long spans[2] = {static_cast<long>(u), 0};
        long candidates = 1;
        if (std::fabs(u - whole) <= KORFFitEqualReals)
        {
          spans[0] = static_cast<long>(whole) - 1;
          spans[1] = static_cast<long>(whole);
          candidates = 2;
        }
        double point[3];
        for (long c = 0; c < dimension; ++c)
          point[c] = iPoints.Column(form.columnOffset + c + 1)[i - 1];
        double best = std::numeric_limits<double>::infinity();
        for (long k = 0; k < candidates; ++k)
        {
          const long span = std::clamp(spans[k], firstSpan, lastSpan);
          const double* piece = pieces.Data() + (span - 1) * (d + 1) * dimension;
          double local = u - static_cast<double>(span);
          double square = 0.;
          int status = 0;
          FRFWLPROJ(iTolerance / 1000., piece, local, point, square, d + 1, dimension, status);
          if (status != 0)
            continue;
          double position[3];
          double slope[3];
          FRFWLHORN(piece, position, slope, d + 1, local, dimension, dimension);
          best = std::min(best, KORFFitWeightedSquare(iPoints, i, position));
        }
        if (std::isfinite(best))
          oRatios[i - 1] = std::min(oRatios[i - 1], std::sqrt(best) / iTolerance);
        if (oRatios[i - 1] > largest)
        {
          largest = oRatios[i - 1];
          worst = i;
        }
      }
    }
    if (largest > oResult.largestRatio)
    {
      oResult.largestRatio = largest;
      oResult.worstPoint = worst;
      oResult.distance = largest * iTolerance;
    }
    if (largest <= 1.)
    {
      std::copy(ioFirstSpans + r + 1, ioFirstSpans + ioCount, ioFirstSpans + r);
      std::copy(ioLastSpans + r + 1, ioLastSpans + ioCount, ioLastSpans + r);
      --ioCount;
    }
    else
      ++r;
  }
  return 0;
}
