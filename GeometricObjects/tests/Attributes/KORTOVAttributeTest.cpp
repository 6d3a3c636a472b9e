#include "KORChildProcess.h"
#include "KORClassMacros.h"
#include "KORDictionary.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORITOVDomainBinder.h"
#include "KORListPtrKORITOVObject.h"
#include "KORStreamBytes.h"
#include "KORTOVAttributeBlackBox.h"
#include "KORTOVStream.h"
#include "KORTOVStreamAttrData.h"
#include "TIE_KORITOVDomainBinder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace
{
// A persistent test attribute class of its own domain.
class TestLinkAttribute : public KORTOVStreamAttribute
{
public:
  static const KORTOVAttrId _UAID;
  static KORTOVAttributeDef* Definition();
  static int alive;
  TestLinkAttribute() { ++alive; }
  ~TestLinkAttribute() override { --alive; }
  KORTOVAttributeDef* GetAttributeDef() const override { return Definition(); }
  const KORTOVAttrId* GetTOVAttrId() const override { return &_UAID; }
  void Stream(KORTOVStream& ioStream) const override { ioStream.WriteLong(value); }
  void UnStream(KORTOVStream& ioStream) override { ioStream.ReadLong(value); }
  long value = 0;
};
int TestLinkAttribute::alive = 0;
constinit const KORTOVAttrId TestLinkAttribute::_UAID("TestLinkAttribute", "TestAttrDomain",
                                                      &KORTOVStreamAttribute::_UAID, 2);
KORTOVAttribute* CreateTestLinkAttribute() { return new TestLinkAttribute; }
KORTOVAttributeDef* TestLinkAttribute::Definition()
{
  static KORTOVAttributeDef* const def = LoadAttributeDef(&_UAID, &CreateTestLinkAttribute);
  return def;
}

// A transient test attribute class.
class TestNoteAttribute : public KORTOVAttribute
{
public:
  static const KORTOVAttrId _UAID;
  static KORTOVAttributeDef* Definition();
  KORTOVAttributeDef* GetAttributeDef() const override { return Definition(); }
  const KORTOVAttrId* GetTOVAttrId() const override { return &_UAID; }
};
constinit const KORTOVAttrId TestNoteAttribute::_UAID("TestNoteAttribute", "TestAttrDomain", &KORTOVAttribute::_UAID,
                                                      1);
KORTOVAttributeDef* TestNoteAttribute::Definition()
{
  static KORTOVAttributeDef* const def = LoadAttributeDef(&_UAID, nullptr);
  return def;
}

// Registered at load, as attribute classes are.
KORTOVAttributeDef* const linkDef = TestLinkAttribute::Definition();
KORTOVAttributeDef* const noteDef = TestNoteAttribute::Definition();

// Counts the uses that link hooks give to and take from each object.
std::map<KORITOVObject*, int> uses;
int AddUse(KORITOVObject* iObject) { return ++uses[iObject]; }
int DropUse(KORITOVObject* iObject) { return --uses[iObject]; }

KORITOVObject* Fake(std::uintptr_t iValue) { return reinterpret_cast<KORITOVObject*>(iValue * 16); }
} // namespace

// The binder of a domain whose class registers when the domain is first asked for, as a library
// loaded on demand would.
class TestLazyBinder : public KORBaseUnknown
{
  KORDeclareClass
public:
  static const KORTOVAttrId lazyId;
  static int loads;
  static int alive;
  TestLazyBinder() { ++alive; }
  ~TestLazyBinder() override { --alive; }
  const char* GetDomainName() const { return "TestLazyDomain"; }
};
constinit const KORTOVAttrId TestLazyBinder::lazyId("TestLazyAttribute", "TestLazyDomain",
                                                    &KORTOVStreamAttribute::_UAID, 1);
int TestLazyBinder::loads = 0;
int TestLazyBinder::alive = 0;

static KORBaseUnknown* LoadLazyDomain()
{
  if (TestLazyBinder::loads++ == 0)
    LoadAttributeDef(&TestLazyBinder::lazyId, &CreateTestLinkAttribute);
  return new TestLazyBinder;
}

