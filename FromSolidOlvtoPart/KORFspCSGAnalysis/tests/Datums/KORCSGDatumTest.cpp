#include "KORCSGDatum.h"
#include "KORCSGError.h"
#include "KORCSGExternalDatum.h"
#include "KORCSGFace.h"
#include "KORCSGGenericDatum.h"
#include "KORCSGPlane.h"
#include "KORCSGPrimitive.h"
#include "KORCSGSolid.h"
#include "KORCSGSurface.h"
#include "KORCSGVolume.h"
#include "KORClassMacros.h"
#include "KORDictionary.h"
#include "KORExtensionAdapter.h"
#include "KORIConvertEntity.h"
#include "KORIMechanicalRootFactory.h"
#include "KORIPrtManagement.h"
#include "KORIQEFFactory.h"
#include "KORIQEFPoint.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORMathPoint.h"
#include "KORMfLabelBuilders.h"
#include "KORMathTransformation.h"
#include "KORMetaClass.h"
#include "KORMmPartContainer.h"
#include "KORImplementationKORVA.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvSolidBlocks.h"

#include "TIE_KORIConvertEntity.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
using KORCSGDatumXyz = std::array<double, 3>;

bool KORCSGDatumRaisesImpossible(const std::function<void()>& iCall)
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

// A legacy element of a kind kept for this test that pastes itself as a point in a new body of the
// part, as a pasted solid makes a body of its own.
class KORCSGDatumBodyPaste : public KORExtensionAdapter
{
  KORDeclareClass

public:
  static constexpr int Type = 250;
  explicit KORCSGDatumBodyPaste(KORBaseUnknown* iObject) : KORExtensionAdapter(iObject) {}
  static KORExtensionAdapter* Make(KORBaseUnknown* iObject) { return new KORCSGDatumBodyPaste(iObject); }
  KORListValKORBaseUnknown_var ConvertEntity(const KORListPtrKORFormat*, const KORIContainer* iContainer)
  {
    KORBaseUnknown* container = const_cast<KORIContainer*>(iContainer);
    const KORIMechanicalRootFactory_var roots(container);
    const KORIPrtManagement_var management(container);
    const KORIQEFFactory_var shapes(container);
    KORListValKORBaseUnknown_var made;
    KORISpecObject* body = roots->CreatePartBody("Pasted");
    management->SetCurrentTool(body);
    body->Release();
    KORIQEFPoint* point = shapes->AddNewPointCoord(1, 2, 3);
    made.Append(KORBaseUnknown_var(point));
    point->Release();
    return made;
  }
};

// A legacy model holding a solid of the primitives given, its conversion, and the part container
// that receives the features.
struct KORCSGDatumScene
{
  KOROlvModelBuilder builder;
  KORMmPartContainer* part = new KORMmPartContainer;
  KORCSGSolid* solid = nullptr;
  int solidElement = 0;

  ~KORCSGDatumScene()
  {
    if (solid)
      solid->Release();
    part->Release();
  }
  KORCSGSolid* MakeSolid(std::vector<int> iPrimitives)
  {
    solidElement = builder.Solid(std::move(iPrimitives), {});
    solid = new KORCSGSolid(KOROlvModel::Instance().GetBoundObject(solidElement));
    solid->SetPrtContainer(KORIPrtContainer_var(static_cast<KORBaseUnknown*>(part)));
    solid->SetWF3DFactory(KORIQEFFactory_var(static_cast<KORBaseUnknown*>(part)));
    return solid;
  }
  int MemberCount() const
  {
    KORListValKORBaseUnknown_var members;
    part->ListMembersHere("KORISpecObject", members);
    return members.Size();
  }
  // The features of a type made in the part, in order.
  std::vector<KORISpecObject*> Made(const char* iType) const
  {
    KORListValKORBaseUnknown_var members;
    part->ListMembersHere("KORISpecObject", members);
    std::vector<KORISpecObject*> found;
    for (int i = 1; i <= members.Size(); ++i)
    {
      KORFeature* feature = part->FindMade(members[i]);
      if (feature && std::string(feature->GetType().ConvertToChar()) == iType)
        found.push_back(feature);
    }
    return found;
  }
};

