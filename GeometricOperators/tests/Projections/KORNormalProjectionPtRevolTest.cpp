#include "Projections/KORNormalProjectionPtRevol.h"

#include "PointSurface/KORPtSurTestSupport.h"
#include "Support/KOROperatorTestSupport.h"

#include "KORProjectionPtSurResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The distances of the results, sorted, after checking that each lies on the surface's normal.
std::vector<double> ProjectedDistances(KORProjectionPtSurResult* iHead, const KORSurface& iSurface,
                                       const KORMathPoint& iPoint)
{
  std::vector<double> distances;
  for (KOROperatorResult* node = iHead; node; node = node->GetNext())
  {
    const auto* result = static_cast<KORProjectionPtSurResult*>(node);
    KORMathPoint foot;
    iSurface.EvalPoint(result->GetParam(), foot);
    EXPECT_NEAR(iPoint.SquareDistanceTo(foot), result->GetDistance(), 1e-9);
    KORMathDirection normal;
    iSurface.EvalNormal(result->GetParam(), normal);
    EXPECT_NEAR(((iPoint - foot) ^ normal).Norm(), 0., 1e-9);
    distances.push_back(std::sqrt(result->GetDistance()));
  }
  std::sort(distances.begin(), distances.end());
  return distances;
}

} // namespace

// Both meridians of the point, on a full and a partial revolution and on a sphere whose profile ends on
// the axis; a foot on the seam at both ends of the angles; on the axis one foot per root, at vmin;
// a second call adds no duplicate.
TEST(KORNormalProjectionPtRevol, FeetOnBothMeridians)
{
  KOROperatorTestContainer container;
  const KORSweptShapes shapes(container);
  struct Case
  {
    const char* what;
    KORSurface* surface;
    KORMathPoint point;
    std::vector<double> distances;
  };
  const Case cases[] = {
    {"tube", shapes.tube, {1.8, 2.4, 1.}, {2., 8.}},
    {"tube, seam", shapes.tube, {3., 0., 1.}, {2., 2., 8.}},
    {"tube, axis", shapes.tube, {0., 0., 1.}, {5.}},
    {"partial tube, far side", shapes.partialTube, {-1.8, -2.4, 1.}, {8.}},
    {"ball", shapes.ball, {0., 3., 4.}, {3., 7.}},
  };
  for (const Case& k : cases)
  {
    KORSurLimits domain;
    k.surface->GetLimits(domain);
    const auto& revolution = dynamic_cast<const KORRevolutionSurface&>(*k.surface);
    KORProjectionPtSurResult* head = nullptr;
    const long added = KORNormalProjectionPtRevol(k.point, *k.surface, revolution, domain, 1e-3, head);
    EXPECT_EQ(added, static_cast<long>(k.distances.size())) << k.what;
    const std::vector<double> found = ProjectedDistances(head, *k.surface, k.point);
    ASSERT_EQ(found.size(), k.distances.size()) << k.what;
    for (size_t i = 0; i < found.size(); ++i)
      EXPECT_NEAR(found[i], k.distances[i], 1e-9) << k.what;
    EXPECT_EQ(KORNormalProjectionPtRevol(k.point, *k.surface, revolution, domain, 1e-3, head), 0) << k.what;
    Destroy(head);
  }
}
