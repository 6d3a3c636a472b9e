#include "KORCSGError.h"
#include "KORISpecObject.h"
#include "KORFeature.h"
#include "KORCSGPath.h"
#include "KORCSGPrimitive.h"
#include "KORCSGSolid.h"
#include "KORCSGThickness.h"
#include "KORIMechanicalRootFactory.h"
#include "KORIPrtFactory.h"
#include "KORISketchFactory.h"
#include "KORImplementationKORVA.h"
#include "KORMathConstants.h"
#include "KORMfLabelBuilders.h"
#include "KORMmPartContainer.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"
#include "Operations/KORCSGPadBox.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A legacy solid of one box under a thickness whose blocks a fixture scripts.
struct KORCSGThicknessScene
{
  KOROlvModelBuilder builder;
  KORMmPartContainer* part = new KORMmPartContainer;
  int box = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  int operation = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  int jsol = builder.Solid({box}, {});
  KORCSGSolid* solid = nullptr;
  KORCSGPadBox* primitive = nullptr;

  KORCSGThicknessScene()
  {
    solid = new KORCSGSolid(KOROlvModel::Instance().GetBoundObject(jsol));
    solid->SetPrtContainer(KORIPrtContainer_var(static_cast<KORBaseUnknown*>(part)));
    solid->SetPrtFactory(KORIPrtFactory_var(static_cast<KORBaseUnknown*>(part)));
    primitive = new KORCSGPadBox(box, solid, part);
  }
  ~KORCSGThicknessScene()
  {
    primitive->Release();
    solid->Release();
    part->Release();
  }
  KORCSGThicknessScene(const KORCSGThicknessScene&) = delete;
  KORCSGThicknessScene& operator=(const KORCSGThicknessScene&) = delete;

  // Blocks of box faces (surface numbers) with their values: every face is a face path on the box.
  void Script(const std::vector<std::vector<int>>& iFaces, const std::vector<double>& iValues)
  {
    KOROlvModel& model = KOROlvModel::Instance();
    std::vector<int> stacks{static_cast<int>(iFaces.size())};
    std::vector<int> paths;
    for (const std::vector<int>& block : iFaces)
    {
      std::vector<int> elements;
      for (int numsur : block)
      {
        elements.push_back(builder.Path(KORCSGPath::FaceType));
        paths.push_back(numsur);
      }
      stacks.push_back(builder.Stack(elements));
    }
    model.Script("socle1", {0, {static_cast<int>(iFaces.size())}, {}});
    model.Script("soclep", {0, stacks, iValues});
    for (int numsur : paths)
      model.Script("solep0", {0, {KORCSGPath::FaceType, 1, box, 1, numsur}, {}});
  }
  KORCSGThickness* Make()
  {
    auto* node = new KORCSGThickness(operation, solid);
    node->SetOperand(primitive);
    return node;
  }
};

KORISpecObject* KORCSGThicknessRaw(const KORISpecObject_var& iFeature) { return iFeature.operator->(); }

struct KORCSGThicknessReleaser
{
  void operator()(KORBaseUnknown* iNode) const { iNode->Release(); }
};
using KORCSGThicknessHeld = std::unique_ptr<KORCSGThickness, KORCSGThicknessReleaser>;
} // namespace

// Values equal within the tolerance make one feature over every face, with the last block's value.
TEST(KORCSGThicknessTest, EqualValuesMakeOneFeatureOverAllFaces)
{
  KORCSGThicknessScene scene;
  const double second = 2.0 + KORSqrtEpsg / 2;
  scene.Script({{1}, {2, 3}}, {2.0, second});
  KORCSGThicknessHeld node(scene.Make());
  EXPECT_EQ(0, node->HasDifferentValues());
  EXPECT_EQ(3, node->GetNbPath());

  ASSERT_EQ(1, node->Migre(1));
  ASSERT_EQ(1, node->GetNbResult());
  KORISpecObject* thickness = KORCSGThicknessRaw(node->GetResult());
  ASSERT_EQ(4, KORMmPartContainer::GetArgumentCount(thickness));
  EXPECT_EQ(second, KORMmPartContainer::GetDoubleArgument(thickness, 4));
  // Every face selected on the box's pad.
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(KORCSGThicknessRaw(scene.primitive->GetResult()),
              KORMmPartContainer::GetFeatureArgument(KORMmPartContainer::GetFeatureArgument(thickness, i), 2));
}

