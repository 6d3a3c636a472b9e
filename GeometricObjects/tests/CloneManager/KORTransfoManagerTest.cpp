#include "KORInternalRefusal.h"
#include "KORMapGeoToAssoc.h"
#include "KORMath3x3Matrix.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

// The manager's ratio is the absolute value of the similitude ratio; the orientation change is its
// sign, or the sign of the determinant for another transformation.
TEST(KORTransfoManager, ClassifiesItsTransformation)
{
  const KORMathLine axis(KORMathPoint(1., 0., 0.), KORMathVector(0., 0., 1.));
  const struct
  {
    const char* name;
    KORMathTransformation transformation;
    unsigned char similitude;
    double ratio;
    long orientation;
    unsigned char identity;
    int replaceKind;
  } cases[] = {
    {"identity", KORMathTransformation(), 1, 1., 1, 1, 2},
    {"translation", KORMathTransformation(KORMathVector(1., 2., 3.)), 1, 1., 1, 0, 2},
    {"rotation", KORMathTransformation(std::numbers::pi / 3., axis), 1, 1., 1, 0, 2},
    {"homothety 3", KORMathTransformation(KORMathPoint(1., 1., 1.), 3.), 1, 3., 1, 0, 2},
    {"homothety -2", KORMathTransformation(KORMathPoint(0., 1., 0.), -2.), 1, 2., -1, 0, 2},
    {"mirror", KORMathTransformation(1., 0., 0., 0., 1., 0., 0., 0., -1., 0., 0., 5.), 1, 1., -1, 0, 2},
    {"stretch", KORMathTransformation(2., 0., 0., 0., 1., 0., 0., 0., 1., 0., 0., 0.), 0, 1., 1, 0, 7},
    {"flat", KORMathTransformation(1., 0., 0., 0., 1., 0., 0., 0., 0., 0., 0., 0.), 0, 1., 0, 0, 7},
    {"stretch and mirror", KORMathTransformation(-2., 0., 0., 0., 1., 0., 0., 0., 1., 0., 0., 0.), 0, 1., -1, 0, 7},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORTransfoManager manager(c.transformation, nullptr, KORTransfoManager::KORTransfoReplaceAll);
    double ratio = 42.;
    EXPECT_EQ(manager.IsSimilitude(&ratio), c.similitude);
    EXPECT_EQ(ratio, c.similitude ? c.ratio : 42.) << "the ratio is written for a similitude only";
    EXPECT_EQ(manager.IsSimilitude(nullptr), c.similitude);
    long orientation = 7;
    manager.GetOrientationChange(orientation);
    EXPECT_EQ(orientation, c.orientation);
    EXPECT_EQ(manager.IsIdentity(), c.identity);
    EXPECT_EQ(manager.GetKind(), c.replaceKind);
    KORMathTransformation* held = nullptr;
    manager.GetMathTransformation(held);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(*held, c.transformation);
  }
  EXPECT_EQ(KORTransfoManager(KORMathTransformation(), nullptr, KORTransfoManager::KORTransfoShareInvariant).GetKind(),
            1);
  EXPECT_EQ(KORTransfoManager(KORMathTransformation(), nullptr, KORTransfoManager::KORTransfoDuplicateAll).GetKind(),
            8);
}

TEST(KORTransfoManager, InverseIsKeptAndASingularTransformationHasNone)
{
  const KORMathTransformation rotation(0.5, KORMathLine(KORMathPoint(0., 2., 0.), KORMathVector(1., 1., 0.)));
  const KORTransfoManager manager(rotation, nullptr, KORTransfoManager::KORTransfoShareInvariant);
  KORMathTransformation* inverse = nullptr;
  manager.GetMathTransformationInverse(inverse);
  ASSERT_NE(inverse, nullptr);
  const KORMathPoint point(3., -1., 2.);
  EXPECT_LT(((*inverse * (rotation * point)) - point).Norm(), 1e-12);
  KORMathTransformation* again = nullptr;
  manager.GetMathTransformationInverse(again);
  EXPECT_EQ(again, inverse) << "computed once";

  const KORTransfoManager flat(KORMathTransformation(1., 0., 0., 0., 1., 0., 0., 0., 0., 0., 0., 0.), nullptr,
                               KORTransfoManager::KORTransfoShareInvariant);
  flat.GetMathTransformationInverse(inverse);
  EXPECT_EQ(inverse, nullptr);
}

