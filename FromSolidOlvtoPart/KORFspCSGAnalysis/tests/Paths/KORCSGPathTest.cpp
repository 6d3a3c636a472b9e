#include "KORCSGError.h"
#include "KORCSGPlane.h"
#include "KORCSGSplit.h"
#include "KORImplementationKORVA.h"
#include "KORMfLabelBuilders.h"
#include "KORCSGPath.h"
#include "KORCSGPrimitive.h"
#include "KORCSGRedge.h"
#include "KORCSGRsur.h"
#include "KORCSGSolid.h"
#include "KORCSGUnaryOperation.h"
#include "KORIMechanicalRootFactory.h"
#include "KORIMfFsur.h"
#include "KORIMfRedge.h"
#include "KORMmPartContainer.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
bool KORCSGPathRaises(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORCSGError& error)
  {
    return std::string(error.GetMsgId()) == "Impossible";
  }
  return false;
}

// A solid answering the B-rep elements given.
class KORCSGPathSolid : public KORCSGSolid
{
public:
  using KORCSGSolid::KORCSGSolid;
  KORRawCollint GetBrep(KORRawCollint&, int iForbidden) override
  {
    forbidden = iForbidden;
    return breps;
  }
  KORRawCollint breps;
  int forbidden = -1;
};

// A primitive labelling face (t, n) "F<address>.<t>.<n>"; a negative face number cannot be labelled.
class KORCSGPathPrimitive : public KORCSGPrimitive
{
public:
  using KORCSGPrimitive::KORCSGPrimitive;
  int Migre(int) override { return 1; }
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override
  {
    if (iNumsur < 0)
      KORCSGRaiseImpossible();
    return KORUnicodeString("F" + std::to_string(GetAddressOlv()) + "." + std::to_string(iItysur) + "." +
                            std::to_string(iNumsur));
  }
};

class KORCSGPathUnary : public KORCSGUnaryOperation
{
public:
  using KORCSGUnaryOperation::KORCSGUnaryOperation;
  int MigrePrimitive(int) override { return 1; }
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override
  {
    return KORUnicodeString("U" + std::to_string(GetAddressOlv()) + "." + std::to_string(iItysur) + "." +
                            std::to_string(iNumsur));
  }
};

// The operand of an operation: its nodes side by side.
class KORCSGPathOperand : public KORCSGExpression
{
public:
  std::vector<KORCSGExpression*> nodes;
  KORListValKORBaseUnknown_var* GetChildren() override { return nullptr; }
  int Migre(int) override { return 1; }
  KORCSGStatusTypeEnum Check(int) override { return 0; }
  KORCSGExpression* FindByAddress(int iAddress) override
  {
    for (KORCSGExpression* node : nodes)
      if (KORCSGExpression* found = node->FindByAddress(iAddress))
        return found;
    return nullptr;
  }
  int Contains(KORCSGExpression* iNode) override { return iNode == this; }
  KORCSGExpression* FindCommonExpression(KORCSGExpression*, KORCSGExpression*) override { return nullptr; }
  KORRawCollint GetListFC() override
  {
    KORRawCollint list;
    for (KORCSGExpression* node : nodes)
      list.Append(node->GetAddressOlv());
    return list;
  }
};

// One limit or adjacent face of a rolling path as the kernel hands it: path stack, key stack, side.
struct KORCSGPathItem
{
  InfoPath face;
  int side = 1;
};

// A legacy solid of three primitives, a node for each (the third under a unary operation), the
// operand holding them with a result, and the part container receiving the B-rep features.
struct KORCSGPathScene
{
  KOROlvModelBuilder builder;
  KORMmPartContainer* part = new KORMmPartContainer;
  int a = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  int b = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  int c = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  int op = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  int jsol = builder.Solid({a, b, c}, {{0, 1, 0}});
  KORCSGPathSolid* solid = nullptr;
  std::vector<std::unique_ptr<KORCSGExpression, void (*)(KORCSGExpression*)>> held;
  KORCSGPathOperand* operand = nullptr;
  KORCSGPathUnary* unary = nullptr;
  KORISpecObject* body = nullptr;

