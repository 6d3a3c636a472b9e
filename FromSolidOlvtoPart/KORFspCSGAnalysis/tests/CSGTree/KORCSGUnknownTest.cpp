#include "KORCSGError.h"
#include "KORCSGUnknown.h"
#include "KORFeature.h"
#include "KORMetaClass.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// The solid is only held by address here; a node never reaches into it for these operations.
KORCSGSolid* KORCSGUnknownFakeSolid()
{
  static int storage = 0;
  return reinterpret_cast<KORCSGSolid*>(&storage);
}

KORISpecObject_var KORCSGUnknownFeature(const char* iName)
{
  KORFeature* made = new KORFeature("Pad", iName);
  KORISpecObject_var held(made);
  made->Release();
  return held;
}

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
} // namespace

TEST(KORCSGUnknownTest, NewNodeIsBlankAndRaisesWithoutSolid)
{
  KORCSGUnknown node;
  EXPECT_EQ(node.GetAddressOlv(), 0);
  EXPECT_EQ(node.GetColor(), 0);
  EXPECT_EQ(node.GetInactivated(), -1);
  EXPECT_EQ(node.GetNbResult(), 0);
  EXPECT_FALSE(node.GetResult());
  EXPECT_TRUE(KORCSGUnknownRaisesImpossible([&] { node.GetSolid(); }));
  EXPECT_TRUE(KORCSGUnknownRaisesImpossible([&] { node.PutResult(KORCSGUnknownFeature("a")); }));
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
  KORCSGUnknown node;
  node.SetSolidOlv(KORCSGUnknownFakeSolid());
  EXPECT_EQ(node.GetSolid(), KORCSGUnknownFakeSolid());

  EXPECT_TRUE(KORCSGUnknownRaisesImpossible([&] { node.PutResult(KORISpecObject_var()); }));
  EXPECT_EQ(node.GetNbResult(), 0);

  const KORISpecObject_var made[3] = {KORCSGUnknownFeature("a"), KORCSGUnknownFeature("b"),
                                      KORCSGUnknownFeature("c")};
  for (const KORISpecObject_var& feature : made)
    node.PutResult(feature);
  ASSERT_EQ(node.GetNbResult(), 3);
  for (int rank = 1; rank <= 3; ++rank)
    EXPECT_TRUE(node.GetResult(rank) == made[rank - 1]);
  EXPECT_TRUE(node.GetResult() == made[2]);
  for (int rank : {0, -1, 4})
    EXPECT_TRUE(KORCSGUnknownRaisesImpossible([&] { node.GetResult(rank); })) << rank;
}

TEST(KORCSGUnknownTest, NodeWithoutLegacyAddressSettlesActiveOnce)
{
  KORCSGUnknown node;
  node.SetSolidOlv(KORCSGUnknownFakeSolid());
  node.SetInactive(0, KORISpecObject_var());
  EXPECT_EQ(node.GetInactivated(), 0);

  // Once settled, only an explicit store changes the state.
  node.PutInactivated(1);
  node.SetInactive(0, KORISpecObject_var());
  EXPECT_EQ(node.GetInactivated(), 1);
  node.SetAddressOlv(42);
  EXPECT_EQ(node.GetAddressOlv(), 42);
}
