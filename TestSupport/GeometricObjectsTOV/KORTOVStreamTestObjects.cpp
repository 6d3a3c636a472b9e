#include "KORTOVStreamTestObjects.h"

#include "KORITOVObjectHashTable.h"
#include "KORListPtrKORITOVObject.h"
#include "KORTIEBase.h"
#include "KORTOVAttributeDef.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"
#include "KORTOVTypeCodes.h"
#include "KORTOVTypeRegistration.h"
#include "KORTOVVersionV2R2.h"
#include "KORTOVVersionV2R3.h"
#include "TIE_KORITOVObject.h"

std::vector<unsigned long> KORTOVStreamTestLog::_Read;
std::vector<unsigned long> KORTOVStreamTestLog::_Corrected;
int KORTOVStreamTestLog::_Alive = 0;

KORImplementTOVClass(KORTOVStreamTestPoint, KORTOVObject) KORImplementTIE(KORITOVObject, KORTOVStreamTestPoint)
  KORRegisterTOVType(KORTOVStreamTestPoint)

    KORImplementTOVClass(KORTOVStreamTestNode, KORTOVObject) KORImplementTIE(KORITOVObject, KORTOVStreamTestNode)
      KORRegisterTOVType(KORTOVStreamTestNode)

        namespace
{
  const int KnownInV2R3 =
    KORTOVRegisterMigration(*KORTOVVersionV2R3::GetDefinition(), 900, nullptr, nullptr, nullptr, nullptr) +
    KORTOVRegisterMigration(*KORTOVVersionV2R3::GetDefinition(), 901, nullptr, nullptr, nullptr, nullptr);
  const int NodeFormatV2R2 = KORTOVRegisterMigration(
    *KORTOVVersionV2R2::GetDefinition(), 901, &KORTOVStreamTestNode::CreationTOV, &KORTOVStreamTestNode::UnStreamV2R2,
    &KORTOVStreamTestNode::StreamV2R2, &KORTOVStreamTestNode::ConvertToV2R3);

  KORTOVAttribute* CreateTestAttribute() { return new KORTOVStreamTestAttribute; }
} // namespace

// --- Point -------------------------------------------------------------------------------------

KORTOVStreamTestPoint::KORTOVStreamTestPoint()
{
  ++KORTOVStreamTestLog::_Alive;
  SetInterface(CreateTIEKORITOVObjectKORTOVStreamTestPoint(this));
}

KORTOVStreamTestPoint::~KORTOVStreamTestPoint() { --KORTOVStreamTestLog::_Alive; }

void KORTOVStreamTestPoint::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  ioStream.WriteDouble(_x);
  ioStream.WriteDouble(_y);
  ioStream.WriteDouble(_z);
}

void KORTOVStreamTestPoint::UnStream(KORTOVStream& ioStream)
{
  KORTOVStreamTestLog::_Read.push_back(GetPersistentTag());
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  ioStream.ReadDouble(_x);
  ioStream.ReadDouble(_y);
  ioStream.ReadDouble(_z);
}

void KORTOVStreamTestPoint::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Point = " << _x << " " << _y << " " << _z << KORTOVOutput::endl;
}

// --- Node --------------------------------------------------------------------------------------

KORTOVStreamTestNode::KORTOVStreamTestNode()
{
  ++KORTOVStreamTestLog::_Alive;
  SetInterface(CreateTIEKORITOVObjectKORTOVStreamTestNode(this));
}

KORTOVStreamTestNode::~KORTOVStreamTestNode() { --KORTOVStreamTestLog::_Alive; }

void KORTOVStreamTestNode::Use(KORITOVObject* iObject)
{
  if (KORTOVObject* used = GetImpl(iObject))
  {
    used->AddReference(GetInterface());
    _links.push_back(iObject);
  }
}

void KORTOVStreamTestNode::Clear()
{
  std::vector<KORITOVObject*> links;
  links.swap(_links);
  for (KORITOVObject* link : links)
    GetImpl(link)->ReleaseReference(GetInterface());
  KORTOVObject::Clear();
}

void KORTOVStreamTestNode::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                                       KORListValKORString* oNames) const
{
  KORTOVObject::GetLinksTOV(oLinks, iLinkType, oTypes, oNames);
  for (KORITOVObject* link : _links)
    oLinks.Append(link);
}

