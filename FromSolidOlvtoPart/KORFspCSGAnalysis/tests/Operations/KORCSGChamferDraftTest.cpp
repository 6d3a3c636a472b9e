#include "KORCSGChamfer.h"
#include "KORCSGDraft.h"
#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGPath.h"
#include "KORCSGPrimitive.h"
#include "KORCSGSolid.h"
#include "KORChildProcess.h"
#include "KORIPrtFactory.h"
#include "KORImplementationKORVA.h"
#include "KORMmPartContainer.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"
#include "Operations/KORCSGPadBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
bool KORCSGChamferDraftRaises(const std::function<void()>& iCall)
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

std::string KORCSGChamferDraftText(const char* iKey)
{
  return KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage(iKey, {});
}

// A legacy solid of one box, its node, and an operation element (a box too) whose data the tests set.
struct KORCSGChamferDraftScene
{
  KOROlvModelBuilder builder;
  KORMmPartContainer* part = new KORMmPartContainer;
  int box = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  int op = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  int jsol = builder.Solid({box}, {{0, 1, 0}});
  KORCSGSolid* solid = nullptr;

  KORCSGChamferDraftScene()
  {
    solid = new KORCSGSolid(KOROlvModel::Instance().GetBoundObject(jsol));
    solid->SetPrtContainer(KORIPrtContainer_var(static_cast<KORBaseUnknown*>(part)));
  }
  ~KORCSGChamferDraftScene()
  {
    solid->Release();
    part->Release();
  }
  template <class Kind>
  std::unique_ptr<Kind, void (*)(KORBaseUnknown*)> Make()
  {
    return {new Kind(op, solid), [](KORBaseUnknown* iDone) { iDone->Release(); }};
  }
  std::map<int, std::map<int, std::string>> Blocks() const
  {
    std::map<int, std::map<int, std::string>> blocks;
    for (int element : KOROlvModel::Instance().GetElements(builder.Model()))
      for (const auto& [kind, values] : KOROlvModel::Instance().FindElement(element)->blocks)
        blocks[element][kind].assign(reinterpret_cast<const char*>(values.data()), 8 * values.size());
    return blocks;
  }
};

// Block 14 of a chamfer: from byte 24, blocs (length in words, constraint count) of records (length in
// words, edge reference at byte 8).
std::vector<unsigned char> KORCSGChamferBlock(const std::vector<std::vector<int32_t>>& iBlocs)
{
  std::vector<unsigned char> bytes(24, 0);
  for (const std::vector<int32_t>& bloc : iBlocs)
  {
    const size_t at = bytes.size();
    bytes.resize(at + 8 + 16 * bloc.size(), 0);
    KOROlvModelBuilder::PutBytes(bytes, at, static_cast<int16_t>(1 + 2 * bloc.size()));
    KOROlvModelBuilder::PutBytes(bytes, at + 2, static_cast<int16_t>(bloc.size()));
    for (size_t k = 0; k < bloc.size(); ++k)
    {
      KOROlvModelBuilder::PutBytes(bytes, at + 8 + 16 * k, static_cast<int16_t>(2));
      KOROlvModelBuilder::PutBytes(bytes, at + 16 + 16 * k, bloc[k]);
    }
  }
  return bytes;
}
} // namespace

TEST(KORCSGChamferTest, KindsGiveTheModeAndValuesOfTheirGeometry)
{
  const double a = 45.0;
  const double c = std::cos(a * std::numbers::pi / 180.0);
  struct Case
  {
    int kind;
    double l1, l2;
    int mode;
    double first, second;
  };
  // Kind 3: the leg of a right triangle of side l1 and angle a, l1 tan a; kind 5: its hypotenuse.
  const Case cases[] = {
    {3, 2.0, 45.0, 1, 2.0, 45.0},
    {3, 2.0, 30.0, 1, 2.0 * std::tan(std::numbers::pi / 6), 60.0},
    {5, 2.0, 45.0, 1, 2.0 / c, 45.0},
    {5, 2.0 / c, 45.0, 1, 4.0, 45.0},
    {22, 1.5, 2.5, 0, 1.5, 2.5},
    {30, 1.5, 20.0, 1, 1.5, 20.0},
    {50, 3.0, 60.0, 1, 6.0, 60.0},
  };
  for (const Case& test : cases)
  {
    int mode = -1;
    double first = 0.0, second = 0.0;
    ASSERT_TRUE(KORCSGChamfer::ChamferValues(test.kind, test.l1, test.l2, mode, first, second)) << test.kind;
    EXPECT_EQ(mode, test.mode) << test.kind;
    EXPECT_NEAR(first, test.first, 1e-12) << test.kind << " " << test.l2;
    EXPECT_NEAR(second, test.second, 1e-12) << test.kind << " " << test.l2;
  }
  int mode = -1;
  double first = 0.0, second = 0.0;
  for (int kind : {0, 7, 23, 51})
    EXPECT_FALSE(KORCSGChamfer::ChamferValues(kind, 2.0, 45.0, mode, first, second)) << kind;
}

