#include "KORMathSortedArray.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace
{
// Numbers in increasing order, then the values that are not numbers.
bool KORSortsBefore(double iLeft, double iRight)
{
  if (std::isnan(iLeft))
    return false;
  return std::isnan(iRight) || iLeft < iRight;
}

template <class Index>
void KORSortWithIndices(const KORMathSortedArray& iSorter, long iCount, double* ioValues, Index* ioIndices)
{
  if (iCount <= 0 || !ioValues)
    return;
  std::vector<long> order(static_cast<std::size_t>(iCount));
  iSorter.SortedOrder(iCount, ioValues, order.data());
  std::vector<double> values(ioValues, ioValues + iCount);
  for (long k = 0; k < iCount; ++k)
    ioValues[k] = values[static_cast<std::size_t>(order[k])];
  if (!ioIndices)
    return;
  std::vector<Index> indices(ioIndices, ioIndices + iCount);
  for (long k = 0; k < iCount; ++k)
    ioIndices[k] = indices[static_cast<std::size_t>(order[k])];
}
} // namespace

void KORMathSortedArray::SortedOrder(long iCount, const double* iValues, long* oOrder) const
{
  if (iCount <= 0 || !iValues || !oOrder)
    return;
  std::iota(oOrder, oOrder + iCount, 0L);
  const auto before = [iValues](long iLeft, long iRight) { return KORSortsBefore(iValues[iLeft], iValues[iRight]); };
  if (_mode == 1)
    std::sort(oOrder, oOrder + iCount, before);
  else
    std::stable_sort(oOrder, oOrder + iCount, before);
}

void KORMathSortedArray::Sort(long iCount, double* ioValues, int* ioIndices) const
{
  KORSortWithIndices(*this, iCount, ioValues, ioIndices);
}

void KORMathSortedArray::Sort(long iCount, double* ioValues, long* ioIndices) const
{
  KORSortWithIndices(*this, iCount, ioValues, ioIndices);
}
