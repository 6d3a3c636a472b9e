#include "KORBRepBody.h"
#include "KORBRepFactory.h"
#include "KORBRepMakers.h"
#include "KORBrpLocation.h"
#include "KORBrpOctetEncoders.h"
#include "KORCSGDatum.h"
#include "KORCSGExtrusion.h"
#include "KORCSGError.h"
#include "KORCSGPath.h"
#include "KORCSGPrimitive.h"
#include "KORCSGPrisme.h"
#include "KORCSGSolid.h"
#include "KORCSGSweep.h"
#include "KORCSGUntil.h"
#include "KORImplementationKORVA.h"
#include "KORListValKORString.h"
#include "KORIPrism.h"
#include "KORIPrtContainer.h"
#include "KORIMfScopeAccess.h"
#include "KORIPrtFactory.h"
#include "KORIQEFFactory.h"
#include "KORISketchFactory.h"
#include "KORMfLabelBuilders.h"
#include "KORReportLabelServices.h"
#include "KORReportRsur.h"
#include "KORListPtrKORString.h"
#include "KORMmPartContainer.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"
#include "KORString.h"

#include "Primitives/KORCSGPrimitiveFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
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
  int operation = Operation();
  KORCSGExpression* operand = nullptr;

  int Operation()
  {
    KOROlvElement element;
    element.type = 255;
    element.subtype = 36;
    return model.Add(element);
  }
  KORCSGUntilScene()
  {
    std::vector<int> sides;
    const double corners[5][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
    for (int i = 0; i < 4; ++i)
      sides.push_back(model.Line({corners[i][0], corners[i][1], 1},
                                 {corners[i + 1][0] - corners[i][0], corners[i + 1][1] - corners[i][1], 0}, 0, 1));
    prism = model.Prism(sides, {4}, {0, 0, 1, 1}, {0, 0, 1}, {0, 0, 1, 5}, {0, 0, 1, 1});
    capOwner = prism;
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

  // The kernel's answer for a face path on a cap of the prism (1 top, 2 bottom), the next time a path
  // is read (answers are taken in the order scripted).
  void AnswerCap(int iNumsur)
  {
    KOROlvModel::Instance().Script("solep0", {0, {KORCSGPath::FaceType, 1, capOwner, 10, iNumsur}, {}});
  }
  // The primitive whose caps the blocks swap, and how many times each cap is asked for when the limits
  // move (once per prism the primitive became).
  int capOwner = 0;
  int moves = 1;
  struct Block
  {
    int typeRelim, cap;
    std::vector<int> swapping;
  };
  // The blocks, each swapping a cap: its path is read when the node is built and again when the limit
  // is moved.
  std::vector<int> Script(const std::vector<Block>& iBlocks)
  {
    KOROlvModel& legacy = KOROlvModel::Instance();
    legacy.Script("soclu0", {0, {3, 7, static_cast<int>(iBlocks.size())}, {}});
    std::vector<int> caps;
    for (const Block& block : iBlocks)
    {
      caps.push_back(model.Path(KORCSGPath::FaceType));
      std::vector<int> items{block.typeRelim, caps.back(), static_cast<int>(block.swapping.size())};
      items.insert(items.end(), block.swapping.begin(), block.swapping.end());
      legacy.Script("soclu1", {0, items, {}});
    }
    for (int pass = 0; pass <= moves; ++pass)
      for (const Block& block : iBlocks)
        AnswerCap(block.cap);
    return caps;
  }
  KORCSGUntil* Make()
  {
    auto* node = new KORCSGUntil(operation, solid.get());
    solid->AdoptNode(node);
    node->SetOperand(operand);
    return node;
  }
  KORIPrism_var Made() const { return KORIPrism_var(operand->GetResult()); }
  int Count(const char* iType) const { return static_cast<int>(KORCSGFeaturesOfType(*part, iType).size()); }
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
      blocks.push_back({c.types[i], c.caps[i], {}});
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
    scene.Script({{c.typeRelim, 1, planes}});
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
    // The limit is the legacy plane: its origin and directions.
    const double legacyPlane[9] = {3, -1, 7.5, 0.6, 0.8, 0, -0.8, 0.6, 0};
    KORISpecObject* limit = datum->GetResult();
    for (int i = 0; i < 9; ++i)
      EXPECT_NEAR(legacyPlane[i], KORMmPartContainer::GetDoubleArgument(limit, i + 1), 1e-12) << i;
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
  scene.Script({{5, 1, {}}});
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

// A limiting face is labelled as the cap it replaces: the cap swapped by the block of the limit datum
// (negative references count the datums) or of the operation's referenced element (positive ones);
// without a reference, a face of the limited feature itself.
TEST(KORCSGUntilTest, LimitingFacesAreLabelledByTheCapTheyReplace)
{
  KORCSGUntilScene scene;
  const int first = scene.model.Plane({0, 0, 7}, {1, 0, 0}, {0, 1, 0});
  const int second = scene.model.Plane({0, 0, -3}, {0.6, 0.8, 0}, {-0.8, 0.6, 0});
  scene.Script({{4, 1, {first}}, {1, 2, {second}}});
  scene.model.Element(scene.operation).parents = {first, second};
  KORCSGUntil* node = scene.Make();
  ASSERT_EQ(1, node->Migre(1));
  EXPECT_EQ(node->GetDatumFromDatumList(second), node->FindDatumForIndex(2));
  EXPECT_EQ(node->GetDatumFromDatumList(second), node->FindDatumForIndex(9));
  EXPECT_EQ(1, node->GetIndexInDatum(node->FindDatumForIndex(2), 2));

  auto* prism = static_cast<KORCSGPrimitive*>(scene.operand);
  const std::string top = prism->BuildEtiquette(10, 1).ConvertToChar();
  const std::string bottom = prism->BuildEtiquette(10, 2).ConvertToChar();
  ASSERT_NE(top, bottom);
  scene.model.SetSupports(scene.operation, {{4, 11, -1}, {4, 12, -2}, {4, 13, 2}, {4, 14, 1}, {4, 15, 0}});
  KOROlvModel& legacy = KOROlvModel::Instance();
  struct Case
  {
    int key, cap;
    const std::string* expected;
  } cases[] = {{11, 1, &top}, {12, 2, &bottom}, {13, 2, &bottom}, {14, 1, &top}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.key);
    legacy.Script("soljrf", {0, {c.key}, {}});
    scene.AnswerCap(c.cap);
    EXPECT_EQ(*c.expected, node->BuildEtiquette(61, 1).ConvertToChar());
  }
  legacy.Script("soljrf", {0, {15}, {}});
  const std::string own = node->BuildEtiquette(61, 1).ConvertToChar();
  EXPECT_FALSE(own.empty());
  EXPECT_NE(top, own);
  EXPECT_NE(bottom, own);
  // A reference past the operation's elements, or a refused relation, is "Impossible".
  scene.model.SetSupports(scene.operation, {{4, 16, 3}});
  legacy.Script("soljrf", {0, {16}, {}});
  EXPECT_THROW(node->BuildEtiquette(61, 1), KORCSGError);
  EXPECT_THROW(node->BuildEtiquette(61, 1), KORCSGError);
}

// A hollow box became a pad and the pocket of its hollow: every block moves the swapped cap of both,
// each prism limited by a migration of the limiting elements of its own.
TEST(KORCSGUntilTest, EveryPrismOfTheOperandIsLimitedByEachBlock)
{
  struct Case
  {
    int typeRelim;
    bool plane;
    int endType;
  } cases[] = {{4, true, 3}, {1, true, 3}, {5, false, 1}, {6, false, 2}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.typeRelim);
    KORCSGUntilScene scene;
    const int box = scene.model.Box({1, -2, 3}, {0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1}, {4, 3, 2});
    scene.model.Element(box).blocks[64][3] = 0.25;
    KORCSGExpression* hollow = KORCSGPrimitive::CreatePrimitive(box, scene.solid.get());
    scene.solid->AdoptNode(hollow);
    scene.operand = hollow;
    scene.capOwner = box;
    scene.moves = 2;
    std::vector<int> planes;
    if (c.plane)
      planes.push_back(scene.model.Plane({0, 0, 9}, {0.6, 0.8, 0}, {-0.8, 0.6, 0}));
    scene.Script({{c.typeRelim, 1, planes}});
    KORCSGUntil* node = scene.Make();

    ASSERT_EQ(1, node->Migre(1));
    ASSERT_EQ(2, static_cast<KORCSGExtrusion*>(hollow)->GetNbLimits());
    EXPECT_EQ(1, scene.Count("Pad"));
    EXPECT_EQ(1, scene.Count("Pocket"));
    EXPECT_EQ(hollow->GetResult().GetPointer(), node->GetResult().GetPointer());
    std::set<KORBaseUnknown*> limits;
    for (int limit = 1; limit <= 2; ++limit)
    {
      const KORIPrism_var made(hollow->GetResult(limit));
      ASSERT_NE(nullptr, made);
      EXPECT_EQ(c.endType, made->GetEndLimitType()) << limit;
      if (c.plane)
        limits.insert(made->GetEndLimitObject());
    }
    if (!c.plane)
      continue;
    // Two plane features, one per prism, both kept by the plane's limit datum.
    KORCSGDatum* datum = node->GetDatumFromDatumList(planes[0]);
    ASSERT_NE(nullptr, datum);
    ASSERT_EQ(2, datum->GetNbResult());
    EXPECT_EQ((std::set<KORBaseUnknown*>{datum->GetResult(1).GetPointer(), datum->GetResult(2).GetPointer()}), limits);
    EXPECT_EQ(2u, limits.size());
  }
}

