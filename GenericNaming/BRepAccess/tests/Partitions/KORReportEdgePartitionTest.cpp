#include "KORFaceSceneTestSupport.h"
#include "KORBrpObject.h"
#include "KORReportBRedgePartition.h"
#include "KORReportFedgePartition.h"
#include "KORReportFsurPartition.h"
#include "KORReportGNAccess.h"

#include <memory>

class KORReportEdgePartitionTest : public KORFaceScene
{
protected:
  void SetUp() override
  {
    KORFaceScene::SetUp();
    NameBox();
    for (KORBRepFace* face : _body->GetFaces())
    {
      KORBrpObject* node = KORReportGNAccess::FindFsurNodes(Scope(), KORBaseUnknown_var(face));
      ASSERT_TRUE(node);
      nodes.push_back(node);
    }
    ASSERT_GE(nodes.size(), 3u);
  }
  KORListPtrKORBrpObject List(std::initializer_list<int> iIndices) const
  {
    KORListPtrKORBrpObject list;
    for (int index : iIndices)
      list.Append(nodes[static_cast<size_t>(index)]);
    return list;
  }

  std::vector<KORBrpObject*> nodes;
};

// Limits are compared end by end: a start node is never matched by an end node, a repeated node must
// be repeated as often, and a face-support edge chain is never inside a boundary edge chain.
TEST_F(KORReportEdgePartitionTest, LimitsCompareEndByEnd)
{
  const int a = 0, b = 1, c = 2;
  struct Case
  {
    std::initializer_list<int> mine1, mine2, other1, other2;
    int included, same;
  };
  const Case cases[] = {
    {{a}, {b}, {a, c}, {b}, 1, 0},    {{a}, {b}, {b}, {a}, 0, 0},       {{a, a}, {b}, {a, b}, {b}, 0, 0},
    {{a, c}, {b}, {c, a}, {b}, 1, 1}, {{a}, {b, c}, {a}, {c, b}, 1, 1}, {{}, {}, {}, {}, 1, 1},
  };
  for (const Case& test : cases)
  {
    KORReportBRedgePartition mine(nullptr, List(test.mine1), List(test.mine2), KORReportPartition::None);
    KORReportBRedgePartition other(nullptr, List(test.other1), List(test.other2), KORReportPartition::None);
    KORReportFedgePartition otherF(nullptr, nullptr, List(test.other1), List(test.other2), KORReportPartition::None);
    KORReportFedgePartition mineF(nullptr, nullptr, List(test.mine1), List(test.mine2), KORReportPartition::None);
    EXPECT_EQ(other.LimitsOrientedInclusion(&mine), test.included);
    EXPECT_EQ(otherF.LimitsOrientedInclusion(&mine), test.included);
    EXPECT_EQ(otherF.LimitsOrientedInclusion(&mineF), test.included);
    EXPECT_EQ(other.LimitsOrientedInclusion(&mineF), 0);
    EXPECT_EQ(mine.ExactlySameLimits(static_cast<const KORReportPartition*>(&other)), test.same);
    EXPECT_EQ(mineF.ExactlySameLimits(static_cast<const KORReportPartition*>(&other)), test.same);
    KORReportFsurPartition face(List(test.other1), KORReportPartition::None);
    EXPECT_EQ(face.LimitsOrientedInclusion(&mine), 0);
    EXPECT_EQ(mine.ExactlySameLimits(static_cast<const KORReportPartition*>(&face)), 0);
  }
}

