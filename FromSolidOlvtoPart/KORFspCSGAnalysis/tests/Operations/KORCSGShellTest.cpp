#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGPath.h"
#include "KORCSGPrimitive.h"
#include "KORCSGShell.h"
#include "KORCSGSolid.h"
#include "KORFeature.h"
#include "KORISpecObject.h"
#include "KORImplementationKORVA.h"
#include "KORMfLabelBuilders.h"
#include "KORMmPartContainer.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"
#include "Operations/KORCSGPadBox.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A legacy solid of one box under a shell of iFaceCount faces whose data a fixture scripts.
struct KORCSGShellScene
{
  KOROlvModelBuilder builder;
  KORMmPartContainer* part = new KORMmPartContainer;
  int box = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  int operation = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  int jsol = builder.Solid({box}, {});
  KORCSGSolid* solid = nullptr;
  KORCSGPadBox* primitive = nullptr;

  explicit KORCSGShellScene(int iFaceCount = 6)
  {
    builder.Element(operation).parents.assign(static_cast<size_t>(iFaceCount), box);
    solid = new KORCSGSolid(KOROlvModel::Instance().GetBoundObject(jsol));
    solid->SetPrtContainer(KORIPrtContainer_var(static_cast<KORBaseUnknown*>(part)));
    solid->SetPrtFactory(KORIPrtFactory_var(static_cast<KORBaseUnknown*>(part)));
    primitive = new KORCSGPadBox(box, solid, part);
  }
  ~KORCSGShellScene()
  {
    primitive->Release();
    solid->Release();
    part->Release();
  }
  KORCSGShellScene(const KORCSGShellScene&) = delete;
  KORCSGShellScene& operator=(const KORCSGShellScene&) = delete;

  // Offsets, removed box faces (surface numbers; none: no stack) and a constraint count.
  void Script(double iOffset1, double iOffset2, const std::vector<int>& iRemoved, int iConstraints = 0)
  {
    KOROlvModel& model = KOROlvModel::Instance();
    std::vector<int> elements;
    for (size_t i = 0; i < iRemoved.size(); ++i)
      elements.push_back(builder.Path(KORCSGPath::FaceType));
    const int stack = iRemoved.empty() ? 0 : builder.Stack(elements);
    model.Script("soclsh", {0, {stack, iConstraints}, {iOffset1, iOffset2}});
    for (int numsur : iRemoved)
      model.Script("solep0", {0, {KORCSGPath::FaceType, 1, box, 1, numsur}, {}});
  }
  KORCSGShell* Make()
  {
    auto* node = new KORCSGShell(operation, solid);
    node->SetOperand(primitive);
    return node;
  }
  int Count(const char* iType) const
  {
    KORListValKORBaseUnknown_var members;
    part->ListMembersHere("KORISpecObject", members);
    int count = 0;
    for (int i = 1; i <= members.Size(); ++i)
      if (const KORFeature* feature = part->FindMade(members[i]))
        count += std::string(feature->GetType().ConvertToChar()) == iType ? 1 : 0;
    return count;
  }
};

KORISpecObject* KORCSGShellRaw(const KORISpecObject_var& iFeature) { return iFeature.operator->(); }

struct KORCSGShellReleaser
{
  void operator()(KORBaseUnknown* iNode) const { iNode->Release(); }
};
using KORCSGShellHeld = std::unique_ptr<KORCSGShell, KORCSGShellReleaser>;

void KORCSGShellExpectImpossible(KORCSGShellScene& ioScene)
{
  try
  {
    KORCSGShellHeld node(ioScene.Make());
    ADD_FAILURE() << "built";
  }
  catch (const KORCSGError& error)
  {
    EXPECT_STREQ("Impossible", error.GetMsgId());
  }
}
} // namespace