// A limit number the operand has no prism for is refused, as is any limit before the operand made one.
TEST(KORCSGUntilTest, LimitNumbersBeyondTheOperandsPrismsAreRefused)
{
  KORCSGUntilScene scene;
  auto* prism = static_cast<KORCSGExtrusion*>(scene.operand);
  const int cap = scene.model.Path(KORCSGPath::FaceType);
  KORRawCollint caps;
  caps.Append(cap);
  EXPECT_EQ(0, prism->GetNbLimits());
  EXPECT_EQ(0, prism->UntilModification(caps, 5, 1));
  ASSERT_EQ(1, prism->Migre(1));
  ASSERT_EQ(1, prism->GetNbLimits());
  const KORIPrism_var made = scene.Made();
  for (int limit : {0, 2, -1})
  {
    EXPECT_EQ(0, prism->UntilModification(caps, 6, limit)) << limit;
    EXPECT_EQ(0, prism->UntilModif(cap, prism->GetResult(), 1, limit)) << limit;
  }
  EXPECT_EQ(0, made->GetEndLimitType());
  scene.AnswerCap(1);
  EXPECT_EQ(1, prism->UntilModification(caps, 6, 1));
  EXPECT_EQ(2, made->GetEndLimitType());
}

namespace
{
// The support label of a finished face label; empty when the text is no face label.
std::string KORCSGUntilSupportOf(const std::string& iFaceLabel)
{
  try
  {
    const KORString text(iFaceLabel.c_str());
    KORReportRsur selection(&text);
    std::unique_ptr<KORListPtrKORString> supports(selection.GetSupportLabel());
    std::string support;
    if (supports && supports->Size() == 1)
      support = (*supports)[1]->CastToCharPtr();
    for (int i = 1; supports && i <= supports->Size(); ++i)
      delete (*supports)[i];
    return support;
  }
  catch (const KORError&)
  {
    return "";
  }
}

// What a finished face label says: the feature that made the face and the support labels of the faces
// it was made from.
struct KORCSGUntilWrapped
{
  _SEQUENCE_octet feature;
  std::vector<std::string> from;
};

KORCSGUntilWrapped KORCSGUntilUnwrap(const std::string& iLabel)
{
  KORCSGUntilWrapped wrapped;
  const std::string support = KORCSGUntilSupportOf(iLabel);
  KORBrpLocation* location = support.empty() ? nullptr : KORBrpLocation::BuildFrom(KORString(support.c_str()));
  if (!location)
  {
    ADD_FAILURE() << "no face label: " << iLabel;
    return wrapped;
  }
  if (location->GetCreatingSpecId())
    wrapped.feature = *location->GetCreatingSpecId();
  for (int i = 1; i <= location->GetNbIdentifiers(); ++i)
    wrapped.from.push_back(location->GetIdentifier(i)->GetString().CastToCharPtr());
  location->Erase();
  return wrapped;
}

// A surface datum of the part holding the body given (released here).
KORISpecObject_var KORCSGUntilSurfaceHolding(KORMmPartContainer* iPart, KORBaseUnknown* iBody)
{
  KORISpecObject* made = iPart->AddNewDatum(KORQEFDatumKind::Surface);
  KORISpecObject_var datum(made);
  made->Release();
  if (iBody)
  {
    KORListValKORBaseUnknown_var bodies;
    bodies.Append(KORBaseUnknown_var(iBody));
    iBody->Release();
    KORIMfScopeAccess_var(datum)->SetResult(bodies);
  }
  return datum;
}
} // namespace