  KORCSGPathScene()
  {
    solid = new KORCSGPathSolid(KOROlvModel::Instance().GetBoundObject(jsol));
    solid->SetPrtContainer(KORIPrtContainer_var(static_cast<KORBaseUnknown*>(part)));
    operand = Hold(new KORCSGPathOperand);
    operand->SetSolid(solid);
    auto* first = Hold(new KORCSGPathPrimitive(a, solid));
    auto* second = Hold(new KORCSGPathPrimitive(b, solid));
    auto* third = Hold(new KORCSGPathPrimitive(c, solid));
    unary = Hold(new KORCSGPathUnary(op, solid));
    unary->SetOperand(third);
    operand->nodes = {first, second, unary};
    body = KORIMechanicalRootFactory_var(static_cast<KORBaseUnknown*>(part))->CreatePartBody("Body");
    operand->PutResult(KORISpecObject_var(body));
  }
  ~KORCSGPathScene()
  {
    held.clear();
    body->Release();
    solid->Release();
    part->Release();
  }
  template <class Node>
  Node* Hold(Node* iNode)
  {
    held.emplace_back(iNode, [](KORCSGExpression* iDone) { iDone->Release(); });
    return iNode;
  }
  std::vector<int> Item(const KORCSGPathItem& iItem)
  {
    return {builder.Stack({iItem.face.Jfc}), 0, builder.ValueStack({iItem.face.itysur, iItem.face.numsur}),
            iItem.side};
  }
  // A path element of a type whose kernel answers the faces given.
  int Path(int iType, const std::vector<InfoPath>& iSupports, const std::vector<KORCSGPathItem>& iLimits = {},
           const std::vector<KORCSGPathItem>& iAdjacent = {})
  {
    const int path = builder.Path(iType);
    std::vector<int> references{iType, static_cast<int>(iSupports.size())};
    for (const InfoPath& face : iSupports)
      references.insert(references.end(), {face.Jfc, face.itysur, face.numsur});
    KOROlvModel& model = KOROlvModel::Instance();
    model.Script("solep0", {0, references, {}});
    if (iType != KORCSGPath::RollingEdgeType && iType != KORCSGPath::RollingSurfaceType)
      return path;
    model.Script("solepa", {0, {0, 0}, {}});
    std::vector<int> items{static_cast<int>(iLimits.size())};
    if (iType == KORCSGPath::RollingEdgeType)
      items.push_back(static_cast<int>(iAdjacent.size()));
    for (const auto* list : {&iLimits, &iAdjacent})
      for (const KORCSGPathItem& item : *list)
        for (int value : Item(item))
          items.push_back(value);
    model.Script(iType == KORCSGPath::RollingEdgeType ? "sorsr1" : "sorsrs", {0, items, {}});
    return path;
  }
  template <class Kind>
  std::unique_ptr<Kind, void (*)(KORBaseUnknown*)> Make(int iPath)
  {
    return {new Kind(iPath, solid, op), [](KORBaseUnknown* iDone) { iDone->Release(); }};
  }
  std::string Label(int iNode, int iItysur, int iNumsur) const
  {
    return "F" + std::to_string(iNode) + "." + std::to_string(iItysur) + "." + std::to_string(iNumsur);
  }
};

// The bytes of the blocks of every element of the builder's model (blocks of bytes hold any pattern).
std::map<int, std::map<int, std::string>> KORCSGPathBlocks(const KOROlvModelBuilder& iBuilder)
{
  std::map<int, std::map<int, std::string>> blocks;
  for (int element : KOROlvModel::Instance().GetElements(iBuilder.Model()))
    for (const auto& [kind, values] : KOROlvModel::Instance().FindElement(element)->blocks)
      blocks[element][kind].assign(reinterpret_cast<const char*>(values.data()), 8 * values.size());
  return blocks;
}

std::string KORCSGPathLabelOf(const KORIMfBRepFeature_var& iFeature)
{
  return iFeature ? iFeature->GetLabel().ConvertToChar() : std::string("<none>");
}
} // namespace

