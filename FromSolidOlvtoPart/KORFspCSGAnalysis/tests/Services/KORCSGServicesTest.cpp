#include "KORCSGError.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORImplementationKORVA.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
bool KORCSGServicesRaises(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORCSGError& error)
  {
    return std::string(error.GetMsgId()) == "Impossible";
  }
  return false;
}

struct KORCSGServicesSolid
{
  KORCSGServicesSolid()
    : primitive(builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1})),
      jsol(builder.Solid({primitive}, {{0, 1, 0}})), solid(KOROlvModel::Instance().GetBoundObject(jsol))
  {
  }
  KOROlvModelBuilder builder;
  int primitive;
  int jsol;
  KORCSGSolid solid;
};

KORMathPoint KORCSGServicesMap(const double* iCoefficients, const KORMathPoint& iPoint)
{
  return KORMathTransformation(iCoefficients) * iPoint;
}
} // namespace

TEST(KORCSGServicesTest, ComposedPositioningMapsAsTheSecondThenTheFirst)
{
  const auto first = KOROlvModelBuilder::Similitude({1, -2, 0.5}, 1.1, 1.5, {3, 1, -2});
  const auto second = KOROlvModelBuilder::Similitude({0, 1, 1}, -0.4, 0.8, {-1, 4, 2});
  int moving = -1;
  std::unique_ptr<double[]> both(KORCSGComposer2Tras(first.data(), 1, second.data(), 1, moving));
  EXPECT_EQ(moving, 1);
  for (const KORMathPoint& p : {KORMathPoint(0, 0, 0), KORMathPoint(1, 2, 3), KORMathPoint(-7, 0.5, 4)})
  {
    const KORMathPoint expected = KORCSGServicesMap(first.data(), KORCSGServicesMap(second.data(), p));
    EXPECT_LT(expected.DistanceTo(KORCSGServicesMap(both.get(), p)), 1e-12);
  }

  // A positioning and its inverse give the identity, which does not move.
  double inverse[12];
  KORMathTransformation reverse;
  ASSERT_TRUE(KORMathTransformation(first.data()).Inverse(reverse));
  reverse.GetCoef(inverse);
  std::unique_ptr<double[]> still(KORCSGComposer2Tras(first.data(), 1, inverse, 1, moving));
  EXPECT_EQ(moving, 0);

  // One moving: a copy of it; none: the identity.
  std::unique_ptr<double[]> only(KORCSGComposer2Tras(nullptr, 0, second.data(), 1, moving));
  EXPECT_EQ(moving, 1);
  EXPECT_TRUE(std::equal(second.begin(), second.end(), only.get()));
  std::unique_ptr<double[]> none(KORCSGComposer2Tras(nullptr, 0, nullptr, 0, moving));
  EXPECT_EQ(moving, 0);
  EXPECT_TRUE(KORMathTransformation(none.get()).IsIdentity(0.0));

  auto broken = first;
  broken[4] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(KORCSGServicesRaises([&] { delete[] KORCSGComposer2Tras(broken.data(), 1, second.data(), 1, moving); }));
  EXPECT_TRUE(KORCSGServicesRaises([&] { delete[] KORCSGComposer2Tras(nullptr, 1, second.data(), 1, moving); }));
}

TEST(KORCSGServicesTest, PlaneFrameOfAnEquationFollowsThePositioning)
{
  // The plane x + 2y - 2z = 6, moved by a tilted similitude.
  const double equation[4] = {1, 2, -2, 6};
  const auto move = KOROlvModelBuilder::Similitude({2, 1, -1}, 0.9, 1.0, {5, -3, 2});
  std::unique_ptr<double[]> frame(KORCSGComputePlane(equation, 1, move.data(), 1));
  const KORMathPoint origin(frame[0], frame[3], frame[6]);
  // The origin is the image of the point of the plane nearest the world origin: (2/3, 4/3, -4/3).
  const KORMathPoint expected = KORCSGServicesMap(move.data(), KORMathPoint(2.0 / 3, 4.0 / 3, -4.0 / 3));
  EXPECT_LT(origin.DistanceTo(expected), 1e-12);

  std::unique_ptr<double[]> copied(KORCSGComputePlane(frame.get(), 0, nullptr, 0));
  EXPECT_TRUE(std::equal(frame.get(), frame.get() + 9, copied.get()));

  const double flat[4] = {0, 0, 0, 1};
  const double nan[4] = {0, 0, std::numeric_limits<double>::quiet_NaN(), 1};
  EXPECT_TRUE(KORCSGServicesRaises([&] { delete[] KORCSGComputePlane(flat, 1, nullptr, 0); }));
  EXPECT_TRUE(KORCSGServicesRaises([&] { delete[] KORCSGComputePlane(nan, 1, nullptr, 0); }));
}

