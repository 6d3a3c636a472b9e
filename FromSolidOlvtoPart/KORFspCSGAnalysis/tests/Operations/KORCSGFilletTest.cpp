#include "KORCSGError.h"
#include "KORCSGFillet.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGPath.h"
#include "KORCSGPrimitive.h"
#include "KORMathConstants.h"
#include "KORMfLabelBuilders.h"
#include "Operations/KORCSGBooleanBench.h"
#include "Operations/KORCSGFilletBytes.h"
#include "Operations/KORCSGPadBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A legacy fillet element whose component 14 holds iBytes and whose parents are face paths, path k on
// face k of iSupport (the solid by default), read in parent order. The first iRollingEdges paths are
// rolling edges between faces k and k + 1, without limits.
int KORCSGFilletElement(KORCSGBooleanBench& ioBench, const KORCSGFilletBytes& iBytes, int iPathCount,
                        int iSupport = 0, int iRollingEdges = 0)
{
  KOROlvModelBuilder& builder = ioBench.builder;
  KOROlvModel& model = KOROlvModel::Instance();
  model.ClearScripts();
  KOROlvElement operation;
  operation.type = 18;
  const int element = builder.Add(std::move(operation));
  const int support = iSupport ? iSupport : ioBench.jsol;
  for (int k = 0; k < iPathCount; ++k)
  {
    if (k < iRollingEdges)
    {
      const int type = KORCSGPath::RollingEdgeType;
      builder.Element(element).parents.push_back(builder.Path(type));
      model.Script("solep0", {0, {type, 2, support, 1, k + 1, support, 1, k + 2}, {}});
      model.Script("solepa", {0, {0, 0}, {}});
      model.Script("sorsr1", {0, {0, 0}, {}});
      continue;
    }
    builder.Element(element).parents.push_back(builder.Path(KORCSGPath::FaceType));
    model.Script("solep0", {0, {KORCSGPath::FaceType, 1, support, 1, k + 1}, {}});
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

namespace
{
// The fillets' operand labels its face n "F<n>".
std::string KORCSGFilletLabel(int, int iNumsur) { return "F" + std::to_string(iNumsur); }

// A fillet whose rolling-edge queries answer what the test sets, recording the orientations its paths
// are migrated with; a failing path raises "Impossible".
class KORCSGFilletProbe : public KORCSGFillet
{
public:
  using KORCSGFillet::KORCSGFillet;
  int PathOnlyAppuis(int) override { return supports; }
  int PathMultipleRedge(int) override { return multiple; }
  KORISpecObject_var MigrePath(int iElement, KORCSGExpression* iOperand, int iOrientation) override
  {
    orientations.push_back(iOrientation);
    if (fails)
      KORCSGRaiseImpossible();
    return KORCSGFillet::MigrePath(iElement, iOperand, iOrientation);
  }

  int supports = -1;
  int multiple = 0;
  bool fails = false;
  std::vector<int> orientations;
};

// A fillet over a migrated pad, its check and its migration.
template <class Node>
struct KORCSGFilletOnPadOf
{
  KORCSGBooleanBench bench;
  int box = bench.builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  KORCSGPadBox* pad = bench.Keep(new KORCSGPadBox(box, bench.solid, bench.part, KORCSGFilletLabel));
  Node* node = nullptr;

  KORCSGFilletOnPadOf(const KORCSGFilletBytes& iBytes, int iPaths, int iRollingEdges = 0,
                      const KOROlvModelBuilder::Transformation* iPositioning = nullptr)
  {
    const int element = KORCSGFilletElement(bench, iBytes, iPaths, box, iRollingEdges);
    if (iPositioning)
      bench.builder.Position(element, *iPositioning);
    node = bench.Keep(new Node(element, bench.solid));
    node->SetOperand(pad);
    pad->Migre(1);
    // The fillet's edges are oriented as stored.
    for (int k = 0; k < 4; ++k)
      KOROlvModel::Instance().Script("sofitop", {0, {1}, {}});
  }
  ~KORCSGFilletOnPadOf() { KOROlvModel::Instance().ClearScripts(); }
  KORCSGFilletOnPadOf(const KORCSGFilletOnPadOf&) = delete;
  KORCSGFilletOnPadOf& operator=(const KORCSGFilletOnPadOf&) = delete;

  std::string CheckText()
  {
    KORUnicodeString text;
    node->GetTextStatus(text);
    return text.ConvertToChar();
  }
};

using KORCSGFilletOnPad = KORCSGFilletOnPadOf<KORCSGFillet>;

std::string KORCSGFilletKind(KORISpecObject* iFeature)
{
  const std::string name = KORCSGBooleanBench::Name(iFeature);
  return name.substr(0, name.find('.'));
}

// The arguments of a feature the modeler made, each against its expectation: "i<n>" an integer,
// "d<x>" a double (within KORSqrtEpsg), "F<n>" the feature of face n of the pad, "E" an edge feature
// on the pad, "P<t>" the point of an edge feature at parameter t, "R" a fillet ribbon.
void KORCSGFilletExpect(KORISpecObject* iFeature, KORISpecObject* iPad, const std::vector<std::string>& iExpected)
{
  ASSERT_EQ(static_cast<int>(iExpected.size()), KORMmPartContainer::GetArgumentCount(iFeature));
  for (size_t i = 0; i < iExpected.size(); ++i)
  {
    SCOPED_TRACE(i + 1);
    const std::string& expected = iExpected[i];
    const int index = static_cast<int>(i + 1);
    KORISpecObject* argument = KORMmPartContainer::GetFeatureArgument(iFeature, index);
    switch (expected[0])
    {
    case 'i':
      EXPECT_EQ(std::stol(expected.substr(1)), KORMmPartContainer::GetIntegerArgument(iFeature, index));
      break;
    case 'd':
      EXPECT_NEAR(std::stod(expected.substr(1)), KORMmPartContainer::GetDoubleArgument(iFeature, index), KORSqrtEpsg);
      break;
    case 'F':
      EXPECT_EQ("FaceFeature", KORCSGFilletKind(argument));
      EXPECT_EQ(expected, KORMmPartContainer::GetStringArgument(argument, 1));
      EXPECT_EQ(iPad, KORMmPartContainer::GetFeatureArgument(argument, 2));
      break;
    case 'E':
      EXPECT_EQ("EdgeFeature", KORCSGFilletKind(argument));
      EXPECT_EQ(iPad, KORMmPartContainer::GetFeatureArgument(argument, 2));
      break;
    case 'P':
      EXPECT_EQ("PointOnEdge", KORCSGFilletKind(argument));
      EXPECT_EQ("EdgeFeature", KORCSGFilletKind(KORMmPartContainer::GetFeatureArgument(argument, 1)));
      EXPECT_NEAR(std::stod(expected.substr(1)), KORMmPartContainer::GetDoubleArgument(argument, 2), 1e-15);
      break;
    default:
      EXPECT_EQ("FilletRibbon", KORCSGFilletKind(argument));
      break;
    }
  }
}
} // namespace

TEST(KORCSGFilletTest, KindsOnABoxMakeTheirFeatureWithTheirArguments)
{
  // Turned about a tilted axis and moved off the origin, scaled by 2: radii double.
  const KOROlvModelBuilder::Transformation doubled = KOROlvModelBuilder::Similitude({1, 2, 3}, 0.7, 2.0, {4, -5, 6});
  KOROlvModelBuilder::Transformation mirrored = doubled;
  for (size_t i = 6; i < 9; ++i)
    mirrored[i] = -mirrored[i];
  using Bytes = std::function<void(KORCSGFilletBytes&)>;
  struct Case
  {
    const char* name;
    Bytes bytes;
    int paths;
    int rollingEdges;
    const KOROlvModelBuilder::Transformation* positioning;
    std::string refusal; // the check's reason, empty when accepted
    std::string made;    // the feature made, empty when the migration refuses
    std::vector<std::string> arguments;
    std::vector<std::vector<std::string>> ribbons;
  };
  const double halfTolerance = KORSqrtEpsg / 2;
  const Case cases[] = {
    {"constant, scaled", [](KORCSGFilletBytes& b) { b.Block(1, 0), b.Edges(4, {1, -2}, 1.5); }, 2, 0, &doubled, "",
     "ConstantFillet", {"i2", "F1", "F2", "i1", "d3"}, {}},
    {"constant over blocks of kinds 1 and 4, radii within the tolerance",
     [&](KORCSGFilletBytes& b) {
       b.Block(1, 1), b.Edges(1, {1, 2}, 2.0);
       b.Block(1, 1), b.Edges(4, {3}, 2.0 + halfTolerance);
     },
     3, 0, nullptr, "", "ConstantFillet", {"i2", "E", "F3", "i0", "d2"}, {}},
    {"different radii of a constant fillet",
     [](KORCSGFilletBytes& b) { b.Block(3, 0), b.Edges(8, {1, 2, 3}, 0), b.Edges(4, {1}, 3.0), b.Edges(4, {2}, 4.0); },
     3, 0, nullptr, "", "", {}, {}},
    {"face-face", [](KORCSGFilletBytes& b) { b.Block(1, 0), b.Edges(6, {1, 2}, 2.5); }, 2, 0, &mirrored, "",
     "FaceFaceFillet", {"F1", "F2", "d5"}, {}},
    {"face-face short of a face", [](KORCSGFilletBytes& b) { b.Block(1, 0), b.Edges(6, {1}, 2.5); }, 1, 0, nullptr,
     "", "", {}, {}},
    {"tritangent", [](KORCSGFilletBytes& b) { b.Block(1, 0), b.Edges(8, {1, 2, 3}, 0); }, 3, 0, nullptr, "",
     "TritangentFillet", {"F1", "F2", "F3"}, {}},
    {"tritangent short of a face", [](KORCSGFilletBytes& b) { b.Block(1, 0), b.Edges(8, {1, 2}, 0); }, 2, 0, nullptr,
     "", "", {}, {}},
    {"kept edges", [](KORCSGFilletBytes& b) { b.Block(2, 0), b.Edges(4, {1}, 1.0), b.Edges(7, {2}, 0); }, 2, 0,
     nullptr, "NoRollingEdge", "KeptEdgeFillet", {"i1", "F1", "i1", "d1", "i1", "F2"}, {}},
    {"a kind no creation handles after an edge",
     [](KORCSGFilletBytes& b) { b.Block(2, 0), b.Edges(4, {1}, 1.0), b.Edges(2, {}, 0); }, 1, 0, nullptr, "", "", {},
     {}},
    {"two face-face blocks",
     [](KORCSGFilletBytes& b) {
       b.Block(1, 0), b.Edges(6, {1, 2}, 1.0);
       b.Block(1, 0), b.Edges(6, {1, 2}, 1.0);
     },
     2, 0, nullptr, "MultiRuban", "FaceFaceFillet", {"F1", "F2", "d1"}, {}},
    {"different radii: a ribbon per block",
     [&](KORCSGFilletBytes& b) {
       b.Block(1, 0), b.Edges(4, {1}, 1.0);
       b.Block(1, 1), b.Edges(4, {2}, 1.25);
     },
     2, 0, &doubled, "", "VariableFillet", {"i1", "i1", "R", "R"}, {{"F1", "F1", "d2"}, {"F2", "F2", "d2.5"}}},
    {"variable law on a reversed rolling edge",
     [](KORCSGFilletBytes& b) { b.Block(1, 1), b.Law(5, -1, {{2.0, 0.25}, {3.0, 0.875}}, 0); }, 1, 1, &mirrored, "",
     "VariableFillet", {"i0", "i1", "R"}, {{"E", "P0.75", "d4", "P0.125", "d6"}}},
    {"variable law of kind 9 keeping its variation",
     [](KORCSGFilletBytes& b) { b.Block(1, 0), b.Law(9, 1, {{1.5, 0.5}}, 1); }, 1, 1, nullptr, "", "VariableFillet",
     {"i1", "i0", "R"}, {{"E", "P0.5", "d1.5"}}},
  };
  const KORMsgCatalog& catalog = KORCSGMsgCatalogs::GetCheckMsgCat();
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    KORCSGFilletBytes bytes;
    test.bytes(bytes);
    KORCSGFilletOnPad scene(bytes, test.paths, test.rollingEdges, test.positioning);
    EXPECT_EQ(test.refusal.empty() ? 0 : 2, scene.node->CheckOp());
    EXPECT_EQ(test.refusal.empty() ? "" : catalog.BuildMessage("OperationNYI", {catalog.BuildMessage(test.refusal.c_str(), {})}),
              scene.CheckText());
    const int migrated = scene.node->MigrePrimitive(0);
    EXPECT_EQ(test.made.empty() ? 0 : 1, migrated);
    ASSERT_EQ(migrated, scene.node->GetNbResult());
    if (!migrated)
      continue;
    auto* made = static_cast<KORISpecObject*>(scene.node->GetResult().GetPointer());
    EXPECT_EQ(test.made, KORCSGFilletKind(made));
    KORISpecObject* pad = scene.pad->GetResult().GetPointer() ? static_cast<KORISpecObject*>(scene.pad->GetResult().GetPointer()) : nullptr;
    KORCSGFilletExpect(made, pad, test.arguments);
    for (size_t r = 0; r < test.ribbons.size(); ++r)
      KORCSGFilletExpect(KORMmPartContainer::GetFeatureArgument(made, static_cast<int>(r + 3)), pad, test.ribbons[r]);
  }
}

TEST(KORCSGFilletTest, CreatedByItsOperationCode)
{
  KORCSGFilletBytes bytes;
  bytes.Block(1, 0);
  bytes.Edges(4, {1}, 1.0);
  KORCSGBooleanBench bench;
  const int element = KORCSGFilletElement(bench, bytes, 1);
  auto* node = bench.Keep(KORCSGUnaryOperation::CreateUnaryOp(11, 0, element, bench.solid));
  EXPECT_TRUE(node->IsAKindOf("KORCSGFillet"));
  EXPECT_EQ(element, node->GetAddressOlv());
  EXPECT_EQ(0, bench.solid->GetNonSupportedCode());
}

TEST(KORCSGFilletTest, FaceLabelNamesTheFilletAndTheTwoFacesItLiesBetween)
{
  KORCSGFilletBytes bytes;
  bytes.Block(1, 0);
  bytes.Edges(4, {1}, 1.0);
  KORCSGFilletOnPad scene(bytes, 1);
  KOROlvModel& model = KOROlvModel::Instance();
  const int path = scene.bench.builder.Path(KORCSGPath::FaceType);
  const auto between = [&](int iFaces) {
    model.Script("soljrf", {0, {3}, {}});
    std::vector<int> paths{iFaces};
    for (int k = 1; k <= iFaces; ++k)
    {
      paths.push_back(path);
      model.Script("solep0", {0, {KORCSGPath::FaceType, 1, scene.box, 1, k + 3}, {}});
    }
    model.Script("sosjtp", {0, paths, {}});
  };
  // Before the fillet is made, a face between two faces has no fillet to name it.
  between(2);
  EXPECT_THROW(scene.node->BuildEtiquette(2, 1), KORCSGError);
  between(0);
  EXPECT_STREQ("", scene.node->BuildEtiquette(2, 1).ConvertToChar());

  ASSERT_EQ(1, scene.node->MigrePrimitive(0));
  between(2);
  const std::string label = scene.node->BuildEtiquette(2, 1).ConvertToChar();
  KORUnicodeString expected;
  KORBuildFilletEtiquette(static_cast<KORISpecObject*>(scene.node->GetResult().GetPointer()), 1,
                          KORUnicodeString("F4"), KORUnicodeString("F5"), expected);
  EXPECT_EQ(expected.ConvertToChar(), label);
  EXPECT_NE(std::string::npos, label.find("F4;F5"));
  between(1);
  EXPECT_THROW(scene.node->BuildEtiquette(2, 1), KORCSGError);
  between(0);
  EXPECT_STREQ("", scene.node->BuildEtiquette(2, 1).ConvertToChar());
}

TEST(KORCSGFilletTest, RollingEdgesResolvedByTheirSupportsMigrateUnoriented)
{
  KOROlvModelBuilder::Transformation mirrored = KOROlvModelBuilder::Similitude({0, 1, 1}, 0.4, 1.0, {1, 2, 3});
  for (size_t i = 0; i < 3; ++i)
    mirrored[i] = -mirrored[i];
  struct Case
  {
    int supports;
    int multiple;
    bool fails;
    bool mirror;
    int orientation;
    int made; // 1 made, 0 nothing, -1 raises
  };
  const Case cases[] = {
    {-1, 0, false, false, -1, 1}, // not a smart solid: the stored sign
    {-1, 0, false, true, 1, 1},   // a mirrored node turns it
    {1, 0, false, false, 0, 1},   // one support
    {2, 1, false, false, 0, 1},   // two supports of a multiple rolling edge
    {2, 0, false, false, -1, 1},
    {0, 0, true, false, -1, 0},  // no support: its failure was expected, nothing is made
    {3, 0, true, false, -1, -1}, // any other failure is thrown on
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(::testing::Message() << test.supports << " " << test.multiple << " " << test.fails << " " << test.mirror);
    KORCSGFilletBytes bytes;
    bytes.Block(1, 0);
    bytes.Edges(4, {-1}, 1.0);
    KORCSGFilletOnPadOf<KORCSGFilletProbe> scene(bytes, 1, 1, test.mirror ? &mirrored : nullptr);
    scene.node->supports = test.supports;
    scene.node->multiple = test.multiple;
    scene.node->fails = test.fails;
    if (test.made < 0)
      EXPECT_THROW(scene.node->MigrePrimitive(0), KORCSGError);
    else
      EXPECT_EQ(test.made, scene.node->MigrePrimitive(0));
    EXPECT_EQ(std::vector<int>{test.orientation}, scene.node->orientations);
    EXPECT_EQ(test.made > 0 ? 1 : 0, scene.node->GetNbResult());
  }
}