// Differing values make one feature per block; a later block's faces are taken on the feature before.
TEST(KORCSGThicknessTest, DifferingValuesMakeAFeaturePerBlockOnThePreviousOne)
{
  KORCSGThicknessScene scene;
  scene.Script({{1}, {2}}, {2.0, 3.0});
  KORCSGThicknessHeld node(scene.Make());
  EXPECT_EQ(1, node->HasDifferentValues());

  ASSERT_EQ(1, node->Migre(1));
  ASSERT_EQ(2, node->GetNbResult());
  KORISpecObject* first = KORCSGThicknessRaw(node->GetResult(1));
  KORISpecObject* last = KORCSGThicknessRaw(node->GetResult(2));
  EXPECT_EQ(last, KORCSGThicknessRaw(node->GetResult()));
  EXPECT_EQ(2.0, KORMmPartContainer::GetDoubleArgument(first, 2));
  EXPECT_EQ(3.0, KORMmPartContainer::GetDoubleArgument(last, 2));
  EXPECT_EQ(KORCSGThicknessRaw(scene.primitive->GetResult()),
            KORMmPartContainer::GetFeatureArgument(KORMmPartContainer::GetFeatureArgument(first, 1), 2));
  EXPECT_EQ(first, KORMmPartContainer::GetFeatureArgument(KORMmPartContainer::GetFeatureArgument(last, 1), 2));
}

// A block whose faces all fail leaves the operation KO, standing on the box's shape.
TEST(KORCSGThicknessTest, BlockWithoutFacesFailsTheOperation)
{
  KORCSGThicknessScene scene;
  scene.Script({{1}, {2}}, {2.0, 3.0});
  scene.part->ScriptNullAnswer("FaceFeature", 2);
  KORCSGThicknessHeld node(scene.Make());
  EXPECT_EQ(0, node->Migre(1));
  ASSERT_EQ(1, node->GetNbResult());
  EXPECT_EQ("Thickness", std::string(KORCSGThicknessRaw(node->GetResult())->GetName().ConvertToChar()).substr(0, 9));
  int status = 0, second = 0;
  node->GetStatus(status, second);
  EXPECT_EQ(2, status);
}