// A node held for the test and released after it.
template <class Node>
struct KORCSGDatumHeld
{
  Node* node;
  explicit KORCSGDatumHeld(Node* iNode) : node(iNode) {}
  ~KORCSGDatumHeld() { node->Release(); }
  Node* operator->() const { return node; }
};

KORCSGDatumXyz KORCSGDatumUnit(const KORCSGDatumXyz& iV)
{
  const double n = std::sqrt(iV[0] * iV[0] + iV[1] * iV[1] + iV[2] * iV[2]);
  return {iV[0] / n, iV[1] / n, iV[2] / n};
}

KORCSGDatumXyz KORCSGDatumCross(const KORCSGDatumXyz& iA, const KORCSGDatumXyz& iB)
{
  return {iA[1] * iB[2] - iA[2] * iB[1], iA[2] * iB[0] - iA[0] * iB[2], iA[0] * iB[1] - iA[1] * iB[0]};
}

// x' = M x (+ t for a point), M by columns.
KORCSGDatumXyz KORCSGDatumMap(const KOROlvModelBuilder::Transformation& iT, const KORCSGDatumXyz& iX, bool iPoint)
{
  KORCSGDatumXyz y{};
  for (size_t i = 0; i < 3; ++i)
    y[i] = iT[i] * iX[0] + iT[3 + i] * iX[1] + iT[6 + i] * iX[2] + (iPoint ? iT[9 + i] : 0.0);
  return y;
}

KORCSGDatumXyz KORCSGDatumArguments(KORISpecObject* iFeature, int iFirst)
{
  return {KORMmPartContainer::GetDoubleArgument(iFeature, iFirst),
          KORMmPartContainer::GetDoubleArgument(iFeature, iFirst + 1),
          KORMmPartContainer::GetDoubleArgument(iFeature, iFirst + 2)};
}

void KORCSGDatumExpectNear(const KORCSGDatumXyz& iActual, const KORCSGDatumXyz& iExpected, const char* iWhat)
{
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(iActual[i], iExpected[i], 1e-12) << iWhat << " [" << i << "]";
}
} // namespace

KORImplementClass(KORCSGDatumBodyPaste, CodeExtension, KORExtensionAdapter, FromSolidOlvtoPartTests)
KORImplementTIE(KORIConvertEntity, KORCSGDatumBodyPaste)

namespace
{
const int KORCSGDatumBodyPasteRegistration = [] {
  KORDictionary::Instance().AddLateTypeExtension("KOR_250_9", KORIConvertEntity::MetaObject(),
                                                 &KORCSGDatumBodyPaste::Make);
  return 0;
}();
} // namespace