TEST(KORCSGChamferTest, CheckRefusesMultiConstraintBlocsAndUnknownKinds)
{
  struct Case
  {
    std::vector<int> kinds;
    std::vector<int> perBloc;
    KORCSGStatusTypeEnum status;
    std::string reason;
  };
  const std::string mode7 = KORCSGChamferDraftText("ImpossibleMode") + "7";
  const Case cases[] = {
    {{3, 5, 22, 30, 50}, {1, 1, 1, 1, 1}, 0, ""},
    {{3, 7}, {1, 1}, 2, mode7},
    {{3, 3}, {2, 0}, 2, KORCSGChamferDraftText("MultiConstraintBloc")},
    // Both rules fail: the last one checked gives the reason.
    {{3, 7}, {2, 0}, 2, mode7},
  };
  for (const Case& test : cases)
  {
    std::vector<KORCSGChamferParams> params(test.kinds.size());
    for (size_t i = 0; i < params.size(); ++i)
      params[i].typeParm = test.kinds[i];
    KORUnicodeString reason("x");
    EXPECT_EQ(KORCSGChamfer::CheckConstraints(params.data(), test.perBloc.data(), static_cast<int>(params.size()),
                                              reason),
              test.status);
    EXPECT_EQ(std::string(reason.ConvertToChar()), test.reason);
  }
}

TEST(KORCSGChamferTest, EdgeReferencesAreReadWithinBlock14)
{
  KORCSGChamferDraftScene scene;
  const std::vector<unsigned char> bytes = KORCSGChamferBlock({{-7}, {11, -13}});
  scene.builder.SetBytes(scene.op, 14, bytes);
  EXPECT_EQ(KORCSGChamfer::ReadEdgeReference(scene.op, 1), -7);
  EXPECT_EQ(KORCSGChamfer::ReadEdgeReference(scene.op, 2), 11);
  EXPECT_EQ(KORCSGChamfer::ReadEdgeReference(scene.op, 3), -13);
  const auto before = scene.Blocks();
  for (int constraint : {0, -1, 4, 1000})
    EXPECT_TRUE(KORCSGChamferDraftRaises([&] { KORCSGChamfer::ReadEdgeReference(scene.op, constraint); }))
      << constraint;
  // Every prefix of the block (in whole words) lacks the last record.
  for (size_t words = 0; words < bytes.size() / 8; ++words)
  {
    scene.builder.SetBytes(scene.op, 14, std::vector<unsigned char>(bytes.begin(), bytes.begin() + 8 * words));
    EXPECT_TRUE(KORCSGChamferDraftRaises([&] { KORCSGChamfer::ReadEdgeReference(scene.op, 3); })) << words;
  }
  // A bloc of no length and no constraint, or a record of no length, would walk on the spot.
  for (size_t at : {size_t(24), size_t(48 + 8)})
  {
    std::vector<unsigned char> corrupted = bytes;
    KOROlvModelBuilder::PutBytes(corrupted, at, static_cast<int16_t>(0));
    if (at == 24)
      KOROlvModelBuilder::PutBytes(corrupted, at + 2, static_cast<int16_t>(0));
    scene.builder.SetBytes(scene.op, 14, corrupted);
    EXPECT_TRUE(KORCSGChamferDraftRaises([&] { KORCSGChamfer::ReadEdgeReference(scene.op, 3); })) << at;
  }
  // A record past the end of its bloc.
  std::vector<unsigned char> crossing = bytes;
  KOROlvModelBuilder::PutBytes(crossing, 48 + 8, static_cast<int16_t>(4));
  scene.builder.SetBytes(scene.op, 14, crossing);
  EXPECT_TRUE(KORCSGChamferDraftRaises([&] { KORCSGChamfer::ReadEdgeReference(scene.op, 3); }));
  scene.builder.SetBytes(scene.op, 14, bytes);
  EXPECT_EQ(scene.Blocks(), before);
}