void KORTOVStreamTestNode::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(static_cast<unsigned long>(_links.size()));
  for (KORITOVObject* link : _links)
    ioStream.WriteObject(link);
  ioStream.WriteLong(_value);
}

void KORTOVStreamTestNode::UnStream(KORTOVStream& ioStream)
{
  KORTOVStreamTestLog::_Read.push_back(GetPersistentTag());
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  for (unsigned long i = 0; i < links; ++i)
  {
    KORITOVObject* link = nullptr;
    ioStream.ReadObject(link);
    Use(link);
  }
  ioStream.ReadLong(_value);
}

void KORTOVStreamTestNode::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Value = " << _value << " Links =";
  for (KORITOVObject* link : _links)
    oOutput << " " << link->GetPersistentTag();
  oOutput << KORTOVOutput::endl;
}

void KORTOVStreamTestNode::StreamV2R2(KORTOVObject& iNode, KORTOVStream& ioStream)
{
  auto& node = static_cast<KORTOVStreamTestNode&>(iNode);
  ioStream.WriteLinkedObjectsCount(0);
  ioStream.WriteLong(node._value);
  ioStream.WriteULong(static_cast<unsigned long>(node._links.size()));
  for (KORITOVObject* link : node._links)
    ioStream.WriteULong(link->GetPersistentTag());
}

void KORTOVStreamTestNode::UnStreamV2R2(KORTOVObject& ioNode, KORTOVStream& ioStream)
{
  auto& node = static_cast<KORTOVStreamTestNode&>(ioNode);
  KORTOVStreamTestLog::_Read.push_back(node.GetPersistentTag());
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.ReadLong(node._value);
  unsigned long count = 0;
  ioStream.ReadULong(count);
  for (unsigned long i = 0; i < count && ioStream.GetNumberOfBytesToRead() >= 4; ++i)
  {
    unsigned long tag = 0;
    ioStream.ReadULong(tag);
    node._pendingTags.push_back(tag);
  }
}

void KORTOVStreamTestNode::ConvertToV2R3(KORTOVObject& ioNode)
{
  auto& node = static_cast<KORTOVStreamTestNode&>(ioNode);
  KORTOVStreamTestLog::_Corrected.push_back(node.GetPersistentTag());
  for (unsigned long tag : node._pendingTags)
  {
    if (KORTOVStream::_ObjectHashTable)
      node.Use(KORTOVStream::_ObjectHashTable->KeyInterfaceLocate(static_cast<int>(tag)));
  }
  node._pendingTags.clear();
}

// --- Attribute ---------------------------------------------------------------------------------

constinit const KORTOVAttrId KORTOVStreamTestAttribute::_UAID("KORTOVStreamTestAttribute", "KORTOVTestAttrDomain",
                                                              &KORTOVStreamAttribute::_UAID, 1);
std::atomic<int> KORTOVStreamTestAttribute::_Alive{0};

KORTOVStreamTestAttribute::KORTOVStreamTestAttribute() { ++_Alive; }

KORTOVStreamTestAttribute::~KORTOVStreamTestAttribute() { --_Alive; }

KORTOVAttributeDef* KORTOVStreamTestAttribute::GetAttributeDef() const
{
  static KORTOVAttributeDef* const definition =
    (KORTOVStreamAttribute::Definition(), LoadAttributeDef(&_UAID, &CreateTestAttribute));
  return definition;
}

long KORTOVStreamTestAttribute::Compare(const KORTOVAttribute& iOther) const
{
  const auto* other = dynamic_cast<const KORTOVStreamTestAttribute*>(&iOther);
  return other && other->_value == _value ? 1 : 0;
}

void KORTOVStreamTestAttribute::Stream(KORTOVStream& ioStream) const { ioStream.WriteLong(_value); }

void KORTOVStreamTestAttribute::UnStream(KORTOVStream& ioStream) { ioStream.ReadLong(_value); }

namespace
{
// Registered when the tests load, as an attribute class of a library is.
const KORTOVAttributeDef* const TestAttributeDefinition = KORTOVStreamTestAttribute().GetAttributeDef();
} // namespace
