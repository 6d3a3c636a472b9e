#include "SurSurResults/KORExitPositionOrder.h"

#include <cstddef>
#include <vector>

void KOROrderExitPositions(const long* iReturned, long iExitCount, const long* iExitNumbers, long iNumberCount,
                           long iInitialPointCount, long* oPositions)
{
  if (iExitCount <= 0)
    return;
  if (iExitCount == 1)
  {
    oPositions[0] = iReturned[0];
    return;
  }
  std::vector<long> order(static_cast<std::size_t>(iExitCount));
  for (long i = 0; i < iExitCount; ++i)
    order[static_cast<std::size_t>(i)] = i;
  long filled = 0;
  for (long k = 0; k < iNumberCount && filled < iExitCount; ++k)
  {
    if (iExitNumbers[k] < iInitialPointCount)
      order[static_cast<std::size_t>(filled++)] = iExitNumbers[k];
  }
  constexpr long orderedBelow = 100;
  long chosen = 0;
  for (long pass = 0; pass < iExitCount; ++pass)
  {
    long best = -1;
    for (long i = 0; i < iExitCount; ++i)
    {
      const long entry = order[static_cast<std::size_t>(i)];
      if (entry >= 0 && entry < orderedBelow && (best < 0 || entry < order[static_cast<std::size_t>(best)]))
        best = i;
    }
    if (best >= 0)
    {
      chosen = best;
      order[static_cast<std::size_t>(best)] = -1;
    }
    oPositions[pass] = iReturned[chosen];
  }
}
