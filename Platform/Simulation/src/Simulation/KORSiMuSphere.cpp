#include "KORSiMuSphere.h"

#include <algorithm>
#include <cmath>

KORSiMuSphere KORSiMuSphereUnion(const KORSiMuSphere& iFirst, const KORSiMuSphere& iSecond)
{
  if (iFirst.IsEmpty())
    return iSecond;
  if (iSecond.IsEmpty())
    return iFirst;
  const double dx = iSecond.centre.GetX() - iFirst.centre.GetX();
  const double dy = iSecond.centre.GetY() - iFirst.centre.GetY();
  const double dz = iSecond.centre.GetZ() - iFirst.centre.GetZ();
  const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  // One inside the other: the larger is the union.
  if (distance + iSecond.radius <= iFirst.radius)
    return iFirst;
  if (distance + iFirst.radius <= iSecond.radius)
    return iSecond;
  KORSiMuSphere result;
  result.radius = 0.5 * (distance + iFirst.radius + iSecond.radius);
  // From the first centre towards the second, so that both far points lie on the sphere.
  const double t = (result.radius - iFirst.radius) / distance;
  result.centre = KORMathPoint(iFirst.centre.GetX() + t * dx, iFirst.centre.GetY() + t * dy,
                               iFirst.centre.GetZ() + t * dz);
  return result;
}

KORSiMuSphere KORSiMuSphereUnion(const std::vector<KORSiMuSphere>& iSpheres)
{
  std::vector<const KORSiMuSphere*> kept;
  for (const KORSiMuSphere& sphere : iSpheres)
    if (!sphere.IsEmpty())
      kept.push_back(&sphere);
  if (kept.empty())
    return {};
  if (kept.size() <= 2)
    return kept.size() == 1 ? *kept[0] : KORSiMuSphereUnion(*kept[0], *kept[1]);
  double low[3] = {kept[0]->centre.GetX(), kept[0]->centre.GetY(), kept[0]->centre.GetZ()};
  double high[3] = {low[0], low[1], low[2]};
  for (const KORSiMuSphere* sphere : kept)
  {
    const double c[3] = {sphere->centre.GetX(), sphere->centre.GetY(), sphere->centre.GetZ()};
    for (int i = 0; i < 3; ++i)
    {
      low[i] = std::min(low[i], c[i]);
      high[i] = std::max(high[i], c[i]);
    }
  }
  KORSiMuSphere result;
  result.centre = KORMathPoint(0.5 * (low[0] + high[0]), 0.5 * (low[1] + high[1]), 0.5 * (low[2] + high[2]));
  result.radius = 0.;
  for (const KORSiMuSphere* sphere : kept)
    result.radius = std::max(result.radius, result.centre.DistanceTo(sphere->centre) + sphere->radius);
  return result;
}
