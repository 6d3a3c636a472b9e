#include "KORRaisedId.h"
#include "Support/KORTOVStreamImages.h"
#include "KORTOVStreamTestObjects.h"
#include "Support/KORTOVTestObjects.h"

#include "KORError.h"
#include "KORListPtrKORITOVObject.h"


namespace
{
template <class Call>
unsigned int RaisedId(Call&& iCall)
{
  KORTOVCapturedOutput quiet;
  return KORRaisedId(iCall);
}

KORListPtrKORITOVObject ListOf(std::initializer_list<KORITOVObject*> iObjects)
{
  KORListPtrKORITOVObject list;
  for (KORITOVObject* object : iObjects)
    list.Append(object);
  return list;
}

int LinkCount(const KORTOVStreamAttribute* iAttribute)
{
  KORListPtrKORITOVObject links;
  iAttribute->GetLinks(links);
  return links.Size();
}
} // namespace

// The objects a stream attribute links are used by it, like the supports of a geometry: they stay in
// their container while linked and go when the attribute lets them go.
class KORTOVAttributeLinkUseTest : public KORTOVFactoryFixture
{
protected:
  void SetUp() override
  {
    KORTOVFactoryFixture::SetUp();
    _aliveAtStart = KORTOVStreamTestLog::_Alive;
    _attributesAtStart = KORTOVStreamTestAttribute::_Alive;
  }

  void TearDown() override
  {
    for (KORRootContainerTOV* root : _roots)
      CloseRoot(root);
    KORTOVFactoryFixture::TearDown();
    EXPECT_EQ(KORTOVStreamTestLog::_Alive, _aliveAtStart) << "every object went with its container";
    EXPECT_EQ(KORTOVStreamTestAttribute::_Alive, _attributesAtStart);
  }

  KORRootContainerTOV* OtherRoot()
  {
    _roots.push_back(NewRoot());
    return _roots.back();
  }

  std::vector<KORRootContainerTOV*> _roots;
  int _aliveAtStart = 0;
  int _attributesAtStart = 0;
};

TEST_F(KORTOVAttributeLinkUseTest, ALinkRaisesAndLowersTheUseCount)
{
  auto* a = KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root);
  auto* b = KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root);
  auto* carrier = KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root, KORTOVExplicit);
  auto* attribute = new KORTOVStreamTestAttribute;
  carrier->PutAttribute(attribute);

  attribute->AddLink(a->Interface());
  attribute->AddLink(b->Interface());
  EXPECT_EQ(a->GetUseCount(), 1u);
  EXPECT_EQ(b->GetUseCount(), 1u);

  // A linked object is not removed: it is marked removable and goes with its last use.
  const int alive = KORTOVStreamTestLog::_Alive;
  EXPECT_EQ(_root->Remove(a->GetInterface()), 0);
  EXPECT_TRUE(InRing(_working, a) && a->IsRemovable());
  attribute->RemoveLink(a->Interface());
  EXPECT_EQ(KORTOVStreamTestLog::_Alive, alive - 1) << "a went with the link";
  EXPECT_EQ(_working->GetObjectsCount(), 2);

  // Replaced links: the new ones are used, the old ones no longer.
  auto* c = KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root);
  attribute->SetLinks(ListOf({c->Interface(), nullptr}));
  EXPECT_EQ(b->GetUseCount(), 0u);
  EXPECT_EQ(c->GetUseCount(), 1u);

  // The attribute goes with its carrier and gives its uses back.
  EXPECT_EQ(_root->Remove(carrier->GetInterface()), 1);
  EXPECT_EQ(c->GetUseCount(), 0u);
  EXPECT_EQ(KORTOVStreamTestAttribute::_Alive, _attributesAtStart);
}

// An object that cannot be used (removed, its interface still held) is not linked: the links stay as
// they were and nothing is counted, so the attribute's end touches nothing it does not use.
TEST_F(KORTOVAttributeLinkUseTest, AnObjectThatRefusesTheUseIsNotLinked)
{
  auto* kept = KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root);
  auto* gone = KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root);
  KORITOVObject* goneItf = gone->Interface();
  goneItf->AddRef();
  ASSERT_EQ(_root->Remove(goneItf), 1);

  auto* attribute = new KORTOVStreamTestAttribute;
  attribute->AddAttrRef();
  EXPECT_EQ(RaisedId([&] { attribute->AddLink(goneItf); }), 668u);
  EXPECT_EQ(LinkCount(attribute), 0);
  attribute->AddLink(kept->Interface());
  EXPECT_EQ(RaisedId([&] { attribute->SetLinks(ListOf({kept->Interface(), goneItf})); }), 668u);
  EXPECT_EQ(LinkCount(attribute), 1);
  EXPECT_EQ(kept->GetUseCount(), 1u) << "the use given before the refusal is taken back";

  goneItf->Release();
  attribute->ReleaseAttrRef();
  EXPECT_EQ(kept->GetUseCount(), 0u);
}

// A write that first removes the unused objects keeps an implicit object that only an attribute links,
// and the links come back from the stream as uses: the objects read are used as their originals
// were, and the read container closes without leftovers.
TEST_F(KORTOVAttributeLinkUseTest, LinkedObjectsAreKeptWrittenAndReadAsUsed)
{
  // The sweep looks at the objects after the first: the linked object comes after its carrier.
  auto* carrier = KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root, KORTOVExplicit);
  auto* linked = KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root);
  linked->_x = 2.5;
  auto* attribute = new KORTOVStreamTestAttribute;
  attribute->_value = 5;
  carrier->PutAttribute(attribute);
  attribute->AddLink(linked->Interface());

  const KORTOVBytes written = KORTOVWriteRoot(_root, nullptr, KORTOVContainer::KORTOVWriteAllCleaned);
  EXPECT_EQ(_working->GetObjectsCount(), 2);
  KORRootContainerTOV* copy = OtherRoot();
  ASSERT_EQ(KORTOVReadError(copy, written), 0u);
  KORGeoFactory* factory = copy->GetImplicitContainer()->GetFactory();
  KORTOVObject* readLinked = KORTOVObject::GetImpl(factory->FindObjectFromTag(linked->GetPersistentTag()));
  KORTOVObject* readCarrier = KORTOVObject::GetImpl(factory->FindObjectFromTag(carrier->GetPersistentTag()));
  ASSERT_TRUE(readLinked && readCarrier);
  EXPECT_EQ(readLinked->GetUseCount(), 1u);
  auto* readAttribute =
    static_cast<KORTOVStreamTestAttribute*>(readCarrier->GetAttribute(&KORTOVStreamTestAttribute::_UAID));
  ASSERT_NE(readAttribute, nullptr);
  KORListPtrKORITOVObject links;
  readAttribute->GetLinks(links);
  ASSERT_EQ(links.Size(), 1);
  EXPECT_EQ(KORTOVObject::GetImpl(links[1]), readLinked);
  KORTOVCapturedOutput quiet;
  EXPECT_EQ(_working->Diff(copy->GetImplicitContainer()), 0);
}