// Blocks that do not hold what the operation announces are refused before anything is kept, and no
// legacy work memory is left behind.
TEST(KORCSGThicknessTest, UnreadableBlocksAreImpossible)
{
  struct Case
  {
    const char* name;
    std::vector<int> count;
    int countCode;
    std::vector<int> stacks;
    int stacksCode;
  } cases[] = {{"negative count", {-1}, 0, {0}, 0},
               {"huge count", {INT_MAX}, 0, {1, 0}, 0},
               {"count refused", {1}, 5, {}, 0},
               {"blocks refused", {1}, 0, {}, 5},
               {"fewer blocks than announced", {2}, 0, {1, -1}, 0},
               {"more blocks than announced", {1}, 0, {2, -1, -1}, 0},
               {"no such stack", {1}, 0, {1, 987654}, 0},
               {"negative block count", {1}, 0, {-3}, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORCSGThicknessScene scene;
    const int stack = scene.builder.Stack({});
    std::vector<int> stacks = c.stacks;
    for (int& value : stacks)
      if (value == -1)
        value = stack;
    KOROlvModel& model = KOROlvModel::Instance();
    model.Script("socle1", {c.countCode, c.count, {}});
    model.Script("soclep", {c.stacksCode, stacks, {2.0, 2.0, 2.0}});
    const int workArrays = KOROlvWorkArrayCount();
    try
    {
      KORCSGThicknessHeld node(new KORCSGThickness(scene.operation, scene.solid));
      ADD_FAILURE() << "built";
    }
    catch (const KORCSGError& error)
    {
      EXPECT_STREQ("Impossible", error.GetMsgId());
    }
    EXPECT_EQ(workArrays, KOROlvWorkArrayCount());
    model.ClearScripts();
  }
}

TEST(KORCSGThicknessTest, OperationCodesGiveTheirKindOrAreRecordedAsUnsupported)
{
  KORCSGThicknessScene scene;
  scene.Script({{1}}, {2.0});
  KORCSGUnaryOperation* made = KORCSGUnaryOperation::CreateUnaryOp(28, 12345, scene.operation, scene.solid);
  ASSERT_NE(nullptr, made);
  EXPECT_TRUE(made->IsAKindOf("KORCSGThickness"));
  EXPECT_EQ(scene.operation, made->GetAddressOlv());
  made->Release();

  for (int code : {15, -1, 0})
  {
    SCOPED_TRACE(code);
    KORCSGThicknessScene other;
    EXPECT_THROW(KORCSGUnaryOperation::CreateUnaryOp(code, 0, other.operation, other.solid), KORCSGError);
    EXPECT_EQ(code, other.solid->GetNonSupportedCode());
    EXPECT_EQ(1, other.solid->GetNonSupportedType());
  }
}

// A face of the thickness is labelled from the face of the box it comes from; a face from two faces
// below cannot be labelled, one from none has an empty label.
TEST(KORCSGThicknessTest, FaceLabelsComeFromTheFaceBelow)
{
  KORCSGThicknessScene scene;
  scene.Script({{1}}, {2.0});
  KORCSGThicknessHeld node(scene.Make());
  ASSERT_EQ(1, node->Migre(1));
  const int workArrays = KOROlvWorkArrayCount();
  KOROlvModel& model = KOROlvModel::Instance();
  const int path = scene.builder.Path(KORCSGPath::FaceType);
  const auto relation = [&](std::vector<int> iPaths) {
    model.Script("soljrf", {0, {3}, {}});
    iPaths.insert(iPaths.begin(), static_cast<int>(iPaths.size()));
    model.Script("sosjtp", {0, iPaths, {}});
    for (size_t i = 1; i < iPaths.size(); ++i)
      model.Script("solep0", {0, {KORCSGPath::FaceType, 1, scene.box, 1, 4}, {}});
  };

  relation({path});
  KORUnicodeString expected;
  KORBuildThicknessEtiquette(KORCSGThicknessRaw(node->GetResult()), 6, KORUnicodeString("B.1.4"), expected);
  EXPECT_STREQ(expected.ConvertToChar(), node->BuildEtiquette(2, 6).ConvertToChar());
  EXPECT_NE(std::string::npos, std::string(expected.ConvertToChar()).find("B.1.4"));

  relation({});
  EXPECT_STREQ("", node->BuildEtiquette(2, 6).ConvertToChar());

  relation({path, path});
  EXPECT_THROW(node->BuildEtiquette(2, 6), KORCSGError);

  // A refused relation, and a face of no node of the tree.
  model.Script("soljrf", {7, {}, {}});
  EXPECT_THROW(node->BuildEtiquette(2, 6), KORCSGError);
  model.Script("soljrf", {0, {3}, {}});
  model.Script("sosjtp", {0, {1, path}, {}});
  model.Script("solep0", {0, {KORCSGPath::FaceType, 1, scene.jsol, 1, 4}, {}});
  EXPECT_THROW(node->BuildEtiquette(2, 6), KORCSGError);
  EXPECT_EQ(workArrays, KOROlvWorkArrayCount());
}
