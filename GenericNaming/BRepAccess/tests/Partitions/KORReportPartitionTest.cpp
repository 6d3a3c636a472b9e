#include "KORBRepBody.h"
#include "KORBRepFace.h"
#include "KORBRepMakers.h"
#include "KORBrpGraph.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORReportErrors.h"
#include "KORReportGNAccess.h"
#include "KORReportPartition.h"
#include "KORReportTopoAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// A partition whose limits are given: the strategies of the base see exactly these nodes. Oriented
// inclusion finds the other's nodes in a run of this cycle; exact sameness is the same multiset.
class KORGivenLimitsPartition : public KORReportPartition
{
public:
  KORGivenLimitsPartition() = default;
  KORGivenLimitsPartition(const KORListValKORBaseUnknown_var& iCells, const KORListPtrKORBrpObject& iLimits)
    : _limits(iLimits)
  {
    PutSubElts(iCells);
  }
  KORGivenLimitsPartition(const KORListPtrKORBrpObject& iLimits, FlagType iFlag) : _limits(iLimits)
  {
    PutFlag(iFlag);
  }

  int GetNbrLimits() const override { return _limits.Size(); }
  KORListPtrKORBrpObject* CreateLimitsList() const override { return new KORListPtrKORBrpObject(_limits); }
  KORReportPartition* Copy() const override
  {
    auto* copy = new KORGivenLimitsPartition(GetSubElts(), _limits);
    copy->PutFlag(GetFlag());
    return copy;
  }
  void PutLimits(const KORListPtrKORBrpObject& iLimits) override { _limits.Append(iLimits); }
  void PutLimits(const KORReportPartition* iOther) override
  {
    std::unique_ptr<KORListPtrKORBrpObject> limits(iOther->CreateLimitsList());
    _limits.Append(*limits);
  }
  void RemoveLimits(const KORListPtrKORBrpObject& iLimits) override
  {
    for (const KORBrpObject* node : iLimits)
      _limits.RemoveValue(node);
  }
  void PutMyLimitsIn(KORReportBRedgePartition&) const override {}
  void PutMyLimitsIn(KORReportFedgePartition&) const override {}
  void PutMyLimitsIn(KORReportFsurPartition&) const override {}
  void EvalLimits(KORBrpScope*, const KORBaseUnknown_var& iBody) override { evaluated += iBody ? 1 : 0; }
  void TassLimits() override
  {
    while (_limits.RemoveValue(nullptr))
      ;
  }
  void SimplifyLimits() override
  {
    KORListPtrKORBrpObject kept;
    for (KORBrpObject* node : _limits)
    {
      if (!kept.Locate(node))
        kept.Append(node);
    }
    _limits = kept;
  }
  KORReportPartition* CreateSameTypePartition(const KORListValKORBaseUnknown_var& iCells) const override
  {
    return new KORGivenLimitsPartition(iCells, KORListPtrKORBrpObject());
  }
  int LimitsOrientedInclusion(const KORReportPartition* iOther) const override
  {
    std::unique_ptr<KORListPtrKORBrpObject> other(iOther->CreateLimitsList());
    if (other->Size() == 0)
      return 1;
    const int start = _limits.Locate((*other)[1]);
    if (!start || other->Size() > _limits.Size())
      return 0;
    for (int i = 2; i <= other->Size(); ++i)
    {
      if ((*other)[i] != _limits[(start + i - 2) % _limits.Size() + 1])
        return 0;
    }
    return 1;
  }
  int IsMyLimitsOrientedIncludedIn(const KORReportBRedgePartition*) const override { return 0; }
  int IsMyLimitsOrientedIncludedIn(const KORReportFedgePartition*) const override { return 0; }
  int IsMyLimitsOrientedIncludedIn(const KORReportFsurPartition*) const override { return 0; }
  int ExactlySameLimits(const KORReportBRedgePartition*) const override { return 0; }
  int ExactlySameLimits(const KORReportFedgePartition*) const override { return 0; }
  int ExactlySameLimits(const KORReportFsurPartition*) const override { return 0; }
  int ExactlySameLimits(const KORReportPartition* iOther) const override
  {
    std::unique_ptr<KORListPtrKORBrpObject> other(iOther->CreateLimitsList());
    std::vector<KORBrpObject*> mine(_limits.begin(), _limits.end());
    std::vector<KORBrpObject*> theirs(other->begin(), other->end());
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    return mine == theirs;
  }
  void Dump() const override {}