// A limiting face on a surface of several faces is labelled by that surface's face (its first one here),
// which the until's own label wraps; on a surface of one face it stands for the cap its block swaps, as
// for a plane. A surface that holds no body cannot label it.
TEST(KORCSGUntilTest, LimitingSurfacesOfSeveralFacesLabelTheirOwnFace)
{
  KORCSGUntilScene scene;
  const int plane = scene.model.Plane({0, 0, 7}, {1, 0, 0}, {0, 1, 0});
  const int shell = scene.model.Add(5, 1, {});
  const int sheet = scene.model.Add(5, 1, {});
  scene.moves = 0;
  scene.Script({{4, 1, {plane}}, {1, 1, {shell}}, {1, 2, {sheet}}});
  KORCSGUntil* node = scene.Make();
  ASSERT_EQ(3, node->GetNbLimitDatums());
  ASSERT_EQ(1, scene.operand->Migre(1));
  node->PutResult(scene.operand->GetResult());
  KORBRepFactory factory;
  const KORISpecObject_var shellFeature =
    KORCSGUntilSurfaceHolding(scene.part, KORBRepMakers::MakeBox(factory, KORMathPoint(1, 2, 3), 1, 2, 3));
  const KORISpecObject_var sheetFeature = KORCSGUntilSurfaceHolding(
    scene.part, KORBRepMakers::MakeSkin(factory, KORMathPoint(1, 2, 3), KORMathVector(2, 1, -1), KORMathVector(0, 1, 3)));
  KORCSGDatum* shellDatum = node->GetDatumFromDatumList(shell);
  shellDatum->PutResult(shellFeature);
  node->GetDatumFromDatumList(sheet)->PutResult(sheetFeature);
  EXPECT_EQ(shellDatum, node->FindDatumForIndex(2));
  EXPECT_EQ(1, node->GetIndexInDatum(shellDatum, 2));
  KORUnicodeString face;
  KORBuildDatumSubEltEtiquette(shellFeature, 1, face);
  ASSERT_FALSE(std::string(face.ConvertToChar()).empty());
  EXPECT_EQ(std::string(face.ConvertToChar()), shellDatum->BuildEtiquette(0, 1).ConvertToChar());

  auto* prism = static_cast<KORCSGPrimitive*>(scene.operand);
  const std::string top = prism->BuildEtiquette(10, 1).ConvertToChar();
  const std::string bottom = prism->BuildEtiquette(10, 2).ConvertToChar();
  scene.model.SetSupports(scene.operation, {{4, 11, -1}, {4, 12, -2}, {4, 13, -3}});
  KOROlvModel& legacy = KOROlvModel::Instance();
  struct Case
  {
    int key, cap;
    const std::string* expected;
  } cases[] = {{11, 1, &top}, {13, 2, &bottom}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.key);
    legacy.Script("soljrf", {0, {c.key}, {}});
    scene.AnswerCap(c.cap);
    EXPECT_EQ(*c.expected, node->BuildEtiquette(61, 1).ConvertToChar());
  }
  // The shell's face is wrapped in a face of the until's feature, not its cap taken.
  legacy.Script("soljrf", {0, {12}, {}});
  const KORCSGUntilWrapped wrapped = KORCSGUntilUnwrap(node->BuildEtiquette(61, 1).ConvertToChar());
  EXPECT_EQ(KORBrpWrite(KORMfGetDiezele(node->GetResult())), wrapped.feature);
  EXPECT_EQ(std::vector<std::string>{KORCSGUntilSupportOf(face.ConvertToChar())}, wrapped.from);
  node->GetDatumFromDatumList(shell)->PutResult(KORCSGUntilSurfaceHolding(scene.part, nullptr));
  legacy.Script("soljrf", {0, {12}, {}});
  EXPECT_THROW(node->BuildEtiquette(61, 1), KORCSGError);
}

