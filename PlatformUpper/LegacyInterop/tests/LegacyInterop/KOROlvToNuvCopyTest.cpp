#include "KOROlvToNuvCopy.h"

#include "KORCartesianPoint.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeometry.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KOROlvModelBuilder.h"
#include "KORPlane.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
struct CopyContainer
{
  CopyContainer() : factory(KORCreateTOVContainer(0.001)) {}
  ~CopyContainer()
  {
    if (factory)
      KORCloseTOVContainer(factory);
  }
  CopyContainer(const CopyContainer&) = delete;
  CopyContainer& operator=(const CopyContainer&) = delete;
  KORGeoFactory* factory;
};

KORMathPoint CopiedPoint(KORGeometry* iCopy)
{
  auto* point = static_cast<KORCartesianPoint*>(iCopy);
  return point->GetMathPoint();
}

int CountObjects(KORGeoFactory* iFactory)
{
  int count = 0;
  for (KORGeometry* g = iFactory->Next(nullptr, 0); g; g = iFactory->Next(g, 0))
    ++count;
  return count;
}
} // namespace

// Points, clouds, planes and curves are copied in element order; what cannot be copied gives nothing
// and leaves nothing in the factory.
TEST(KOROlvToNuvCopy, CopiesPointsCloudsPlanesAndCurvesInOrder)
{
  KOROlvModelBuilder model;
  const CopyContainer container;
  ASSERT_NE(container.factory, nullptr);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const int point = model.Point({1.5, -2.0, 3.25});
  const int cloud = model.Add(11, 1, {3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  const int plane = model.Plane({0, 0, 1}, {0.6, 0.8, 0}, {-0.8, 0.6, 0});
  const int circle = model.Conic(20, {1, 1, 1}, {1, 0, 0}, {0, 0, 1}, 0.0, 2.0, 0, 0, 0, 0.0, 3.0);
  const int badPoint = model.Point({1, nan, 2});
  const int badCloud = model.Add(11, 1, {2, 0, 1, 2, 3, 4, nan, 6});
  const int shortCloud = model.Add(11, 1, {5, 0, 1, 2, 3});
  const int flatPlane = model.Plane({0, 0, 1}, {1, 0, 0}, {2, 0, 0});
  const int surface = model.PatchGrid(1, 1, 1, 1, [](int, int, int a, int b) {
    return KOROlvModelBuilder::Xyz{double(a), double(b), 0.0};
  });

  const ListOfKORGeometry copies = KOROlvToNuvCopy(
    model.Model(), {badPoint, point, badCloud, cloud, shortCloud, flatPlane, plane, surface, circle, 987654},
    container.factory);

  ASSERT_EQ(copies.Size(), 6);
  EXPECT_EQ(CopiedPoint(copies[0]).DistanceTo(KORMathPoint(1.5, -2.0, 3.25)), 0.0);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(CopiedPoint(copies[1 + i]).DistanceTo(KORMathPoint(3 * i + 1, 3 * i + 2, 3 * i + 3)), 0.0);
  KORMathPlane support;
  static_cast<KORPlane*>(copies[4])->GetAxis(support);
  EXPECT_NEAR(support.GetOrigin().DistanceTo(KORMathPoint(0, 0, 1)), 0.0, 1e-15);
  EXPECT_NEAR(support.GetFirstDirection().GetY(), 0.8, 1e-15);
  EXPECT_NEAR(std::fabs(support.GetNormal().GetZ()), 1.0, 1e-15);
  auto* curve = static_cast<KORCurve*>(copies[5]);
  EXPECT_NEAR(curve->EvalPoint(curve->GetEndLimit()).DistanceTo(KORMathPoint(1 + 2 * std::cos(3.0), 1,
                                                                           1 + 2 * std::sin(3.0))),
              0.0, 1e-12);
  EXPECT_EQ(CountObjects(container.factory), 6);
  // No factory, or a model that does not exist: nothing.
  EXPECT_EQ(KOROlvToNuvCopy(model.Model(), {point}, nullptr).Size(), 0);
  EXPECT_EQ(KOROlvToNuvCopy(424242, {point}, container.factory).Size(), 0);
}