  int evaluated = 0;

private:
  KORListPtrKORBrpObject _limits;
};

// A box named in a scope of a graph, and nodes to serve as limits.
class KORPartitionFixture : public ::testing::Test
{
protected:
  KORPartitionFixture()
  {
    KORBRepFactory factory;
    KORBRepBody* box = KORBRepMakers::MakeBox(factory, KORMathPoint(1, 2, 3), 2, 1, 1);
    body = KORBaseUnknown_var(box);
    box->Release();
    for (KORBRepFace* face : box->GetFaces())
      faces.push_back(KORBaseUnknown_var(face));
    scope = graph->CreateScope(4, 8);
    KORReportGNAccess::SetFeature(scope, body);
    for (int i = 0; i < 5; ++i)
      nodes.push_back(KORReportGNAccess::CreateNode(graph, scope));
  }
  ~KORPartitionFixture() override
  {
    for (KORReportPartition* group : groups)
      delete group;
    graph->Release();
  }

  // A candidate group of one face with the given limits.
  void AddGroup(int iFace, const KORListPtrKORBrpObject& iLimits)
  {
    groups.Append(new KORGivenLimitsPartition({faces[static_cast<size_t>(iFace)]}, iLimits));
  }
  KORListValKORBaseUnknown_var Faces(std::initializer_list<int> iIndices) const
  {
    KORListValKORBaseUnknown_var cells;
    for (int index : iIndices)
      cells.Append(faces[static_cast<size_t>(index)]);
    return cells;
  }

  KORBrpGraph* graph = new KORBrpGraph();
  KORBaseUnknown_var body;
  std::vector<KORBaseUnknown_var> faces;
  KORBrpScope* scope = nullptr;
  std::vector<KORBrpObject*> nodes;
  KORListPtrKORReportPartition groups;
};

// Lists compare by their entries.
template <class List>
bool KORSameEntries(const List& iLeft, const List& iRight)
{
  return std::equal(iLeft.begin(), iLeft.end(), iRight.begin(), iRight.end());
}

// Runs the extraction and answers the connexity error it raised (id 0 when none).
unsigned int KORExtractError(KORReportPartition& ioStored, KORBrpScope* iScope,
                             const KORListPtrKORReportPartition& iGroups, KORListValKORBaseUnknown_var* oCells = nullptr)
{
  try
  {
    ioStored.EvalExtractedPartition(iScope, iGroups);
  }
  catch (const KORReportConnexityError& error)
  {
    if (oCells)
      *oCells = error.GetList();
    return error.GetId();
  }
  return 0;
}
} // namespace

TEST_F(KORPartitionFixture, ExtractionExits)
{
  KORBrpObject* const a = nodes[0];
  KORBrpObject* const b = nodes[1];
  KORBrpObject* const s = nodes[2];
  AddGroup(0, {a, s});
  AddGroup(1, {b, s});
  AddGroup(2, {a, b, s});

  KORListValKORBaseUnknown_var cells;
  KORGivenLimitsPartition noGroup({}, KORReportPartition::None);
  EXPECT_EQ(KORExtractError(noGroup, scope, KORListPtrKORReportPartition(), &cells), 0x20002u);
  EXPECT_EQ(cells.Size(), 0);

  KORGivenLimitsPartition noneWithLimits({a}, KORReportPartition::None);
  EXPECT_THROW(noneWithLimits.EvalExtractedPartition(scope, groups), KORReportInternalError);
  for (int flag : {-1, 5, 99})
  {
    KORGivenLimitsPartition outside({a}, static_cast<KORReportPartition::FlagType>(flag));
    EXPECT_THROW(outside.EvalExtractedPartition(scope, groups), KORReportInternalError) << flag;
    EXPECT_EQ(outside.GetCardinal(), 0);
  }

  // The stored limits are lost (a null from a limit not found again): every candidate is listed.
  struct Lost
  {
    KORReportPartition::FlagType flag;
    KORListPtrKORBrpObject limits;
  };
  for (const Lost& test : {Lost{KORReportPartition::AtLeastOneNoSharedIncluded, {nullptr}},
                           Lost{KORReportPartition::AllPartiallySharedIncluded, {a, nullptr}},
                           Lost{KORReportPartition::AllOrientedIncluded, {nullptr, s}},
                           Lost{KORReportPartition::AllExactly, {a, s, nullptr}},
                           Lost{KORReportPartition::AtLeastOneNoSharedIncluded, {s}}})
  {
    KORGivenLimitsPartition stored(test.limits, test.flag);
    EXPECT_EQ(KORExtractError(stored, scope, groups, &cells), 0x20004u) << test.flag;
    EXPECT_TRUE(KORSameEntries(cells, Faces({0, 1, 2}))) << test.flag;
    EXPECT_TRUE(KORSameEntries(stored.GetSubElts(), Faces({0, 1, 2})));
  }

  // Nothing matches: 0x20001 with every candidate.
  KORGivenLimitsPartition unmatched({a, b}, KORReportPartition::AllExactly);
  EXPECT_EQ(KORExtractError(unmatched, scope, groups, &cells), 0x20001u);
  EXPECT_TRUE(KORSameEntries(cells, Faces({0, 1, 2})));
}

