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
  // NaN never entered the sorted sets.
  if (!std::isnan(iEntry.min))
    _mins.erase(_mins.find(iEntry.min));
  if (!std::isnan(iEntry.max))
    _maxes.erase(_maxes.find(iEntry.max));
}

void KORFunctionYRange::Read(KORPrimaryFunction* iPiece)
{
  const auto found = _entries.find(iPiece);
  if (found != _entries.end())
    Drop(found->second);
  const Entry entry{iPiece->GetYMin(), iPiece->GetYMax()};
  _entries[iPiece] = entry;
  if (!std::isnan(entry.min))
    _mins.insert(entry.min);
  if (!std::isnan(entry.max))
    _maxes.insert(entry.max);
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
