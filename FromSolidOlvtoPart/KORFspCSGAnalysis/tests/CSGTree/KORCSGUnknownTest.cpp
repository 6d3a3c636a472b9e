#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGUnknown.h"
#include "KORFeature.h"
#include "KORIMechanicalProperties.h"
#include "KORIMeshGraphicProperties.h"
#include "KORMetaClass.h"
#include "KORImplementationKORVA.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvSolidBlocks.h"
#include "KORTIEBase.h"
#include "TIE_KORIMechanicalProperties.h"
#include "TIE_KORIMeshGraphicProperties.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

// What a feature is shown with and whether it is active, as the modeler will keep them.
class KORCSGUnknownTestLook : public KORBaseUnknown
{
  KORDeclareClass

public:
  void SetColor(int iRed, int iGreen, int iBlue)
  {
    rgb = {iRed, iGreen, iBlue};
    ++colourings;
  }
  int GetColor(int& oRed, int& oGreen, int& oBlue) const
  {
    oRed = rgb[0], oGreen = rgb[1], oBlue = rgb[2];
    return 1;
  }
  void SetOpacity(int) {}
  int GetOpacity() const { return 255; }
  KORShowMode GetShowMode() const { return KORShow; }
  void SetShowMode(KORShowMode) {}
  void SetPickMode(KORPickMode) {}
  KORPickMode GetPickMode() const { return KORPick; }
  void SetValue(KORIMeshGraphicProperties*) {}
  int IsInactive() const { return inactive; }
  void Inactivate()
  {
    inactive = 1;
    ++inactivations;
  }

  std::array<int, 3> rgb{-1, -1, -1};
  int colourings = 0;
  int inactive = 0;
  int inactivations = 0;
};

KORImplementClass(KORCSGUnknownTestLook, Implementation, KORBaseUnknown, FromSolidOlvtoPartTests)
KORImplementTIE(KORIMeshGraphicProperties, KORCSGUnknownTestLook)
KORImplementTIE(KORIMechanicalProperties, KORCSGUnknownTestLook)

namespace
{
// A feature that answers colour and activity through its look.
struct KORCSGUnknownLookedFeature
{
  KORCSGUnknownLookedFeature()
  {
    KORFeature* made = new KORFeature("Pad", "pad");
    made->AddDelegatedInterface(IID_KORIMeshGraphicProperties, look);
    made->AddDelegatedInterface(IID_KORIMechanicalProperties, look);
    feature = KORISpecObject_var(made);
    made->Release();
    look->Release();
  }
  KORCSGUnknownTestLook* look = new KORCSGUnknownTestLook;
  KORISpecObject_var feature;
};

bool KORCSGUnknownRaisesImpossible(const std::function<void()>& iCall)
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

// A legacy solid of one primitive, and the conversion of it.
struct KORCSGUnknownSolid
{
  KORCSGUnknownSolid()
    : primitive(builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1})),
      jsol(builder.Solid({primitive}, {{0, 1, 0}})), solid(KOROlvModel::Instance().GetBoundObject(jsol))
  {
  }
  KOROlvModelBuilder builder;
  int primitive;
  int jsol;
  KORCSGSolid solid;
};
} // namespace

TEST(KORCSGUnknownTest, NewNodeIsBlankAndRaisesWithoutSolid)
{
  KORCSGUnknown node;
  EXPECT_EQ(node.GetAddressOlv(), 0);
  EXPECT_EQ(node.GetColor(), 0);
  EXPECT_EQ(node.GetInactivated(), -1);
  EXPECT_EQ(node.GetNbResult(), 0);
  EXPECT_FALSE(node.GetResult());
  KORCSGUnknownLookedFeature made;
  EXPECT_TRUE(KORCSGUnknownRaisesImpossible([&] { node.GetSolid(); }));
  EXPECT_TRUE(KORCSGUnknownRaisesImpossible([&] { node.PutResult(made.feature); }));
  EXPECT_TRUE(KORCSGUnknownRaisesImpossible([&] { node.SetInactive(0, KORISpecObject_var()); }));
  EXPECT_EQ(node.GetNbResult(), 0);
  EXPECT_EQ(node.GetInactivated(), -1);

  // Without a legacy address there is nothing to read the colour from, solid or not.
  node.SetColor();
  EXPECT_EQ(node.GetColor(), 0);

  const KORMetaClass* meta = KORCSGUnknown::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "KORCSGUnknown");
  EXPECT_STREQ(meta->GetFWname(), "FromSolidOlvtoPart");
  EXPECT_EQ(meta->GetTypeOfClass(), DataExtension);
  EXPECT_EQ(meta->GetBaseMetaObject(), KORBaseUnknown::MetaObject());
  EXPECT_EQ(meta->GetExtensionMetaObject(), nullptr);
  EXPECT_EQ(KORCSGUnknown::CreateItself(), nullptr);
}

