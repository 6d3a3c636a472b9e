#include "KORLissQuinticRows.h"

#include "Support/KORDoubleQuad.h"

#include <cstring>

namespace
{
// The band entry of poles i <= j of the arc.
constexpr size_t LissEntry(size_t iRow, size_t iColumn)
{
  return iRow * 6 + iColumn - iRow;
}

// Every row fills the arc's whole band: a row on the arc's end has zero basis values, whose products add
// an exact zero to a sum that is never a negative zero (the sums start at +0), which leaves it unchanged;
// so the sums are those of the general solver's normal matrix, which adds only within each row's first
// and last nonzero value. Each lane takes its own entry's product and sum, in the scalar order and with
// the scalar operands' order; lanes below the diagonal are summed and never written back. One body for
// both quad forms (Quad).
template <class Quad>
[[gnu::always_inline]] inline void LissSumQuinticRows(const KORLissQuinticRows::Arc& iArc, const double* iPoints,
                                                      const double* iParams, long iFirst, long iLast)
{
  double* band = iArc.band;
  double* right = iArc.right;
  const size_t poles = iArc.poles;
  // Entries (i, j) of the first four poles: lane j of heads[i].
  Quad heads[4];
  for (size_t i = 0; i < 4; ++i)
  {
    double row[4];
    for (size_t j = 0; j < 4; ++j)
      row[j] = j >= i ? band[LissEntry(i, j)] : 0.0;
    DoubleLoadQuad(row, heads[i]);
  }
  // Entries (i, 4), (i, 5), (i + 1, 4), (i + 1, 5) for i = 0, 2, 4; (5, 4) is not one.
  Quad tails[3];
  for (size_t k = 0; k < 3; ++k)
    DoubleQuadOf(band[LissEntry(2 * k, 4)], band[LissEntry(2 * k, 5)], k < 2 ? band[LissEntry(2 * k + 1, 4)] : 0.0,
               band[LissEntry(2 * k + 1, 5)], tails[k]);
  // Right-hand sides: the first four poles per coordinate, then x and y of poles 4 and 5, then their z.
  Quad rights[3];
  for (size_t c = 0; c < 3; ++c)
    DoubleLoadQuad(right + c * poles, rights[c]);
  Quad tailRights;
  DoubleQuadOf(right[4], right[5], right[poles + 4], right[poles + 5], tailRights);
  KORDoublePair tailRightsZ = {right[2 * poles + 4], right[2 * poles + 5]};
  // Minus the nonzero basis values per pole.
  typename KORDoubleCountsOf<Quad>::Type nonzero = {};
  KORDoublePairCounts tailNonzero = {};

  const double* block = iArc.block;
  for (long row = iFirst; row < iLast; ++row)
  {
    // The basis by Horner's scheme, the sums of KORMathPolynomX::Eval. Its first step from zero,
    // 0 x + c, is c itself but for the sign of a zero c, which never shows in the sums (products added to
    // sums that start at +0) nor in the nonzero count, so the step starts from c.
    const double local = iParams[row] - iArc.knot;
    Quad head, coefficients;
    const KORDoublePair localPair = DoubleSplat(local);
    DoubleLoadQuad(block, head);
    KORDoublePair tail = DoubleLoadPair(block + 4);
    for (size_t k = 1; k < 6; ++k)
    {
      DoubleLoadQuad(block + 6 * k, coefficients);
      head = head * local + coefficients;
      tail = tail * localPair + DoubleLoadPair(block + 6 * k + 4);
    }
    DoubleCountNonzero(head, nonzero);
    tailNonzero += tail != DoubleSplat(0.0);

    Quad tailTwice, factor;
    DoubleQuadTwice(tail, tailTwice);
    DoubleQuadSplatLane<0>(head, factor);
    heads[0] += factor * head;
    DoubleQuadSplatLane<1>(head, factor);
    heads[1] += factor * head;
    DoubleQuadSplatLane<2>(head, factor);
    heads[2] += factor * head;
    DoubleQuadSplatLane<3>(head, factor);
    heads[3] += factor * head;
    DoubleQuadSpreadHalf<0>(head, factor);
    tails[0] += factor * tailTwice;
    DoubleQuadSpreadHalf<1>(head, factor);
    tails[1] += factor * tailTwice;
    DoubleQuadSpread(tail, factor);
    tails[2] += factor * tailTwice;

    const double* point = iPoints + 3 * row;
    for (size_t c = 0; c < 3; ++c)
      rights[c] += head * point[c];
    DoubleQuadOf(point[0], point[0], point[1], point[1], factor);
    tailRights += tailTwice * factor;
    tailRightsZ += tail * DoubleSplat(point[2]);
  }

  for (int i = 0; i < 4; ++i)
    for (int j = i; j < 4; ++j)
      band[LissEntry(static_cast<size_t>(i), static_cast<size_t>(j))] = DoubleLane(heads[i], j);
  for (size_t k = 0; k < 3; ++k)
  {
    band[LissEntry(2 * k, 4)] = DoubleLane(tails[k], 0);
    band[LissEntry(2 * k, 5)] = DoubleLane(tails[k], 1);
    if (k < 2)
      band[LissEntry(2 * k + 1, 4)] = DoubleLane(tails[k], 2);
    band[LissEntry(2 * k + 1, 5)] = DoubleLane(tails[k], 3);
  }
  for (size_t c = 0; c < 3; ++c)
    for (int i = 0; i < 4; ++i)
      right[c * poles + static_cast<size_t>(i)] = DoubleLane(rights[c], i);
  right[4] = DoubleLane(tailRights, 0);
  right[5] = DoubleLane(tailRights, 1);
  right[poles + 4] = DoubleLane(tailRights, 2);
  right[poles + 5] = DoubleLane(tailRights, 3);
  right[2 * poles + 4] = tailRightsZ[0];
  right[2 * poles + 5] = tailRightsZ[1];
  long* hits = iArc.hits;
  for (int i = 0; i < 4; ++i)
    hits[i] -= DoubleCount(nonzero, i);
  hits[4] -= tailNonzero[0];
  hits[5] -= tailNonzero[1];
}

KOR_QUAD_TARGET void LissSumQuinticRowsWide(const KORLissQuinticRows::Arc& iArc, const double* iPoints,
                                                 const double* iParams, long iFirst, long iLast)
{
  LissSumQuinticRows<KORDoubleQuad>(iArc, iPoints, iParams, iFirst, iLast);
}

void LissSumQuinticRowsPairs(const KORLissQuinticRows::Arc& iArc, const double* iPoints, const double* iParams,
                             long iFirst, long iLast)
{
  LissSumQuinticRows<KORDoubleQuadPairs>(iArc, iPoints, iParams, iFirst, iLast);
}
} // namespace

bool KORLissQuinticRows::HasWide()
{
  return DoubleHasQuadRegisters();
}

void KORLissQuinticRows::Add(const Arc& iArc, const double* iPoints, const double* iParams, long iFirst, long iLast)
{
  if (HasWide())
    LissSumQuinticRowsWide(iArc, iPoints, iParams, iFirst, iLast);
  else
    LissSumQuinticRowsPairs(iArc, iPoints, iParams, iFirst, iLast);
}

bool KORLissQuinticRows::AddWide(const Arc& iArc, const double* iPoints, const double* iParams, long iFirst,
                                 long iLast)
{
  if (!HasWide())
    return false;
  LissSumQuinticRowsWide(iArc, iPoints, iParams, iFirst, iLast);
  return true;
}

void KORLissQuinticRows::AddPairs(const Arc& iArc, const double* iPoints, const double* iParams, long iFirst,
                                  long iLast)
{
  LissSumQuinticRowsPairs(iArc, iPoints, iParams, iFirst, iLast);
}
