#include "KORFunctionEvalCache.h"

#include "KORFEListTypes.h"
#include "KORPolynomialFunction.h"
#include "KORPrimaryFunction.h"
#include "KORRawColldouble.h"

#include <algorithm>
#include <typeinfo>

void KORFunctionEvalCache::Fill(Block& oBlock, KORPrimaryFunction* iPiece)
{
  std::fill(std::begin(oBlock.c), std::end(oBlock.c), 0.0);
  // Only a plain polynomial evaluates by these coefficients; a collection lent out may change unseen.
  const KORRawColldouble* coefficients = iPiece->_coefficients;
  const int count = coefficients ? coefficients->Size() : 0;
  if (typeid(*iPiece) != typeid(KORPolynomialFunction) || iPiece->_coefficientsLent || count > kSlots)
  {
    oBlock.first = -1;
    return;
  }
  oBlock.first = kSlots - count;
  for (int i = 1; i <= count; ++i)
    oBlock.c[oBlock.first + i - 1] = (*coefficients)[i];
}

void KORFunctionEvalCache::Rebuild(KORListPtrKORPrimaryFunction& iPieces)
{
  const size_t count = static_cast<size_t>(iPieces.Size());
  _starts.resize(count);
  _blocks.resize(count);
  _pieces.resize(count);
  size_t rank = 0;
  for (KORPrimaryFunction* piece : iPieces)
  {
    _starts[rank] = piece->_intervalStart;
    _pieces[rank] = piece;
    Fill(_blocks[rank], piece);
    ++rank;
  }
  _valid = true;
}

bool KORFunctionEvalCache::Refresh(int iRank, KORPrimaryFunction* iPiece)
{
  if (iRank < 0 || iRank >= static_cast<int>(_pieces.size()) || _pieces[static_cast<size_t>(iRank)] != iPiece)
    return false;
  Fill(_blocks[static_cast<size_t>(iRank)], iPiece);
  return true;
}

int KORFunctionEvalCache::RankOf(KORPrimaryFunction* iPiece, double iStart) const
{
  const auto found = std::lower_bound(_starts.begin(), _starts.end(), iStart);
  const int rank = static_cast<int>(found - _starts.begin());
  return found != _starts.end() && _pieces[static_cast<size_t>(rank)] == iPiece ? rank : kOutside;
}

bool KORFunctionEvalCache::MoveStart(KORPrimaryFunction* iPiece, double iOldStart, double iNewStart)
{
  const int rank = RankOf(iPiece, iOldStart);
  if (rank < 0)
    return false;
  _starts[static_cast<size_t>(rank)] = iNewStart;
  return true;
}