TEST(KORCSGServicesTest, FaceRecordsAreReadWithinTheirBlock)
{
  KORCSGServicesSolid legacy;
  const int datum = legacy.builder.Primitive(99, {}, {}, {});
  legacy.builder.SetFaceRecords(datum, 2, {{7, 70}, {9, 90, 4}, {11, 110}});
  EXPECT_EQ(KORCSGGetNoFace(&legacy.solid, datum, 9), 90);
  EXPECT_EQ(KORCSGGetNoFace(&legacy.solid, datum, 11), 110);
  EXPECT_EQ(KORCSGGetNoFace(&legacy.solid, datum, 8), 0);

  // Every prefix of the block stops the walk short of the last record.
  const std::vector<double> whole = legacy.builder.Element(datum).blocks[2];
  for (size_t words = 0; words < whole.size(); ++words)
  {
    legacy.builder.Element(datum).blocks[2].assign(whole.begin(), whole.begin() + static_cast<long>(words));
    EXPECT_TRUE(KORCSGServicesRaises([&] { KORCSGGetNoFace(&legacy.solid, datum, 11); })) << words;
  }
  // A record of length 0, and a table announcing more records than the block holds.
  legacy.builder.SetFaceRecords(datum, 0, {{7, 70, 0}, {9, 90}});
  EXPECT_TRUE(KORCSGServicesRaises([&] { KORCSGGetNoFace(&legacy.solid, datum, 9); }));
  legacy.builder.SetFaceRecords(datum, 0, {{7, 70}});
  legacy.builder.Element(datum).blocks[75] = {0.0, 3.0};
  EXPECT_TRUE(KORCSGServicesRaises([&] { KORCSGGetNoFace(&legacy.solid, datum, 9); }));
}

TEST(KORCSGServicesTest, SupportEntriesAreReadWithinTheirBlock)
{
  KORCSGServicesSolid legacy;
  KOROlvElement limit;
  limit.type = 255;
  limit.subtype = 36;
  const int element = legacy.builder.Add(limit);
  legacy.builder.SetSupports(element, {{3, 5, 30}, {4, 5, -2}, {4, 6, 60}});
  EXPECT_EQ(KORCSGGetSupport224(&legacy.solid, element, 5), -2);
  EXPECT_EQ(KORCSGGetSupport224(&legacy.solid, element, 6), 60);
  EXPECT_EQ(KORCSGGetSupport224(&legacy.solid, element, 7), 0);
  EXPECT_EQ(KORCSGGetSupport224(&legacy.solid, legacy.primitive, 5), 0); // not a limiting element

  const std::vector<double> whole = legacy.builder.Element(element).blocks[224];
  for (size_t words = 1; words < whole.size(); ++words)
  {
    legacy.builder.Element(element).blocks[224].assign(whole.begin(), whole.begin() + static_cast<long>(words));
    EXPECT_TRUE(KORCSGServicesRaises([&] { KORCSGGetSupport224(&legacy.solid, element, 7); })) << words;
  }
}

TEST(KORCSGServicesTest, PathQueries)
{
  KORCSGServicesSolid legacy;
  const int edge = legacy.builder.Path(-249), surface = legacy.builder.Path(-6);
  EXPECT_EQ(KORCSGIsRedge(&legacy.solid, edge), 1);
  EXPECT_EQ(KORCSGIsRsur(&legacy.solid, edge), 0);
  EXPECT_EQ(KORCSGIsRsur(&legacy.solid, surface), 1);
  EXPECT_EQ(KORCSGIsRedge(&legacy.solid, 0), 0);
  EXPECT_EQ(KORCSGIsRedge(&legacy.solid, legacy.primitive), 0);

  KOROlvModel& model = KOROlvModel::Instance();
  model.Script("solep0", {0, {-5, 2, 11, 12, 13, 21, 22, 23}, {}});
  EXPECT_EQ(KORCSGGetInfoFsur(&legacy.solid, edge), (InfoPath{11, 12, 13}));
  model.Script("solep0", {0, {-249, 1, 11, 12, 13}, {}});
  EXPECT_EQ(KORCSGGetInfoFsur(&legacy.solid, edge), InfoPath());
  model.Script("solep0", {7, {}, {}});
  EXPECT_TRUE(KORCSGServicesRaises([&] { KORCSGGetInfoFsur(&legacy.solid, edge); }));

  // A key stack holds exactly the surface type and number; a path stack answers its type-255 item,
  // else its last one.
  const int key = legacy.builder.ValueStack({4, 2}), longKey = legacy.builder.ValueStack({4, 2, 1});
  int numsur = -1;
  EXPECT_EQ(KORCSGGetItysurFromCle(key, &numsur), 4);
  EXPECT_EQ(numsur, 2);
  EXPECT_TRUE(KORCSGServicesRaises([&] { KORCSGGetItysurFromCle(longKey, &numsur); }));
  KOROlvElement node;
  node.type = 255;
  const int chosen = legacy.builder.Add(node);
  EXPECT_EQ(KORCSGGetFcFromChemin(&legacy.solid, legacy.builder.Stack({legacy.primitive, chosen, edge})), chosen);
  EXPECT_EQ(KORCSGGetFcFromChemin(&legacy.solid, legacy.builder.Stack({legacy.primitive, edge})), edge);
}