TEST(KORCSGChamferTest, ConstraintCountsThatTheLegacyDataCannotHoldAreRefused)
{
  KORCSGChamferDraftScene scene;
  scene.builder.SetBytes(scene.op, 14, KORCSGChamferBlock({{-7}}));
  const auto before = scene.Blocks();
  KOROlvModel& model = KOROlvModel::Instance();
  for (int count : {-1, 7, 1 << 30})
  {
    model.Script("soclch5", {0, {count}, {}});
    EXPECT_TRUE(KORCSGChamferDraftRaises([&] { scene.Make<KORCSGChamfer>(); })) << count;
  }
  model.Script("soclch5", {7, {}, {}});
  EXPECT_TRUE(KORCSGChamferDraftRaises([&] { scene.Make<KORCSGChamfer>(); }));
  // The table is refused by the legacy model.
  model.Script("soclch5", {0, {1}, {}});
  model.Script("soclcha", {9, {}, {}});
  EXPECT_TRUE(KORCSGChamferDraftRaises([&] { scene.Make<KORCSGChamfer>(); }));
  model.ClearScripts();
  EXPECT_EQ(scene.Blocks(), before);
}

TEST(KORCSGChamferTest, ConstraintsAreReadInLegacyOrderAndAnUnknownKindIsRefusedByTheCheck)
{
  KORCSGChamferDraftScene scene;
  KOROlvModel& model = KOROlvModel::Instance();
  const int e1 = scene.builder.Path(KORCSGPath::FaceType);
  const int e2 = scene.builder.Path(KORCSGPath::FaceType);
  const int s1 = scene.builder.ValueStack({0, 0});
  const int s2 = scene.builder.ValueStack({0, 0});
  scene.builder.SetBytes(scene.op, 14, KORCSGChamferBlock({{-5}, {6}}));
  model.Script("soclch5", {0, {2}, {}});
  model.Script("soclcha", {0, {1, 1, 3, s1, e1, 1, 1, 2, 1, 7, s2, e2, 0, -1}, {}});
  for (double value : {2.0, 45.0, 1.0, 30.0})
    model.Script("lecpil", {0, {}, {value}});
  // The operation asks for its edges' signs as they are stored.
  for (int i = 0; i < 2; ++i)
  {
    model.Script("sofitop", {0, {1}, {}});
    model.Script("solep0", {0, {KORCSGPath::FaceType, 0}, {}});
  }
  auto chamfer = scene.Make<KORCSGChamfer>();
  model.ClearScripts();
  ASSERT_EQ(chamfer->GetTotalCst(), 2);
  EXPECT_EQ(chamfer->GetNbBloc(), 2);
  EXPECT_EQ(chamfer->GetNbPath(), 2);
  const KORCSGChamferParams* params = chamfer->GetParams();
  EXPECT_EQ(params[0].jredge, e1);
  EXPECT_EQ(params[0].orientation, -1);
  EXPECT_EQ(params[0].Length1, 2.0);
  EXPECT_EQ(params[0].Length2, 45.0);
  EXPECT_EQ(params[1].typeParm, 7);
  EXPECT_EQ(params[1].orientation, 1);
  EXPECT_EQ(params[1].invert, -1);
  EXPECT_EQ(params[1].Length2, 30.0);
  EXPECT_EQ(chamfer->CheckOp(), 2);
  KORUnicodeString text;
  chamfer->GetTextStatus(text);
  EXPECT_EQ(std::string(text.ConvertToChar()),
            KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage(
              "OperationNYI", {KORCSGChamferDraftText("ImpossibleMode") + "7"}));
}

