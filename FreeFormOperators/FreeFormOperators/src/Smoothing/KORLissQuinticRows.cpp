#include "KORLissQuinticRows.h"

#include "KORLissPair.h"
#include "KORLissQuad.h"

#include <cstring>

namespace
{
using LissQuadCounts = long __attribute__((vector_size(32)));
using LissPairCounts = long __attribute__((vector_size(16)));

// The band entry of poles i <= j of the arc.
constexpr size_t LissEntry(size_t iRow, size_t iColumn)
{
  return iRow * 6 + iColumn - iRow;
}

// Every row fills the arc's whole band: a row on the arc's end has zero basis values, whose products add
// an exact zero to a sum that is never a negative zero (the sums start at +0), which leaves it unchanged;
// so the sums are those of the general solver's normal matrix, which adds only within each row's first
// and last nonzero value. Each lane takes its own entry's product and sum, in the scalar order and with
// the scalar operands' order; lanes below the diagonal are summed and never written back.
// Inlined into both forms below, so that one piece of code serves both: the wide form's target holds a
// quad in one register, the other lowers it to pairs. Neither allows a fused multiply-add, which would
// change the bits.
[[gnu::always_inline]] inline void LissSumQuinticRows(const KORLissQuinticRows::Arc& iArc, const double* iPoints,
                                                      const double* iParams, long iFirst, long iLast)
{
  double* band = iArc.band;
  double* right = iArc.right;
  const size_t poles = iArc.poles;
  // Entries (i, j) of the first four poles: lane j of heads[i].
  KORLissQuad heads[4];
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = 0; j < 4; ++j)
      heads[i][j] = j >= i ? band[LissEntry(i, j)] : 0.0;
  // Entries (i, 4), (i, 5), (i + 1, 4), (i + 1, 5) for i = 0, 2, 4; (5, 4) is not one.
  KORLissQuad tails[3];
  for (size_t k = 0; k < 3; ++k)
    tails[k] = KORLissQuad{band[LissEntry(2 * k, 4)], band[LissEntry(2 * k, 5)],
                        k < 2 ? band[LissEntry(2 * k + 1, 4)] : 0.0, band[LissEntry(2 * k + 1, 5)]};
  // Right-hand sides: the first four poles per coordinate, then x and y of poles 4 and 5, then their z.
  KORLissQuad rights[3];
  for (size_t c = 0; c < 3; ++c)
    LissLoadQuad(right + c * poles, rights[c]);
  KORLissQuad tailRights = {right[4], right[5], right[poles + 4], right[poles + 5]};
  KORLissPair tailRightsZ = {right[2 * poles + 4], right[2 * poles + 5]};
  // Minus the nonzero basis values per pole (a compare gives -1 where true).
  LissQuadCounts nonzero = {};
  LissPairCounts tailNonzero = {};

  const double* block = iArc.block;
  for (long row = iFirst; row < iLast; ++row)
  {
    // The basis by Horner's scheme, the sums of KORMathPolynomX::Eval. Its first step from zero,
    // 0 x + c, is c itself but for the sign of a zero c, which never shows in the sums (products added to
    // sums that start at +0) nor in the nonzero count, so the step starts from c.
    const double local = iParams[row] - iArc.knot;
    const KORLissQuad localQuad = {local, local, local, local};
    const KORLissPair localPair = LissSplat(local);
    KORLissQuad head, coefficients;
    LissLoadQuad(block, head);
    KORLissPair tail = LissLoadPair(block + 4);
    for (size_t k = 1; k < 6; ++k)
    {
      LissLoadQuad(block + 6 * k, coefficients);
      head = head * localQuad + coefficients;
      tail = tail * localPair + LissLoadPair(block + 6 * k + 4);
    }
    nonzero += head != KORLissQuad{};
    tailNonzero += tail != KORLissPair{};

    const KORLissQuad tailTwice = __builtin_shufflevector(tail, tail, 0, 1, 0, 1);
    for (size_t i = 0; i < 4; ++i)
      heads[i] += KORLissQuad{head[i], head[i], head[i], head[i]} * head;
    tails[0] += __builtin_shufflevector(head, head, 0, 0, 1, 1) * tailTwice;
    tails[1] += __builtin_shufflevector(head, head, 2, 2, 3, 3) * tailTwice;
    tails[2] += __builtin_shufflevector(tail, tail, 0, 0, 1, 1) * tailTwice;

    const double* point = iPoints + 3 * row;
    for (size_t c = 0; c < 3; ++c)
      rights[c] += head * KORLissQuad{point[c], point[c], point[c], point[c]};
    tailRights += tailTwice * KORLissQuad{point[0], point[0], point[1], point[1]};
    tailRightsZ += tail * LissSplat(point[2]);
  }

  for (size_t i = 0; i < 4; ++i)
    for (size_t j = i; j < 4; ++j)
      band[LissEntry(i, j)] = heads[i][j];
  for (size_t k = 0; k < 3; ++k)
  {
    band[LissEntry(2 * k, 4)] = tails[k][0];
    band[LissEntry(2 * k, 5)] = tails[k][1];
    if (k < 2)
      band[LissEntry(2 * k + 1, 4)] = tails[k][2];
    band[LissEntry(2 * k + 1, 5)] = tails[k][3];
  }
  for (size_t c = 0; c < 3; ++c)
    std::memcpy(right + c * poles, &rights[c], sizeof rights[c]);
  right[4] = tailRights[0];
  right[5] = tailRights[1];
  right[poles + 4] = tailRights[2];
  right[poles + 5] = tailRights[3];
  right[2 * poles + 4] = tailRightsZ[0];
  right[2 * poles + 5] = tailRightsZ[1];
  long* hits = iArc.hits;
  for (size_t i = 0; i < 4; ++i)
    hits[i] -= nonzero[i];
  hits[4] -= tailNonzero[0];
  hits[5] -= tailNonzero[1];
}

KOR_LISS_QUAD_TARGET void LissSumQuinticRowsWide(const KORLissQuinticRows::Arc& iArc,
                                                            const double* iPoints, const double* iParams,
                                                            long iFirst, long iLast)
{
  LissSumQuinticRows(iArc, iPoints, iParams, iFirst, iLast);
}

void LissSumQuinticRowsPairs(const KORLissQuinticRows::Arc& iArc, const double* iPoints, const double* iParams,
                             long iFirst, long iLast)
{
  LissSumQuinticRows(iArc, iPoints, iParams, iFirst, iLast);
}
} // namespace

bool KORLissQuinticRows::HasWide()
{
  return LissHasQuadRegisters();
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
