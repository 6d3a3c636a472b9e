#include "KORCSGError.h"
#include "KORCSGFillet.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGPath.h"
#include "Operations/KORCSGBooleanBench.h"
#include "Operations/KORCSGFilletBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{
// A legacy fillet element whose component 14 holds iBytes and whose parents are face paths, each on a
// face of the solid, read in parent order.
int KORCSGFilletElement(KORCSGBooleanBench& ioBench, const KORCSGFilletBytes& iBytes, int iPathCount)
{
  KOROlvModelBuilder& builder = ioBench.builder;
  KOROlvModel::Instance().ClearScripts();
  KOROlvElement operation;
  operation.type = 18;
  const int element = builder.Add(std::move(operation));
  for (int k = 0; k < iPathCount; ++k)
  {
    builder.Element(element).parents.push_back(builder.Path(KORCSGPath::FaceType));
    KOROlvModel::Instance().Script("solep0", {0, {KORCSGPath::FaceType, 1, ioBench.jsol, 1, k + 1}, {}});
  }
  builder.Element(element).blocks[14] = iBytes.Packed();
  return element;
}
} // namespace

TEST(KORCSGFilletTest, PathsNamedByTheConstraintsAndTheCheckOfTheirKinds)
{
  KORCSGFilletBytes fillet;
  fillet.Block(1, 0);
  fillet.Edges(4, {1, -2}, 3.0);
  fillet.Block(1, 0);
  fillet.Edges(4, {2, 3}, 3.0);
  KORCSGBooleanBench bench;
  const int element = KORCSGFilletElement(bench, fillet, 3);
  auto* node = bench.Keep(new KORCSGFillet(element, bench.solid));
  const std::vector<int>& parents = bench.builder.Element(element).parents;
  EXPECT_EQ(node->GetPaths(1), (std::vector<int>{parents[0], parents[1]}));
  EXPECT_EQ(node->GetPaths(2), (std::vector<int>{parents[1], parents[2]}));
  // A path named twice is one node.
  EXPECT_EQ(node->GetNbPath(), 3);
  EXPECT_EQ(node->GetScale(), 1.0);
  EXPECT_EQ(node->GetOrientationSign(), 1);
  EXPECT_EQ(node->CheckOp(), 0);
  EXPECT_EQ(bench.solid->GetNotYetImplNb(), 0);

  // A second ribbon of faces is refused and told on the solid.
  KORCSGFilletBytes ribbons;
  ribbons.Block(1, 0);
  ribbons.Edges(4, {1}, 3.0);
  ribbons.Block(1, 0);
  ribbons.Edges(6, {2, 3}, 3.0);
  auto* refused = bench.Keep(new KORCSGFillet(KORCSGFilletElement(bench, ribbons, 3), bench.solid));
  EXPECT_EQ(refused->CheckOp(), 2);
  EXPECT_EQ(bench.solid->GetNotYetImplNb(), 1);
  KORUnicodeString text;
  refused->GetTextStatus(text);
  const KORMsgCatalog& catalog = KORCSGMsgCatalogs::GetCheckMsgCat();
  EXPECT_EQ(std::string(text.ConvertToChar()),
            catalog.BuildMessage("OperationNYI", {catalog.BuildMessage("MultiRuban", {})}));
  EXPECT_NE(catalog.BuildMessage("MultiRuban", {}), "");
}

TEST(KORCSGFilletTest, MirroredSimilitudeScalesAndTurnsTheOrientation)
{
  KORCSGFilletBytes fillet;
  fillet.Block(1, 0);
  fillet.Edges(4, {1}, 1.0);
  KORCSGBooleanBench bench;
  const int element = KORCSGFilletElement(bench, fillet, 1);
  // A turn about a tilted axis, scaled by 2 and mirrored (z -> -z), off the origin.
  KOROlvModelBuilder::Transformation mirror = KOROlvModelBuilder::Similitude({1, 2, 3}, 0.7, 2.0, {4, -5, 6});
  for (size_t i = 6; i < 9; ++i)
    mirror[i] = -mirror[i];
  bench.builder.Position(element, mirror);
  auto* node = bench.Keep(new KORCSGFillet(element, bench.solid));
  EXPECT_NEAR(node->GetScale(), 2.0, 1e-12);
  EXPECT_EQ(node->GetOrientationSign(), -1);
}

TEST(KORCSGFilletTest, MissingDataOrPathIsImpossible)
{
  KORCSGFilletBytes fillet;
  fillet.Block(1, 0);
  fillet.Edges(4, {1, 2}, 1.0);
  KORCSGBooleanBench bench;
  // One parent for two references; then no component at all.
  const int shortOfPaths = KORCSGFilletElement(bench, fillet, 1);
  EXPECT_THROW(bench.Keep(new KORCSGFillet(shortOfPaths, bench.solid)), KORCSGError);
  KOROlvElement operation;
  operation.type = 18;
  const int bare = bench.builder.Add(std::move(operation));
  EXPECT_THROW(bench.Keep(new KORCSGFillet(bare, bench.solid)), KORCSGError);
}
