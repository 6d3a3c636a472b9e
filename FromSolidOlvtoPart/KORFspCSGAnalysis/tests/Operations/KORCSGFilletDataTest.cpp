#include "KORCSGError.h"
#include "KORMathConstants.h"
#include "Operations/KORCSGFilletBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::string KORCSGFilletKey(const KORCSGFilletBytes& iBytes) { return iBytes.Read().Check().key; }
} // namespace

TEST(KORCSGFilletDataTest, ConstraintsReadByTypeWithTheirPathsRadiiAndLaws)
{
  KORCSGFilletBytes fillet;
  fillet.Block(2, 3);
  fillet.Edges(4, {7, -8, 9}, 2.5);
  fillet.Edges(1, {11, 12}, 2.5);
  fillet.Block(2, 0);
  fillet.Law(5, -13, {{1.0, 0.25}, {3.0, 0.75}}, 0);
  fillet.Law(9, 14, {{4.0, 0.5}}, 1);
  const KORCSGFilletData data = fillet.Read();
  ASSERT_EQ(data.nbBloc, 2);
  EXPECT_EQ(data.nbCstBloc, (std::vector<int>{2, 2}));
  EXPECT_EQ(data.totalCst, 4);
  ASSERT_EQ(data.constraints.size(), 4u);
  const auto& edges = data.constraints[0];
  EXPECT_EQ(edges.block, 1);
  EXPECT_EQ(edges.propagation, 1);
  EXPECT_EQ(edges.references, (std::vector<int>{7, -8, 9}));
  EXPECT_EQ(edges.radii, (std::vector<double>{2.5}));
  EXPECT_EQ(data.constraints[1].references, (std::vector<int>{11, 12}));
  const auto& law = data.constraints[2];
  EXPECT_EQ(law.block, 2);
  EXPECT_EQ(law.propagation, 0);
  EXPECT_EQ(law.references, (std::vector<int>{-13}));
  EXPECT_EQ(law.radii, (std::vector<double>{1.0, 3.0}));
  EXPECT_EQ(law.lambdas, (std::vector<double>{0.25, 0.75}));
  EXPECT_EQ(law.variation, 0);
  EXPECT_EQ(data.constraints[3].lambdas, (std::vector<double>{0.5}));
  EXPECT_EQ(data.constraints[3].variation, 1);
  EXPECT_TRUE(data.isAVariable);
  EXPECT_FALSE(data.isAFR2);
  // A variable fillet is no multi-radius one, whatever its radii.
  EXPECT_FALSE(data.multiRadiusFillet);
  EXPECT_EQ(data.CreationType(4, 0), 5);
}

TEST(KORCSGFilletDataTest, RadiiEqualWithinTheToleranceMakeOneConstantFillet)
{
  for (const double gap : {0.0, 0.5 * KORSqrtEpsg, 3.0 * KORSqrtEpsg})
  {
    KORCSGFilletBytes fillet;
    fillet.Block(1, 0);
    fillet.Edges(4, {3}, 2.0);
    fillet.Block(1, 0);
    fillet.Edges(4, {5}, 2.0 + gap);
    const KORCSGFilletData data = fillet.Read();
    const bool equal = gap <= KORSqrtEpsg;
    EXPECT_EQ(data.multiRadiusFillet, equal ? 0 : 1) << gap;
    EXPECT_EQ(data.Check().status, 0) << gap;
    EXPECT_EQ(data.CreationType(2, 0), equal ? 4 : 5) << gap;
  }
}

