#include "KORCSGDatum.h"
#include "KORCSGError.h"
#include "KORCSGPath.h"
#include "KORCSGPrimitive.h"
#include "KORCSGPrisme.h"
#include "KORCSGSolid.h"
#include "KORCSGSweep.h"
#include "KORCSGUntil.h"
#include "KORImplementationKORVA.h"
#include "KORIPrism.h"
#include "KORIPrtContainer.h"
#include "KORIPrtFactory.h"
#include "KORIQEFFactory.h"
#include "KORISketchFactory.h"
#include "KORMmPartContainer.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A legacy solid of one square prism (profile z = 1, extruded along z up to z = 5) converted into a
// part, with an until operation over it whose blocks the test scripts.
struct KORCSGUntilScene
{
  KOROlvModelBuilder model;
  KORMmPartContainer* part = new KORMmPartContainer;
  std::unique_ptr<KORCSGSolid> solid;
  int prism = 0;
  int operation = model.Point({0, 0, 9});
  KORCSGExpression* operand = nullptr;

  KORCSGUntilScene()
  {
    std::vector<int> sides;
    const double corners[5][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
    for (int i = 0; i < 4; ++i)
      sides.push_back(model.Line({corners[i][0], corners[i][1], 1},
                                 {corners[i + 1][0] - corners[i][0], corners[i + 1][1] - corners[i][1], 0}, 0, 1));
    prism = model.Prism(sides, {4}, {0, 0, 1, 1}, {0, 0, 1}, {0, 0, 1, 5}, {0, 0, 1, 1});
    const int element = model.Solid({prism}, {{0, 1, 0}});
    solid = std::make_unique<KORCSGSolid>(static_cast<KORBaseUnknown*>(KOROlvModel::Instance().GetBoundObject(element)));
    KORBaseUnknown* container = part;
    solid->SetPrtContainer(KORIPrtContainer_var(container));
    solid->SetPrtFactory(KORIPrtFactory_var(container));
    solid->SetWF3DFactory(KORIQEFFactory_var(container));
    solid->SetSketchFactory(KORISketchFactory_var(container));
    solid->SetGeoFactory(part->GetGeometricContainer());
    operand = KORCSGPrimitive::CreatePrimitive(prism, solid.get());
    solid->AdoptNode(operand);
  }
  ~KORCSGUntilScene()
  {
    solid.reset();
    part->Release();
  }
  KORCSGUntilScene(const KORCSGUntilScene&) = delete;
  KORCSGUntilScene& operator=(const KORCSGUntilScene&) = delete;

  // A face path on a cap of the prism (1 top, 2 bottom); every read of it answers that cap.
  int Cap(int iNumsur)
  {
    const int path = model.Path(KORCSGPath::FaceType);
    for (int i = 0; i < 4; ++i)
      KOROlvModel::Instance().Script("solep0", {0, {KORCSGPath::FaceType, 1, prism, 10, iNumsur}, {}});
    return path;
  }
  struct Block
  {
    int typeRelim, toSwap;
    std::vector<int> swapping;
  };
  void Script(const std::vector<Block>& iBlocks)
  {
    KOROlvModel& legacy = KOROlvModel::Instance();
    legacy.Script("soclu0", {0, {3, 7, static_cast<int>(iBlocks.size())}, {}});
    for (const Block& block : iBlocks)
    {
      std::vector<int> items{block.typeRelim, block.toSwap, static_cast<int>(block.swapping.size())};
      items.insert(items.end(), block.swapping.begin(), block.swapping.end());
      legacy.Script("soclu1", {0, items, {}});
    }
  }
  KORCSGUntil* Make()
  {
    auto* node = new KORCSGUntil(operation, solid.get());
    solid->AdoptNode(node);
    node->SetOperand(operand);
    return node;
  }
  KORIPrism_var Made() const { return KORIPrism_var(operand->GetResult()); }
  int Count(const char* iType) const
  {
    KORListValKORBaseUnknown_var members;
    part->ListMembersHere(nullptr, members);
    int count = 0;
    for (int i = 1; i <= members.Size(); ++i)
    {
      auto* feature = dynamic_cast<KORFeature*>(members[i].GetPointer());
      count += feature && feature->GetType() == KORUnicodeString(iType);
    }
    return count;
  }
};
} // namespace

// Up to next and up to last move the limit of the cap each block swaps; the sketch offset is asked
// of the prism only when every block of several is of those kinds.
TEST(KORCSGUntilTest, NextAndLastBlocksMoveTheirCapsLimits)
{
  struct Case
  {
    std::vector<int> types, caps;
    int startType, endType, offset;
  } cases[] = {{{5}, {1}, 0, 1, 0}, {{5, 6}, {1, 2}, 2, 1, 1}, {{6, 6}, {2, 1}, 2, 2, 1}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.types.size()) + " blocks, first " + std::to_string(c.types[0]));
    KORCSGUntilScene scene;
    std::vector<KORCSGUntilScene::Block> blocks;
    for (size_t i = 0; i < c.types.size(); ++i)
      blocks.push_back({c.types[i], scene.Cap(c.caps[i]), {}});
    scene.Script(blocks);
    KORCSGUntil* node = scene.Make();
    EXPECT_EQ(c.offset, node->GetSketchOffsetRequest());
    EXPECT_EQ(3, node->GetType());
    EXPECT_EQ(7, node->GetPropagation());

    EXPECT_EQ(1, node->Migre(1));
    EXPECT_EQ(c.offset, static_cast<KORCSGPrisme*>(scene.operand)->IsSketchOffset());
    const KORIPrism_var made = scene.Made();
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(c.startType, made->GetStartLimitType());
    EXPECT_EQ(c.endType, made->GetEndLimitType());
    // The until makes no feature of its own: its result is the prism's pad.
    EXPECT_EQ(scene.operand->GetResult().GetPointer(), node->GetResult().GetPointer());
    EXPECT_EQ(1, scene.Count("Pad"));
  }
}