// A legacy plane placed by its own positioning becomes a plane feature through the image of its
// origin, spanning the images of its directions with the same sense; the side a split keeps follows
// the orientation word and the sense of the positioning.
TEST(KORCSGPlaneTest, PlaneFeatureAtThePlacedLegacyPlaneAndItsKeptSide)
{
  using Builder = KOROlvModelBuilder;
  struct Case
  {
    const char* what;
    Builder::Transformation positioning;
    bool positioned;
    int16_t orientation;
    int negativeSide;
  };
  const Builder::Transformation tilted = Builder::Similitude({1, -2, 0.5}, 0.7, 2.5, {3, -4, 12});
  const Builder::Transformation reflecting = Builder::Similitude({-0.3, 1, 2}, 2.1, -1.5, {-7, 2, 0.25});
  const Case cases[] = {
    {"no positioning, word -1", Builder::Identity(), false, -1, 1},
    {"no positioning, word 0", Builder::Identity(), false, 0, 0},
    {"no positioning, word 1", Builder::Identity(), false, 1, 0},
    {"tilted, word -1", tilted, true, -1, 1},
    {"tilted, word 1", tilted, true, 1, 0},
    {"reflecting, word -1", reflecting, true, -1, 0},
    {"reflecting, word 1", reflecting, true, 1, 1},
    {"reflecting, word 0", reflecting, true, 0, 0},
  };
  const KORCSGDatumXyz origin{1.5, -0.25, 4}, first{0.6, 0.8, 0}, second{0, 0.28, 0.96};
  for (const Case& c : cases)
  {
    KORCSGDatumScene scene;
    const int element = scene.builder.PlanePrimitive(origin, first, second, c.orientation);
    if (c.positioned)
      scene.builder.Position(element, c.positioning);
    KORCSGSolid* solid = scene.MakeSolid({element});
    KORCSGDatumHeld<KORCSGPlane> plane(new KORCSGPlane(element, solid));
    EXPECT_EQ(plane->IsNegativeSide(), c.negativeSide) << c.what;
    EXPECT_EQ(plane->GetSplitSide(), c.negativeSide) << c.what;
    EXPECT_EQ(plane->IsADatum(), 1);

    ASSERT_EQ(plane->Migre(-1), 1) << c.what;
    ASSERT_EQ(plane->GetNbResult(), 1) << c.what;
    EXPECT_EQ(solid->GetMigratedNb(), 1) << c.what;
    const std::vector<KORISpecObject*> made = scene.Made("Plane");
    ASSERT_EQ(made.size(), 1u) << c.what;
    EXPECT_EQ(made[0], plane->GetResult().GetPointer()) << c.what;
    const Builder::Transformation& t = c.positioned ? c.positioning : Builder::Identity();
    KORCSGDatumExpectNear(KORCSGDatumArguments(made[0], 1), KORCSGDatumMap(t, origin, true), c.what);
    const KORCSGDatumXyz d1 = KORCSGDatumArguments(made[0], 4), d2 = KORCSGDatumArguments(made[0], 7);
    const KORCSGDatumXyz e1 = KORCSGDatumMap(t, first, false), e2 = KORCSGDatumMap(t, second, false);
    KORCSGDatumExpectNear(KORCSGDatumUnit(d1), KORCSGDatumUnit(e1), c.what);
    KORCSGDatumExpectNear(KORCSGDatumUnit(KORCSGDatumCross(d1, d2)), KORCSGDatumUnit(KORCSGDatumCross(e1, e2)),
                          c.what);
  }
}

// A plane record cut short anywhere, missing, or holding a value that is not finite is refused
// before anything is made; nothing past the block is read.
TEST(KORCSGPlaneTest, ShortOrCorruptPlaneRecordIsRefusedAndMakesNothing)
{
  KORCSGDatumScene scene;
  const int element = scene.builder.PlanePrimitive({1, 2, 3}, {0, 1, 0}, {0, 0, 1}, -1);
  KORCSGSolid* solid = scene.MakeSolid({element});
  KORCSGDatumHeld<KORCSGPlane> plane(new KORCSGPlane(element, solid));
  const std::vector<double> whole = scene.builder.Element(element).blocks[KOROlvBlock::Visual];
  ASSERT_EQ(whole.size(), 10u);
  const int members = scene.MemberCount();

  std::vector<std::vector<double>> corrupt;
  for (size_t words = 0; words < whole.size(); ++words)
    corrupt.emplace_back(whole.begin(), whole.begin() + static_cast<long>(words));
  for (size_t value : {1u, 5u, 9u})
  {
    corrupt.push_back(whole);
    corrupt.back()[value] = value == 5 ? std::numeric_limits<double>::infinity() : std::nan("");
  }
  for (size_t i = 0; i < corrupt.size(); ++i)
  {
    if (corrupt[i].empty())
      scene.builder.Element(element).blocks.erase(KOROlvBlock::Visual);
    else
      scene.builder.Element(element).blocks[KOROlvBlock::Visual] = corrupt[i];
    EXPECT_TRUE(KORCSGDatumRaisesImpossible([&] { plane->Migre(1); })) << "case " << i;
    EXPECT_TRUE(KORCSGDatumRaisesImpossible([&] { plane->IsNegativeSide(); })) << "case " << i;
    EXPECT_EQ(scene.MemberCount(), members) << "case " << i;
    EXPECT_EQ(plane->GetNbResult(), 0) << "case " << i;
  }
  // The whole record again: the node was left usable.
  scene.builder.Element(element).blocks[KOROlvBlock::Visual] = whole;
  EXPECT_EQ(plane->Migre(1), 1);
  EXPECT_EQ(scene.Made("Plane").size(), 1u);
}

