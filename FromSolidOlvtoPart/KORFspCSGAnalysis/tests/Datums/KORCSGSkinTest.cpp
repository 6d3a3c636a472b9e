#include "KORCSGError.h"
#include "KORCSGPrimitive.h"
#include "KORCSGSkin.h"
#include "KORCSGSolid.h"
#include "KORFeature.h"
#include "KORImplementationKORVA.h"
#include "KORIQEFFactory.h"
#include "KORMmPartContainer.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"
#include "KOROlvSolidBlocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A legacy solid of skin primitives and the part that receives their datums.
struct KORCSGSkinScene
{
  KOROlvModelBuilder builder;
  KORMmPartContainer* part = new KORMmPartContainer;
  KORCSGSolid* solid = nullptr;
  int first = builder.Plane({0, 0, 2}, {1, 0, 0}, {0, 1, 0});
  int second = builder.Plane({0, 0, 3}, {1, 0, 0}, {0, 1, 0});
  int set = builder.Holder(35, 1, {first, second});
  int linked = builder.Primitive(106, {}, {}, {});
  int plain = builder.Primitive(106, {}, {}, {});

  KORCSGSkinScene()
  {
    builder.Element(linked).blocks[KOROlvBlock::ExternalLinks] = {1};
    builder.Element(plain).parents = {second};
    const int jsol = builder.Solid({linked, plain}, {});
    solid = new KORCSGSolid(KOROlvModel::Instance().GetBoundObject(jsol));
    solid->SetPrtContainer(KORIPrtContainer_var(static_cast<KORBaseUnknown*>(part)));
    solid->SetWF3DFactory(KORIQEFFactory_var(static_cast<KORBaseUnknown*>(part)));
  }
  ~KORCSGSkinScene()
  {
    solid->Release();
    part->Release();
  }
  KORCSGSkinScene(const KORCSGSkinScene&) = delete;
  KORCSGSkinScene& operator=(const KORCSGSkinScene&) = delete;
};

std::vector<int> KORCSGSkinElements(const KORCSGSkin& iSkin)
{
  const KORRawCollint list = iSkin.GetElementList();
  std::vector<int> elements;
  for (int i = 1; i <= list.Size(); ++i)
    elements.push_back(list[i]);
  return elements;
}
} // namespace

// A skin with external links stands for the items of its support set, read in order, unless the
// support is analysed (flag set), is no set or is missing; one without links for its single parent.
// The datum pasted is the first element's.
TEST(KORCSGSkinTest, ElementsFromTheSupportSetOrTheParent)
{
  struct Case
  {
    const char* name;
    int support; // -1: the set; -2: a plane
    int flag;
    std::vector<int> analyses;
    bool fromSet;
  } cases[] = {{"set items", -1, 0, {}, true},
               {"analysed set", -1, 1, {1, 0}, false},
               {"analysed once", -1, 1, {0}, false},
               {"support no set", -2, 0, {}, false},
               {"no support", 0, 0, {}, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORCSGSkinScene scene;
    KOROlvModel& model = KOROlvModel::Instance();
    const int support = c.support == -1 ? scene.set : c.support == -2 ? scene.first : c.support;
    model.Script("sol245", {0, {support, c.flag}, {}});
    for (int answer : c.analyses)
      model.Script("anlcle", {0, {answer}, {}});
    KORCSGExpression* node = KORCSGPrimitive::CreatePrimitive(scene.linked, scene.solid);
    scene.solid->AdoptNode(node);
    ASSERT_NE(nullptr, node);
    ASSERT_TRUE(node->IsAKindOf("KORCSGSkin"));
    auto* skin = static_cast<KORCSGSkin*>(node);
    const std::vector<int> expected = c.fromSet ? std::vector<int>{scene.first, scene.second} : std::vector<int>{};
    EXPECT_EQ(expected, KORCSGSkinElements(*skin));
    // Every scripted answer was asked for: an analysis answering 1 is run again.
    int code = 0, unused = 0;
    anlcle(support, unused, code);
    EXPECT_NE(0, code);
    if (!c.fromSet)
      continue;
    ASSERT_EQ(1, skin->Migre(1));
    KORFeature* pasted = scene.part->FindMade(skin->GetResult().operator->());
    ASSERT_NE(nullptr, pasted);
    EXPECT_EQ("Plane", std::string(pasted->GetType().ConvertToChar()));
    EXPECT_EQ(2.0, KORMmPartContainer::GetDoubleArgument(pasted, 3));
  }

  KORCSGSkinScene scene;
  KORCSGSkin plain(scene.plain, scene.solid);
  EXPECT_EQ(std::vector<int>{scene.second}, KORCSGSkinElements(plain));
  KORCSGSkin limit(scene.plain, scene.solid, scene.first);
  EXPECT_EQ(std::vector<int>{scene.first}, KORCSGSkinElements(limit));
}

// A support that cannot be read fails the skin, and with it the primitive's creation.
TEST(KORCSGSkinTest, UnreadableSupportIsImpossible)
{
  struct Case
  {
    const char* name;
    int code;
    int flag;
    const char* failing;
    std::vector<int> analyses;
  } cases[] = {{"support refused", 5, 0, nullptr, {}},
               {"items refused", 0, 0, "lecitm", {}},
               {"analysis refused", 0, 1, nullptr, {}},
               {"second analysis refused", 0, 1, nullptr, {1}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORCSGSkinScene scene;
    KOROlvModel& model = KOROlvModel::Instance();
    model.Script("sol245", {c.code, {scene.set, c.flag}, {}});
    for (int answer : c.analyses)
      model.Script("anlcle", {0, {answer}, {}});
    if (c.failing)
      model.InjectFailure(c.failing, 1, 7);
    try
    {
      KORCSGExpression* node = KORCSGPrimitive::CreatePrimitive(scene.linked, scene.solid);
      scene.solid->AdoptNode(node);
      ADD_FAILURE() << "built";
    }
    catch (const KORCSGError& error)
    {
      EXPECT_STREQ("Impossible", error.GetMsgId());
    }
  }
}