// A limiting plane, for an up-to-plane block or any other up-to kind, becomes a plane feature that
// the swapped cap is limited by (kind 3) and the plane's limit datum takes; a plane block with two
// limiting elements fails and the prism's pad stands in, its limits as they were.
TEST(KORCSGUntilTest, LimitingPlanesBecomeTheCapsLimitObject)
{
  struct Case
  {
    int typeRelim, planes, rc, endType;
  } cases[] = {{4, 1, 1, 3}, {1, 1, 1, 3}, {4, 2, 0, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.typeRelim) + " with " + std::to_string(c.planes) + " planes");
    KORCSGUntilScene scene;
    std::vector<int> planes;
    for (int i = 0; i < c.planes; ++i)
      planes.push_back(scene.model.Plane({3, -1, 7.5 + i}, {0.6, 0.8, 0}, {-0.8, 0.6, 0}));
    scene.Script({{c.typeRelim, scene.Cap(1), planes}});
    KORCSGUntil* node = scene.Make();
    ASSERT_EQ(c.planes, node->GetNbLimitDatums());

    EXPECT_EQ(c.rc, node->Migre(1));
    const KORIPrism_var made = scene.Made();
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(0, made->GetStartLimitType());
    EXPECT_EQ(c.endType, made->GetEndLimitType());
    EXPECT_EQ(scene.operand->GetResult().GetPointer(), node->GetResult().GetPointer());
    EXPECT_EQ(1, scene.Count("Pad"));
    if (c.rc == 0)
    {
      EXPECT_EQ(nullptr, made->GetEndLimitObject());
      continue;
    }
    KORCSGDatum* datum = node->GetDatumFromDatumList(planes[0]);
    ASSERT_NE(nullptr, datum);
    ASSERT_NE(nullptr, datum->GetResult());
    EXPECT_EQ(datum->GetResult().GetPointer(), made->GetEndLimitObject());
    EXPECT_EQ(nullptr, node->GetDatumFromDatumList(scene.prism));
  }
}

// Every prefix of the blocks, a refused read and hostile counts are "Impossible" with no work array
// kept and the legacy model as it was.
TEST(KORCSGUntilTest, TruncatedOrRefusedBlocksAreImpossible)
{
  KOROlvModel& legacy = KOROlvModel::Instance();
  for (int blocksGiven = -1; blocksGiven < 2; ++blocksGiven)
    for (int count : {2, -1, 1 << 30})
    {
      SCOPED_TRACE(std::to_string(blocksGiven) + " blocks scripted of " + std::to_string(count));
      KORCSGUntilScene scene;
      const int plane = scene.model.Plane({0, 0, 7}, {1, 0, 0}, {0, 1, 0});
      if (blocksGiven >= 0)
        legacy.Script("soclu0", {0, {0, 0, count}, {}});
      for (int i = 0; i < blocksGiven; ++i)
        legacy.Script("soclu1", {0, {4, 0, 1, plane}, {}});
      const int arrays = KOROlvWorkArrayCount();
      const std::vector<int> before = legacy.GetElements(scene.model.Model());
      EXPECT_THROW(scene.Make(), KORCSGError);
      EXPECT_EQ(arrays, KOROlvWorkArrayCount());
      EXPECT_EQ(before, legacy.GetElements(scene.model.Model()));
    }
  // A block whose swapping objects run past what the kernel holds is refused the same way.
  KORCSGUntilScene scene;
  legacy.Script("soclu0", {0, {0, 0, 1}, {}});
  legacy.Script("soclu1", {0, {4, 0, 5000}, {}});
  EXPECT_THROW(scene.Make(), KORCSGError);
}

// A sweep below an until is a datum for it: the migration puts a datum of the sweep's address in its
// place, and the sweep, which the solid owns, stays alive for the solid to release.
TEST(KORCSGUntilTest, SweepOperandIsReplacedByADatumAndKeptByTheSolid)
{
  KORCSGUntilScene scene;
  const int sweepElement = scene.model.Primitive(24, {}, {}, {});
  auto* sweep = new KORCSGSweep(sweepElement, scene.solid.get());
  scene.solid->AdoptNode(sweep);
  scene.operand = sweep;
  scene.Script({{5, scene.Cap(1), {}}});
  KORCSGUntil* node = scene.Make();
  EXPECT_EQ(1, node->IsADatum());
  sweep->AddRef();

  node->Migre(1);
  KORCSGExpression* operand = node->GetOperand();
  ASSERT_NE(nullptr, operand);
  EXPECT_NE(static_cast<KORCSGExpression*>(sweep), operand);
  EXPECT_TRUE(operand->IsAKindOf("KORCSGGenericDatum"));
  EXPECT_EQ(sweepElement, operand->GetAddressOlv());
  EXPECT_EQ(1, node->IsADatum());
  // Only the solid's reference is left besides the test's.
  EXPECT_EQ(1u, sweep->Release());
}
