#include "KORMarchingQuinticLanes.h"

#include "KORMathHermiteQuintic.h"
#include "KORMathInterval.h"
#include "KORMathPolynomX.h"
#include "KORNewtonInBracket.h"
#include "Support/KORDoubleQuad.h"

#include <algorithm>
#include <cmath>

namespace
{
using Lanes = KORMarchingQuinticLanes;

// Four values of one row, one per point of the group (its first values at iAt).
template <class Quad>
[[gnu::always_inline]] inline void QuinticLanesOf(const double* iRow, const long* iAt, long iC, Quad& oQuad)
{
  DoubleQuadOf(iRow[iAt[0] + iC], iRow[iAt[1] + iC], iRow[iAt[2] + iC], iRow[iAt[3] + iC], oQuad);
}

// The group of points from j: their first values in each row (a short group repeats its last point).
[[gnu::always_inline]] inline void QuinticLanesGroup(long iFirst, long iStride, long iCount, long iJ, long* oAt)
{
  for (long l = 0; l < Lanes::kGroup; ++l)
    oAt[l] = iFirst + std::min(iJ + l, iCount - 1) * iStride;
}

// Each lane the scalar quintic of its point: the Taylor quadratic at a, then the high coefficients.
template <class Quad>
[[gnu::always_inline]] inline void QuinticLanesQuintics(const Lanes::Ends& iEnds, double iLength, double* oQuintics)
{
  for (long j = 0; j < iEnds.count; j += Lanes::kGroup)
  {
    long at[Lanes::kGroup];
    QuinticLanesGroup(iEnds.first, iEnds.stride, iEnds.count, j, at);
    double* block = oQuintics + Lanes::kGroupQuintics * (j / Lanes::kGroup);
    for (long c = 0; c < 3; ++c)
    {
      Quad end[6];
#pragma GCC unroll 6
      for (int r = 0; r < 6; ++r)
        QuinticLanesOf(iEnds.rows[r], at, c, end[r]);
      Quad quintic[6] = {end[0], end[1], 0.5 * end[2], {}, {}, {}};
      if (iLength != 0.0)
        KORMathHermiteQuinticHigh(end[0], end[1], end[2], end[3], end[4], end[5], iLength, quintic + 3);
#pragma GCC unroll 6
      for (int p = 0; p < 6; ++p)
        DoubleStoreQuad(block + 4 * (6 * c + p), quintic[p]);
    }
  }
}

// Powers Low to High of a group's summed squares, each in the scalar order of its sum: few enough sums at
// a time for the registers (X reaches only the low powers).
template <class Quad, int Low, int High>
[[gnu::always_inline]] inline void QuinticLanesSquareSums(const double* iQuintics, const double* iX,
                                                          const long* iAt, double* oSquares)
{
  // Unrolled whole, so that the sums and quintics stay in registers.
  Quad square[High - Low + 1] = {};
#pragma GCC unroll 3
  for (long c = 0; c < 3; ++c)
  {
    Quad quintic[6];
#pragma GCC unroll 6
    for (int p = 0; p < 6; ++p)
      DoubleLoadQuad(iQuintics + 4 * (6 * c + p), quintic[p]);
    if constexpr (Low == 0)
    {
      Quad x;
      QuinticLanesOf(iX, iAt, c, x);
      quintic[0] -= x;
    }
#pragma GCC unroll 6
    for (int p = 0; p < 6; ++p)
#pragma GCC unroll 6
      for (int q = 0; q < 6; ++q)
        if (p + q >= Low && p + q <= High)
          square[p + q - Low] += quintic[p] * quintic[q];
  }
#pragma GCC unroll 6
  for (int k = Low; k <= High; ++k)
    DoubleStoreQuad(oSquares + 4 * k, square[k - Low]);
}

template <class Quad>
[[gnu::always_inline]] inline void QuinticLanesSquares(const double* iQuintics, const double* iX, long iStride,
                                                       long iCount, double* oSquares)
{
  for (long j = 0; j < iCount; j += Lanes::kGroup)
  {
    long at[Lanes::kGroup];
    QuinticLanesGroup(0, iStride, iCount, j, at);
    const long group = j / Lanes::kGroup;
    QuinticLanesSquareSums<Quad, 0, 5>(iQuintics + Lanes::kGroupQuintics * group, iX, at,
                                       oSquares + Lanes::kGroupSquares * group);
    QuinticLanesSquareSums<Quad, 6, 10>(iQuintics + Lanes::kGroupQuintics * group, iX, at,
                                        oSquares + Lanes::kGroupSquares * group);
  }
}

// The searches stepped side by side: sixteen lanes in four-double registers (four chains of sums keep the
// processor busy), eight in pairs.
template <class Quad>
struct QuinticLanesSearches
{
  using Type = KORNewtonLanes<9, 8, KORNewtonPair>;
};

template <>
struct QuinticLanesSearches<KORDoubleQuad>
{
  using Type = KORNewtonLanes<9, 16, KORDoubleQuad>;
};

// Runs the searches added and sets their points' parameters (a search that ends off the reals leaves its
// point's start).
template <class Searches>
[[gnu::always_inline]] inline void QuinticLanesRun(Searches& ioLanes, const long* iPoints, double* oSigmas)
{
  ioLanes.Run();
  for (int lane = 0; lane < ioLanes.Count(); ++lane)
    if (std::isfinite(ioLanes.Root(lane)))
      oSigmas[iPoints[lane]] = ioLanes.Root(lane);
  ioLanes.Clear();
}

// Each slope written straight into the lanes; the end values are known and not evaluated again.
template <class Quad>
[[gnu::always_inline]] inline void QuinticLanesClosest(const double* iSquares, long iCount, double iStart,
                                                       double iLength, double* oSigmas)
{
  using Searches = typename QuinticLanesSearches<Quad>::Type;
  const KORMathInterval domain(0.0, iLength);
  Searches lanes(9, domain.GetLow(), domain.GetHigh(), KORAbscissaTolerance(domain), KORDefaultNewtonIterations);
  long points[Searches::kLanes];
  for (long j = 0; j < iCount; ++j)
  {
    const double* square = iSquares + Lanes::Lane(j, Lanes::kGroupSquares);
    double slope[10];
    for (int p = 0; p < 10; ++p)
      slope[p] = static_cast<double>(p + 1) * square[4 * (p + 1)];
    oSigmas[j] = iStart;
    const double atEnd = Lanes::Horner(slope, 9, iLength);
    if (!((slope[0] < 0.0 && atEnd > 0.0) || (slope[0] > 0.0 && atEnd < 0.0)))
      continue;
    double root = std::clamp(iStart, 0.0, iLength);
    const KORBracketStart start = KORStartNewtonInBracket(domain, slope[0], atEnd, root);
    if (start == KORBracketStart::Search)
    {
      const int lane = lanes.Add(slope[0], root);
      for (int p = 0; p < 10; ++p)
        lanes.Value(p)[lane] = slope[p];
      for (int p = 1; p < 10; ++p)
        lanes.Slope(p - 1)[lane] = static_cast<double>(p) * slope[p];
      points[lane] = j;
      if (lanes.IsFull())
        QuinticLanesRun(lanes, points, oSigmas);
      continue;
    }
    if (start == KORBracketStart::Unbracketed &&
        KORMathPolynomX::SolveNewtonInBracket(9, slope, domain, slope[0], atEnd, 0, root) != 0)
      continue;
    if (std::isfinite(root))
      oSigmas[j] = root;
  }
  QuinticLanesRun(lanes, points, oSigmas);
}

KOR_QUAD_TARGET void QuinticLanesQuinticsWide(const Lanes::Ends& iEnds, double iLength, double* oQuintics)
{
  QuinticLanesQuintics<KORDoubleQuad>(iEnds, iLength, oQuintics);
}

KOR_QUAD_TARGET void QuinticLanesSquaresWide(const double* iQuintics, const double* iX, long iStride, long iCount,
                                             double* oSquares)
{
  QuinticLanesSquares<KORDoubleQuad>(iQuintics, iX, iStride, iCount, oSquares);
}

KOR_QUAD_TARGET void QuinticLanesClosestWide(const double* iSquares, long iCount, double iStart, double iLength,
                                             double* oSigmas)
{
  QuinticLanesClosest<KORDoubleQuad>(iSquares, iCount, iStart, iLength, oSigmas);
}

bool QuinticLanesWide(Lanes::Form iForm)
{
  return iForm != Lanes::Form::Pairs && DoubleHasQuadRegisters();
}
} // namespace

