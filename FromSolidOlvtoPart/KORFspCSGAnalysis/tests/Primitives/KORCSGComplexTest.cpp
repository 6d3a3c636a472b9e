#include "KORCSGClose.h"
#include "KORCSGExternalDatum.h"
#include "KORCSGOffset.h"
#include "KORCSGPrimitiveFixture.h"
#include "KORDictionary.h"
#include "KORExtensionAdapter.h"
#include "KORIConvertEntity.h"
#include "KORIMechanicalRootFactory.h"
#include "KORIPrtManagement.h"
#include "KORIQEFPoint.h"
#include "KORListValKORBaseUnknown_var.h"
#include "TIE_KORIConvertEntity.h"
#include "KORIQEFFactory.h"
#include "KORListValKORUnicodeString.h"
#include "KORMfLabelBuilders.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
// A legacy skin (a skin as a subtype of 232) bound to a late type kept for this test, that pastes itself as a point
// in a new body of the part, as a pasted skin makes a body of its own.
class KORCSGComplexSkinPaste : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORCSGComplexSkinPaste(KORBaseUnknown* iObject) : KORExtensionAdapter(iObject) {}
  static KORExtensionAdapter* Make(KORBaseUnknown* iObject) { return new KORCSGComplexSkinPaste(iObject); }
  KORListValKORBaseUnknown_var ConvertEntity(const KORListPtrKORFormat*, const KORIContainer* iContainer)
  {
    KORBaseUnknown* container = const_cast<KORIContainer*>(iContainer);
    KORISpecObject* body = KORIMechanicalRootFactory_var(container)->CreatePartBody("Pasted");
    KORIPrtManagement_var(container)->SetCurrentTool(body);
    body->Release();
    KORIQEFPoint* point = KORIQEFFactory_var(container)->AddNewPointCoord(1, 2, 3);
    KORListValKORBaseUnknown_var made;
    made.Append(KORBaseUnknown_var(point));
    point->Release();
    return made;
  }
};
} // namespace

KORImplementClass(KORCSGComplexSkinPaste, CodeExtension, KORExtensionAdapter, FromSolidOlvtoPartTests)
KORImplementTIE(KORIConvertEntity, KORCSGComplexSkinPaste)

namespace
{
const int KORCSGComplexSkinPasteRegistration = [] {
  KORDictionary::Instance().AddLateTypeExtension("KOR_232_13", KORIConvertEntity::MetaObject(),
                                                 &KORCSGComplexSkinPaste::Make);
  return 0;
}();

// A complex primitive over its parents, in a solid of its own whose part can paste datums.
struct KORComplexScene
{
  KORCSGExpression* Make(int iPrimitive)
  {
    KORCSGSolid& solid = scene.Solid({iPrimitive});
    solid.SetWF3DFactory(KORIQEFFactory_var(static_cast<KORBaseUnknown*>(scene.container)));
    before = scene.Snapshot();
    KORCSGExpression* node = KORCSGPrimitive::CreatePrimitive(iPrimitive, &solid);
    solid.AdoptNode(node);
    return node;
  }
  std::vector<KORISpecObject*> Features(const char* iType) const
  {
    std::vector<KORISpecObject*> found;
    for (KORISpecObject* feature : scene.container->GetToolFeatures(scene.container->GetCurrentTool()))
      if (feature->GetType() == KORUnicodeString(iType))
        found.push_back(feature);
    return found;
  }

  KORCSGPrimitiveScene scene;
  std::map<int, std::pair<std::pair<int, int>, KORCSGPrimitiveScene::Blocks>> before;
};

// The label of a face made from sub-element iSub of the surface datum.
KORUnicodeString KORComplexLabel(KORCSGComplex* iNode, int iSub, const char* iText)
{
  KORUnicodeString sub, label;
  KORBuildDatumSubEltEtiquette(static_cast<KORISpecObject*>(iNode->GetSurfaceNode()->GetResult()), iSub, sub);
  KORListValKORUnicodeString faces;
  faces.Append(sub);
  KORBuildFsurEtiquette(static_cast<KORISpecObject*>(iNode->GetResult()), KORUnicodeString(iText), faces, label);
  return label;
}
} // namespace