KORImplementClass(TestLazyBinder, CacheExtension, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORITOVDomainBinder, TestLazyBinder)

TEST(TOVAttribute, UniqueKeysCountFromOne)
{
  // The counter is process-wide: a fresh process gives 1 then 2, whatever other tests took before.
  KOR_TEST_IN_CHILD_PROCESS();
  EXPECT_EQ(KORGiveUniqueAttributeKey(), 1);
  EXPECT_EQ(KORGiveUniqueAttributeKey(), 2);
}

TEST(TOVAttribute, RegistryKeepsTheFirstRegistrationAndFindsByNames)
{
  EXPECT_EQ(LoadAttributeDef(&TestLinkAttribute::_UAID, nullptr), linkDef);
  EXPECT_EQ(linkDef->GetAttrFunc(), &CreateTestLinkAttribute);

  const KORTOVAttributeDef* found = nullptr;
  SearchAttributeDef("TestAttrDomain", "TestNoteAttribute", found);
  EXPECT_EQ(found, noteDef);
  SearchAttributeDef("testattrdomain", "TestNoteAttribute", found);
  EXPECT_EQ(found, nullptr) << "names compare case-sensitively";
  SearchAttributeDef("NoSuchDomain", "TestNoteAttribute", found);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(KORTOVAttrId::FindAttrId("TestLinkAttribute", "TestAttrDomain"), &TestLinkAttribute::_UAID);
  EXPECT_EQ(KORTOVAttrId::FindAttrId("KORTOVAttributeBlackBox", "BlackBoxAttr"), &KORTOVAttributeBlackBox::_UAID);
  EXPECT_EQ(KORTOVAttrId::FindAttrId("Unknown", "TestAttrDomain"), nullptr);

  EXPECT_EQ(linkDef->GetParentDef(), KORTOVStreamAttribute::KORTOVStreamAttributeDef);
  EXPECT_EQ(KORTOVStreamAttribute::KORTOVStreamAttributeDef->GetParentDef(), KORTOVAttribute::description);
  EXPECT_EQ(KORTOVAttributeBlackBox::KORTOVAttributeBlackBoxDef->GetParentDef(),
            KORTOVStreamAttribute::KORTOVStreamAttributeDef);
}

TEST(TOVAttribute, UnknownDomainIsBoundThroughTheDictionary)
{
  KOR_TEST_IN_CHILD_PROCESS();
  const KORTOVAttributeDef* found = nullptr;
  SearchAttributeDef("TestLazyDomain", "TestLazyAttribute", found);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(TestLazyBinder::loads, 0);

  KORDictionary::Instance().AddLateTypeExtension("TestLazyDomain", KORITOVDomainBinder::MetaObject(), &LoadLazyDomain);
  SearchAttributeDef("TestLazyDomain", "TestLazyAttribute", found);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetTOVAttrId(), &TestLazyBinder::lazyId);
  EXPECT_EQ(TestLazyBinder::loads, 1);
  EXPECT_EQ(TestLazyBinder::alive, 0) << "the binder is released";

  void* binder = nullptr;
  ASSERT_EQ(KORDictionary::Instance().QueryLateType("BlackBoxAttr", IID_KORITOVDomainBinder, &binder), S_OK);
  EXPECT_STREQ(static_cast<KORITOVDomainBinder*>(binder)->GetDomainName(), "BlackBoxAttr");
  static_cast<KORITOVDomainBinder*>(binder)->Release();
}