TEST(KORCSGPathTest, RollingEdgeLabelsTakeTheLimitsInTheOrderOfTheOrientation)
{
  KORCSGPathScene scene;
  const std::string r1 = "Rsur(" + scene.Label(scene.a, 2, 3) + ";{})";
  const std::string r2 = "Rsur(" + scene.Label(scene.b, 4, 5) + ";{})";
  const std::string s = "{" + scene.Label(scene.a, 1, 1) + "," + scene.Label(scene.b, 1, 2) + "}";
  const std::string e = "{" + scene.Label(scene.b, 6, 6) + "}";
  const std::string none = "{}";
  struct Case
  {
    int orientation;
    std::string label;
  };
  const Case cases[] = {{0, "REdge(" + r1 + ";" + r2 + ";" + none + ";" + none + ")"},
                        {1, "REdge(" + r1 + ";" + r2 + ";" + s + ";" + e + ")"},
                        {-1, "REdge(" + r1 + ";" + r2 + ";" + e + ";" + s + ")"},
                        {-2, "REdge(" + r2 + ";" + r1 + ";" + s + ";" + e + ")"},
                        {2, "REdge(" + r2 + ";" + r1 + ";" + e + ";" + s + ")"},
                        {3, "<none>"}};
  for (const Case& c : cases)
  {
    const int path = scene.Path(KORCSGPath::RollingEdgeType, {{scene.a, 2, 3}, {scene.b, 4, 5}},
                                {{{scene.a, 1, 1}, 1}, {{scene.b, 1, 2}, 1}, {{scene.b, 6, 6}, 2}});
    auto redge = scene.Make<KORCSGRedge>(path);
    const KORIMfBRepFeature_var feature = redge->Migre(scene.operand, c.orientation);
    EXPECT_EQ(KORCSGPathLabelOf(feature), c.label) << c.orientation;
    EXPECT_EQ(redge->GetNbResult(), feature ? 1 : 0) << c.orientation;
    if (!feature)
      continue;
    EXPECT_TRUE(KORIMfRedge_var(feature.GetPointer())) << c.orientation;
    EXPECT_EQ(scene.part->FindMade(feature->GetSupport()), scene.part->FindMade(scene.body));
  }

  // Start limits without end limits: the edge of the supports alone.
  const int half = scene.Path(KORCSGPath::RollingEdgeType, {{scene.a, 2, 3}, {scene.b, 4, 5}}, {{{scene.a, 1, 1}, 1}});
  EXPECT_EQ(KORCSGPathLabelOf(scene.Make<KORCSGRedge>(half)->Migre(scene.operand, 1)),
            "REdge(" + r1 + ";" + r2 + ";{};{})");
}

TEST(KORCSGPathTest, PathsNeedTheLabelsTheyUse)
{
  KORCSGPathScene scene;
  // A rolling edge whose second support cannot be labelled: no feature, and the error stays inside.
  const int lost = scene.Path(KORCSGPath::RollingEdgeType, {{scene.a, 2, 3}, {scene.b, 4, -1}});
  auto redge = scene.Make<KORCSGRedge>(lost);
  EXPECT_FALSE(redge->Migre(scene.operand, 0));
  EXPECT_EQ(redge->GetNbResult(), 0);

  // The path's own edge migration raises, and so do a face path without any label and a support that
  // is not in the operand.
  const int again = scene.Path(KORCSGPath::RollingEdgeType, {{scene.a, 2, 3}, {scene.b, 4, -1}});
  auto path = scene.Make<KORCSGPath>(again);
  EXPECT_TRUE(KORCSGPathRaises([&] { path->Migre(scene.operand, 0); }));
  const int face = scene.Path(KORCSGPath::FaceType, {{scene.a, 2, -1}});
  EXPECT_TRUE(KORCSGPathRaises([&] { scene.Make<KORCSGPath>(face)->Migre(scene.operand, 0); }));
  const int elsewhere = scene.Path(KORCSGPath::FaceType, {{scene.jsol, 2, 1}});
  EXPECT_TRUE(KORCSGPathRaises([&] { scene.Make<KORCSGPath>(elsewhere)->MigreFsur(scene.operand); }));
  const int rsur = scene.Path(KORCSGPath::RollingSurfaceType, {{scene.a, 2, -1}});
  EXPECT_FALSE(scene.Make<KORCSGRsur>(rsur)->Migre(scene.operand, 0));
}