namespace
{
struct KORCSGChamferConstraint
{
  int kind;
  double l1, l2;
  int propag = 1;
  int invert = 1;
};

// The chamfer of one edge path per constraint, each in its own bloc, over the pad of the scene's box.
std::unique_ptr<KORCSGChamfer, void (*)(KORBaseUnknown*)> KORCSGMakeChamfer(
  KORCSGChamferDraftScene& ioScene, KORCSGPadBox* iPad, const std::vector<KORCSGChamferConstraint>& iConstraints)
{
  KOROlvModel& model = KOROlvModel::Instance();
  model.ClearScripts();
  std::vector<int> table;
  std::vector<std::vector<int32_t>> blocs;
  for (size_t i = 0; i < iConstraints.size(); ++i)
  {
    const KORCSGChamferConstraint& c = iConstraints[i];
    const int edge = ioScene.builder.Path(KORCSGPath::FaceType);
    table.insert(table.end(), {static_cast<int>(i + 1), 1, c.kind, ioScene.builder.ValueStack({0, 0}), edge, c.propag,
                               c.invert});
    blocs.push_back({static_cast<int32_t>(i + 1)});
    model.Script("lecpil", {0, {}, {c.l1}});
    model.Script("lecpil", {0, {}, {c.l2}});
    model.Script("sofitop", {0, {1}, {}});
    model.Script("solep0", {0, {KORCSGPath::FaceType, 1, ioScene.box, 1, static_cast<int>(i + 1)}, {}});
  }
  ioScene.builder.SetBytes(ioScene.op, 14, KORCSGChamferBlock(blocs));
  model.Script("soclch5", {0, {static_cast<int>(iConstraints.size())}, {}});
  model.Script("soclcha", {0, table, {}});
  std::unique_ptr<KORCSGChamfer, void (*)(KORBaseUnknown*)> chamfer = ioScene.Make<KORCSGChamfer>();
  model.ClearScripts();
  chamfer->SetOperand(iPad);
  return chamfer;
}
} // namespace

TEST(KORCSGChamferTest, KindsOnABoxGiveTheChamferFeaturesTheirArguments)
{
  const double c = std::cos(std::numbers::pi / 4);
  struct Case
  {
    std::vector<KORCSGChamferConstraint> constraints;
    // Per chamfer made: edge count, mode, first and second value, reverse flag.
    std::vector<std::vector<double>> made;
  };
  const Case cases[] = {
    {{{3, 2.0, 45.0}}, {{1, 1, 2.0, 45.0, 0}}},
    {{{5, 2.0 / c, 45.0}}, {{1, 1, 4.0, 45.0, 0}}},
    {{{22, 1.5, 2.5, 1, -1}}, {{1, 0, 1.5, 2.5, 1}}},
    // Alike constraints make one chamfer of their edges.
    {{{30, 1.0, 20.0}, {30, 1.0 + KORSqrtEpsg / 2, 20.0}, {30, 1.0, 20.0}}, {{3, 1, 1.0, 20.0, 0}}},
    // A value differing beyond the tolerance makes one chamfer per edge, each on the one before.
    {{{30, 1.0, 20.0}, {30, 1.0, 20.0 + 2 * KORSqrtEpsg}}, {{1, 1, 1.0, 20.0, 0}, {1, 1, 1.0, 20.0 + 2 * KORSqrtEpsg, 0}}},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.constraints.front().kind);
    KORCSGChamferDraftScene scene;
    scene.solid->SetPrtFactory(KORIPrtFactory_var(static_cast<KORBaseUnknown*>(scene.part)));
    auto* pad = new KORCSGPadBox(scene.box, scene.solid, scene.part, [](int, int) { return std::string("pad"); });
    {
      auto chamfer = KORCSGMakeChamfer(scene, pad, test.constraints);
      ASSERT_EQ(1, chamfer->Migre(1));
      ASSERT_EQ(static_cast<int>(test.made.size()), chamfer->GetNbResult());
      for (size_t k = 0; k < test.made.size(); ++k)
      {
        KORISpecObject* made = static_cast<KORISpecObject*>(chamfer->GetResult(static_cast<int>(k + 1)).GetPointer());
        const std::vector<double>& expected = test.made[k];
        const int edges = static_cast<int>(expected[0]);
        ASSERT_EQ(edges, KORMmPartContainer::GetIntegerArgument(made, 1));
        // Every edge taken on the pad, or on the chamfer before.
        KORBaseUnknown* support =
          k == 0 ? pad->GetResult().GetPointer() : chamfer->GetResult(static_cast<int>(k)).GetPointer();
        for (int e = 0; e < edges; ++e)
          EXPECT_EQ(support, KORMmPartContainer::GetFeatureArgument(
                               KORMmPartContainer::GetFeatureArgument(made, 2 + e), 2));
        EXPECT_EQ(0, KORMmPartContainer::GetIntegerArgument(made, edges + 2)); // no propagation
        EXPECT_EQ(expected[1], KORMmPartContainer::GetIntegerArgument(made, edges + 3));
        EXPECT_NEAR(expected[2], KORMmPartContainer::GetDoubleArgument(made, edges + 4), 1e-12);
        EXPECT_NEAR(expected[3], KORMmPartContainer::GetDoubleArgument(made, edges + 5), 1e-12);
        EXPECT_EQ(expected[4], KORMmPartContainer::GetIntegerArgument(made, edges + 6));
        EXPECT_EQ(nullptr, KORMmPartContainer::GetFeatureArgument(made, edges + 7));
      }
    }
    pad->Release();
  }
}