TEST(TOVAttribute, DefinitionsKnowTheirFamilyAndFlags)
{
  TestNoteAttribute note;
  TestLinkAttribute link;
  KORTOVAttributeBlackBox box;
  for (const KORTOVAttribute* attribute : {static_cast<const KORTOVAttribute*>(&note),
                                           static_cast<const KORTOVAttribute*>(&link),
                                           static_cast<const KORTOVAttribute*>(&box)})
    EXPECT_TRUE(attribute->IsATypeOf(&KORTOVAttribute::_UAID));
  EXPECT_EQ(note.IsPersistent(), 0);
  EXPECT_EQ(link.IsPersistent(), 1);
  EXPECT_EQ(box.IsPersistent(), 1);
  EXPECT_FALSE(note.IsATypeOf(&KORTOVStreamAttribute::_UAID));
  EXPECT_TRUE(link.IsATypeOf(&KORTOVStreamAttribute::_UAID));
  EXPECT_FALSE(link.IsATypeOf(&KORTOVAttributeBlackBox::_UAID));
  EXPECT_FALSE(link.IsATypeOf(nullptr));

  // A bare definition of no parent still counts under the root, and is not persistent.
  static const KORTOVAttrId orphan("Orphan", "TestAttrDomain", nullptr, 1);
  KORTOVAttributeDef bare(&orphan, nullptr, nullptr);
  EXPECT_TRUE(bare.IsATypeOf(&KORTOVAttribute::_UAID));
  EXPECT_EQ(bare.IsPersistent(), 0);

  EXPECT_EQ(note.IsActive(), 0);
  EXPECT_EQ(KORTOVAttribute::Activate(&TestNoteAttribute::_UAID), 1);
  EXPECT_EQ(note.IsActive(), 1);
  EXPECT_EQ(noteDef->Activate(4), 4);
  EXPECT_EQ(note.IsActive(), 4);
  EXPECT_EQ(KORTOVAttribute::Inactivate(&TestNoteAttribute::_UAID), 0);
  EXPECT_EQ(note.IsActive(), 0);
  EXPECT_EQ(note.IsLocal(), 0);

  EXPECT_EQ(note != link, 1) << "different definitions";
  TestLinkAttribute other;
  EXPECT_EQ(link == other, 1) << "Compare answers 1 by default";

  KORTOVStreamAttribute* asStream = nullptr;
  CastTo(&link, asStream);
  EXPECT_EQ(asStream, &link);
  CastTo(&note, asStream);
  EXPECT_EQ(asStream, nullptr);
}

TEST(TOVAttribute, CreationGoesThroughTheRegisteredFunction)
{
  KORTOVAttribute* created = KORTOVAttribute::CreateAttribute(&TestLinkAttribute::_UAID);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetTOVAttrId(), &TestLinkAttribute::_UAID);
  delete created;
  EXPECT_EQ(KORTOVAttribute::CreateAttribute(nullptr), nullptr);
  EXPECT_EQ(KORTOVAttribute::CreateAttribute(&TestNoteAttribute::_UAID), nullptr) << "no creation function";
  EXPECT_EQ(KORTOVAttribute::CreateAttribute(&KORTOVStreamAttribute::_UAID), nullptr) << "creates nothing";
  static const KORTOVAttrId unregistered("Unregistered", "TestAttrDomain", nullptr, 1);
  EXPECT_EQ(KORTOVAttribute::CreateAttribute(&unregistered), nullptr);
}

TEST(TOVAttribute, LastReleaseDestroysAndParkedCountsAreFollowed)
{
  auto* attribute = new TestLinkAttribute;
  EXPECT_EQ(attribute->GetNbAttrRef(), 0);
  EXPECT_EQ(attribute->AddAttrRef(), 1);
  EXPECT_EQ(attribute->AddAttrRef(), 2);
  EXPECT_EQ(attribute->ReleaseAttrRef(), 1);
  EXPECT_EQ(TestLinkAttribute::alive, 1);
  EXPECT_EQ(attribute->ReleaseAttrRef(), 0);
  EXPECT_EQ(TestLinkAttribute::alive, 0);

  // While a container is written the count field holds the complement of the streaming-table entry.
  static int parked[2] = {3, -1};
  KORTOVAttribute::_FctParkedCount = [](int iEntry) -> int* {
    return iEntry >= 0 && iEntry < 2 ? &parked[iEntry] : nullptr;
  };
  TestLinkAttribute written;
  written.SetCountField(-1 - 0);
  EXPECT_EQ(written.AddAttrRef(), 4);
  EXPECT_EQ(written.ReleaseAttrRef(), 3);
  EXPECT_EQ(written.GetNbAttrRef(), 3);
  EXPECT_EQ(written.GetCountField(), -1);
  written.SetCountField(-1 - 1);
  EXPECT_EQ(written.AddAttrRef(), 0) << "a negative parked count is left alone";
  EXPECT_EQ(parked[1], -1);
  written.SetCountField(-1 - 5);
  EXPECT_EQ(written.AddAttrRef(), 0) << "outside the table";
  KORTOVAttribute::_FctParkedCount = nullptr;
  written.SetCountField(-1);
  EXPECT_EQ(written.AddAttrRef(), 0) << "no table";
  written.SetCountField(0);
  EXPECT_EQ(written.ReleaseAttrRef(), 0);
  EXPECT_EQ(TestLinkAttribute::alive, 1) << "a release without a reference destroys nothing";
}