// One shell feature of the removed faces (taken on the operand's pad, in legacy order), its inner
// thickness the smaller offset and its outer one the larger, both signed by the polarity.
TEST(KORCSGShellTest, ShellFeatureOfTheRemovedFacesAndSignedThicknesses)
{
  struct Case
  {
    double o1, o2;
    int polarity;
    std::vector<int> removed;
    double inner, outer;
  } cases[] = {{5, 2, 1, {3, 1}, -2, 5},   {5, 2, -1, {3, 1}, 2, -5}, {2, 5, 1, {6}, -2, 5},
               {0, 3, 1, {2}, 0, 3},       {-1.5, 0.25, 1, {4, 5, 6}, 1.5, 0.25},
               {1, 2, 1, {}, -1, 2}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.o1 << " " << c.o2 << " polarity " << c.polarity);
    KORCSGShellScene scene;
    scene.Script(c.o1, c.o2, c.removed);
    KORCSGShellHeld node(scene.Make());
    EXPECT_EQ(6, node->GetFaceCount());
    EXPECT_EQ(static_cast<int>(c.removed.size()), node->GetNbPath());
    EXPECT_EQ(0, node->CheckOp());

    ASSERT_EQ(1, node->Migre(c.polarity));
    ASSERT_EQ(1, node->GetNbResult());
    KORISpecObject* shell = KORCSGShellRaw(node->GetResult());
    EXPECT_EQ("Shell", std::string(scene.part->FindMade(shell)->GetType().ConvertToChar()));
    const int n = static_cast<int>(c.removed.size());
    ASSERT_EQ(n + 3, KORMmPartContainer::GetArgumentCount(shell));
    EXPECT_EQ(n, KORMmPartContainer::GetIntegerArgument(shell, 1));
    for (int i = 0; i < n; ++i)
    {
      KORISpecObject* face = KORMmPartContainer::GetFeatureArgument(shell, i + 2);
      EXPECT_EQ(KORCSGShellRaw(scene.primitive->GetResult()), KORMmPartContainer::GetFeatureArgument(face, 2));
      const std::string label = KORMmPartContainer::GetStringArgument(face, 1);
      EXPECT_NE(std::string::npos, label.find("B.1." + std::to_string(c.removed[static_cast<size_t>(i)]))) << label;
    }
    EXPECT_EQ(c.inner, KORMmPartContainer::GetDoubleArgument(shell, n + 2));
    EXPECT_EQ(c.outer, KORMmPartContainer::GetDoubleArgument(shell, n + 3));
  }
}

// A shell with constraints is refused by its check (status 2, the reason on the solid) and makes no
// shell; a removed face that cannot be found fails the migration rather than closing that face.
TEST(KORCSGShellTest, ConstraintsAndMissingFacesAreRefused)
{
  const std::string reason = KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage("ShellConstraints", {});
  const std::string expected = KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage("OperationNYI", {reason});
  for (int constraints : {1, -1, INT_MAX, INT_MIN})
  {
    SCOPED_TRACE(constraints);
    KORCSGShellScene scene;
    scene.Script(1, 2, {3}, constraints);
    KORCSGShellHeld node(scene.Make());
    EXPECT_EQ(constraints, node->GetConstraints());
    EXPECT_EQ(2, node->CheckOp());
    KORUnicodeString text;
    node->GetTextStatus(text);
    EXPECT_EQ(expected, text.ConvertToChar());
    EXPECT_EQ(1, scene.solid->GetNotYetImplNb());
    EXPECT_EQ(0, node->Migre(1));
    EXPECT_EQ(0, scene.Count("Shell"));
  }

  KORCSGShellScene scene;
  scene.Script(1, 2, {3, 4, 5});
  scene.part->ScriptNullAnswer("FaceFeature", 2);
  KORCSGShellHeld node(scene.Make());
  EXPECT_EQ(0, node->CheckOp());
  EXPECT_EQ(0, node->Migre(1));
  EXPECT_EQ(0, scene.Count("Shell"));
  // The faces after the missing one are not asked for.
  EXPECT_EQ(1, scene.Count("FaceFeature"));
  int status = 0, second = 0;
  node->GetStatus(status, second);
  EXPECT_EQ(2, status);
  // The node stands on its operand's shape.
  EXPECT_EQ(KORCSGShellRaw(scene.primitive->GetResult()), KORCSGShellRaw(node->GetResult()));
}