TEST(KORCSGComplexTest, OffsetThickensItsPastedSurfaceTurnedByAMirror)
{
  struct Case
  {
    const char* name;
    KOROlvModelBuilder::Transformation placement;
    long reversed;
  };
  const Case cases[] = {{"unplaced", KOROlvModelBuilder::Identity(), 0},
                        {"turned", KOROlvModelBuilder::Similitude({1, 2, -1}, 0.9, 1.5, {3, -2, 7}), 0},
                        {"mirrored", KOROlvModelBuilder::Similitude({0.2, 1, 0.3}, -0.4, -2.0, {1, 1, -5}), 1}};
  for (const Case& c : cases)
  {
    KORComplexScene offset;
    const int plane = offset.scene.builder.Plane({1, 2, 3}, {0, 0.6, 0.8}, {1, 0, 0});
    const int element = offset.scene.builder.Primitive(12, {}, {}, {2.0, 0.5});
    offset.scene.builder.Element(element).parents = {plane};
    offset.scene.builder.Position(element, c.placement);
    auto* node = static_cast<KORCSGOffset*>(offset.Make(element));
    ASSERT_TRUE(node->IsAKindOf("KORCSGOffset")) << c.name;
    EXPECT_EQ(0, node->SupportOperation());
    KORISpecObject* toolBefore = offset.scene.container->GetCurrentTool();
    ASSERT_EQ(1, node->Migre(1)) << c.name;
    EXPECT_EQ(toolBefore, offset.scene.container->GetCurrentTool()) << c.name;
    const std::vector<KORISpecObject*> thick = offset.Features("ThickSurface");
    ASSERT_EQ(1u, thick.size()) << c.name;
    EXPECT_EQ(thick.front(), node->GetResult().GetPointer());
    // The datum, the side, the first offset and the second against it.
    KORISpecObject* surface = KORMmPartContainer::GetFeatureArgument(thick.front(), 1);
    EXPECT_EQ(static_cast<KORISpecObject*>(node->GetSurfaceNode()->GetResult()), surface) << c.name;
    EXPECT_EQ(c.reversed, KORMmPartContainer::GetIntegerArgument(thick.front(), 2)) << c.name;
    EXPECT_EQ(2.0, KORMmPartContainer::GetDoubleArgument(thick.front(), 3)) << c.name;
    EXPECT_EQ(-0.5, KORMmPartContainer::GetDoubleArgument(thick.front(), 4)) << c.name;

    // One face on the plane: offset face 2 is side 1 face 1, face 1 side 2; other faces come after it.
    EXPECT_EQ(KORComplexLabel(node, 1, "1"), node->BuildEtiquette(21, 2)) << c.name;
    EXPECT_EQ(KORComplexLabel(node, 1, "2"), node->BuildEtiquette(21, 1)) << c.name;
    EXPECT_EQ(KORComplexLabel(node, 3, ""), node->BuildEtiquette(5, 2)) << c.name;
    KORCSGExpectImpossible([&] { node->BuildEtiquette(5, -1); });
    EXPECT_EQ(offset.before, offset.scene.Snapshot()) << c.name;
  }
}

