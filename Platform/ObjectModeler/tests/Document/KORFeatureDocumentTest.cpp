#include "KOREarlySpecAttr.h"
#include "KOREarlySpecDescription.h"
#include "KOREasyEarlyData.h"
#include "KORError.h"
#include "KORFeature.h"
#include "KORFeatureCatalog.h"
#include "KORFeatureDocument.h"
#include "KORICatalogManager.h"
#include "KORIJournalingSpec.h"
#include "KORILinkableObject.h"
#include "KORINamingContext.h"
#include "KORIProperty.h"
#include "KORISpecAttrAccess.h"
#include "KORSpecAttrKind.h"
#include "KORDocumentTestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
struct KORDocumentHolder
{
  KORFeatureDocument* document = new KORFeatureDocument;
  ~KORDocumentHolder() { document->Release(); }
};

KORISpecAttrKey_var KORDocumentKey(const KORISpecAttrAccess_var& iAccess, const char* iName)
{
  KORISpecAttrKey* key = iAccess->GetAttrKey(iName);
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  return held;
}

} // namespace

TEST(KORFeatureDocumentTest, FeaturesHaveIdsThatTheNamingContextResolves)
{
  KORDocumentHolder holder;
  KORFeature* pad = holder.document->CreateFeature("Pad", "Pad.1");
  KORFeature* hole = holder.document->CreateFeature("Hole", "Hole.1");
  EXPECT_EQ(pad->GetId(), 1);
  EXPECT_EQ(hole->GetId(), 2);
  KORILinkableObject_var linkable(static_cast<KORBaseUnknown*>(hole));
  ASSERT_TRUE(linkable);
  _SEQUENCE_octet identifier;
  bool uuid = true;
  linkable->GetIdentifier(identifier, uuid);
  EXPECT_EQ(identifier, (_SEQUENCE_octet{9, 2, 0, 0, 0}));
  EXPECT_FALSE(uuid);

  KORINamingContext_var context(static_cast<KORBaseUnknown*>(holder.document));
  ASSERT_TRUE(context);
  KORBaseUnknown* found = context->GetObject_B(identifier, nullptr, "KORISpecObject");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetImpl(0), static_cast<KORBaseUnknown*>(hole));
  found->Release();
  EXPECT_EQ(context->GetObject_B(_SEQUENCE_octet{9, 3, 0, 0, 0}, nullptr, "KORISpecObject"), nullptr);
  EXPECT_EQ(context->GetObject_B(_SEQUENCE_octet{8, 2, 0, 0, 0}, nullptr, "KORISpecObject"), nullptr);
  EXPECT_EQ(context->GetObject_B(identifier, nullptr, "KORICatalogManager"), nullptr) << "not served";
  KORIJournalingSpec_var journaling(static_cast<KORBaseUnknown*>(hole));
  ASSERT_TRUE(journaling);
  EXPECT_EQ(journaling->GetName(), KORUnicodeString("Hole.1"));

  KORListValKORBaseUnknown_var members;
  holder.document->ListMembersHere("KORISpecObject", members);
  EXPECT_EQ(members.Size(), 2);
  EXPECT_EQ(holder.document->RemoveMember(pad), 1);
  EXPECT_EQ(holder.document->RemoveMember(pad), 0);
  context->CreateIndex();
  context->CreateIndex();
  context->UnsetIndex();
  EXPECT_EQ(context->HasIndex(), 1);
  context->UnsetIndex();
  context->UnsetIndex();
  EXPECT_EQ(context->HasIndex(), 0);
}