TEST(KORCSGUnknownTest, ResultsGrowInOrderAndAreReadOneBased)
{
  KORCSGUnknownSolid legacy;
  KORCSGUnknown node;
  node.SetSolidOlv(&legacy.solid);
  EXPECT_EQ(node.GetSolid(), &legacy.solid);

  EXPECT_TRUE(KORCSGUnknownRaisesImpossible([&] { node.PutResult(KORISpecObject_var()); }));
  EXPECT_EQ(node.GetNbResult(), 0);

  const KORCSGUnknownLookedFeature made[3];
  for (const KORCSGUnknownLookedFeature& one : made)
    node.PutResult(one.feature);
  ASSERT_EQ(node.GetNbResult(), 3);
  for (int rank = 1; rank <= 3; ++rank)
    EXPECT_TRUE(node.GetResult(rank) == made[rank - 1].feature);
  EXPECT_TRUE(node.GetResult() == made[2].feature);
  for (int rank : {0, -1, 4})
    EXPECT_TRUE(KORCSGUnknownRaisesImpossible([&] { node.GetResult(rank); })) << rank;
  // An active node without colour leaves its features as they are.
  for (const KORCSGUnknownLookedFeature& one : made)
    EXPECT_EQ(one.look->colourings + one.look->inactivations, 0);
}

TEST(KORCSGUnknownTest, ResultIsNamedAfterItsLegacyElement)
{
  KORCSGUnknownSolid legacy;
  legacy.builder.Element(legacy.primitive).identifier = "CUBE.7";
  KORCSGUnknown node;
  node.SetSolidOlv(&legacy.solid);
  node.SetAddressOlv(legacy.primitive);
  KORCSGUnknownLookedFeature made;
  node.PutResult(made.feature);
  EXPECT_NE(made.feature->GetName().GetText().find("CUBE.7"), std::string::npos) << made.feature->GetName().GetText();
}

TEST(KORCSGUnknownTest, InactivationIsReadOnceAndPassedToEveryFeature)
{
  KORCSGUnknownSolid legacy;
  legacy.builder.Element(legacy.primitive).blocks[73] = {1.0};
  KOROlvModel::Instance().SetLogging(true);

  KORCSGUnknown node;
  node.SetSolidOlv(&legacy.solid);
  node.SetAddressOlv(legacy.primitive);
  KORCSGUnknownLookedFeature first, second;
  node.SetInactive(0, first.feature);
  EXPECT_EQ(node.GetInactivated(), 1);
  node.PutResult(second.feature);
  EXPECT_EQ(KOROlvModel::Instance().CountCalls("soclva"), 1);
  EXPECT_EQ(first.look->inactivations, 1);
  EXPECT_EQ(second.look->inactivations, 1);
  // A feature already inactive is left alone.
  node.SetInactive(0, second.feature);
  EXPECT_EQ(second.look->inactivations, 1);

  // An active element, and a node without element, settle active.
  legacy.builder.Element(legacy.primitive).blocks[73] = {0.0};
  KORCSGUnknown active, blank;
  active.SetSolidOlv(&legacy.solid);
  active.SetAddressOlv(legacy.primitive);
  blank.SetSolidOlv(&legacy.solid);
  KORCSGUnknownLookedFeature third;
  active.SetInactive(0, third.feature);
  blank.SetInactive(0, third.feature);
  EXPECT_EQ(active.GetInactivated(), 0);
  EXPECT_EQ(blank.GetInactivated(), 0);
  EXPECT_EQ(third.look->inactivations, 0);

  // Once settled, only an explicit store changes the state.
  blank.PutInactivated(1);
  blank.SetInactive(0, KORISpecObject_var());
  EXPECT_EQ(blank.GetInactivated(), 1);
}

TEST(KORCSGUnknownTest, ColourComesFromAnOpaqueVisualWordAndIsGivenUnlessTheSolidIsOpaque)
{
  KORCSGUnknownSolid legacy;
  KORCSGUnknown node;
  node.SetSolidOlv(&legacy.solid);
  node.SetAddressOlv(legacy.primitive);
  node.SetColor();
  EXPECT_EQ(node.GetColor(), 0); // no visual block

  legacy.builder.SetVisual(legacy.primitive, 2); // a colour without the opaque bit
  node.SetColor();
  EXPECT_EQ(node.GetColor(), 0);
  legacy.builder.SetVisual(legacy.primitive, KOROlvBlock::OpaqueBit | 2);
  node.SetColor();
  EXPECT_EQ(node.GetColor(), 2);

  KORCSGUnknownLookedFeature coloured, plain;
  node.PutResult(coloured.feature);
  EXPECT_EQ(coloured.look->rgb, (std::array<int, 3>{255, 0, 0}));
  legacy.solid.SetOpaque(1);
  node.PutResult(plain.feature);
  EXPECT_EQ(plain.look->colourings, 0);
  EXPECT_EQ(node.GetNbResult(), 2);
}