TEST_F(KORPartitionFixture, ExtractionMatches)
{
  KORBrpObject* const a = nodes[0];
  KORBrpObject* const b = nodes[1];
  KORBrpObject* const c = nodes[2];
  KORBrpObject* const s = nodes[3];
  AddGroup(0, {a, s});
  AddGroup(1, {b, s});
  AddGroup(2, {a, b, s});
  AddGroup(3, {c, b, a, s});

  struct Case
  {
    KORReportPartition::FlagType flag;
    KORListPtrKORBrpObject limits;
    KORListValKORBaseUnknown_var expected;
  };
  const Case cases[] = {
    // None takes every group.
    {KORReportPartition::None, {}, Faces({0, 1, 2, 3})},
    // c bounds one group only.
    {KORReportPartition::AtLeastOneNoSharedIncluded, {c}, Faces({3})},
    // a bounds some groups: all of them are kept.
    {KORReportPartition::AllPartiallySharedIncluded, {a}, Faces({0, 2, 3})},
    // s bounds every group and is removed; the rest must come in the same cycle.
    {KORReportPartition::AllOrientedIncluded, {b, s, a}, Faces({3})},
    {KORReportPartition::AllOrientedIncluded, {a, b, s}, Faces({2})},
    {KORReportPartition::AllExactly, {s, b, a}, Faces({2})},
  };
  for (const Case& test : cases)
  {
    KORGivenLimitsPartition stored(test.limits, test.flag);
    KORListValKORBaseUnknown_var cells;
    const unsigned int error = KORExtractError(stored, scope, groups, &cells);
    if (test.expected.Size() == 0)
    {
      EXPECT_EQ(error, 0x20001u) << test.flag;
      continue;
    }
    EXPECT_EQ(error, 0u) << test.flag;
    EXPECT_TRUE(KORSameEntries(stored.GetSubElts(), test.expected)) << test.flag;
    EXPECT_EQ(stored.IsConnex(), test.expected.Size() == 1 ? 1 : 0) << test.flag;
  }
  for (const KORReportPartition* group : groups)
    EXPECT_EQ(static_cast<const KORGivenLimitsPartition*>(group)->evaluated, 5) << "strategies 1 to 4 evaluate";

  KORGivenLimitsPartition without({c}, KORReportPartition::AtLeastOneNoSharedIncluded);
  EXPECT_THROW(without.EvalExtractedPartition(nullptr, groups), KORReportInputError);
}