TEST(KORFeatureDocumentTest, AttributesAreTypedAndListsGrowByOne)
{
  KORDocumentHolder holder;
  KORFeature* feature = holder.document->CreateFeature("Edge", "E");
  feature->AddAttribute("_Algo", tk_integer, 0);
  feature->AddAttribute("_Strategy", tk_string, 0);
  feature->AddAttribute("_Limits", tk_specobject, 1);
  KORISpecAttrAccess_var access(static_cast<KORBaseUnknown*>(feature));
  ASSERT_TRUE(access);
  const KORISpecAttrKey_var algo = KORDocumentKey(access, "_Algo");
  const KORISpecAttrKey_var strategy = KORDocumentKey(access, "_Strategy");
  const KORISpecAttrKey_var limits = KORDocumentKey(access, "_Limits");
  ASSERT_TRUE(algo && strategy && limits);
  EXPECT_FALSE(KORDocumentKey(access, "_Missing"));
  EXPECT_EQ(access->SetInteger(algo, 1, 0), 1);
  EXPECT_EQ(access->GetInteger(algo, 0), 1);
  EXPECT_EQ(access->SetInteger(algo, 1, 1), 0) << "a single value is index 0";
  EXPECT_EQ(access->SetString(algo, "x", 0), 0) << "wrong kind";
  EXPECT_EQ(access->SetString(strategy, "AllExactly", 0), 1);
  EXPECT_EQ(access->GetString(strategy, 0), KORUnicodeString("AllExactly"));
  KORFeature* other = holder.document->CreateFeature("Pad", "P");
  EXPECT_EQ(access->SetSpecObject(limits, other, 2), 0) << "no gap in a list";
  EXPECT_EQ(access->SetSpecObject(limits, other, 1), 1);
  EXPECT_EQ(access->SetSpecObject(limits, nullptr, 2), 1);
  EXPECT_EQ(access->GetListSize(limits), 2);
  KORISpecObject* first = access->GetSpecObject(limits, 1);
  EXPECT_EQ(first, static_cast<KORISpecObject*>(other));
  first->Release();
  EXPECT_EQ(access->GetSpecObject(limits, 2), nullptr);
  EXPECT_EQ(access->TestAttrKey(limits), 1);
  KORISpecAttrAccess_var otherAccess(static_cast<KORBaseUnknown*>(other));
  EXPECT_EQ(otherAccess->TestAttrKey(limits), 0);
}

TEST(KORFeatureDocumentTest, StartUpsOfAnOpenedCatalogAreFoundAndInstantiated)
{
  KORFeatureCatalog::Register("Test.feat", {{"TestEdge", {{"_Algo", tk_integer, 0}, {"_Support", tk_specobject, 0}}}});
  KORDocumentHolder holder;
  KORIContainer* container = holder.document;
  EXPECT_EQ(FindStartUp("KORISpecObject", "TestEdge", "TestEdge", container), nullptr) << "not opened yet";
  KORICatalogManager_var manager(static_cast<KORBaseUnknown*>(holder.document));
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->OpenCatalog("Missing.feat", "KORIContainer"), nullptr);
  KORBaseUnknown* opened = manager->OpenCatalog("Test.feat", "KORIContainer");
  ASSERT_NE(opened, nullptr);
  opened->Release();
  KORBaseUnknown* found = FindStartUp("KORISpecObject", "TestEdge", "TestEdge", container);
  ASSERT_NE(found, nullptr);
  KORISpecObject_var startUp(found);
  found->Release();
  KORListValKORBaseUnknown_var members;
  holder.document->ListMembersHere(nullptr, members);
  EXPECT_EQ(members.Size(), 0) << "start-ups are not members";
  KORISpecObject* instance = startUp->Instanciate("", container);
  ASSERT_NE(instance, nullptr);
  KORISpecAttrAccess_var access(static_cast<KORBaseUnknown*>(instance));
  EXPECT_TRUE(KORDocumentKey(access, "_Support"));
  EXPECT_EQ(instance->GetType(), KORUnicodeString("TestEdge"));
  holder.document->ListMembersHere(nullptr, members);
  EXPECT_EQ(members.Size(), 1);
  instance->Release();
}

