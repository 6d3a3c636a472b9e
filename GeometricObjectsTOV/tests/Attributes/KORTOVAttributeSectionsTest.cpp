#include "Support/KORTOVStreamImages.h"
#include "KORTOVStreamTestObjects.h"
#include "Support/KORTOVTestObjects.h"

#include "KORTOVAttributeBlackBox.h"
#include "KORTOVAttributeDef.h"
#include "KORListPtrKORTOVAttribute.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
const std::string Domain = "KORTOVTestAttrDomain";
const std::string ClassName = "KORTOVStreamTestAttribute";

KORTOVBytes SectionsOf(const KORTOVBytes& iBytes)
{
  return KORTOVBytes(iBytes.begin() + KORTOVStreamLayout(iBytes).end, iBytes.end());
}

// One attribute section header: tag, type, marker and the length of what follows.
void SectionHeader(KORTOVByteImage& ioImage, uint32_t iTag, unsigned int iType, size_t iLength)
{
  ioImage.U32(iTag).U16(iType).U16(179).U32(static_cast<uint32_t>(iLength));
}
} // namespace

class KORTOVAttributeSectionsTest : public KORTOVFactoryFixture
{
protected:
  void TearDown() override
  {
    for (KORRootContainerTOV* root : _roots)
      CloseRoot(root);
    KORTOVFactoryFixture::TearDown();
  }

  KORRootContainerTOV* ReadBack(const KORTOVBytes& iBytes)
  {
    _roots.push_back(NewRoot());
    EXPECT_EQ(KORTOVReadError(_roots.back(), iBytes), 0u);
    return _roots.back();
  }

  // Points 1, 2, 3 carry attribute X (42), stored in that order; node 4 carries Y (7).
  void FillWithAttributes()
  {
    _x = new KORTOVStreamTestAttribute;
    _x->_value = 42;
    _y = new KORTOVStreamTestAttribute;
    _y->_value = 7;
    for (int i = 0; i < 3; ++i)
      KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root, KORTOVExplicit)->PutAttribute(_x);
    KORTOVAddStreamObject<KORTOVStreamTestNode>(_root, KORTOVExplicit)->PutAttribute(_y);
  }

  static KORTOVObject* ObjectTagged(KORRootContainerTOV* iRoot, unsigned long iTag)
  {
    return KORTOVObject::GetImpl(iRoot->GetFactory()->FindObjectFromTag(iTag));
  }

  std::vector<KORRootContainerTOV*> _roots;
  KORTOVStreamTestAttribute* _x = nullptr;
  KORTOVStreamTestAttribute* _y = nullptr;
};

TEST_F(KORTOVAttributeSectionsTest, AttributesAreWrittenOnceWithTheirCarriersAndReadBack)
{
  FillWithAttributes();
  KORTOVByteImage definition;
  definition.Text(Domain).Text(ClassName).U32(1);
  KORTOVByteImage x;
  x.U32(1).U32(20).U32(3).U32(1).U32(3).U32(2).U32(0).U32(4).U32(42);
  KORTOVByteImage y;
  y.U32(1).U32(12).U32(1).U32(4).U32(0).U32(4).U32(7);
  KORTOVByteImage sections;
  SectionHeader(sections, 0, 700, 4 + 12 + definition.Bytes().size());
  sections.U32(1);
  SectionHeader(sections, 1, 701, definition.Bytes().size());
  sections.Append(definition.Bytes());
  SectionHeader(sections, 0, 702, 8 + 12 + x.Bytes().size() + 12 + y.Bytes().size());
  sections.U32(4).U32(2);
  SectionHeader(sections, 1, 703, x.Bytes().size());
  sections.Append(x.Bytes());
  SectionHeader(sections, 4, 703, y.Bytes().size());
  sections.Append(y.Bytes());

  const KORTOVBytes written = KORTOVWriteRoot(_root);
  EXPECT_EQ(KORTOVReadU32(written, KORTOVStreamLayout(written).userAttribute), 1u) << "sections announced";
  EXPECT_EQ(SectionsOf(written), sections.Bytes());
  EXPECT_EQ(_x->GetNbAttrRef(), 3) << "the counts parked while writing are given back";
  EXPECT_EQ(_y->GetNbAttrRef(), 1);
  EXPECT_EQ(_x->GetAttributeDef()->IsActive(), 0);

  KORRootContainerTOV* copy = ReadBack(written);
  KORTOVAttribute* read = ObjectTagged(copy, 1)->GetAttribute(&KORTOVStreamTestAttribute::_UAID);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(static_cast<KORTOVStreamTestAttribute*>(read)->_value, 42);
  EXPECT_EQ(read->GetNbAttrRef(), 3);
  EXPECT_EQ(ObjectTagged(copy, 2)->GetAttribute(&KORTOVStreamTestAttribute::_UAID), read);
  EXPECT_EQ(ObjectTagged(copy, 3)->GetAttribute(&KORTOVStreamTestAttribute::_UAID), read);
  auto* readY =
    static_cast<KORTOVStreamTestAttribute*>(ObjectTagged(copy, 4)->GetAttribute(&KORTOVStreamTestAttribute::_UAID));
  ASSERT_NE(readY, nullptr);
  EXPECT_EQ(readY->_value, 7);
}