// A face of the shell is labelled from the face below with its side: inside while its number is
// within the faces the removal leaves, outside beyond; no side without removed faces.
TEST(KORCSGShellTest, FaceLabelsCarryTheSideOfTheShell)
{
  struct Case
  {
    double o1, o2;
    std::vector<int> removed;
    int numsur, side;
  } cases[] = {{1, 2, {3, 4}, 4, 1}, {1, 2, {3, 4}, 5, 2}, {0, 3, {3}, 1, 2}, {0, 0, {3}, 6, 1}, {1, 2, {}, 6, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "numsur " << c.numsur);
    KORCSGShellScene scene;
    scene.Script(c.o1, c.o2, c.removed);
    KORCSGShellHeld node(scene.Make());
    ASSERT_EQ(1, node->Migre(1));
    KOROlvModel& model = KOROlvModel::Instance();
    const int path = scene.builder.Path(KORCSGPath::FaceType);
    model.Script("soljrf", {0, {3}, {}});
    model.Script("sosjtp", {0, {1, path}, {}});
    model.Script("solep0", {0, {KORCSGPath::FaceType, 1, scene.box, 1, 2}, {}});
    KORUnicodeString expected;
    KORBuildShellEtiquette(KORCSGShellRaw(node->GetResult()), c.side, KORUnicodeString("B.1.2"), expected);
    EXPECT_NE(0, expected.GetLengthInChar());
    EXPECT_STREQ(expected.ConvertToChar(), node->BuildEtiquette(2, c.numsur).ConvertToChar());
  }

  // Two faces below cannot be labelled; none gives the empty label; no result, no label.
  KORCSGShellScene scene;
  scene.Script(1, 2, {3});
  KORCSGShellHeld node(scene.Make());
  EXPECT_THROW(node->BuildEtiquette(2, 1), KORCSGError);
  ASSERT_EQ(1, node->Migre(1));
  const int path = scene.builder.Path(KORCSGPath::FaceType);
  KOROlvModel& model = KOROlvModel::Instance();
  model.Script("soljrf", {0, {3}, {}});
  model.Script("sosjtp", {0, {0}, {}});
  EXPECT_STREQ("", node->BuildEtiquette(2, 1).ConvertToChar());
  model.Script("soljrf", {0, {3}, {}});
  model.Script("sosjtp", {0, {2, path, path}, {}});
  for (int i = 0; i < 2; ++i)
    model.Script("solep0", {0, {KORCSGPath::FaceType, 1, scene.box, 1, 2}, {}});
  EXPECT_THROW(node->BuildEtiquette(2, 1), KORCSGError);
}

// Refused or inconsistent legacy reads are "Impossible": the handed-over stack is given back, and no
// legacy work memory is left behind.
TEST(KORCSGShellTest, UnreadableShellDataIsImpossible)
{
  struct Case
  {
    const char* name;
    int soclshCode;
    int stack; // -1: a stack of one face path; -2: one of no element
    const char* failing;
    double offset = 1.0;
  } cases[] = {{"shell refused", 5, -1, nullptr},        {"no such stack", 0, 987654, nullptr},
               {"negative stack", 0, INT_MIN, nullptr},  {"stack size refused", 0, -1, "infpil"},
               {"face refused", 0, -1, "lecpil"},        {"face count refused", 0, -1, "lecnpa"},
               {"face that is no element", 0, -2, nullptr},
               {"offset not a number", 0, -1, nullptr, std::numeric_limits<double>::quiet_NaN()},
               {"infinite offset", 0, -1, nullptr, -std::numeric_limits<double>::infinity()}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORCSGShellScene scene;
    KOROlvModel& model = KOROlvModel::Instance();
    int stack = c.stack;
    if (stack == -1)
      stack = scene.builder.Stack({scene.builder.Path(KORCSGPath::FaceType)});
    else if (stack == -2)
      stack = scene.builder.Stack({0});
    model.Script("soclsh", {c.soclshCode, {stack, 0}, {c.offset, 2.0}});
    if (c.failing)
      model.InjectFailure(c.failing, 1, 7);
    const int workArrays = KOROlvWorkArrayCount();
    KORCSGShellExpectImpossible(scene);
    EXPECT_EQ(workArrays, KOROlvWorkArrayCount());
    if (c.stack < 0 && c.soclshCode == 0 && std::isfinite(c.offset))
    {
      EXPECT_EQ(nullptr, model.FindStack(stack));
    }
  }
}

TEST(KORCSGShellTest, OperationCodeFourteenMakesAShell)
{
  KORCSGShellScene scene;
  scene.Script(1, 2, {3});
  KORCSGUnaryOperation* made = KORCSGUnaryOperation::CreateUnaryOp(14, 12345, scene.operation, scene.solid);
  ASSERT_NE(nullptr, made);
  EXPECT_TRUE(made->IsAKindOf("KORCSGShell"));
  EXPECT_TRUE(made->IsAKindOf("KORCSGUnaryOperation"));
  EXPECT_EQ(1, made->GetNbPath());
  made->Release();
}