TEST(KORFeatureDocumentTest, EarlySpecsKeepTheirValuesInTheirData)
{
  KORDocumentHolder holder;
  auto* feature = new KOREarlySpecAttr("BrpLocation", holder.document);
  EXPECT_EQ(feature->GetId(), 1);
  EXPECT_EQ(feature->AddAttribute("data", new KORDocumentTestData, 1, 0, 1), 1);
  KORISpecAttrAccess_var access(static_cast<KORBaseUnknown*>(feature));
  const KORISpecAttrKey_var name = KORDocumentKey(access, "_Name");
  const KORISpecAttrKey_var creating = KORDocumentKey(access, "_Creating_Spec");
  const KORISpecAttrKey_var idents = KORDocumentKey(access, "_Idents");
  ASSERT_TRUE(name && creating && idents);
  for (unsigned char octet : {'F', 'a', 'c', 'e'})
    EXPECT_EQ(access->SetOctet(name, octet, access->GetListSize(name) + 1), 1);
  EXPECT_EQ(access->GetListSize(name), 4);
  EXPECT_EQ(access->GetOctet(name, 2), 'a');
  KORFeature* pad = holder.document->CreateFeature("Pad", "Pad.1");
  EXPECT_EQ(access->GetSpecObject(creating, 0), nullptr);
  EXPECT_EQ(access->SetSpecObject(creating, pad, 0), 1);
  KORISpecObject* read = access->GetSpecObject(creating, 0);
  EXPECT_EQ(read, static_cast<KORISpecObject*>(pad));
  read->Release();
  EXPECT_EQ(access->SetSpecObject(idents, pad, 1), 1);
  EXPECT_EQ(access->SetSpecObject(idents, nullptr, 2), 1);
  EXPECT_EQ(access->GetListSize(idents), 2);
  EXPECT_EQ(access->TestAttrKey(name), 1);
  feature->Release();
}

TEST(KORFeatureDocumentTest, DelegatedInterfacesAnswerThroughTheDelegateUntilDropped)
{
  KORDocumentHolder holder;
  KORDocumentHolder other;
  KORFeature* feature = holder.document->CreateFeature("Pad", "Pad.1");
  feature->AddAttribute("Own", tk_integer, 0);
  KORFeature* stranger = other.document->CreateFeature("Pad", "Pad.2");

  EXPECT_EQ(nullptr, KORINamingContext_var(static_cast<KORBaseUnknown*>(feature)).GetPointer());
  feature->AddDelegatedInterface(IID_KORINamingContext, other.document);
  // An interface the feature serves itself never goes to a delegate.
  feature->AddDelegatedInterface(IID_KORISpecAttrAccess, stranger);

  KORINamingContext_var context(static_cast<KORBaseUnknown*>(feature));
  ASSERT_NE(nullptr, context.GetPointer());
  EXPECT_EQ(other.document, context->GetImpl());
  const KORISpecAttrAccess_var access(static_cast<KORBaseUnknown*>(feature));
  ASSERT_NE(nullptr, access.GetPointer());
  EXPECT_NE(nullptr, KORDocumentKey(access, "Own").GetPointer());

  feature->AddDelegatedInterface(IID_KORINamingContext, nullptr);
  EXPECT_EQ(nullptr, KORINamingContext_var(static_cast<KORBaseUnknown*>(feature)).GetPointer());
  // What was handed out before stays valid.
  EXPECT_EQ(other.document, context->GetImpl());
}

TEST(KORFeatureDocumentTest, MembershipAndIdsHoldThroughRemovalAndRejoin)
{
  KORDocumentHolder holder;
  std::vector<KORFeature*> features;
  for (int i = 0; i < 6; ++i)
    features.push_back(holder.document->CreateFeature("Pad", "P"));
  EXPECT_EQ(holder.document->AddMember(features[2]), 0) << "a member added twice";
  EXPECT_EQ(holder.document->AddMember(nullptr), 0);
  features[3]->AddRef();
  EXPECT_EQ(holder.document->RemoveMember(features[3]), 1);
  EXPECT_EQ(holder.document->RemoveMember(features[0]), 1);
  EXPECT_EQ(holder.document->FindFeature(4), nullptr);
  EXPECT_EQ(holder.document->FindFeature(1), nullptr);
  EXPECT_EQ(holder.document->AddMember(features[3]), 7) << "a removed feature rejoins with a new id";
  EXPECT_EQ(holder.document->AddMember(features[3]), 0);
  features[3]->Release();
  for (const long id : {2L, 3L, 5L, 6L, 7L})
  {
    const KORFeature* found = holder.document->FindFeature(id);
    ASSERT_NE(found, nullptr) << id;
    EXPECT_EQ(found->GetId(), id);
  }
  for (const long id : {0L, 1L, 4L, 8L, -1L})
    EXPECT_EQ(holder.document->FindFeature(id), nullptr) << id;
  KORListValKORBaseUnknown_var members;
  holder.document->ListMembersHere(nullptr, members);
  ASSERT_EQ(members.Size(), 5);
  EXPECT_EQ(members[5]->GetImpl(0), static_cast<KORBaseUnknown*>(features[3])) << "joined last, listed last";
}

