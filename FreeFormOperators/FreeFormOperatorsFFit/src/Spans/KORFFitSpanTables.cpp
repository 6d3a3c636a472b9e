#include "Spans/KORFFitSpanTables.h"

#include "Numerics/KORFFitBreakpoint.h"
#include "Numerics/KORFFitConventions.h"
#include "Numerics/KORFFitUtilities.h"
#include "Spans/KORFFitKnotData.h"
#include "Spans/KORFFitPowerBasis.h"

#include <algorithm>
#include <cmath>

namespace
{
// The multiplicity of an inner boundary from its continuity.
long KORFFitMultiplicity(long iDegree, const double* iRecord)
{
  return std::clamp(iDegree - static_cast<long>(KORFFitBoundaryContinuity(iRecord)), 1L, iDegree + 1);
}

void KORFFitFlattenKnots(KORFFitKnotData& ioData)
{
  const long d = ioData.degree;
  const long w = ioData.spans;
  double* knot = ioData.knots;
  for (long r = 0; r <= d; ++r)
    *knot++ = ioData.breakpoints[1];
  for (long k = 1; k < w; ++k)
  {
    const double* record = ioData.breakpoints + 3 * k;
    for (long r = KORFFitMultiplicity(d, record); r > 0; --r)
      *knot++ = record[1];
  }
  for (long r = 0; r <= d; ++r)
    *knot++ = ioData.breakpoints[3 * w + 1];
}
} // namespace

double KORFFitParameterAt(const double* iParameters, long iPoints, double iPosition)
{
  if (iPoints <= 1 || !(iPosition > 1.))
    return iParameters[0];
  if (iPosition >= static_cast<double>(iPoints))
    return iParameters[iPoints - 1];
  const long whole = static_cast<long>(iPosition);
  const double fraction = iPosition - static_cast<double>(whole);
  return iParameters[whole - 1] + fraction * (iParameters[whole] - iParameters[whole - 1]);
}

int FRFWLSPTB(KORFFitKnotData& ioData, int& oError)
{
  oError = 0;
  const long d = ioData.degree;
  const long w = ioData.spans;
  long column = 0;
  for (; column <= d; ++column)
    ioData.firstSpan[column] = 1;
  long last = d + 1;
  ioData.lastBasis[0] = static_cast<int>(last);
  for (long k = 1; k < w; ++k)
  {
    const long multiplicity = KORFFitMultiplicity(d, ioData.breakpoints + 3 * k);
    for (long r = 0; r < multiplicity; ++r)
      ioData.firstSpan[column++] = static_cast<int>(k + 1);
    last += multiplicity;
    ioData.lastBasis[k] = static_cast<int>(last);
  }
  ioData.poles = column;
  long support = 0;
  for (long c = 0; c < column; ++c)
  {
    ioData.lastSpan[c] = c + d + 1 < column ? ioData.firstSpan[c + d + 1] - 1 : static_cast<int>(w);
    support = std::max(support, static_cast<long>(ioData.lastSpan[c] - ioData.firstSpan[c] + 1));
  }
  if (support > ioData.supportSpans)
    return KORFFitFail(oError, KORFFitDegenerate, 1, "FRFWLSPTB ;");
  KORFFitFlattenKnots(ioData);
  return 0;
}

int FRFWLCBSP(KORFFitKnotData& ioData, long iRanges, const int* iFirstArcs, const int* iLastArcs,
              const double* iParameters, long iPoints, double* oSpanCoordinates, double* oBasisValues, int& oError)
{
  oError = 0;
  double* records = ioData.breakpoints;
  for (long r = 0; r < iRanges; ++r)
    for (long k = iFirstArcs[r]; k < iLastArcs[r]; ++k)
      records[3 * k + 1] = KORFFitParameterAt(iParameters, iPoints, records[3 * k]);
  int error = 0;
  if (FRFWLSPTB(ioData, error) != 0)
    return KORFFitFail(oError, error, 1, "FRFWLCBSP ;");
  for (long r = 0; r < iRanges; ++r)
    for (long k = iFirstArcs[r]; k <= iLastArcs[r]; ++k)
    {
      const double start = records[3 * (k - 1) + 1];
      const double length = records[3 * k + 1] - start;
      if (!(std::fabs(length) >= KORFFitEqualReals))
        return KORFFitFail(oError, KORFFitShortKnotInterval, 2, "FRFWLCBSP ;");
      const long first = std::max(1L, static_cast<long>(std::ceil(records[3 * (k - 1)])));
      const long last = std::min(iPoints, static_cast<long>(std::floor(records[3 * k])));
      for (long i = first; i <= last; ++i)
        oSpanCoordinates[i - 1] = static_cast<double>(k) + (iParameters[i - 1] - start) / length;
    }
  const long d = ioData.degree;
  for (long r = 0; r < iRanges; ++r)
  {
    if (FRFWLBSPW(ioData, iFirstArcs[r], iLastArcs[r], error) != 0)
      return KORFFitFail(oError, error, 3, "FRFWLCBSP ;");
    const long firstColumn = ioData.lastBasis[iFirstArcs[r] - 1] - d;
    const long lastColumn = ioData.lastBasis[iLastArcs[r] - 1];
    if (FRFWLBVAL(ioData, oSpanCoordinates, iPoints, firstColumn, lastColumn, oBasisValues, error) != 0)
      return KORFFitFail(oError, error, 5, "FRFWLCBSP ;");
  }
  return 0;
}

int FRFWLBVAL(const KORFFitKnotData& iData, const double* iSpanCoordinates, long iPoints, long iFirstColumn,
              long iLastColumn, double* oBasisValues, int& oError)
{
  oError = 0;
  const long d = iData.degree;
  const long w = iData.spans;
  const long firstSpan = iData.firstSpan[iFirstColumn - 1];
  const long lastSpan = iData.lastSpan[iLastColumn - 1];
  const long firstPoint = KORFFitFirstPointOfSpan(iData.breakpoints[3 * (firstSpan - 1)]);
  const long lastPoint = KORFFitLastPointOfSpan(iData.breakpoints[3 * lastSpan], true, iPoints);
  for (long i = firstPoint; i <= lastPoint; ++i)
  {
    const double u = iSpanCoordinates[i - 1];
    const long span = std::clamp(static_cast<long>(u), 1L, w);
    const double local = u - static_cast<double>(span);
    const long column0 = iData.lastBasis[span - 1] - d;
    double* values = oBasisValues + (i - 1) * (d + 1);
    for (long j = 0; j <= d; ++j)
    {
      const long column = column0 + j;
      if (column < iFirstColumn || column > iLastColumn)
        continue;
      values[j] = FRFWLHRNR(iData.Piece(column, span - iData.firstSpan[column - 1] + 1), d + 1, local);
    }
  }
  return 0;
}