TEST(TOVAttribute, StreamAttributeLinksCountAsUses)
{
  KORTOVStreamAttrData::SetAddReference(&AddUse);
  KORTOVStreamAttrData::SetReleaseReference(&DropUse);
  uses.clear();
  KORITOVObject* const a = Fake(1);
  KORITOVObject* const b = Fake(2);
  KORITOVObject* const c = Fake(3);
  {
    TestLinkAttribute attribute;
    KORListPtrKORITOVObject links;
    links.Append(c);
    attribute.GetLinks(links);
    EXPECT_EQ(links.Size(), 0) << "emptied when there are no links";
    attribute.AddLink(a);
    attribute.AddLink(nullptr);
    attribute.AddLink(b);
    attribute.RemoveLink(c);
    attribute.RemoveLink(a);
    EXPECT_EQ(uses, (std::map<KORITOVObject*, int>{{a, 0}, {b, 1}}));

    KORListPtrKORITOVObject replacement;
    replacement.Append(b);
    replacement.Append(nullptr);
    replacement.Append(c);
    attribute.SetLinks(replacement);
    EXPECT_EQ(uses[b], 1);
    EXPECT_EQ(uses[c], 1);
    attribute.GetLinks(links);
    ASSERT_EQ(links.Size(), 3);
    EXPECT_EQ(links[1], b);
    EXPECT_EQ(links[2], nullptr);
    EXPECT_EQ(links[3], c);
  }
  EXPECT_EQ(uses, (std::map<KORITOVObject*, int>{{a, 0}, {b, 0}, {c, 0}}));
  KORTOVStreamAttrData::SetAddReference(nullptr);
  KORTOVStreamAttrData::SetReleaseReference(nullptr);
}