TEST(KORFeatureDocumentTest, NamedPropertiesAreKeptPerFeatureAndReplacedRemovedByName)
{
  auto* feature = new KORFeature(KORUnicodeString("Pad"), KORUnicodeString("Pad.1"));
  auto* early = new KOREarlySpecAttr("Label", nullptr);
  for (KORBaseUnknown* object : {static_cast<KORBaseUnknown*>(feature), static_cast<KORBaseUnknown*>(early)})
  {
    KORIProperty_var property(object);
    ASSERT_TRUE(property.GetPointer());
    const _SEQUENCE_octet octets{0x80, 0x01, 1, 2, 3};
    EXPECT_EQ(property->SetProperty("VPLine", CORBAAny(octets)), S_OK);
    EXPECT_EQ(property->SetProperty("EdgeVisuAttr", CORBAAny(7L)), S_OK);
    EXPECT_EQ(property->SetProperty("SurfacicVisuAttr", CORBAAny(0.5)), S_OK);
    // Refused: no name, no value; nothing added.
    EXPECT_EQ(property->SetProperty(nullptr, CORBAAny(1L)), E_FAIL);
    EXPECT_EQ(property->SetProperty("Empty", CORBAAny()), E_FAIL);
    EXPECT_EQ(property->ExistProperty("Empty"), 0);
    EXPECT_EQ(property->ExistProperty(nullptr), 0);

    CORBAAny value;
    _SEQUENCE_octet read;
    long word = 0;
    ASSERT_EQ(property->GetProperty("VPLine", value), S_OK);
    EXPECT_TRUE(value.Get(read) && read == octets);
    EXPECT_FALSE(value.Get(word)); // another kind answers 0, output untouched
    EXPECT_EQ(word, 0);
    EXPECT_EQ(property->SetProperty("EdgeVisuAttr", CORBAAny(9L)), S_OK); // replaced, not added twice
    ASSERT_EQ(property->GetProperty("EdgeVisuAttr", value), S_OK);
    EXPECT_TRUE(value.Get(word) && word == 9);
    EXPECT_EQ(property->RemoveProperty("EdgeVisuAttr"), S_OK);
    EXPECT_EQ(property->RemoveProperty("EdgeVisuAttr"), E_FAIL);
    EXPECT_EQ(property->ExistProperty("EdgeVisuAttr"), 0);
    EXPECT_EQ(property->GetProperty("EdgeVisuAttr", value), E_FAIL);
    EXPECT_EQ(property->ExistProperty("VPLine") + property->ExistProperty("SurfacicVisuAttr"), 2);
  }
  // Each feature keeps its own.
  EXPECT_EQ(feature->ExistProperty("VPLine"), 1);
  feature->RemoveProperty("VPLine");
  EXPECT_EQ(early->ExistProperty("VPLine"), 1);
  feature->Release();
  early->Release();
}

namespace
{
// Early data that counts the live ones.
class KORDocumentCountedData : public KORDocumentTestData
{
public:
  KORDocumentCountedData() { ++alive; }
  ~KORDocumentCountedData() override { --alive; }
  static inline int alive = 0;
};
} // namespace

