#include "KORReadZvr.h"
#include "KORRep.h"
#include "KORUniqueTempFile.h"
#include "KORWriteZvr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

namespace
{
// A representation of a tilted triangle off the origin, with a child holding a polyline and points.
std::unique_ptr<KORRep> KORWriteZvrTree()
{
  auto root = std::make_unique<KORRep>();
  EXPECT_TRUE(root->AddPrimitive(KORRep::Kind::Triangles, {10.1, -3.3, 7.0, 11.0, -2.9, 7.25, 10.4, -2.0, 8.125},
                                 {200, 10, 0}));
  auto child = std::make_unique<KORRep>();
  EXPECT_TRUE(child->AddPrimitive(KORRep::Kind::Polyline, {0, 0, 0, 1.0 / 3.0, 2.0 / 7.0, -1e-9}, {0, 0, 255}));
  EXPECT_TRUE(child->AddPrimitive(KORRep::Kind::Points, {std::sqrt(2.0), 1e12, -0.0}));
  root->AddChild(std::move(child));
  return root;
}
} // namespace

TEST(KORWriteZvrTest, WrittenFileReadsBackEveryPrimitiveExactlyInTreeOrder)
{
  const std::string path = KORUniqueTempFile("write-zvr.zvr");
  const auto tree = KORWriteZvrTree();
  ASSERT_EQ(KORWriteZvr(tree.get(), path.c_str(), KORZvrAll), 0);
  std::vector<KORReadZvrPrimitive> read;
  ASSERT_TRUE(KORReadZvr(path, read));
  ASSERT_EQ(read.size(), 3u);
  const KORRep::Primitive* expected[] = {&tree->GetPrimitives()[0], &tree->GetChildren()[0]->GetPrimitives()[0],
                                         &tree->GetChildren()[0]->GetPrimitives()[1]};
  const char kinds[] = {'T', 'L', 'P'};
  for (size_t i = 0; i < read.size(); ++i)
  {
    EXPECT_EQ(read[i].kind, kinds[i]);
    EXPECT_EQ(read[i].colour, expected[i]->colour);
    EXPECT_EQ(read[i].coordinates, expected[i]->coordinates) << i; // 17 digits: exact round trip
  }

  // Only the kinds asked for are written.
  ASSERT_EQ(KORWriteZvr(tree.get(), path.c_str(), KORZvrPoints | KORZvrTriangles), 0);
  ASSERT_TRUE(KORReadZvr(path, read));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].kind, 'T');
  EXPECT_EQ(read[1].kind, 'P');
  std::remove(path.c_str());
}

TEST(KORWriteZvrTest, RefusalsWriteNothing)
{
  KORRep rep;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(rep.AddPrimitive(KORRep::Kind::Points, {}));
  EXPECT_FALSE(rep.AddPrimitive(KORRep::Kind::Points, {1, 2}));
  EXPECT_FALSE(rep.AddPrimitive(KORRep::Kind::Points, {1, 2, nan}));
  EXPECT_FALSE(rep.AddPrimitive(KORRep::Kind::Polyline, {1, 2, 3}));
  EXPECT_FALSE(rep.AddPrimitive(KORRep::Kind::Triangles, {0, 0, 0, 1, 0, 0}));
  EXPECT_FALSE(rep.AddPrimitive(KORRep::Kind::Points, {1, 2, 3}, {0, 256, 0}));
  EXPECT_TRUE(rep.GetPrimitives().empty());

  const std::string path = KORUniqueTempFile("write-zvr-refused.zvr");
  EXPECT_EQ(KORWriteZvr(nullptr, path.c_str(), KORZvrAll), 1);
  EXPECT_EQ(KORWriteZvr(&rep, "", KORZvrAll), 1);
  EXPECT_EQ(KORWriteZvr(&rep, (path + "-no-such-folder/x.zvr").c_str(), KORZvrAll), 2);
  std::ifstream absent(path);
  EXPECT_FALSE(absent.good());
}