TEST(KORCSGPathTest, FacePathsNameTheFaceOfTheirFirstSupport)
{
  KORCSGPathScene scene;
  const int face = scene.Path(KORCSGPath::FaceType, {{scene.b, 7, 2}, {scene.a, 1, 1}});
  auto path = scene.Make<KORCSGPath>(face);
  const KORIMfBRepFeature_var feature = path->Migre(scene.operand, 5);
  EXPECT_EQ(KORCSGPathLabelOf(feature), scene.Label(scene.b, 7, 2));
  EXPECT_TRUE(KORIMfFsur_var(feature.GetPointer()));
  const KORIMfBRep_var fsur = path->MigreFsur(scene.operand);
  EXPECT_TRUE(fsur);
  EXPECT_EQ(path->GetNbResult(), 2);

  // A face of the unary operation is labelled by it; restricted by the start limits.
  const int rolling = scene.Path(KORCSGPath::RollingSurfaceType, {{scene.op, 3, 4}},
                                 {{{scene.a, 1, 1}, 1}, {{scene.b, 2, -1}, 1}, {{scene.c, 5, 5}, 1}});
  EXPECT_EQ(KORCSGPathLabelOf(scene.Make<KORCSGRsur>(rolling)->Migre(scene.operand, 0)),
            "Rsur(U" + std::to_string(scene.op) + ".3.4;{" + scene.Label(scene.a, 1, 1) + "," +
              scene.Label(scene.c, 5, 5) + "})");

  // Types that make no feature record none.
  for (int type : {KORCSGPath::NoFeatureType, 12})
  {
    const int other = scene.Path(type, {{scene.a, 1, 1}});
    auto none = scene.Make<KORCSGPath>(other);
    EXPECT_FALSE(none->Migre(scene.operand, 0)) << type;
    EXPECT_FALSE(none->MigreFsur(scene.operand)) << type;
    EXPECT_EQ(none->GetNbResult(), 0) << type;
  }
}

