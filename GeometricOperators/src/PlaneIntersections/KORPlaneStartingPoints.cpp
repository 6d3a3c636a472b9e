#include "PlaneIntersections/KORPlaneStartingPoints.h"

#include "KORSetOfSurParams.h"
#include "KORSurParam.h"

#include <algorithm>

void KORCopyStartingPoints(const KORSetOfSurParams& iOnSurface1, const KORSetOfSurParams& iOnSurface2,
                           const KORIntersectionSign* iSigns, std::vector<std::array<double, 4>>& oPoints,
                           std::vector<KORIntersectionSign>& oSigns)
{
  const long count = std::min(iOnSurface1.GetNumberOfPoints(), iOnSurface2.GetNumberOfPoints());
  oPoints.resize(static_cast<std::size_t>(count));
  oSigns.assign(static_cast<std::size_t>(count), 0);
  for (long i = 0; i < count; ++i)
  {
    KORSurParam first;
    KORSurParam second;
    iOnSurface1.GetPoint(i, first);
    iOnSurface2.GetPoint(i, second);
    std::array<double, 4>& point = oPoints[static_cast<std::size_t>(i)];
    first.GetParams(point[0], point[1]);
    second.GetParams(point[2], point[3]);
    if (iSigns)
      oSigns[static_cast<std::size_t>(i)] = iSigns[i];
  }
}
