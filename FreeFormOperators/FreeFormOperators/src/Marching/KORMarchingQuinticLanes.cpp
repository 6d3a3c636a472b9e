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
  DoubleQuadOf(KORDoublePair{iRow[iAt[0] + iC], iRow[iAt[1] + iC]}, KORDoublePair{iRow[iAt[2] + iC], iRow[iAt[3] + iC]},
               oQuad);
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
[[gnu::always_inline]] inline void QuinticLanesRun(Searches& ioLanes, double* const* iSigmas)
{
  ioLanes.Run();
  for (int lane = 0; lane < ioLanes.Count(); ++lane)
    if (std::isfinite(ioLanes.Root(lane)))
      *iSigmas[lane] = ioLanes.Root(lane);
  ioLanes.Clear();
}

// Each point's slope (the squared distance's derivative: 10 coefficients), the slope's derivative and the
// slope's value at iLength, a group of points at a time: power p of point l at 4 p + l, each lane the
// scalar arithmetic (the end values' chains of sums run four points at once).
template <class Quad>
[[gnu::always_inline]] inline void QuinticLanesSlopes(const double* iSquares, double iLength, double* oSlopes,
                                                      double* oDerivatives, double* oAtEnd)
{
  Quad slope[10];
#pragma GCC unroll 10
  for (int p = 0; p < 10; ++p)
  {
    DoubleLoadQuad(iSquares + 4 * (p + 1), slope[p]);
    slope[p] = slope[p] * static_cast<double>(p + 1);
    DoubleStoreQuad(oSlopes + 4 * p, slope[p]);
  }
#pragma GCC unroll 9
  for (int p = 1; p < 10; ++p)
    DoubleStoreQuad(oDerivatives + 4 * (p - 1), slope[p] * static_cast<double>(p));
  Quad atEnd = slope[9];
#pragma GCC unroll 9
  for (int p = 8; p >= 0; --p)
    atEnd = atEnd * iLength + slope[p];
  DoubleStoreQuad(oAtEnd, atEnd);
}

// The searches of every piece side by side (each on its own length), each slope written straight into the
// lanes; the end values are known and not evaluated again.
template <class Quad>
[[gnu::always_inline]] inline void QuinticLanesClosest(const Lanes::Piece* iPieces, int iCount)
{
  using Searches = typename QuinticLanesSearches<Quad>::Type;
  if (iCount < 1)
    return;
  // Every search is added on its own piece's bracket.
  Searches lanes(9, 0.0, 0.0, 0.0, KORDefaultNewtonIterations);
  double* sigmas[Searches::kLanes];
  for (int k = 0; k < iCount; ++k)
  {
    const Lanes::Piece& piece = iPieces[k];
    const double length = piece.length;
    const KORMathInterval domain(0.0, length);
    const double tolerance = KORAbscissaTolerance(domain);
    // The current group's slopes, their derivatives and end values.
    double slopes[4 * 10], derivatives[4 * 9], atEnds[4];
    for (long j = 0; j < piece.count; ++j)
    {
      const long l = j % Lanes::kGroup;
      if (l == 0)
        QuinticLanesSlopes<Quad>(piece.squares + Lanes::kGroupSquares * (j / Lanes::kGroup), length, slopes,
                                 derivatives, atEnds);
      piece.sigmas[j] = piece.start;
      const double atStart = slopes[l], atEnd = atEnds[l];
      if (!((atStart < 0.0 && atEnd > 0.0) || (atStart > 0.0 && atEnd < 0.0)))
        continue;
      double root = std::clamp(piece.start, 0.0, length);
      const KORBracketStart start = KORStartNewtonInBracket(domain, atStart, atEnd, root);
      if (start == KORBracketStart::Search)
      {
        const int lane = lanes.Add(atStart, root, domain.GetLow(), domain.GetHigh(), tolerance);
        for (int p = 0; p < 10; ++p)
          lanes.Value(p)[lane] = slopes[4 * p + l];
        for (int p = 0; p < 9; ++p)
          lanes.Slope(p)[lane] = derivatives[4 * p + l];
        sigmas[lane] = piece.sigmas + j;
        if (lanes.IsFull())
          QuinticLanesRun(lanes, sigmas);
        continue;
      }
      double slope[10];
      for (int p = 0; p < 10; ++p)
        slope[p] = slopes[4 * p + l];
      if (start == KORBracketStart::Unbracketed &&
          KORMathPolynomX::SolveNewtonInBracket(9, slope, domain, atStart, atEnd, 0, root) != 0)
        continue;
      if (std::isfinite(root))
        piece.sigmas[j] = root;
    }
  }
  QuinticLanesRun(lanes, sigmas);
}

// Each lane the scalar Horner sums of its point.
template <class Quad>
[[gnu::always_inline]] inline void QuinticLanesDistances(const double* iSquares, const double* iSigmas, long iCount,
                                                         double* oDistances)
{
  for (long j = 0; j < iCount; j += Lanes::kGroup)
  {
    const double* squares = iSquares + Lanes::kGroupSquares * (j / Lanes::kGroup);
    Quad sigma, value, coefficient;
    DoubleLoadQuad(iSigmas + j, sigma);
    DoubleLoadQuad(squares + 4 * 10, value);
#pragma GCC unroll 10
    for (int k = 9; k >= 0; --k)
    {
      DoubleLoadQuad(squares + 4 * k, coefficient);
      value = value * sigma + coefficient;
    }
    DoubleStoreQuad(oDistances + j, value);
  }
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

KOR_QUAD_TARGET void QuinticLanesClosestWide(const Lanes::Piece* iPieces, int iCount)
{
  QuinticLanesClosest<KORDoubleQuad>(iPieces, iCount);
}

KOR_QUAD_TARGET void QuinticLanesDistancesWide(const double* iSquares, const double* iSigmas, long iCount,
                                               double* oDistances)
{
  QuinticLanesDistances<KORDoubleQuad>(iSquares, iSigmas, iCount, oDistances);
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

void KORMarchingQuinticLanes::Closest(const Piece* iPieces, int iCount, Form iForm)
{
  if (QuinticLanesWide(iForm))
    QuinticLanesClosestWide(iPieces, iCount);
  else
    QuinticLanesClosest<KORDoubleQuadPairs>(iPieces, iCount);
}

void KORMarchingQuinticLanes::Distances(const double* iSquares, const double* iSigmas, long iCount,
                                        double* oDistances, Form iForm)
{
  if (QuinticLanesWide(iForm))
    QuinticLanesDistancesWide(iSquares, iSigmas, iCount, oDistances);
  else
    QuinticLanesDistances<KORDoubleQuadPairs>(iSquares, iSigmas, iCount, oDistances);
}