namespace
{
// The scripted answers of a draft: header, then per bloc its direction, neutrals and constraints.
struct KORCSGDraftScript
{
  struct Bloc
  {
    std::vector<double> direction{0, 0, 1};
    std::vector<std::pair<double, std::vector<int>>> constraints{{5.0, {}}};
    int implicit = 0;
  };
  int type = 0;
  int iferm = 0;
  int propagation = 1;
  std::vector<int> partings;
  std::vector<Bloc> blocs{Bloc{}};

  // The answers in call order; iCalls cuts them after that many calls.
  void Run(size_t iCalls = 1000) const
  {
    KOROlvModel& model = KOROlvModel::Instance();
    model.ClearScripts();
    std::vector<std::pair<const char*, KOROlvScriptedAnswer>> calls;
    std::vector<int> header{type, iferm, propagation, 0, static_cast<int>(blocs.size()),
                            static_cast<int>(partings.size())};
    header.insert(header.end(), partings.begin(), partings.end());
    calls.push_back({"socld1", {0, header, {}}});
    for (const Bloc& bloc : blocs)
    {
      calls.push_back({"socld2", {0, {bloc.implicit, 0, 0, static_cast<int>(bloc.constraints.size()), 0},
                                  bloc.direction}});
      for (const auto& [angle, faces] : bloc.constraints)
      {
        std::vector<int> integers{static_cast<int>(faces.size())};
        integers.insert(integers.end(), faces.begin(), faces.end());
        calls.push_back({"socld3", {0, integers, {angle}}});
      }
    }
    for (size_t i = 0; i < calls.size() && i < iCalls; ++i)
      model.Script(calls[i].first, calls[i].second);
  }
  size_t CallCount() const
  {
    size_t count = 1;
    for (const Bloc& bloc : blocs)
      count += 1 + bloc.constraints.size();
    return count;
  }
};

// A face path element whose kernel answers no support.
int KORCSGDraftFace(KORCSGChamferDraftScene& ioScene)
{
  return ioScene.builder.Path(KORCSGPath::FaceType);
}

void KORCSGDraftScriptFaces(int iCount)
{
  for (int i = 0; i < iCount; ++i)
    KOROlvModel::Instance().Script("solep0", {0, {KORCSGPath::FaceType, 0}, {}});
}
} // namespace

TEST(KORCSGDraftTest, BlocsShareADraftPerPullDirection)
{
  KORCSGChamferDraftScene scene;
  KORCSGDraftScript script;
  script.blocs.assign(4, {});
  script.blocs[0].direction = {0, 0, 2};
  script.blocs[1].direction = {1, 0, 0};
  script.blocs[2].direction = {0, 1e-15, 3};
  script.blocs[3].direction = {5, 0, 1e-15};
  script.Run();
  auto draft = scene.Make<KORCSGDraft>();
  ASSERT_EQ(draft->GetNbBloc(), 4);
  EXPECT_EQ(draft->GetNbDraft(), 2);
  std::vector<int> numbers;
  for (const KORCSGDraftBloc& bloc : draft->GetParams())
    numbers.push_back(bloc.draftNumber);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 1, 2}));
  EXPECT_NEAR(draft->GetParams()[0].direction[2], 1.0, 1e-15);

  // Three directions: refused by the check, nothing made by the migration.
  script.blocs[2].direction = {0, 1, 0};
  script.Run();
  auto three = scene.Make<KORCSGDraft>();
  EXPECT_EQ(three->GetNbDraft(), 3);
  EXPECT_EQ(three->CheckOp(), 2);
  EXPECT_EQ(three->MigrePrimitive(1), 0);
  KOROlvModel::Instance().ClearScripts();
}