TEST_F(KORPartitionFixture, SelectionChoosesTheWeakestStrategy)
{
  KORBrpObject* const a = nodes[0];
  KORBrpObject* const b = nodes[1];
  KORBrpObject* const c = nodes[2];
  KORBrpObject* const s = nodes[3];
  KORBrpObject* const d = nodes[4];
  struct Case
  {
    std::vector<KORListPtrKORBrpObject> limits;
    int filter;
    KORReportPartition::FlagType flag;
    KORListPtrKORBrpObject stored;
    KORListValKORBaseUnknown_var cells;
    int connex;
  };
  const Case cases[] = {
    // One group: taken alone whatever the filter.
    {{{a, s}}, 0, KORReportPartition::None, {}, Faces({0}), 1},
    {{{a, s}}, 5, KORReportPartition::None, {}, Faces({0}), 1},
    // Several groups and no strategy allowed: all groups.
    {{{a, s}, {b, s}}, 0, KORReportPartition::None, {}, Faces({0, 1}), 0},
    // Each group has a limit of its own: only the first group's own limits are stored.
    {{{a, s}, {b, s}}, 5, KORReportPartition::AtLeastOneNoSharedIncluded, {a}, Faces({0}), 1},
    // No own limit; the limits shared with some groups are all in no other group.
    {{{a, b}, {a, c}, {b, c}}, 5, KORReportPartition::AllPartiallySharedIncluded, {a, b}, Faces({0}), 1},
    {{{a, b}, {a, c}, {b, c}}, 1, KORReportPartition::None, {}, Faces({0, 1, 2}), 0},
    // The second group has the first's limits in the other cyclic order: once the limit bounding every
    // group is removed, oriented inclusion tells them apart.
    {{{a, b, c}, {c, b, a}, {a, d}}, 5, KORReportPartition::AllOrientedIncluded, {b, c}, Faces({0}), 1},
    {{{a, b, c}, {c, b, a}, {a, d}}, 2, KORReportPartition::None, {}, Faces({0, 1, 2}), 0},
    // Nothing tells them apart: all groups with None at the last resort.
    {{{a, s}, {a, s}}, 5, KORReportPartition::None, {}, Faces({0, 1}), 0},
  };
  int rank = 0;
  for (const Case& test : cases)
  {
    ++rank;
    KORListPtrKORReportPartition candidates;
    std::vector<std::unique_ptr<KORReportPartition>> owned;
    for (size_t i = 0; i < test.limits.size(); ++i)
    {
      owned.emplace_back(new KORGivenLimitsPartition(Faces({static_cast<int>(i)}), test.limits[i]));
      candidates.Append(owned.back().get());
    }
    KORGivenLimitsPartition selected;
    selected.EvalSelectedPartition(scope, candidates, test.filter);
    EXPECT_EQ(selected.GetFlag(), test.flag) << rank;
    EXPECT_TRUE(KORSameEntries(selected.GetSubElts(), test.cells)) << rank;
    EXPECT_EQ(selected.IsConnex(), test.connex) << rank;
    std::unique_ptr<KORListPtrKORBrpObject> stored(selected.CreateLimitsList());
    EXPECT_TRUE(std::equal(stored->begin(), stored->end(), test.stored.begin(), test.stored.end())) << rank;
  }
  KORGivenLimitsPartition empty;
  EXPECT_THROW(empty.EvalSelectedPartition(scope, KORListPtrKORReportPartition(), 5), KORReportInternalError);
}

TEST_F(KORPartitionFixture, LimitTestsAndSharing)
{
  KORBrpObject* const a = nodes[0];
  KORBrpObject* const b = nodes[1];
  KORBrpObject* const c = nodes[2];
  const KORGivenLimitsPartition bounded(Faces({0}), {a, b});
  const KORGivenLimitsPartition free(Faces({1}), {});
  EXPECT_EQ(bounded.LimitsInclusion({}), 1);
  EXPECT_EQ(free.LimitsInclusion({}), 1);
  EXPECT_EQ(bounded.LimitsIntersection({}), 0);
  EXPECT_EQ(free.LimitsIntersection({}), 1);
  EXPECT_EQ(free.LimitsIntersection({a}), 0);
  EXPECT_EQ(bounded.LimitsIntersection({c, b}), 1);
  EXPECT_EQ(bounded.LimitsInclusion({b, a}), 1);
  EXPECT_EQ(bounded.LimitsInclusion({a, c}), 0);
  EXPECT_EQ(bounded.IsLimitedBy(c), 0);

  KORListPtrKORBrpObject noShared;
  KORListPtrKORBrpObject partially;
  KORListPtrKORBrpObject shared;
  const KORGivenLimitsPartition alone(Faces({0}), {a, b, c});
  alone.CreateSharedLimitsList({const_cast<KORGivenLimitsPartition*>(&alone)}, noShared, partially, shared);
  EXPECT_EQ(noShared.Size(), 3) << "with one group every limit is its own";
  EXPECT_EQ(partially.Size() + shared.Size(), 0);

  KORGivenLimitsPartition other(Faces({1}), {b, c});
  KORGivenLimitsPartition third(Faces({2}), {c});
  noShared.RemoveAll();
  alone.CreateSharedLimitsList({const_cast<KORGivenLimitsPartition*>(&alone), &other, &third}, noShared, partially,
                               shared);
  EXPECT_EQ(noShared.Size(), 1);
  EXPECT_EQ(noShared[1], a);
  EXPECT_EQ(partially.Size(), 1);
  EXPECT_EQ(partially[1], b);
  EXPECT_EQ(shared.Size(), 1);
  EXPECT_EQ(shared[1], c);

  KORGivenLimitsPartition senses;
  EXPECT_THROW(senses.PutOrientedSubElts(Faces({0, 1}), {1}), KORReportInternalError);
  senses.PutOrientedSubElts(Faces({0, 1}), {1, -1});
  EXPECT_THROW(senses.PutRelativeSens({1}), KORReportInternalError);
  senses.PutRelativeSens({-1, -1});
  EXPECT_TRUE(KORSameEntries(senses.GetRelativeSens(), KORRawCollint{-1, -1}));
}