// The datum base: the element list of an until limit, the split a datum cuts (not owned), and the
// external-links word read at construction.
TEST(KORCSGDatumTest, UntilElementSplitLinkAndExternalLinks)
{
  KORCSGDatumScene scene;
  const int element = scene.builder.PlanePrimitive({0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 1);
  KORCSGSolid* solid = scene.MakeSolid({element});
  {
    KORCSGDatumHeld<KORCSGPlane> limit(new KORCSGPlane(element, solid, 0));
    EXPECT_EQ(limit->GetElementList().Size(), 1);
    EXPECT_EQ(limit->GetFirstElement(), 0);
    EXPECT_EQ(limit->IsFromSplit(), 0);
    EXPECT_EQ(limit->GetSplit(), nullptr);
    EXPECT_EQ(limit->HasExternalLinks(), 0);
    auto* split = reinterpret_cast<KORCSGSplit*>(&scene);
    limit->SetSplit(split);
    EXPECT_EQ(limit->IsFromSplit(), 1);
    EXPECT_EQ(limit->GetSplit(), split);
  }
  scene.builder.Element(element).blocks[KOROlvBlock::ExternalLinks] = {7};
  KORCSGDatumHeld<KORCSGPlane> linked(new KORCSGPlane(element, solid, 3));
  EXPECT_EQ(linked->HasExternalLinks(), 7);
  EXPECT_EQ(linked->GetFirstElement(), 3);

  KOROlvModel::Instance().InjectFailure("solext", 1, 5);
  EXPECT_TRUE(KORCSGDatumRaisesImpossible([&] { KORCSGPlane refused(element, solid); }));
}

// An external datum stands for the single parent of its primitive; any other parent count is refused.
// Without an element it checks as a solid that cannot be converted (why depends on the solid) and
// migrates nothing. Every construction counts one result on the solid.
TEST(KORCSGExternalDatumTest, ElementFromTheSingleParentAndChecksWithoutOne)
{
  KORCSGDatumScene scene;
  const int surface = scene.builder.Plane({0, 0, 2}, {1, 0, 0}, {0, 1, 0});
  const int other = scene.builder.Plane({0, 0, 3}, {1, 0, 0}, {0, 1, 0});
  const int single = scene.builder.Primitive(102, {}, {}, {});
  scene.builder.Element(single).parents = {surface};
  const int twice = scene.builder.Primitive(102, {}, {}, {});
  scene.builder.Element(twice).parents = {surface, other};
  const int orphan = scene.builder.Primitive(16, {}, {}, {});
  const int linked = scene.builder.Primitive(16, {}, {}, {});
  scene.builder.Element(linked).parents = {surface};
  scene.builder.Element(linked).blocks[KOROlvBlock::ExternalLinks] = {1};
  KORCSGSolid* solid = scene.MakeSolid({single, twice, orphan, linked});

  KORCSGDatumHeld<KORCSGSurface> datum(new KORCSGSurface(single, solid));
  EXPECT_EQ(datum->GetFirstElement(), surface);
  EXPECT_EQ(datum->GetElementList().Size(), 1);
  EXPECT_EQ(datum->IsMadeFromBrep(), 0);
  EXPECT_EQ(solid->GetAsResultNb(), 1);
  EXPECT_EQ(datum->Check(0), 0);
  EXPECT_EQ(solid->GetNotYetImplNb(), 0);
  EXPECT_TRUE(datum->IsAKindOf("KORCSGExternalDatum"));
  EXPECT_TRUE(KORCSGDatumRaisesImpossible([&] { KORCSGSurface refused(twice, solid); }));
  EXPECT_TRUE(KORCSGDatumRaisesImpossible([&] { KORCSGVolume refused(orphan, solid); }));

  // External links on a solid that keeps no B-rep: nothing to paste, and the check says why.
  KORCSGDatumHeld<KORCSGVolume> volume(new KORCSGVolume(linked, solid));
  EXPECT_EQ(volume->GetFirstElement(), 0);
  EXPECT_TRUE(volume->IsAKindOf("KORCSGExternalDatum"));
  EXPECT_EQ(volume->Check(0), 2);
  KORUnicodeString text;
  volume->GetTextStatus(text);
  EXPECT_NE(std::string(text.ConvertToChar()).find("The solid does not keep"), std::string::npos) << text.ConvertToChar();
  EXPECT_EQ(solid->GetNotYetImplNb(), 1);
  const int members = scene.MemberCount();
  EXPECT_EQ(volume->Migre(1), 0);
  EXPECT_EQ(volume->GetNbResult(), 0);
  EXPECT_EQ(scene.MemberCount(), members);
}

// A surface placed by its own positioning is pasted where its legacy element is, then moved by that
// positioning; an unplaced one is not moved.
TEST(KORCSGExternalDatumTest, PastedDatumMovedByThePrimitivesPositioning)
{
  using Builder = KOROlvModelBuilder;
  KORCSGDatumScene scene;
  const KORCSGDatumXyz origin{2, -1, 0.5}, first{0, 0.6, 0.8}, second{1, 0, 0};
  const int legacyPlane = scene.builder.Plane(origin, first, second);
  const int placed = scene.builder.Primitive(102, {}, {}, {});
  const int unplaced = scene.builder.Primitive(102, {}, {}, {});
  const Builder::Transformation tilted = Builder::Similitude({0.2, 1, -0.4}, -1.1, 0.75, {-3, 8, 1.5});
  scene.builder.Position(placed, tilted);
  for (int primitive : {placed, unplaced})
    scene.builder.Element(primitive).parents = {legacyPlane};
  KORCSGSolid* solid = scene.MakeSolid({placed, unplaced});

  for (int primitive : {placed, unplaced})
  {
    KORCSGDatumHeld<KORCSGSurface> datum(new KORCSGSurface(primitive, solid));
    EXPECT_EQ(datum->GetITrap(), primitive == placed ? 1 : 0);
    ASSERT_EQ(datum->Migre(1), 1);
    KORISpecObject* pasted = datum->GetResult();
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(std::string(scene.part->FindMade(pasted)->GetType().ConvertToChar()), "Plane");
    KORCSGDatumExpectNear(KORCSGDatumArguments(pasted, 1), origin, "pasted origin");
    KORMathTransformation placement;
    if (primitive == unplaced)
    {
      EXPECT_FALSE(KORMmPartContainer::GetPlacement(pasted, placement));
      continue;
    }
    ASSERT_TRUE(KORMmPartContainer::GetPlacement(pasted, placement));
    const KORMathPoint moved = placement * KORMathPoint(origin[0], origin[1], origin[2]);
    KORCSGDatumExpectNear({moved.GetX(), moved.GetY(), moved.GetZ()}, KORCSGDatumMap(tilted, origin, true),
                          "moved origin");
  }
  EXPECT_EQ(solid->GetMigratedNb(), 2);
}

// A geometry that fails its check makes the datum unconvertible; the reason names the node, after a
// blank for an external datum and directly for a generic one.
TEST(KORCSGExternalDatumTest, FailedGeometryCheckGivesTheReasonOnTheSolid)
{
  KORCSGDatumScene scene;
  const int parabola = scene.builder.Conic(22, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1.0, 0.5, 0, 0, 0, -1, 1);
  const int face = scene.builder.Primitive(104, {}, {}, {});
  scene.builder.Element(face).parents = {parabola};
  const int pyramid = scene.builder.Primitive(6, {}, {}, {});
  KORCSGSolid* solid = scene.MakeSolid({face, pyramid});
  const std::string failed = "The result geometry of this element is not valid.";

  KORCSGDatumHeld<KORCSGFace> external(new KORCSGFace(face, solid));
  EXPECT_EQ(external->Check(0), 2);
  KORCSGDatumHeld<KORCSGGenericDatum> generic(new KORCSGGenericDatum(pyramid, solid));
  // Nothing to paste on a solid that keeps no B-rep.
  EXPECT_EQ(generic->GetFirstElement(), 0);
  EXPECT_EQ(generic->Check(0), 2);
  KORUnicodeString notSmart;
  generic->GetTextStatus(notSmart);
  EXPECT_NE(std::string(notSmart.ConvertToChar()).find("The solid does not keep"), std::string::npos);
  KORRawCollint elements;
  elements.Append(parabola);
  generic->SetElementList(elements);
  EXPECT_EQ(generic->Check(0), 2);

  const std::string externalId = external->GetId().ConvertToChar(), genericId = generic->GetId().ConvertToChar();
  for (const auto& [node, reason] : {std::pair<KORCSGExpression*, std::string>{external.node, failed + " " + externalId},
                                     {generic.node, failed + genericId}})
  {
    KORUnicodeString text;
    node->GetTextStatus(text);
    EXPECT_EQ(std::string(text.ConvertToChar()), "These elements of the operation cannot be converted: " + reason);
    EXPECT_EQ(node->GetExpressionStatus(), 2);
  }
  EXPECT_EQ(solid->GetNotYetImplNb(), 3);
  EXPECT_EQ(solid->GetAsResultNb(), 2);
}

// Datums pasted from the last element to the first are assembled one by one into the body of what was
// made so far; a datum that the paste does not make gives result 0 and nothing is assembled into nothing.
TEST(KORCSGGenericDatumTest, DatumsAssembledFromTheLastAndNoAssemblyIntoNothing)
{
  KORCSGDatumScene scene;
  const int pyramid = scene.builder.Primitive(6, {}, {}, {});
  const int face = scene.builder.Primitive(104, {}, {}, {});
  // A primitive element is no geometry to paste.
  const int unpastable = scene.builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  scene.builder.Element(face).parents = {unpastable};
  std::vector<int> pastable;
  for (int i = 0; i < 3; ++i)
    pastable.push_back(scene.builder.Add(KORCSGDatumBodyPaste::Type, 9, {}));
  KORCSGSolid* solid = scene.MakeSolid({pyramid, face});
  const auto elementsOf = [](std::initializer_list<int> iElements) {
    KORRawCollint elements;
    for (int element : iElements)
      elements.Append(element);
    return elements;
  };

  KORCSGDatumHeld<KORCSGGenericDatum> all(new KORCSGGenericDatum(pyramid, solid));
  all->SetElementList(elementsOf({pastable[0], pastable[1], pastable[2]}));
  EXPECT_EQ(all->Migre(1), 1);
  const std::vector<KORISpecObject*> assemblies = scene.Made("Assemble");
  ASSERT_EQ(assemblies.size(), 2u);
  ASSERT_EQ(all->GetNbResult(), 3);
  EXPECT_EQ(all->GetResult(2).GetPointer(), assemblies[0]);
  EXPECT_EQ(all->GetResult(3).GetPointer(), assemblies[1]);
  // The last element's body first, each assembly adding the next body.
  const auto body = [&](int iRank) { return scene.part->GetFather(all->GetResult(iRank)); };
  EXPECT_EQ(KORMmPartContainer::GetFeatureArgument(assemblies[0], 1), all->GetResult(1).GetPointer());
  EXPECT_NE(KORMmPartContainer::GetFeatureArgument(assemblies[0], 2), body(1));
  EXPECT_EQ(KORMmPartContainer::GetFeatureArgument(assemblies[1], 1), assemblies[0]);

  const int members = scene.MemberCount();
  KORCSGDatumHeld<KORCSGGenericDatum> none(new KORCSGGenericDatum(pyramid, solid));
  EXPECT_EQ(none->Migre(1), 0);
  none->SetElementList(elementsOf({pastable[0], unpastable}));
  EXPECT_EQ(none->Migre(1), 0);
  EXPECT_EQ(none->GetNbResult(), 0);
  KORCSGDatumHeld<KORCSGFace> external(new KORCSGFace(face, solid));
  EXPECT_EQ(external->Migre(1), 0);
  EXPECT_EQ(external->GetNbResult(), 0);
  EXPECT_EQ(scene.MemberCount(), members);

  KORCSGDatumHeld<KORCSGGenericDatum> middle(new KORCSGGenericDatum(pyramid, solid));
  middle->SetElementList(elementsOf({pastable[0], unpastable, pastable[2]}));
  EXPECT_EQ(middle->Migre(1), 0);
  EXPECT_EQ(middle->GetNbResult(), 1);
  EXPECT_EQ(scene.Made("Assemble").size(), 2u);
  EXPECT_EQ(solid->GetMigratedNb(), 5);
}

// A face of a datum made from B-rep elements is labelled by the face record of its first element that the
// face's relation names; without elements the label is empty and no result is needed. A datum pasted
// from one element labels the face by its number on its result.
TEST(KORCSGDatumTest, SubElementLabelsFromTheFaceRecords)
{
  KORCSGDatumScene scene;
  const int pyramid = scene.builder.Primitive(6, {}, {}, {});
  const int brep = scene.builder.Holder(254, 2, {});
  // Relation 5 is the second record, after one of 4 words.
  scene.builder.SetFaceRecords(brep, 1, {{4, 17, 4}, {5, 42}, {6, 99}});
  const int surface = scene.builder.Plane({0, 0, 2}, {1, 0, 0}, {0, 1, 0});
  const int face = scene.builder.Primitive(104, {}, {}, {});
  scene.builder.Element(face).parents = {surface};
  KORCSGSolid* solid = scene.MakeSolid({pyramid, face});
  KORIQEFPoint* point = scene.part->AddNewPointCoord(1, 2, 3);
  const KORISpecObject_var result(point);
  point->Release();
  const auto labelOf = [&](int iSubElement) {
    KORUnicodeString label;
    KORBuildDatumSubEltEtiquette(result, iSubElement, label);
    return std::string(label.ConvertToChar());
  };
  KOROlvModel& model = KOROlvModel::Instance();

  KORCSGDatumHeld<KORCSGGenericDatum> empty(new KORCSGGenericDatum(pyramid, solid));
  model.Script("soljrf", {0, {3}, {}});
  EXPECT_EQ(std::string(empty->BuildEtiquette(1, 2).ConvertToChar()), "");

  KORCSGDatumHeld<KORCSGGenericDatum> generic(new KORCSGGenericDatum(pyramid, solid));
  KORRawCollint elements;
  elements.Append(brep);
  generic->SetElementList(elements);
  model.Script("soljrf", {0, {3}, {}});
  EXPECT_TRUE(KORCSGDatumRaisesImpossible([&] { generic->BuildEtiquette(1, 2); }));
  generic->PutResult(result);
  for (const auto& [relative, value] : {std::pair{3, 42}, {2, 17}, {8, 0}})
  {
    model.Script("soljrf", {0, {relative}, {}});
    EXPECT_EQ(std::string(generic->BuildEtiquette(1, 2).ConvertToChar()), labelOf(value)) << relative;
  }

  KORCSGDatumHeld<KORCSGFace> external(new KORCSGFace(face, solid));
  EXPECT_TRUE(KORCSGDatumRaisesImpossible([&] { external->BuildEtiquette(1, 2); }));
  external->PutResult(result);
  EXPECT_EQ(std::string(external->BuildEtiquette(1, 7).ConvertToChar()), labelOf(7));
  EXPECT_NE(labelOf(7), labelOf(0));
}

// The primitive kinds always migrated as datums get their datum node from the primitive factory.
TEST(KORCSGDatumTest, PrimitiveFactoryMakesTheDatumNodes)
{
  KORCSGDatumScene scene;
  const int surface = scene.builder.Plane({0, 0, 2}, {1, 0, 0}, {0, 1, 0});
  const struct
  {
    int subtype;
    const char* node;
  } rows[] = {{6, "KORCSGGenericDatum"}, {14, "KORCSGGenericDatum"}, {46, "KORCSGGenericDatum"},
              {16, "KORCSGVolume"},      {99, "KORCSGPlane"},        {102, "KORCSGSurface"},
              {104, "KORCSGFace"}};
  std::vector<int> primitives;
  for (const auto& row : rows)
  {
    primitives.push_back(row.subtype == 99 ? scene.builder.PlanePrimitive({0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 1)
                                           : scene.builder.Primitive(row.subtype, {}, {}, {}));
    scene.builder.Element(primitives.back()).parents = {surface};
  }
  KORCSGSolid* solid = scene.MakeSolid(primitives);
  for (size_t i = 0; i < primitives.size(); ++i)
  {
    KORCSGExpression* node = KORCSGPrimitive::CreatePrimitive(primitives[i], solid);
    ASSERT_NE(node, nullptr) << rows[i].node;
    EXPECT_STREQ(node->GetMetaObject()->GetClassName(), rows[i].node);
    EXPECT_TRUE(node->IsAKindOf("KORCSGDatum")) << rows[i].node;
    EXPECT_EQ(node->SupportOperation(), 0) << rows[i].node;
    node->Release();
  }
}
