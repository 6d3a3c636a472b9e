#include "KORTOVAttributeBlackBox.h"

#include "KORGeoThrow.h"
#include "KORTOVStream.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

constinit const KORTOVAttrId KORTOVAttributeBlackBox::_UAID("KORTOVAttributeBlackBox", "BlackBoxAttr",
                                                            &KORTOVStreamAttribute::_UAID, 1);
KORTOVAttributeDef* KORTOVAttributeBlackBox::KORTOVAttributeBlackBoxDef = KORTOVAttributeBlackBox::Definition();

namespace
{
KORTOVAttribute* CreateEmptyBlackBox() { return new KORTOVAttributeBlackBox; }

// A definition met in a stream for a class no library registers, with its own identifier.
struct ReferencedDef
{
  ReferencedDef(const char* iDomainName, const char* iClassName, long iNumber)
    : domainName(iDomainName ? iDomainName : ""), className(iClassName ? iClassName : ""),
      id(className.c_str(), domainName.c_str(), nullptr, iNumber), def(&id, nullptr, nullptr)
  {
  }
  ReferencedDef(const ReferencedDef&) = delete;
  ReferencedDef& operator=(const ReferencedDef&) = delete;

  const std::string domainName;
  const std::string className;
  const KORTOVAttrId id;
  KORTOVAttributeDef def;
};

std::vector<std::unique_ptr<ReferencedDef>>& ReferencedDefs()
{
  // Never destroyed: the definitions are handed out for the life of the process.
  static auto* const defs = new std::vector<std::unique_ptr<ReferencedDef>>;
  return *defs;
}

bool SameText(const char* iLeft, const char* iRight)
{
  return std::strcmp(iLeft ? iLeft : "", iRight ? iRight : "") == 0;
}

bool SameClass(const KORTOVAttrId& iLeft, const KORTOVAttrId& iRight)
{
  return SameText(iLeft.GetDomainName(), iRight.GetDomainName()) &&
         SameText(iLeft.GetClassName(), iRight.GetClassName());
}

bool SameBytes(const KORTOVStream* iLeft, const KORTOVStream* iRight)
{
  const unsigned long length = iLeft ? iLeft->GetLength() : 0;
  if (length != (iRight ? iRight->GetLength() : 0))
    return false;
  return length == 0 || std::memcmp(iLeft->GetBuffer(), iRight->GetBuffer(), length) == 0;
}
} // namespace

KORTOVAttributeDef* KORTOVAttributeBlackBox::Definition()
{
  static KORTOVAttributeDef* const def =
    (KORTOVStreamAttribute::Definition(), LoadAttributeDef(&_UAID, &CreateEmptyBlackBox));
  return def;
}

KORTOVAttributeBlackBox::~KORTOVAttributeBlackBox() { delete _rawData; }

KORTOVAttributeDef* KORTOVAttributeBlackBox::GetAttributeDef() const { return Definition(); }

const KORTOVAttrId* KORTOVAttributeBlackBox::GetTOVAttrId() const { return &_UAID; }

long KORTOVAttributeBlackBox::Compare(const KORTOVAttribute& iOther) const
{
  KORTOVAttributeBlackBox* other = nullptr;
  CastTo(const_cast<KORTOVAttribute*>(&iOther), other);
  if (!other)
    return 0;
  bool sameClass = _defNumber == other->_defNumber;
  if (!sameClass)
  {
    KORTOVAttributeDef* mine = nullptr;
    KORTOVAttributeDef* theirs = nullptr;
    FindDef(mine);
    other->FindDef(theirs);
    sameClass = mine && theirs && SameClass(*mine->GetTOVAttrId(), *theirs->GetTOVAttrId());
  }
  return sameClass && SameBytes(_rawData, other->_rawData) ? 1 : 0;
}

void KORTOVAttributeBlackBox::Stream(KORTOVStream& ioStream) const
{
  if (_rawData)
    ioStream.WriteStream(*_rawData);
}

void KORTOVAttributeBlackBox::UnStream(KORTOVStream&)
{
  delete _rawData;
  _rawData = new KORTOVStream;
}

void KORTOVAttributeBlackBox::UnstreamBox(KORTOVStream& ioStream, unsigned long iLength)
{
  // The length comes from a file: check it before taking room for the bytes.
  if (iLength > ioStream.GetRemainingLength())
    KORGeoThrowInternalError(0x20012);
  std::vector<unsigned char> bytes(iLength);
  ioStream.ReadUChar(bytes.data(), static_cast<long>(iLength));
  delete _rawData;
  _rawData = new KORTOVStream(bytes.data(), iLength, ioStream.GetConversion());
}

void KORTOVAttributeBlackBox::FindDef(KORTOVAttributeDef*& oDef) const
{
  const auto& defs = ReferencedDefs();
  oDef = _defNumber >= 1 && _defNumber <= defs.size() ? &defs[_defNumber - 1]->def : nullptr;
}

void KORTOVAttributeBlackBox::SearchAttributeDef(const char* iDomainName, const char* iClassName, long iNumber,
                                                 KORTOVAttributeDef*& oDef)
{
  auto& defs = ReferencedDefs();
  for (const auto& referenced : defs)
  {
    if (SameText(referenced->domainName.c_str(), iDomainName) && SameText(referenced->className.c_str(), iClassName) &&
        referenced->id.GetNumber() == iNumber)
    {
      oDef = &referenced->def;
      return;
    }
  }
  defs.push_back(std::make_unique<ReferencedDef>(iDomainName, iClassName, iNumber));
  oDef = &defs.back()->def;
}

void KORTOVAttributeBlackBox::FindDefFromID(const KORTOVAttributeDef* iDef, unsigned long& oPosition)
{
  oPosition = 0;
  const KORTOVAttrId* const id = iDef ? iDef->GetTOVAttrId() : nullptr;
  if (!id)
    return;
  const auto& defs = ReferencedDefs();
  for (std::size_t i = 0; i < defs.size(); ++i)
  {
    if (SameClass(defs[i]->id, *id) && defs[i]->id.GetNumber() == id->GetNumber())
    {
      oPosition = static_cast<unsigned long>(i + 1);
      return;
    }
  }
}

unsigned long KORTOVAttributeBlackBox::GetNbDef() { return static_cast<unsigned long>(ReferencedDefs().size()); }

void CastTo(KORTOVAttribute* iAttribute, KORTOVAttributeBlackBox*& oBlackBox)
{
  oBlackBox = iAttribute && iAttribute->IsATypeOf(&KORTOVAttributeBlackBox::_UAID)
                ? static_cast<KORTOVAttributeBlackBox*>(iAttribute)
                : nullptr;
}

KORTOVAttributeBlackBox* CreateBlackBox(const KORTOVAttributeDef* iDef)
{
  unsigned long position = 0;
  KORTOVAttributeBlackBox::FindDefFromID(iDef, position);
  if (position == 0)
    return nullptr;
  auto* const box = new KORTOVAttributeBlackBox;
  box->SetDef(position);
  return box;
}