TEST(KORFeatureDocumentTest, EarlySpecsNamingThemselvesOrEachOtherEndWithTheirDocument)
{
  {
    KORDocumentHolder holder;
    auto* self = new KOREarlySpecAttr("BrpLocation", holder.document);
    auto* other = new KOREarlySpecAttr("BrpLocation", holder.document);
    for (KOREarlySpecAttr* feature : {self, other})
    {
      feature->AddAttribute("data", new KORDocumentCountedData, 1, 0, 1);
      feature->Release();
    }
    KORISpecAttrAccess_var access(static_cast<KORBaseUnknown*>(self));
    access->SetSpecObject(KORDocumentKey(access, "_Creating_Spec"), self, 0);
    access->SetSpecObject(KORDocumentKey(access, "_Idents"), other, 1);
    KORISpecAttrAccess_var otherAccess(static_cast<KORBaseUnknown*>(other));
    otherAccess->SetSpecObject(KORDocumentKey(otherAccess, "_Creating_Spec"), self, 0);
    EXPECT_EQ(KORDocumentCountedData::alive, 2);
  }
  EXPECT_EQ(KORDocumentCountedData::alive, 0);
}

namespace
{
// Early data of integers and external links only, copied with their values.
class KORDocumentValueData : public KOREasyEarlyData
{
public:
  KORDocumentValueData() = default;
  KORDocumentValueData(const KORDocumentValueData& iOther) = default;
  KOREasyEarlyData* Copy(KOREarlySpecAttr*, const char*, int) const override { return new KORDocumentValueData(*this); }
  const char* GetName() const override { return "Values"; }
  void StoreValueDescriptions(const char* iAttribute, KOREarlySpecDescription& ioDescription) override
  {
    ioDescription.AddAttributeName(iAttribute);
  }
};
} // namespace

// The current attribute's values are those of the data the feature holds now: after a state is restored
// (the data replaced by copies) and after the values are dropped (no current attribute left).
TEST(KORFeatureDocumentTest, TheCurrentAttributeFollowsRestoredAndDroppedData)
{
  KOREarlySpecAttr* feature = nullptr;
  {
    KORDocumentHolder holder;
    // Its creator's reference keeps it past its document, which drops its values.
    feature = new KOREarlySpecAttr("BrpLocation", holder.document);
    EXPECT_THROW(feature->GetCurrentInteger(1), KORError);
    KORFeature* pad = holder.document->CreateFeature("Pad", "Pad.1");
    ASSERT_EQ(feature->AddAttribute("first", new KORDocumentValueData, 1, 0, 1), 1);
    EXPECT_EQ(feature->SetCurrentInteger(7, 1), 1);
    EXPECT_EQ(feature->SetCurrentExternal(pad, 1), 1);
    ASSERT_EQ(feature->AddAttribute("second", new KORDocumentValueData, 1, 0, 1), 1);
    EXPECT_EQ(feature->SetCurrentInteger(9, 1), 1);
    feature->SetCurrentAttribute("first");
    const std::shared_ptr<const KORFeature::State> state = feature->SaveState();
    EXPECT_EQ(feature->SetCurrentInteger(8, 1), 1);
    EXPECT_EQ(feature->SetCurrentExternal(nullptr, 1), 1);
    feature->SetCurrentAttribute("second");
    EXPECT_EQ(feature->SetCurrentInteger(10, 1), 1);

    feature->RestoreState(*state);
    EXPECT_EQ(feature->GetCurrentInteger(1), 7);
    ASSERT_EQ(feature->GetCurrentExternalCount(), 1);
    KORBaseUnknown* link = feature->GetCurrentExternal(1);
    EXPECT_EQ(link, static_cast<KORBaseUnknown*>(pad));
    if (link)
      link->Release();
    feature->SetCurrentAttribute("second");
    EXPECT_EQ(feature->GetCurrentInteger(1), 9);
    EXPECT_THROW(feature->SetCurrentAttribute("third"), KORError);
    EXPECT_EQ(feature->GetCurrentInteger(1), 9);
  }
  EXPECT_EQ(feature->GetDataCount(), 0);
  EXPECT_THROW(feature->GetCurrentInteger(1), KORError);
  feature->Release();
}