TEST(TOVAttribute, BlackBoxKeepsUnknownClassesAndTheirBytes)
{
  KORTOVAttributeDef* def = nullptr;
  KORTOVAttributeBlackBox::SearchAttributeDef("FutureDomain", "FutureAttribute", 3, def);
  ASSERT_NE(def, nullptr);
  EXPECT_STREQ(def->GetTOVAttrId()->GetDomainName(), "FutureDomain");
  EXPECT_EQ(def->GetTOVAttrId()->GetNumber(), 3);
  EXPECT_EQ(def->GetAttrFunc(), nullptr);
  KORTOVAttributeDef* again = nullptr;
  KORTOVAttributeBlackBox::SearchAttributeDef("FutureDomain", "FutureAttribute", 3, again);
  EXPECT_EQ(again, def);
  KORTOVAttributeDef* newer = nullptr;
  KORTOVAttributeBlackBox::SearchAttributeDef("FutureDomain", "FutureAttribute", 4, newer);
  EXPECT_NE(newer, def);
  KORTOVAttributeDef* otherClass = nullptr;
  KORTOVAttributeBlackBox::SearchAttributeDef("FutureDomain", "OtherAttribute", 3, otherClass);
  unsigned long position = 0;
  KORTOVAttributeBlackBox::FindDefFromID(def, position);
  ASSERT_GE(position, 1u);
  KORTOVAttributeBlackBox::FindDefFromID(linkDef, position);
  EXPECT_EQ(position, 0u);
  EXPECT_EQ(CreateBlackBox(linkDef), nullptr);

  // Bytes in: skip one byte, keep three.
  KORTOVStream source = KORTOVReaderOf({0x00, 0x11, 0x22, 0x33, 0x44});
  source.Advance(1);
  KORTOVAttributeBlackBox* box = CreateBlackBox(def);
  ASSERT_NE(box, nullptr);
  KORTOVAttributeDef* referenced = nullptr;
  box->FindDef(referenced);
  EXPECT_EQ(referenced, def);
  box->UnStream(source);
  EXPECT_EQ(box->GetRawData()->GetLength(), 0u);
  box->UnstreamBox(source, 3);
  EXPECT_EQ(source.GetCurrentPosition(), 4u);

  // Bytes out, unchanged.
  KORTOVStream written;
  box->Stream(written);
  ASSERT_EQ(written.GetLength(), 3u);
  EXPECT_EQ(std::memcmp(written.GetBuffer(), "\x11\x22\x33", 3), 0);

  // Same class and bytes compare equal, whichever number refers to the class.
  KORTOVAttributeBlackBox twin;
  twin.SetDef(box->GetDef());
  KORTOVStream same = KORTOVReaderOf({0x11, 0x22, 0x33});
  twin.UnstreamBox(same, 3);
  EXPECT_EQ(box->Compare(twin), 1);
  EXPECT_EQ(*box == twin, 1);
  KORTOVAttributeBlackBox other;
  KORTOVAttributeBlackBox::FindDefFromID(otherClass, position);
  other.SetDef(position);
  KORTOVStream otherBytes = KORTOVReaderOf({0x11, 0x22, 0x33});
  other.UnstreamBox(otherBytes, 3);
  EXPECT_EQ(box->Compare(other), 0) << "another class";
  KORTOVStream shorter = KORTOVReaderOf({0x11, 0x22});
  twin.UnstreamBox(shorter, 2);
  EXPECT_EQ(box->Compare(twin), 0);
  TestLinkAttribute notABox;
  EXPECT_EQ(box->Compare(notABox), 0);

  KORTOVAttributeBlackBox* asBox = nullptr;
  CastTo(box, asBox);
  EXPECT_EQ(asBox, box);
  CastTo(&notABox, asBox);
  EXPECT_EQ(asBox, nullptr);

  KORTOVAttributeDef* none = def;
  twin.SetDef(0);
  twin.FindDef(none);
  EXPECT_EQ(none, nullptr);
  twin.SetDef(KORTOVAttributeBlackBox::GetNbDef() + 1);
  twin.FindDef(none);
  EXPECT_EQ(none, nullptr);

  // A length beyond the stream is refused before taking room for it.
  KORTOVStream tooShort = KORTOVReaderOf({1, 2});
  try
  {
    box->UnstreamBox(tooShort, 0xFFFFFFF0UL);
    ADD_FAILURE() << "short stream accepted";
  }
  catch (const KORGeometricObjectsInternalError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20012u);
  }
  EXPECT_EQ(box->GetRawData()->GetLength(), 3u) << "the bytes kept stay";
  delete box;
}

TEST(TOVAttribute, BlackBoxClassesOfTheSameNamesCompareEqual)
{
  KORTOVAttributeDef* first = nullptr;
  KORTOVAttributeBlackBox::SearchAttributeDef("SharedDomain", "SharedAttribute", 1, first);
  KORTOVAttributeDef* second = nullptr;
  KORTOVAttributeBlackBox::SearchAttributeDef("SharedDomain", "SharedAttribute", 2, second);
  unsigned long one = 0;
  unsigned long two = 0;
  KORTOVAttributeBlackBox::FindDefFromID(first, one);
  KORTOVAttributeBlackBox::FindDefFromID(second, two);
  ASSERT_NE(one, two);
  KORTOVAttributeBlackBox left;
  KORTOVAttributeBlackBox right;
  left.SetDef(one);
  right.SetDef(two);
  KORTOVStream a = KORTOVReaderOf({7});
  KORTOVStream b = KORTOVReaderOf({7});
  left.UnstreamBox(a, 1);
  right.UnstreamBox(b, 1);
  EXPECT_EQ(left.Compare(right), 1);
}