bool KORMarchingQuinticLanes::HasWide()
{
  return DoubleHasQuadRegisters();
}

void KORMarchingQuinticLanes::Quintics(const Ends& iEnds, double iLength, double* oQuintics, Form iForm)
{
  if (QuinticLanesWide(iForm))
    QuinticLanesQuinticsWide(iEnds, iLength, oQuintics);
  else
    QuinticLanesQuintics<KORDoubleQuadPairs>(iEnds, iLength, oQuintics);
}

void KORMarchingQuinticLanes::Squares(const double* iQuintics, const double* iX, long iStride, long iCount,
                                      double* oSquares, Form iForm)
{
  if (QuinticLanesWide(iForm))
    QuinticLanesSquaresWide(iQuintics, iX, iStride, iCount, oSquares);
  else
    QuinticLanesSquares<KORDoubleQuadPairs>(iQuintics, iX, iStride, iCount, oSquares);
}

void KORMarchingQuinticLanes::Closest(const double* iSquares, long iCount, double iStart, double iLength,
                                      double* oSigmas, Form iForm)
{
  if (QuinticLanesWide(iForm))
    QuinticLanesClosestWide(iSquares, iCount, iStart, iLength, oSigmas);
  else
    QuinticLanesClosest<KORDoubleQuadPairs>(iSquares, iCount, iStart, iLength, oSigmas);
}
