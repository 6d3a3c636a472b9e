#include "KORMathPackedArray.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

KORMathPackedArray::KORMathPackedArray(long iNbAxes, const long* iCoordinates, const double* iLowerBounds,
                                       const double* iBoxSizes)
{
  _nbAxes = std::clamp(iNbAxes, 0L, 3L);
  for (long a = 0; a < _nbAxes; ++a)
  {
    _coordinates[a] = iCoordinates ? std::clamp(iCoordinates[a], 0L, 2L) : a;
    _lowerBounds[a] = iLowerBounds ? iLowerBounds[a] : 0.;
    _boxSizes[a] = iBoxSizes ? iBoxSizes[a] : 0.;
  }
}

long KORMathPackedArray::GetCell(long iAxis, double iValue, long iCount) const
{
  if (iAxis < 0 || iAxis >= _nbAxes || iCount <= 1)
    return 0;
  const double size = _boxSizes[iAxis];
  if (!(size > 0.))
    return 0;
  const double steps = std::floor((iValue - _lowerBounds[iAxis]) / size);
  // Compared as reals: a point far outside (or not a number) must not overflow the conversion.
  if (!(steps > 0.))
    return 0;
  if (steps >= static_cast<double>(iCount - 1))
    return iCount - 1;
  return static_cast<long>(steps);
}

long KORMathPackedArray::KORMathFloatExtPackSort(long iCount, const float* iPoints, const long* iBoxCounts,
                                                 long* oPermutation, long* oFirst) const
{
  long nbBoxes = 1;
  for (long a = 0; a < _nbAxes; ++a)
  {
    if (!iBoxCounts || iBoxCounts[a] <= 0)
      return 0;
    nbBoxes *= iBoxCounts[a];
  }
  if (iCount < 0 || (iCount > 0 && (!iPoints || !oPermutation)) || !oFirst)
    return 0;
  std::vector<long> boxes(static_cast<std::size_t>(iCount));
  std::vector<long> counts(static_cast<std::size_t>(nbBoxes) + 1, 0);
  for (long i = 0; i < iCount; ++i)
  {
    long box = 0;
    for (long a = _nbAxes - 1; a >= 0; --a)
      box = box * iBoxCounts[a] + GetCell(a, iPoints[3 * i + _coordinates[a]], iBoxCounts[a]);
    boxes[static_cast<std::size_t>(i)] = box;
    ++counts[static_cast<std::size_t>(box) + 1];
  }
  for (long b = 0; b < nbBoxes; ++b)
    counts[static_cast<std::size_t>(b) + 1] += counts[static_cast<std::size_t>(b)];
  std::copy(counts.begin(), counts.end() - 1, oFirst);
  for (long i = 0; i < iCount; ++i)
    oPermutation[counts[static_cast<std::size_t>(boxes[static_cast<std::size_t>(i)])]++] = i;
  return nbBoxes;
}

void KORMathPackedArray::KORMathFloatExtIndApply(long iCount, const long* iPermutation, float* ioTriples)
{
  if (iCount <= 0 || !iPermutation || !ioTriples)
    return;
  const std::vector<float> old(ioTriples, ioTriples + 3 * iCount);
  for (long k = 0; k < iCount; ++k)
    std::memcpy(ioTriples + 3 * k, old.data() + 3 * iPermutation[k], 3 * sizeof(float));
}

void KORMathPackedArray::KORMathBitExtIndApply(long iCount, const long* iPermutation, unsigned char* ioBits)
{
  if (iCount <= 0 || !iPermutation || !ioBits)
    return;
  const std::size_t bytes = static_cast<std::size_t>((iCount + 7) / 8);
  const std::vector<unsigned char> old(ioBits, ioBits + bytes);
  for (long k = 0; k < iCount; ++k)
  {
    const long from = iPermutation[k];
    const bool set = (old[static_cast<std::size_t>(from / 8)] >> (from % 8)) & 1U;
    unsigned char& byte = ioBits[k / 8];
    const unsigned char bit = static_cast<unsigned char>(1U << (k % 8));
    byte = static_cast<unsigned char>(set ? byte | bit : byte & ~bit);
  }
}