TEST_F(KORTOVAttributeSectionsTest, WithoutPersistentAttributesNoSectionIsWritten)
{
  KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root, KORTOVExplicit)->PutAttribute(1, nullptr, 0, 0);
  const KORTOVBytes written = KORTOVWriteRoot(_root);
  EXPECT_EQ(KORTOVReadU32(written, KORTOVStreamLayout(written).userAttribute), 0u);
  EXPECT_TRUE(SectionsOf(written).empty());
}

// A class that no library registers, or a newer one than the registered class, is read as a black box
// that writes the same bytes back.
TEST_F(KORTOVAttributeSectionsTest, UnknownClassesAreKeptAsBlackBoxes)
{
  FillWithAttributes();
  const KORTOVBytes written = KORTOVWriteRoot(_root);
  const unsigned long className = KORTOVStreamLayout(written).definitions + 28 + 4 + Domain.size() + 4;
  const unsigned long number = className + ClassName.size();
  struct Row
  {
    const char* name;
    unsigned long position;
    unsigned char value;
  };
  const Row rows[] = {{"unregistered class", className + ClassName.size() - 1, 'X'}, {"newer class", number, 2}};
  for (const Row& row : rows)
  {
    KORTOVBytes changed = written;
    changed.at(row.position) = row.value;
    KORRootContainerTOV* copy = ReadBack(changed);
    KORTOVObject* carrier = ObjectTagged(copy, 1);
    EXPECT_EQ(carrier->GetAttribute(&KORTOVStreamTestAttribute::_UAID), nullptr) << row.name;
    EXPECT_NE(carrier->GetAttribute(&KORTOVAttributeBlackBox::_UAID), nullptr) << row.name;
    EXPECT_EQ(SectionsOf(KORTOVWriteRoot(copy)), SectionsOf(changed)) << row.name;
  }
}

namespace
{
// An attribute that holds others: the writer stores those its carriers do not carry as entries
// without object.
class KORTOVStreamTestGroup : public KORTOVStreamTestAttribute
{
public:
  explicit KORTOVStreamTestGroup(std::vector<KORTOVAttribute*> iInner) : _inner(std::move(iInner))
  {
    for (KORTOVAttribute* attribute : _inner)
      attribute->AddAttrRef();
  }
  ~KORTOVStreamTestGroup() override
  {
    for (KORTOVAttribute* attribute : _inner)
      attribute->ReleaseAttrRef();
  }
  void GetListOfAttr(KORListPtrKORTOVAttribute& oAttributes) const override
  {
    for (KORTOVAttribute* attribute : _inner)
      oAttributes.Append(attribute);
  }

private:
  std::vector<KORTOVAttribute*> _inner;
};

// The tags of the objects that carry each attribute record, by record tag.
std::map<uint32_t, std::vector<uint32_t>> CarriersByRecord(const KORTOVBytes& iBytes, uint32_t& oEntries)
{
  const unsigned long section = KORTOVStreamLayout(iBytes).attributes;
  oEntries = KORTOVReadU32(iBytes, section + 12);
  const uint32_t records = KORTOVReadU32(iBytes, section + 16);
  std::map<uint32_t, std::vector<uint32_t>> carriers;
  unsigned long record = section + 20;
  for (uint32_t i = 0; i < records; ++i)
  {
    std::vector<uint32_t>& tags = carriers[KORTOVReadU32(iBytes, record)];
    const uint32_t count = KORTOVReadU32(iBytes, record + 20);
    for (uint32_t k = 0; k < count; ++k)
      tags.push_back(KORTOVReadU32(iBytes, record + 24 + 4 * k));
    record += 12 + KORTOVReadU32(iBytes, record + 8);
  }
  return carriers;
}
} // namespace

// Point 1 carries a group holding X and Y; point 2 carries X. The group's X is X's second entry without
// object and is dropped; Y, carried by nothing, is written once with no carrier.
TEST_F(KORTOVAttributeSectionsTest, AttributesHeldByAnotherAreWrittenOnceWithoutCarrier)
{
  auto* x = new KORTOVStreamTestAttribute;
  x->_value = 1;
  auto* y = new KORTOVStreamTestAttribute;
  y->_value = 2;
  auto* group = new KORTOVStreamTestGroup({x, y});
  KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root, KORTOVExplicit)->PutAttribute(group);
  KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root, KORTOVExplicit)->PutAttribute(x);

  const KORTOVBytes written = KORTOVWriteRoot(_root);
  uint32_t entries = 0;
  const std::map<uint32_t, std::vector<uint32_t>> carriers = CarriersByRecord(written, entries);
  EXPECT_EQ(entries, 3u);
  EXPECT_EQ(carriers, (std::map<uint32_t, std::vector<uint32_t>>{{1, {1}}, {2, {2}}, {3, {}}}));
  EXPECT_EQ(KORTOVReadU32(written, KORTOVStreamLayout(written).definitions + 12), 1u) << "one class";
  EXPECT_EQ(x->GetNbAttrRef(), 2) << "the counts parked while writing are given back";
  EXPECT_EQ(y->GetNbAttrRef(), 1);
  EXPECT_EQ(group->GetNbAttrRef(), 1);
  ReadBack(written);
}