TEST(KORCSGPathTest, FaceOfADatumCutBySplitIsTheSplitsFace)
{
  KORCSGPathScene scene;
  const int element = scene.builder.PlanePrimitive({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 1);
  auto* plane = scene.Hold(new KORCSGPlane(element, scene.solid));
  auto* split = scene.Hold(new KORCSGSplit(scene.solid));
  scene.operand->nodes.push_back(plane);
  KORIMechanicalRootFactory_var roots(static_cast<KORBaseUnknown*>(scene.part));
  KORISpecObject* datumFeature = roots->CreatePartBody("Datum");
  KORISpecObject* splitFeature = roots->CreatePartBody("Split");
  plane->PutResult(KORISpecObject_var(datumFeature));
  split->PutResult(KORISpecObject_var(splitFeature));
  const std::string datum = "Datum(" + std::to_string(KORMfGetDiezele(datumFeature)) + ")";
  const auto labelOf = [&] {
    auto path = scene.Make<KORCSGPath>(scene.Path(KORCSGPath::FaceType, {{element, 1, 1}}));
    return KORCSGPathLabelOf(path->Migre(scene.operand, 0));
  };
  EXPECT_EQ(labelOf(), datum);
  plane->SetSplit(split);
  EXPECT_EQ(labelOf(), "Split(" + std::to_string(KORMfGetDiezele(splitFeature)) + ";" + datum + ")");
  datumFeature->Release();
  splitFeature->Release();
}

TEST(KORCSGPathTest, UnresolvedOperationUnderTheFirstSupportMakesNothing)
{
  KORCSGPathScene scene;
  scene.builder.SetCsgIdentifier(scene.op, "U$12");
  const int face = scene.Path(KORCSGPath::FaceType, {{scene.op, 1, 1}});
  auto path = scene.Make<KORCSGPath>(face);
  KORListValKORBaseUnknown_var before;
  scene.part->ListMembersHere("KORISpecObject", before);
  EXPECT_FALSE(path->Migre(scene.operand, 0));
  EXPECT_FALSE(path->MigreFsur(scene.operand));
  KORListValKORBaseUnknown_var after;
  scene.part->ListMembersHere("KORISpecObject", after);
  EXPECT_EQ(after.Size(), before.Size());
  EXPECT_EQ(path->GetNbResult(), 0);
}

TEST(KORCSGPathTest, MultipleRedgeWantsTheSupportsAndLimitsAmongTheAdjacentFaces)
{
  KORCSGPathScene scene;
  const InfoPath s1{scene.a, 1, 1}, s2{scene.b, 1, 2}, l1{scene.c, 1, 3}, l2{scene.c, 1, 4};
  struct Case
  {
    const char* what;
    std::vector<KORCSGPathItem> limits, adjacent;
    int answer;
  };
  const Case cases[] = {
    {"surrounded", {}, {{s2, 1}, {s1, 2}}, 1},
    {"first support not beside", {}, {{s2, 1}}, 0},
    {"one start limit on both sides", {{l1, 1}}, {{s2, 1}, {s1, 2}, {l1, 1}, {l1, 2}}, 1},
    {"one start limit on one side", {{l1, 1}}, {{s2, 1}, {s1, 2}, {l1, 2}}, 0},
    {"two start limits, each on one side", {{l1, 1}, {l2, 1}}, {{s2, 1}, {s1, 2}, {l1, 1}, {l2, 2}}, 1},
    {"an end limit on no side", {{l1, 2}}, {{s2, 1}, {s1, 2}}, 0},
  };
  for (const Case& c : cases)
  {
    const int path = scene.Path(KORCSGPath::RollingEdgeType, {s1, s2}, c.limits, c.adjacent);
    EXPECT_EQ(scene.Make<KORCSGRedge>(path)->MultipleRedge(), c.answer) << c.what;
  }
  const int three = scene.Path(KORCSGPath::RollingEdgeType, {s1, s2, l1}, {}, {{s2, 1}, {s1, 2}});
  EXPECT_EQ(scene.Make<KORCSGRedge>(three)->MultipleRedge(), 0);
}

TEST(KORCSGPathTest, CheckCountsMissingNodesAsBlockedWithoutListingThem)
{
  KORCSGPathScene scene;
  const int face = scene.Path(KORCSGPath::FaceType, {{scene.a, 1, 1}});
  auto path = scene.Make<KORCSGPath>(face);
  // The solid has no tree: every node is missing.
  EXPECT_EQ(path->Check(), 1);
  EXPECT_EQ(path->GetBlockingNodes(), nullptr);
  const KORListPtrKORCSGExpression referenced = path->GetReferencedNodes(scene.operand);
  ASSERT_EQ(referenced.size(), 1u);
  EXPECT_EQ(referenced[0]->GetAddressOlv(), scene.a);
}

TEST(KORCSGPathTest, CheckListsEachBlockingNodeOnce)
{
  KORCSGPathScene scene;
  // A solid whose tree is one plane node.
  const int plane = scene.builder.PlanePrimitive({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 1);
  const int jsol = scene.builder.Solid({plane}, {{0, 1, 0}});
  KORCSGPathSolid solid(KOROlvModel::Instance().GetBoundObject(jsol));
  ASSERT_EQ(solid.Tree(), 1);
  KORCSGExpression* root = solid.GetRootExpression();
  const auto make = [&](const std::vector<InfoPath>& iSupports) {
    return std::unique_ptr<KORCSGPath, void (*)(KORBaseUnknown*)>(
      new KORCSGPath(scene.Path(KORCSGPath::FaceType, iSupports), &solid, 0),
      [](KORBaseUnknown* iDone) { iDone->Release(); });
  };
  auto clear = make({{plane, 1, 1}, {plane, 1, 2}});
  EXPECT_EQ(clear->Check(), 0);
  EXPECT_EQ(clear->GetBlockingNodes(), nullptr);
  root->SetStatus(1, KORUnicodeString());
  auto blocked = make({{plane, 1, 1}, {scene.a, 1, 1}, {plane, 1, 2}});
  EXPECT_EQ(blocked->Check(), 1);
  EXPECT_EQ(blocked->Check(), 1);
  ASSERT_NE(blocked->GetBlockingNodes(), nullptr);
  EXPECT_EQ(*blocked->GetBlockingNodes(), KORListPtrKORCSGExpression{root});
}

TEST(KORCSGPathTest, PlanarityIsTheTypeOfTheRepeatedQueryWhenTheFirstFails)
{
  KORCSGPathScene scene;
  const int face = scene.Path(KORCSGPath::FaceType, {{scene.a, 1, 1}});
  auto path = scene.Make<KORCSGPath>(face);
  KOROlvModel& model = KOROlvModel::Instance();
  scene.builder.Element(face).blocks[191] = {10};
  EXPECT_EQ(path->IsPlanar(), 1);
  scene.builder.Element(face).blocks[191] = {7};
  EXPECT_EQ(path->IsPlanar(), 0);
  scene.builder.Element(face).blocks[191] = {10};
  model.InjectFailure("girfty", 1, 55);
  EXPECT_EQ(path->IsPlanar(), 1);
  model.InjectFailure("girfty", 1, 55);
  model.InjectFailure("girfty", 2, 56);
  EXPECT_TRUE(KORCSGPathRaises([&] { path->IsPlanar(); }));
  for (const std::vector<double>& type : {std::vector<double>{}, std::vector<double>{10.5}})
  {
    scene.builder.Element(face).blocks[191] = type;
    EXPECT_TRUE(KORCSGPathRaises([&] { path->IsPlanar(); }));
  }
}

namespace
{
// Two faces of a legacy B-rep sharing the curves of two edges; face 2 lists each of those edges twice,
// and one edge of its own whose chain comes back on itself.
struct KORCSGPathShared
{
  explicit KORCSGPathShared(KOROlvModelBuilder& ioBuilder)
  {
    const int plane = ioBuilder.Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    for (int& curve : curves)
      curve = ioBuilder.Point({0, 0, 0});
    int edges[3];
    for (int& edge : edges)
      edge = ioBuilder.Point({0, 0, 0});
    ioBuilder.Chain(edges[0], 124, {curves[0]});
    ioBuilder.Chain(edges[1], 124, {curves[3], curves[1]});
    ioBuilder.Chain(edges[2], 124, {curves[2], curves[2]});
    face1 = ioBuilder.Face(plane, {});
    ioBuilder.Element(face1).parents = {plane, curves[0], curves[1]};
    face2 = ioBuilder.Face(plane, {{edges[0], edges[1], edges[0]}, {edges[1], edges[2]}});
  }
  int curves[4] = {};
  int face1 = 0, face2 = 0;
};
} // namespace

TEST(KORCSGPathTest, SharedEdgesAreCountedOncePerStepOfTheSecondFace)
{
  KORCSGPathScene scene;
  KORCSGPathShared shared(scene.builder);
  const int path = scene.Path(KORCSGPath::RollingEdgeType, {{scene.a, 2, 3}, {scene.b, 4, 5}});
  auto redge = scene.Make<KORCSGRedge>(path);
  EXPECT_EQ(redge->GetNbCrvIntersection(shared.face1, shared.face2), 4);
  EXPECT_EQ(redge->GetNbCrvIntersection(shared.face2, shared.face1), 0); // face 1 has no steps
  EXPECT_TRUE(KORCSGPathRaises([&] { redge->GetNbCrvIntersection(shared.face1, scene.a); }));

  // The body: faces (parents) 1 and 2 in the records of the supports' relations; the relation keys are
  // the kernel's answers plus 2, the primitive numbers the supports' ranks in the solid.
  const int brep = scene.builder.Holder(24, 1, {});
  scene.builder.Element(brep).parents = {shared.face2, shared.face1};
  scene.builder.SetRelationRecords(brep, 1, {{9, 9, {1}}, {2, 7, {1}}, {1, 5, {2}}, {2, 7, {2}}});
  scene.solid->breps.Append(brep);
  const auto onlyAppuis = [&](KORCSGRedge& ioRedge) {
    KOROlvModel::Instance().Script("soljrf", {0, {3}, {}});
    KOROlvModel::Instance().Script("soljrf", {0, {5}, {}});
    return ioRedge.OnlyAppuis(scene.operand, 77);
  };
  EXPECT_EQ(onlyAppuis(*redge), 0); // not smart
  scene.builder.MakeSmart(scene.jsol, {});
  KORCSGPathSolid smart(KOROlvModel::Instance().GetBoundObject(scene.jsol));
  smart.breps.Append(brep);
  smart.SetPrtContainer(KORIPrtContainer_var(static_cast<KORBaseUnknown*>(scene.part)));
  auto smartRedge = std::unique_ptr<KORCSGRedge, void (*)(KORBaseUnknown*)>(
    new KORCSGRedge(scene.Path(KORCSGPath::RollingEdgeType, {{scene.a, 2, 3}, {scene.b, 4, 5}}), &smart, scene.op),
    [](KORBaseUnknown* iDone) { iDone->Release(); });
  EXPECT_EQ(onlyAppuis(*smartRedge), 4);
  EXPECT_EQ(smart.forbidden, 77);
  auto three = std::unique_ptr<KORCSGRedge, void (*)(KORBaseUnknown*)>(
    new KORCSGRedge(scene.Path(KORCSGPath::RollingEdgeType, {{scene.a, 2, 3}, {scene.b, 4, 5}, {scene.c, 1, 1}}),
                    &smart, scene.op),
    [](KORBaseUnknown* iDone) { iDone->Release(); });
  EXPECT_EQ(three->OnlyAppuis(scene.operand, 0), 0);

  // Every prefix of the records, and counts flipped negative and huge: "Impossible", the legacy model
  // as it was.
  const std::vector<double> whole = scene.builder.Element(brep).blocks[2];
  const auto blocks = scene.builder.Element(brep).blocks;
  for (size_t words = 0; words < whole.size(); ++words)
  {
    scene.builder.Element(brep).blocks[2].assign(whole.begin(), whole.begin() + static_cast<long>(words));
    const auto before = KORCSGPathBlocks(scene.builder);
    EXPECT_TRUE(KORCSGPathRaises([&] { onlyAppuis(*smartRedge); })) << words;
    EXPECT_EQ(KORCSGPathBlocks(scene.builder), before) << words;
    KOROlvModel::Instance().ClearScripts();
  }
  scene.builder.Element(brep).blocks[2] = whole;
  for (const std::vector<double>& table : {std::vector<double>{1, -4}, std::vector<double>{1, 2e9},
                                           std::vector<double>{-1, 4}, std::vector<double>{1e8, 4}})
  {
    scene.builder.Element(brep).blocks[75] = table;
    const auto before = KORCSGPathBlocks(scene.builder);
    EXPECT_TRUE(KORCSGPathRaises([&] { onlyAppuis(*smartRedge); })) << table[0] << " " << table[1];
    EXPECT_EQ(KORCSGPathBlocks(scene.builder), before);
    KOROlvModel::Instance().ClearScripts();
  }
  scene.builder.Element(brep).blocks = blocks;
  // A record of length 0 would never move the walk on.
  std::vector<unsigned char> bytes(whole.size() * 8);
  std::memcpy(bytes.data(), whole.data(), bytes.size());
  KOROlvModelBuilder::PutBytes(bytes, 64, int16_t{0});
  scene.builder.SetBytes(brep, 2, bytes);
  EXPECT_TRUE(KORCSGPathRaises([&] { onlyAppuis(*smartRedge); }));
  scene.builder.Element(brep).blocks = blocks;
  EXPECT_EQ(onlyAppuis(*smartRedge), 4);
}

TEST(KORCSGPathTest, UnreadablePathsAreImpossible)
{
  KORCSGPathScene scene;
  const int path = scene.builder.Path(KORCSGPath::FaceType);
  KOROlvModel& model = KOROlvModel::Instance();
  for (const std::vector<int>& answer : {std::vector<int>{-5, -1}, std::vector<int>{-5, 1 << 30}})
  {
    model.Script("solep0", {0, answer, {}});
    EXPECT_TRUE(KORCSGPathRaises([&] { scene.Make<KORCSGPath>(path); }));
  }
  model.Script("solep0", {7, {}, {}});
  const auto before = KORCSGPathBlocks(scene.builder);
  EXPECT_TRUE(KORCSGPathRaises([&] { scene.Make<KORCSGPath>(path); }));
  EXPECT_EQ(KORCSGPathBlocks(scene.builder), before);
  const int edge = scene.builder.Path(KORCSGPath::RollingEdgeType);
  model.Script("solep0", {0, {-249, 0}, {}});
  model.Script("solepa", {0, {0, 0}, {}});
  model.Script("sorsr1", {0, {-3, 0}, {}});
  EXPECT_TRUE(KORCSGPathRaises([&] { scene.Make<KORCSGRedge>(edge); }));
}