TEST(KORCSGDraftTest, EveryPrefixOfTheLegacyAnswersIsRefusedAndGivesItsArraysBack)
{
  KORCSGChamferDraftScene scene;
  KORCSGDraftScript script;
  script.blocs.assign(2, {});
  script.blocs[1].constraints = {{5.0, {}}, {5.0, {}}};
  const auto before = scene.Blocks();
  const int arrays = KOROlvWorkArrayCount();
  for (size_t calls = 0; calls < script.CallCount(); ++calls)
  {
    script.Run(calls);
    EXPECT_TRUE(KORCSGChamferDraftRaises([&] { scene.Make<KORCSGDraft>(); })) << calls;
    EXPECT_EQ(KOROlvWorkArrayCount(), arrays) << calls;
  }
  // A direction of no length, or not finite, has no unit direction.
  for (const std::vector<double>& direction :
       {std::vector<double>{0, 0, 0}, std::vector<double>{std::nan(""), 0, 1}})
  {
    KORCSGDraftScript flat;
    flat.blocs[0].direction = direction;
    flat.Run();
    EXPECT_TRUE(KORCSGChamferDraftRaises([&] { scene.Make<KORCSGDraft>(); }));
  }
  EXPECT_EQ(KOROlvWorkArrayCount(), arrays);
  KOROlvModel::Instance().ClearScripts();
  EXPECT_EQ(scene.Blocks(), before);
}

TEST(KORCSGDraftTest, CheckRefusesTheVariantsThatCannotBeConverted)
{
  KORCSGChamferDraftScene scene;
  const int face = KORCSGDraftFace(scene);
  struct Case
  {
    const char* name;
    std::function<void(KORCSGDraftScript&)> change;
    std::string reason;
  };
  const Case cases[] = {
    {"one face", [](KORCSGDraftScript&) {}, ""},
    {"two partings", [](KORCSGDraftScript& s) { s.partings = {0, 0}; }, "MultiParting"},
    {"two angles in a bloc",
     [&](KORCSGDraftScript& s) { s.blocs[0].constraints = {{5.0, {face}}, {5.0, {face}}}; }, "MultiAngle"},
    {"implicit direction", [](KORCSGDraftScript& s) { s.blocs[0].implicit = 1; }, "ImplicitDir"},
    {"no face", [](KORCSGDraftScript& s) { s.blocs[0].constraints = {{5.0, {}}}; }, "NoFaces"},
    {"angles of one direction differ",
     [&](KORCSGDraftScript& s) {
       s.blocs.push_back({});
       s.blocs[1].constraints = {{6.0, {face}}};
     },
     "MultiAngle"},
    {"no propagation", [](KORCSGDraftScript& s) { s.propagation = 0; }, "NoPropag"},
    {"reflect line keeping edges", [](KORCSGDraftScript& s) { s.type = 14, s.iferm = 2; }, "KeepEdge"},
    {"ordinary type keeping edges", [](KORCSGDraftScript& s) { s.type = 5, s.iferm = 2; }, ""},
  };
  for (const Case& test : cases)
  {
    KORCSGDraftScript script;
    script.blocs[0].constraints = {{5.0, {face}}};
    test.change(script);
    script.Run();
    KORCSGDraftScriptFaces(4);
    auto draft = scene.Make<KORCSGDraft>();
    const KORCSGStatusTypeEnum status = draft->CheckOp();
    EXPECT_EQ(status, test.reason.empty() ? 0 : 2) << test.name;
    const std::string expected =
      test.reason.empty() ? "" : KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage(
                                   "OperationNYI", {KORCSGChamferDraftText(test.reason.c_str())});
    KORUnicodeString text;
    draft->GetTextStatus(text);
    EXPECT_EQ(std::string(text.ConvertToChar()), expected) << test.name;
  }
  KOROlvModel::Instance().ClearScripts();
}

