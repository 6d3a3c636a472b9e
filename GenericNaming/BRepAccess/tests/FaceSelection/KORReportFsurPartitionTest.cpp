#include "KORBrpObject.h"
#include "KORFaceSceneTestSupport.h"
#include "KORReportFsurPartition.h"

#include <memory>

class KORReportFsurPartitionTest : public KORFaceScene
{
protected:
  KORReportFsurPartition Limited(std::initializer_list<KORBrpObject*> iNodes) const
  {
    KORListPtrKORBrpObject nodes;
    for (KORBrpObject* node : iNodes)
      nodes.Append(node);
    return KORReportFsurPartition(nodes, KORReportPartition::AllOrientedIncluded);
  }
};

// Oriented inclusion is one cycle read from any start; exact sameness counts repeated nodes.
TEST_F(KORReportFsurPartitionTest, LimitsCompareAsCyclesAndMultisets)
{
  KORBrpScope* scope = _graph->CreateScope(9, 3);
  KORBrpObject* a = scope->CreateNode();
  KORBrpObject* b = scope->CreateNode();
  KORBrpObject* c = scope->CreateNode();
  struct Case
  {
    KORReportFsurPartition mine;
    KORReportFsurPartition other;
    int oriented;
    int exactly;
  };
  const Case cases[] = {
    {Limited({a, b, c}), Limited({b, c, a}), 1, 1},
    {Limited({a, b, c}), Limited({c, b, a}), 0, 1},
    {Limited({a, a, b}), Limited({a, b, b}), 0, 0},
    {Limited({a, b}), Limited({a, b, c}), 0, 0},
    {Limited({a, b, c}), Limited({a, b, c}), 1, 1},
  };
  for (const Case& item : cases)
  {
    EXPECT_EQ(item.mine.IsMyLimitsOrientedIncludedIn(&item.other), item.oriented);
    EXPECT_EQ(item.other.LimitsOrientedInclusion(&item.mine), item.oriented);
    EXPECT_EQ(item.mine.ExactlySameLimits(static_cast<const KORReportPartition*>(&item.other)), item.exactly);
  }
  KORReportFsurPartition holes = Limited({a, nullptr, b, a});
  EXPECT_EQ(holes.GetNbrLimits(), 4);
  holes.TassLimits();
  EXPECT_EQ(holes.GetNbrLimits(), 3);
  holes.SimplifyLimits();
  EXPECT_EQ(holes.GetNbrLimits(), 2);
  holes.RemoveLimits(holes.GetLimits());
  EXPECT_EQ(holes.GetNbrLimits(), 2);
}

TEST_F(KORReportFsurPartitionTest, FacesEqualInAnyOrderAndOrientedInTheirVolume)
{
  NameBox();
  KORListValKORBaseUnknown_var faces;
  KORListValKORBaseUnknown_var reversed;
  for (KORBRepFace* face : _body->GetFaces())
    faces.Append(KORBaseUnknown_var(face));
  for (int i = faces.Size(); i >= 1; --i)
    reversed.Append(faces[i]);
  KORReportFsurPartition all(faces);
  KORReportFsurPartition back(reversed);
  EXPECT_EQ(all.IsEqual(&back), 1);
  KORReportFsurPartition fewer(KORListValKORBaseUnknown_var{faces[1]});
  EXPECT_EQ(all.IsEqual(&fewer), 0);

  ASSERT_EQ(all.Orientate(Body()), 1);
  ASSERT_EQ(all.GetRelativeSens().Size(), faces.Size());
  for (int i = 1; i <= faces.Size(); ++i)
  {
    const auto& up = _body->GetUpward(_body->GetFaces()[static_cast<size_t>(i - 1)]);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(all.GetRelativeSens()[i], up[0].second);
  }
  EXPECT_EQ(all.Orientate(KORBaseUnknown_var()), 0);
}

// Two faces without a common edge: the connexity error listing the faces of both.
TEST_F(KORReportFsurPartitionTest, IntersectWithoutCommonEdgeListsBothSupports)
{
  NameBox();
  KORBRepFace* first = _body->GetFaces()[0];
  KORBRepFace* opposite = nullptr;
  for (KORBRepFace* face : _body->GetFaces())
    if (face != first && !SharedEdge(first, face))
      opposite = face;
  ASSERT_TRUE(opposite);
  const KORReportFsurPartition left(KORListValKORBaseUnknown_var{KORBaseUnknown_var(first)});
  const KORReportFsurPartition right(KORListValKORBaseUnknown_var{KORBaseUnknown_var(opposite)});
  int listed = 0;
  try
  {
    delete left.Intersect(Body(), right, KORBaseUnknown_var());
  }
  catch (const KORReportConnexityError& iError)
  {
    EXPECT_EQ(iError.GetId(), 0x20003u);
    listed = iError.GetList().Size();
  }
  EXPECT_EQ(listed, 2);
}