TEST(KORTransfoManager, RefusalsWithoutGeometry)
{
  KORTransfoManager replace(KORMathTransformation(KORMathVector(1., 0., 0.)), nullptr,
                            KORTransfoManager::KORTransfoReplaceAll);
  EXPECT_EQ(KORInternalRefusal([&] { replace.Run(); }), "KORTransfoManager::Run");
  EXPECT_EQ(KORInternalRefusal([&] { replace.Add(nullptr, nullptr); }), "KORTransfoManager::Add");
  EXPECT_EQ(KORInternalRefusal([&] { replace.SetTransformation(KORMathTransformation()); }),
            "KORTransfoManager::SetTransformation");

  KORTransfoManager share(KORMathTransformation(), nullptr, KORTransfoManager::KORTransfoShareInvariant);
  share.SetTransformation(KORMathTransformation(KORMathPoint(), -0.5));
  double ratio = 0.;
  EXPECT_EQ(share.IsSimilitude(&ratio), 1);
  EXPECT_EQ(ratio, 0.5);
  EXPECT_EQ(share.IsIdentity(), 0);
}

// Capacity: 24 entries, then the smallest integer not below twice the capacity without a divisor
// among 2 .. 19 (53, 107, 223); a map made for more than 23 entries starts at that integer.
TEST(KORMapGeoToAssoc, KeepsInsertionOrderAndTheFirstAssociationWhileGrowing)
{
  EXPECT_EQ(KORMapGeoToAssoc().GetCapacity(), 24);
  EXPECT_EQ(KORMapGeoToAssoc(23).GetCapacity(), 24);
  EXPECT_EQ(KORMapGeoToAssoc(24).GetCapacity(), 29);
  EXPECT_EQ(KORMapGeoToAssoc(120).GetCapacity(), 127);
  EXPECT_EQ(KORMapGeoToAssoc::CapacityFor(48), 53);
  EXPECT_EQ(KORMapGeoToAssoc::CapacityFor(106), 107);
  EXPECT_EQ(KORMapGeoToAssoc::CapacityFor(214), 223);

  // Keys and values are only compared: addresses in an array stand for objects and associations.
  alignas(16) static unsigned char objects[300 * 16];
  auto key = [](int i) { return reinterpret_cast<KORITOVObject*>(objects + 16 * i); };
  auto value = [](int i) { return reinterpret_cast<KORAssociation*>(objects + 16 * i + 8); };
  KORMapGeoToAssoc map;
  std::vector<int> capacities;
  for (int i = 0; i < 120; ++i)
  {
    EXPECT_EQ(map.Insert(key(i), value(i)), 1);
    if (capacities.empty() || capacities.back() != map.GetCapacity())
      capacities.push_back(map.GetCapacity());
  }
  EXPECT_EQ(capacities, (std::vector<int>{24, 53, 107, 223}));
  EXPECT_EQ(map.Insert(key(7), value(99)), 0);
  EXPECT_EQ(map.Insert(nullptr, value(1)), 0);
  ASSERT_EQ(map.GetCount(), 120);
  for (int i = 0; i < 120; ++i)
  {
    EXPECT_EQ(map.GetKey(i), key(i));
    EXPECT_EQ(map.GetAssociation(i), value(i));
    EXPECT_EQ(map.Locate(key(i)), value(i));
  }
  EXPECT_EQ(map.Locate(key(200)), nullptr);
  EXPECT_EQ(map.GetKey(120), nullptr);
}
