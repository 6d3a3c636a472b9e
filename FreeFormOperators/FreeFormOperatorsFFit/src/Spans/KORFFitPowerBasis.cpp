#include "Spans/KORFFitPowerBasis.h"

#include "Allocator/KORFFitBuffer.h"
#include "Numerics/KORFFitConventions.h"
#include "Spans/KORFFitKnotData.h"

#include <algorithm>
#include <cmath>

void FRFWLBREC(long iDegree, const double* iKnots, double* oBasis, double* iWork)
{
  const long d = iDegree;
  const long order = d + 1;
  // Entry t of a level holds B-spline t (knots t .. t + level + 1) for t = d - level .. d.
  double* previous = iWork;
  double* current = iWork + order * order;
  std::fill(previous, previous + order * order, 0.);
  previous[d * order] = 1.;
  for (long level = 1; level <= d; ++level)
  {
    std::fill(current, current + order * order, 0.);
    for (long t = d - level; t <= d; ++t)
    {
      double* result = current + t * order;
      const double left = iKnots[t + level] - iKnots[t];
      if (t > d - level && left > KORFFitEqualReals)
      {
        // (tau - T_t) / left times B-spline t of the level below.
        const double* lower = previous + t * order;
        for (long k = level; k >= 0; --k)
          result[k] += ((k > 0 ? lower[k - 1] : 0.) - iKnots[t] * lower[k]) / left;
      }
      const double right = iKnots[t + level + 1] - iKnots[t + 1];
      if (t + 1 <= d && right > KORFFitEqualReals)
      {
        // (T_t+level+1 - tau) / right times B-spline t + 1 of the level below.
        const double* lower = previous + (t + 1) * order;
        for (long k = level; k >= 0; --k)
          result[k] += (iKnots[t + level + 1] * lower[k] - (k > 0 ? lower[k - 1] : 0.)) / right;
      }
    }
    std::swap(previous, current);
  }
  std::copy(previous, previous + order * order, oBasis);
}

int FRFWLBSPW(KORFFitKnotData& ioData, long iFirstSpan, long iLastSpan, int& oError)
{
  oError = 0;
  const long d = ioData.degree;
  const long order = d + 1;
  KORFFitBuffer<double> work;
  if (!work.Reserve(2 * order + 3 * order * order))
    return KORFFitFail(oError, KORFFitPoolExhausted, 1, "FRFWLBSPW ;");
  double* knots = work.Data();
  double* basis = knots + 2 * order;
  double* scratch = basis + order * order;
  const long firstColumn = ioData.lastBasis[iFirstSpan - 1] - d;
  const long lastColumn = ioData.lastBasis[iLastSpan - 1];
  std::fill(ioData.Piece(firstColumn, 1), ioData.Piece(lastColumn + 1, 1), 0.);
  for (long span = iFirstSpan; span <= iLastSpan; ++span)
  {
    // Knots d + 1 .. knots of the flattened vector around the span, mapped onto [0, 1].
    const long mu = ioData.lastBasis[span - 1];
    const double start = ioData.knots[mu - 1];
    double length = ioData.knots[mu] - start;
    if (!(length >= KORFFitEqualReals))
      length = 1.;
    for (long r = 0; r < 2 * order; ++r)
      knots[r] = (ioData.knots[mu - 1 - d + r] - start) / length;
    FRFWLBREC(d, knots, basis, scratch);
    for (long j = 0; j <= d; ++j)
    {
      const long column = mu - d + j;
      std::copy(basis + j * order, basis + (j + 1) * order,
                ioData.Piece(column, span - ioData.firstSpan[column - 1] + 1));
    }
  }
  return 0;
}