// Limits flow between partitions end by end (into a face partition as one list), copies keep the
// limits, flag, edges and senses but no support, and senses must match the edges.
TEST_F(KORReportEdgePartitionTest, LimitsEdgesAndSensesAreHandedOver)
{
  KORListValKORBaseUnknown_var edges;
  edges.Append(KORBaseUnknown_var(_body->GetEdges()[0]));
  edges.Append(KORBaseUnknown_var(_body->GetEdges()[1]));
  KORRawCollint senses;
  senses.Append(-1);
  senses.Append(1);
  auto* support = new KORReportFsurPartition();
  KORReportBRedgePartition boundary(support, List({0, 0, 1}), List({2}), KORReportPartition::AllExactly);
  boundary.PutOrientedSubElts(edges, senses);
  boundary.SimplifyLimits();
  EXPECT_EQ(boundary.GetNbrLimits(), 3);

  std::unique_ptr<KORReportPartition> copy(boundary.Copy());
  auto* copied = static_cast<KORReportBRedgePartition*>(copy.get());
  EXPECT_EQ(copied->GetSupport(), nullptr);
  EXPECT_EQ(copied->GetFlag(), KORReportPartition::AllExactly);
  EXPECT_EQ(copied->GetRelativeSens()[1], -1);
  EXPECT_EQ(copied->GetCardinal(), 2);
  EXPECT_EQ(copied->ExactlySameLimits(&boundary), 1);

  KORReportFedgePartition chain;
  chain.PutLimits(&boundary);
  chain.PutSubElts(&boundary);
  EXPECT_EQ(chain.GetLimits1().Size(), 2);
  EXPECT_EQ(chain.GetLimits2().Size(), 1);
  EXPECT_EQ(chain.GetRelativeSens().Size(), 2);
  KORReportFsurPartition face;
  face.PutLimits(&chain);
  EXPECT_EQ(face.GetLimits().Size(), 3);

  KORReportBRedgePartition plain(edges);
  EXPECT_EQ(plain.GetRelativeSens().Size(), 2);
  KORReportFedgePartition unsensed(edges);
  EXPECT_EQ(unsensed.GetRelativeSens().Size(), 0);
  std::unique_ptr<KORReportPartition> unsensedCopy(unsensed.Copy());
  EXPECT_EQ(unsensedCopy->GetCardinal(), 2);
  KORRawCollint one;
  one.Append(1);
  EXPECT_EQ(KORFaceRaised<KORReportInternalError>([&] { KORReportBRedgePartition bad(edges, one); }), 0x20001u);
  EXPECT_EQ(KORFaceRaised<KORReportInternalError>([&] { KORReportFedgePartition bad(edges, one); }), 0x20001u);
}

// A chain of wire edges given end first is put back in walking order; one edge is never reversed.
TEST(KORReportBRedgeOrientateTest, ChainsAreWalkedFromTheirStart)
{
  KORBRepFactory factory;
  KORBRepBody* wire = KORBRepMakers::MakeWire(
    factory, {KORMathPoint(1., 2., 3.), KORMathPoint(4., -1., 2.), KORMathPoint(6., 0., -1.)});
  ASSERT_EQ(wire->GetEdges().size(), 2u);
  const KORBaseUnknown_var first(wire->GetEdges()[0]);
  const KORBaseUnknown_var second(wire->GetEdges()[1]);
  KORListValKORBaseUnknown_var backwards;
  backwards.Append(second);
  backwards.Append(first);
  KORReportBRedgePartition chain(backwards);
  EXPECT_EQ(chain.Orientate(KORBaseUnknown_var(wire)), 1);
  ASSERT_EQ(chain.GetCardinal(), 2);
  EXPECT_EQ(chain.GetSubElts()[1], first);
  EXPECT_EQ(chain.GetSubElts()[2], second);
  EXPECT_EQ(chain.Orientate(KORBaseUnknown_var(wire)), 1);
  EXPECT_EQ(chain.GetSubElts()[1], first);

  KORListValKORBaseUnknown_var single;
  single.Append(second);
  KORReportBRedgePartition alone(single);
  EXPECT_EQ(alone.Orientate(KORBaseUnknown_var(wire)), 1);
  EXPECT_EQ(alone.GetSubElts()[1], second);
  EXPECT_EQ(alone.Orientate(KORBaseUnknown_var()), 0);
  wire->Release();
}