TEST(KORCSGDraftTest, ReflectLineKeepingTheFaceIsConvertedOnlyUnderItsSwitch)
{
  KORCSGChamferDraftScene scene;
  const int face = KORCSGDraftFace(scene);
  const auto check = [&]() {
    KORCSGDraftScript script;
    script.type = 4;
    script.iferm = 3;
    script.blocs[0].constraints = {{5.0, {face}}};
    script.Run();
    KORCSGDraftScriptFaces(1);
    auto draft = scene.Make<KORCSGDraft>();
    EXPECT_EQ(draft->GetMode(), 1);
    return draft->CheckOp();
  };
  const KORChildRun refused = KORRunInChildProcess([&] {
    unsetenv("DraftReflectLine");
    EXPECT_EQ(check(), 2);
  });
  EXPECT_TRUE(refused.Passed()) << refused.out << refused.err;
  const KORChildRun accepted = KORRunInChildProcess([&] {
    setenv("DraftReflectLine", "1", 1);
    EXPECT_EQ(check(), 0);
  });
  EXPECT_TRUE(accepted.Passed()) << accepted.out << accepted.err;
}

TEST(KORCSGDraftTest, EachPullDirectionMakesADraftOnTheOneBefore)
{
  KORCSGChamferDraftScene scene;
  scene.solid->SetPrtFactory(KORIPrtFactory_var(static_cast<KORBaseUnknown*>(scene.part)));
  auto* pad = new KORCSGPadBox(scene.box, scene.solid, scene.part, [](int, int) { return std::string("pad"); });
  {
    const int f1 = KORCSGDraftFace(scene);
    const int f2 = KORCSGDraftFace(scene);
    KORCSGDraftScript script;
    script.blocs.assign(2, {});
    script.blocs[0].direction = {0, 0, 2};
    script.blocs[0].constraints = {{5.0, {f1}}};
    script.blocs[1].direction = {3, 0, 0};
    script.blocs[1].constraints = {{7.0, {f2}}};
    script.Run();
    for (int numsur : {1, 2})
      KOROlvModel::Instance().Script("solep0", {0, {KORCSGPath::FaceType, 1, scene.box, 1, numsur}, {}});
    auto draft = scene.Make<KORCSGDraft>();
    KOROlvModel::Instance().ClearScripts();
    draft->SetOperand(pad);
    ASSERT_EQ(1, draft->Migre(1));
    ASSERT_EQ(2, draft->GetNbResult());
    const double directions[2][3] = {{0, 0, 1}, {1, 0, 0}};
    const double angles[2] = {5.0, 7.0};
    for (int d = 0; d < 2; ++d)
    {
      SCOPED_TRACE(d);
      auto* made = static_cast<KORISpecObject*>(draft->GetResult(d + 1).GetPointer());
      ASSERT_EQ(13, KORMmPartContainer::GetArgumentCount(made));
      EXPECT_EQ(1, KORMmPartContainer::GetIntegerArgument(made, 1));
      KORBaseUnknown* support = d == 0 ? pad->GetResult().GetPointer() : draft->GetResult(1).GetPointer();
      EXPECT_EQ(support, KORMmPartContainer::GetFeatureArgument(KORMmPartContainer::GetFeatureArgument(made, 2), 2));
      EXPECT_EQ(1, KORMmPartContainer::GetIntegerArgument(made, 3));
      EXPECT_EQ(nullptr, KORMmPartContainer::GetFeatureArgument(made, 4));
      EXPECT_EQ(0, KORMmPartContainer::GetIntegerArgument(made, 5));
      EXPECT_EQ(nullptr, KORMmPartContainer::GetFeatureArgument(made, 6));
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(directions[d][i], KORMmPartContainer::GetDoubleArgument(made, 7 + i));
      EXPECT_EQ(nullptr, KORMmPartContainer::GetFeatureArgument(made, 10));
      EXPECT_EQ(0, KORMmPartContainer::GetIntegerArgument(made, 11));
      EXPECT_EQ(angles[d], KORMmPartContainer::GetDoubleArgument(made, 12));
      EXPECT_EQ(0, KORMmPartContainer::GetIntegerArgument(made, 13));
    }
  }
  pad->Release();
}