TEST(KORCSGFilletDataTest, CheckRefusesWhatCannotBeMigrated)
{
  KORCSGFilletBytes none;
  EXPECT_EQ(KORCSGFilletKey(none), "OperationStatusAF");

  KORCSGFilletBytes twoRibbons;
  twoRibbons.Block(1, 0);
  twoRibbons.Edges(6, {1, 2}, 1.0);
  twoRibbons.Block(1, 0);
  twoRibbons.Edges(6, {3, 4}, 1.0);
  EXPECT_EQ(KORCSGFilletKey(twoRibbons), "MultiRuban");

  KORCSGFilletBytes noEdge;
  noEdge.Block(1, 0);
  noEdge.Edges(4, {}, 1.0);
  EXPECT_EQ(KORCSGFilletKey(noEdge), "NoEdge");

  KORCSGFilletBytes noRadius;
  noRadius.Block(1, 0);
  noRadius.Law(5, 3, {}, 0);
  EXPECT_EQ(KORCSGFilletKey(noRadius), "NoRadius");

  // Kept edges are refused even beside a valid constraint, in one block or in two.
  KORCSGFilletBytes kept;
  kept.Block(1, 0);
  kept.Edges(4, {1, 2}, 1.0);
  kept.Block(1, 0);
  kept.Edges(7, {5}, 0.0);
  const KORCSGFilletData keptData = kept.Read();
  EXPECT_EQ(keptData.Check().status, 2);
  EXPECT_EQ(keptData.Check().key, "NoRollingEdge");

  KORCSGFilletBytes tritangent;
  tritangent.Block(1, 0);
  tritangent.Edges(8, {1, 2, 3}, 0.0);
  EXPECT_EQ(tritangent.Read().Check().status, 0);
}

TEST(KORCSGFilletDataTest, CreationNeedsTheEdgesItsKindTakesAndAKnownType)
{
  KORCSGFilletBytes faceFace;
  faceFace.Block(1, 0);
  faceFace.Edges(6, {1, 2}, 1.0);
  EXPECT_EQ(faceFace.Read().CreationType(2, 0), 6);
  EXPECT_EQ(faceFace.Read().CreationType(1, 0), 0);

  KORCSGFilletBytes tritangent;
  tritangent.Block(1, 0);
  tritangent.Edges(8, {1, 2, 3}, 0.0);
  EXPECT_EQ(tritangent.Read().CreationType(3, 0), 8);
  EXPECT_EQ(tritangent.Read().CreationType(2, 0), 0);

  // A type no creation handles makes nothing (and so no null result).
  KORCSGFilletBytes unknown;
  unknown.Block(1, 0);
  unknown.Edges(4, {1}, 1.0);
  unknown.Block(1, 0);
  const size_t at = unknown.bytes.size();
  unknown.Put(at + 2, int16_t{3});
  unknown.Close(at);
  const KORCSGFilletData data = unknown.Read();
  EXPECT_EQ(data.constraints.back().variation, -1);
  EXPECT_EQ(data.CreationType(1, 0), 0);
}

TEST(KORCSGFilletDataTest, DataOutsideTheComponentIsImpossible)
{
  KORCSGFilletBytes fillet;
  fillet.Block(1, 1);
  fillet.Edges(4, {7, 8}, 2.0);
  fillet.Block(1, 0);
  fillet.Law(9, 3, {{1.0, 0.5}, {2.0, 1.0}}, 1);
  ASSERT_EQ(fillet.Read().totalCst, 2);
  // Every prefix of whole words: the reads stop at the reported length.
  for (size_t size = 8; size < fillet.bytes.size(); size += 8)
  {
    KORCSGFilletBytes prefix = fillet;
    prefix.bytes.resize(size);
    EXPECT_THROW(prefix.Read(), KORCSGError) << size;
  }
  // Counts flipped negative or huge, lengths of 0 (an endless walk) or past the end; a count of paths
  // whose radius lies past its own record, in the record after it.
  const size_t firstBlock = 24, firstConstraint = 32;
  const std::vector<std::pair<size_t, int64_t>> corruptions = {
      {20, -1}, {20, 0x7fffffff}, {firstBlock, 0}, {firstBlock, -3}, {firstBlock, 0x7fff}, {firstBlock + 2, -1},
      {firstBlock + 2, 0x7fff}, {firstConstraint, 0}, {firstConstraint, 0x7fff}, {firstConstraint + 4, -2},
      {firstConstraint + 4, 0x7fff}, {firstConstraint + 4, 6}};
  for (const auto& [offset, value] : corruptions)
  {
    KORCSGFilletBytes bad = fillet;
    if (offset == 20)
      bad.Put(offset, static_cast<int32_t>(value));
    else
      bad.Put(offset, static_cast<int16_t>(value));
    EXPECT_THROW(bad.Read(), KORCSGError) << offset << " " << value;
  }
}
