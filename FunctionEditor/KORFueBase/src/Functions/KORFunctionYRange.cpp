#include "KORFunctionYRange.h"

#include "KORListPtrKORPrimaryFunction.h"
#include "KORPrimaryFunction.h"

#include <algorithm>
#include <cmath>

void KORFunctionYRange::Invalidate()
{
  _valid = false;
  _entries.clear();
  _mins.clear();
  _maxes.clear();
  _touched.clear();
}

void KORFunctionYRange::Touch(KORPrimaryFunction* iPiece, bool iVolatile)
{
  if (!iPiece)
    return;
  if (iVolatile)
    _volatile.insert(iPiece);
  else
    _volatile.erase(iPiece);
  if (_valid)
    _touched.push_back(iPiece);
}

void KORFunctionYRange::Forget(KORPrimaryFunction* iPiece)
{
  _volatile.erase(iPiece);
  _touched.erase(std::remove(_touched.begin(), _touched.end(), iPiece), _touched.end());
  const auto found = _entries.find(iPiece);
  if (found == _entries.end())
    return;
  Drop(found->second);
  _entries.erase(found);
}

void KORFunctionYRange::Drop(const Entry& iEntry)
{
  if (iEntry.atMin != _mins.end())
    _mins.erase(iEntry.atMin);
  if (iEntry.atMax != _maxes.end())
    _maxes.erase(iEntry.atMax);
}

KORFunctionYRange::Sorted::iterator KORFunctionYRange::Replace(Sorted& ioSorted, Sorted::iterator iAt, double iValue)
{
  // NaN is never sorted: it would break the order.
  if (std::isnan(iValue))
  {
    if (iAt != ioSorted.end())
      ioSorted.erase(iAt);
    return ioSorted.end();
  }
  if (iAt == ioSorted.end())
    return ioSorted.insert(iValue);
  if (*iAt == iValue)
    return iAt;
  auto node = ioSorted.extract(iAt);
  node.value() = iValue;
  return ioSorted.insert(std::move(node));
}

void KORFunctionYRange::Read(KORPrimaryFunction* iPiece)
{
  const auto [found, added] = _entries.try_emplace(iPiece, Entry{0., 0., _mins.end(), _maxes.end()});
  Entry& entry = found->second;
  entry.min = iPiece->GetYMin();
  entry.max = iPiece->GetYMax();
  entry.atMin = Replace(_mins, entry.atMin, entry.min);
  entry.atMax = Replace(_maxes, entry.atMax, entry.max);
}

bool KORFunctionYRange::Compute(KORListPtrKORPrimaryFunction& iPieces, double& oMin, double& oMax)
{
  if (iPieces.Size() == 0)
    return false;
  if (!_valid)
  {
    Invalidate();
    for (KORPrimaryFunction* piece : iPieces)
      Read(piece);
    _valid = true;
  }
  else
  {
    // A piece touched several times is read once.
    std::sort(_touched.begin(), _touched.end());
    _touched.erase(std::unique(_touched.begin(), _touched.end()), _touched.end());
    for (KORPrimaryFunction* piece : _touched)
      Read(piece);
    for (KORPrimaryFunction* piece : _volatile)
      Read(piece);
  }
  _touched.clear();
  const Entry& first = _entries[iPieces[1]];
  oMin = std::isnan(first.min) ? first.min : *_mins.begin();
  oMax = std::isnan(first.max) ? first.max : *_maxes.rbegin();
  return true;
}