// A skin limit is a datum of as many limiting sub-elements as the skin has elements: references past
// the plane before it count into it, one past them all falls on the last datum. A limiting face on the
// skin is labelled by the skin's own face, not by the cap its block swaps.
TEST(KORCSGUntilTest, SkinLimitsCountTheirElements)
{
  KORCSGUntilScene scene;
  const int plane = scene.model.Plane({0, 0, 7}, {1, 0, 0}, {0, 1, 0});
  const int skin = scene.model.Add(13, 1, {});
  scene.model.Element(skin).parents = {scene.model.Point({0, 0, 0}), scene.model.Point({1, 0, 0}),
                                       scene.model.Point({0, 1, 0})};
  scene.moves = 0;
  scene.Script({{4, 1, {plane}}, {1, 2, {skin}}});
  KORCSGUntil* node = scene.Make();
  ASSERT_EQ(2, node->GetNbLimitDatums());
  KORCSGDatum* planeDatum = node->GetDatumFromDatumList(plane);
  KORCSGDatum* skinDatum = node->GetDatumFromDatumList(skin);
  ASSERT_NE(nullptr, skinDatum);
  EXPECT_TRUE(skinDatum->IsAKindOf("KORCSGSkin"));
  struct Case
  {
    int k;
    KORCSGDatum* datum;
    int index;
  } cases[] = {{1, planeDatum, 1}, {2, skinDatum, 1}, {4, skinDatum, 3}, {6, skinDatum, 5}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(c.datum, node->FindDatumForIndex(c.k));
    EXPECT_EQ(c.index, node->GetIndexInDatum(c.datum, c.k));
  }

  ASSERT_EQ(1, scene.operand->Migre(1));
  node->PutResult(scene.operand->GetResult());
  skinDatum->PutResult(KORCSGUntilSurfaceHolding(scene.part, nullptr));
  auto* prism = static_cast<KORCSGPrimitive*>(scene.operand);
  const std::string top = prism->BuildEtiquette(10, 1).ConvertToChar();
  const std::string bottom = prism->BuildEtiquette(10, 2).ConvertToChar();
  scene.model.SetSupports(scene.operation, {{4, 11, -1}, {4, 12, -3}});
  KOROlvModel& legacy = KOROlvModel::Instance();
  legacy.Script("soljrf", {0, {11}, {}});
  scene.AnswerCap(1);
  EXPECT_EQ(top, node->BuildEtiquette(61, 1).ConvertToChar());
  // The skin's second face, wrapped in a face of the until's feature: never the cap of its block.
  KORUnicodeString face;
  KORBuildDatumSubEltEtiquette(skinDatum->GetResult(), 2, face);
  EXPECT_EQ(std::string(face.ConvertToChar()), skinDatum->BuildEtiquette(0, 2).ConvertToChar());
  legacy.Script("soljrf", {0, {12}, {}});
  scene.AnswerCap(2);
  const std::string label = node->BuildEtiquette(61, 1).ConvertToChar();
  EXPECT_NE(bottom, label);
  const KORCSGUntilWrapped wrapped = KORCSGUntilUnwrap(label);
  EXPECT_EQ(KORBrpWrite(KORMfGetDiezele(node->GetResult())), wrapped.feature);
  EXPECT_EQ(std::vector<std::string>{KORCSGUntilSupportOf(face.ConvertToChar())}, wrapped.from);
}