TEST_F(KORPartitionFixture, ConnectedGroupsPutTheReferenceFirst)
{
  // Faces of the box that share no edge with the first face: the opposite one.
  const KORListValKORBaseUnknown_var all = Faces({0, 1, 2, 3, 4, 5});
  KORListValKORBaseUnknown_var** components = nullptr;
  int count = 0;
  int opposite = -1;
  for (int i = 1; i < 6 && opposite < 0; ++i)
  {
    KORReportTopoAccess::GetConnexComp(body, Faces({0, i}), components, count);
    for (int k = 0; k < count; ++k)
      delete components[k];
    delete[] components;
    if (count == 2)
      opposite = i;
  }
  ASSERT_GT(opposite, 0);

  const KORGivenLimitsPartition model;
  KORListPtrKORReportPartition made;
  int referenceIndex = -1;
  EXPECT_EQ(model.CreateConnexPartitions(body, Faces({0, opposite}), made, referenceIndex, faces[opposite]), 2);
  ASSERT_EQ(made.Size(), 2);
  EXPECT_TRUE(KORSameEntries(made[referenceIndex]->GetSubElts(), Faces({opposite})));
  EXPECT_EQ(made[1]->IsConnex() + made[2]->IsConnex(), 2);
  for (KORReportPartition* group : made)
    delete group;
  made.RemoveAll();

  EXPECT_EQ(model.CreateConnexPartitions(body, Faces({opposite}), made, referenceIndex, faces[opposite]), 1);
  EXPECT_EQ(referenceIndex, 1);
  EXPECT_EQ(made[1]->IsConnex(), 0) << "a single cell is not marked connex";
  delete made[1];
  made.RemoveAll();
  EXPECT_EQ(model.CreateConnexPartitions(body, Faces({0, opposite}), made, referenceIndex, KORBaseUnknown_var()), 2);
  EXPECT_EQ(referenceIndex, 0);
  for (KORReportPartition* group : made)
    delete group;

  // From the nodes of one label: the group of the reference comes first.
  KORReportGNAccess::SetTopoElts(nodes[0], Faces({0}));
  KORReportGNAccess::SetTopoElts(nodes[1], Faces({opposite}));
  std::unique_ptr<KORListPtrKORReportPartition> fromNodes(
    model.CreateConnexPartitions(scope, {nodes[0], nodes[1]}, faces[opposite]));
  ASSERT_EQ(fromNodes->Size(), 2);
  EXPECT_TRUE(KORSameEntries((*fromNodes)[1]->GetSubElts(), Faces({opposite})));
  EXPECT_TRUE(KORSameEntries((*fromNodes)[2]->GetSubElts(), Faces({0})));
  for (KORReportPartition* group : *fromNodes)
    delete group;
  EXPECT_THROW(model.CreateConnexPartitions(scope, {nodes[0]}, faces[opposite]), KORReportInternalError)
    << "a reference the nodes do not hold";
}