TEST(KORCSGComplexTest, OffsetOrCloseNotOnOneSurfaceStaysDataAndBadOffsetsAreRefused)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    int kind;
    int parents;
    std::vector<double> reals;
    const char* node; // null: refused
  };
  const Case cases[] = {{12, 0, {2.0, 0.5}, "KORCSGGenericDatum"}, {12, 2, {2.0, 0.5}, "KORCSGGenericDatum"},
                        {12, 1, {2.0}, nullptr},                    {12, 1, {nan, 0.5}, nullptr},
                        {12, 1, {}, nullptr},                       {18, 2, {}, "KORCSGGenericDatum"},
                        {18, 1, {}, "KORCSGGenericDatum"}};
  for (const Case& c : cases)
  {
    KORComplexScene complex;
    std::vector<int> parents;
    for (int i = 0; i < c.parents; ++i)
      parents.push_back(complex.scene.builder.Plane({1, 2, 3.0 + i}, {0, 1, 0}, {1, 0, 0}));
    const int element = complex.scene.builder.Primitive(c.kind, {}, {}, c.reals);
    complex.scene.builder.Element(element).parents = parents;
    if (!c.node)
    {
      KORCSGSolid& solid = complex.scene.Solid({element});
      const auto before = complex.scene.Snapshot();
      KORCSGExpectImpossible([&] { KORCSGPrimitive::CreatePrimitive(element, &solid); });
      EXPECT_EQ(before, complex.scene.Snapshot());
      continue;
    }
    // A plane is no closed surface: a close on it stays data as well.
    KORCSGExpression* node = complex.Make(element);
    ASSERT_NE(nullptr, node);
    EXPECT_TRUE(node->IsAKindOf(c.node)) << c.kind << " " << c.parents;
    EXPECT_EQ(complex.before, complex.scene.Snapshot());
  }
}

TEST(KORCSGComplexTest, CloseMakesTheSolidOfAClosedSurface)
{
  KORComplexScene close;
  const int skin = close.scene.builder.Add(232, 13, {});
  close.scene.builder.Element(skin).lateType = "KOR_232_13";
  const int element = close.scene.builder.Primitive(18, {}, {}, {});
  close.scene.builder.Element(element).parents = {skin};
  auto* node = static_cast<KORCSGClose*>(close.Make(element));
  ASSERT_TRUE(node->IsAKindOf("KORCSGClose"));
  KORCSGExpectImpossible([&] { node->BuildEtiquette(21, 1); });
  KORISpecObject* toolBefore = close.scene.container->GetCurrentTool();
  ASSERT_EQ(1, node->Migre(1));
  EXPECT_EQ(toolBefore, close.scene.container->GetCurrentTool());
  const std::vector<KORISpecObject*> closed = close.Features("CloseSurface");
  ASSERT_EQ(1u, closed.size());
  EXPECT_EQ(closed.front(), node->GetResult().GetPointer());
  EXPECT_EQ(static_cast<KORISpecObject*>(node->GetSurfaceNode()->GetResult()),
            KORMmPartContainer::GetFeatureArgument(closed.front(), 1));
  // The surface's own face by the datum; the others after it.
  KORUnicodeString own;
  KORBuildDatumSubEltEtiquette(static_cast<KORISpecObject*>(node->GetSurfaceNode()->GetResult()), 1, own);
  EXPECT_EQ(own, node->BuildEtiquette(21, 1));
  EXPECT_EQ(KORComplexLabel(node, 2, ""), node->BuildEtiquette(21, 2));
  EXPECT_EQ(KORComplexLabel(node, 4, ""), node->BuildEtiquette(7, 3));
  EXPECT_EQ(close.before, close.scene.Snapshot());

  // The closure cannot be read: the close is refused, not taken for data.
  KORComplexScene unreadable;
  const int other = unreadable.scene.builder.Revolution({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 0.0, 2.0 * std::acos(-1.0),
                                                        {{{0, 0, -1}, {1, 0, -1}, {1, 0, 1}, {0, 0, 1}}});
  const int refused = unreadable.scene.builder.Primitive(18, {}, {}, {});
  unreadable.scene.builder.Element(refused).parents = {other};
  KORCSGSolid& solid = unreadable.scene.Solid({refused});
  KOROlvModel::Instance().InjectFailure("surclo", 1, 5);
  KORCSGExpectImpossible([&] { KORCSGPrimitive::CreatePrimitive(refused, &solid); });
}
