#include "KORCrvCrvSweepIndices.h"

namespace
{
std::vector<long> KORCrvCrvClosedIndices(long iNbGuides, bool iFixed, long iNbSegments,
                                         const KORCrvCrvGuideAt& iGuideAt)
{
  const long shift = iFixed ? 1 : 0;
  const long firstGuide = iGuideAt(0, 0) + shift;
  long pending = firstGuide == 0 ? iNbGuides - 1 : 0;
  std::vector<long> indices(static_cast<size_t>(iNbSegments), 0);
  for (long k = 0; k < iNbSegments; ++k)
  {
    long guide = iGuideAt(k, 1);
    if (guide != 0)
      guide += shift;
    if (guide == 0)
      indices[static_cast<size_t>(k)] = pending;
    else if (guide == 1)
    {
      indices[static_cast<size_t>(k)] = pending;
      pending = 0;
    }
    else
    {
      indices[static_cast<size_t>(k)] = guide - 2;
      pending = guide - 1;
    }
  }
  return indices;
}

std::vector<long> KORCrvCrvOpenIndices(long iNbSegments, const KORCrvCrvGuideAt& iGuideAt)
{
  long last = iGuideAt(0, 0);
  std::vector<long> indices(static_cast<size_t>(iNbSegments), 0);
  for (long k = 0; k < iNbSegments; ++k)
  {
    const long guide = iGuideAt(k, 1);
    if (guide != 0)
    {
      indices[static_cast<size_t>(k)] = guide - 1;
      last = guide;
    }
    else
      indices[static_cast<size_t>(k)] = last;
  }
  return indices;
}
} // namespace

std::vector<long> KORCrvCrvSegmentTransfoIndices(long iNbGuides, bool iAllClosed, bool iFixedStart, bool iFixedEnd,
                                                 long iNbSegments, const KORCrvCrvGuideAt& iGuideAt)
{
  if (iNbSegments <= 0)
    return {};
  const bool fixed = iFixedStart || iFixedEnd;
  const bool single = iNbGuides == 0 || (iNbGuides == 1 && !fixed) || (iNbGuides == 2 && iAllClosed && !iFixedStart);
  if (single)
    return std::vector<long>(static_cast<size_t>(iNbSegments), 0);
  if (iAllClosed)
    return KORCrvCrvClosedIndices(iNbGuides, fixed, iNbSegments, iGuideAt);
  return KORCrvCrvOpenIndices(iNbSegments, iGuideAt);
}

void KORCrvCrvRelimit(std::vector<double>& ioParameters)
{
  if (ioParameters.size() < 2)
    return;
  // The lowest is set before the highest is sought, so that equal parameters still give 0 and 1.
  long lowest = -1;
  double low = 2.0;
  for (size_t j = 0; j < ioParameters.size(); ++j)
  {
    if (ioParameters[j] < low)
    {
      low = ioParameters[j];
      lowest = static_cast<long>(j);
    }
  }
  if (lowest >= 0)
    ioParameters[static_cast<size_t>(lowest)] = 0.0;
  long highest = -1;
  double high = -1.0;
  for (size_t j = 0; j < ioParameters.size(); ++j)
  {
    if (ioParameters[j] > high)
    {
      high = ioParameters[j];
      highest = static_cast<long>(j);
    }
  }
  if (highest >= 0)
    ioParameters[static_cast<size_t>(highest)] = 1.0;
}
