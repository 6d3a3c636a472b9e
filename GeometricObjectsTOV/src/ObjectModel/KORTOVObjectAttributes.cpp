// Attributes of a modeler object: attribute objects and old-style keyed buffers.

#include "KORTOVObject.h"

#include "KORITOVObject.h"
#include "KORListPtrKORTOVAttribute.h"
#include "KORStackTrace.h"
#include "KORTOVAttribute.h"
#include "KORTOVAttributeOld.h"
#include "ObjectModel/KORTOVModelServices.h"
#include "KORTOVOutput.h"

#include <string>

namespace
{
// Rank of the attribute GetNextAttribute returned last (0: none).
int NextAttributeCursor = 0;

constexpr std::size_t TraceTextCapacity = 10000;

KORTOVAttributeOld* AsOld(KORTOVAttribute* iAttribute)
{
  KORTOVAttributeOld* old = nullptr;
  CastTo(iAttribute, old);
  return old;
}

KORTOVAttributeOld* FindOld(const KORListPtrKORTOVAttribute* iList, int iKey)
{
  if (!iList)
    return nullptr;
  for (KORTOVAttribute* attribute : *iList)
  {
    KORTOVAttributeOld* old = AsOld(attribute);
    if (old && old->GetKey() == iKey)
      return old;
  }
  return nullptr;
}
} // namespace

long KORTOVObject::PutAttribute(KORTOVAttribute* iAttribute)
{
  if (!_attributes)
    _attributes = new KORListPtrKORTOVAttribute;
  if (!iAttribute || _attributes->Locate(iAttribute))
    return 1;
  _attributes->Append(iAttribute);
  iAttribute->PutObject(GetObjectInterface());
  iAttribute->AddAttrRef();
  return 1;
}

KORTOVAttribute* KORTOVObject::GetAttribute(const KORTOVAttrId* iId) const
{
  if (!_attributes)
    return nullptr;
  for (KORTOVAttribute* attribute : *_attributes)
  {
    if (attribute && attribute->IsATypeOf(iId) == 1)
      return attribute;
  }
  return nullptr;
}

long KORTOVObject::ReleaseAttribute(KORTOVAttribute* iAttribute)
{
  if (!_attributes)
    return 0;
  for (int rank = _attributes->Size(); rank >= 1; --rank)
  {
    if ((*_attributes)[rank] != iAttribute)
      continue;
    _attributes->RemovePosition(rank);
    if (_attributes->Size() == 0)
    {
      delete _attributes;
      _attributes = nullptr;
    }
    if (iAttribute)
      iAttribute->ReleaseAttrRef();
    break;
  }
  return 0;
}

void KORTOVObject::GetListAttribute(KORListPtrKORTOVAttribute& oAttributes, const KORTOVAttrId* iId) const
{
  if (!_attributes)
    return;
  for (KORTOVAttribute* attribute : *_attributes)
  {
    if (!iId || (attribute && attribute->IsATypeOf(iId) == 1))
      oAttributes.Append(attribute);
  }
}

void KORTOVObject::GetNextAttribute(KORTOVAttribute* iCurrent, KORTOVAttribute*& oNext) const
{
  oNext = nullptr;
  if (!_attributes)
  {
    NextAttributeCursor = 0;
    return;
  }
  int rank = 0;
  if (iCurrent)
  {
    const bool atCursor = NextAttributeCursor >= 1 && (*_attributes)[NextAttributeCursor] == iCurrent;
    rank = atCursor ? NextAttributeCursor : _attributes->Locate(iCurrent);
    if (rank == 0)
    {
      NextAttributeCursor = 0;
      return;
    }
  }
  if (rank >= _attributes->Size())
  {
    NextAttributeCursor = 0;
    return;
  }
  NextAttributeCursor = rank + 1;
  oNext = (*_attributes)[NextAttributeCursor];
}

void KORTOVObject::Clear()
{
  if (!_attributes)
    return;
  KORListPtrKORTOVAttribute* attributes = _attributes;
  _attributes = nullptr;
  for (KORTOVAttribute* attribute : *attributes)
  {
    if (attribute)
      attribute->ReleaseAttrRef();
  }
  delete attributes;
}

// --- Old-style keyed buffers -------------------------------------------------------------------

int KORTOVObject::PutAttribute(int iKey, void* iBuffer, int iLength, int iKeepExisting)
{
  if (!_attributes)
    _attributes = new KORListPtrKORTOVAttribute;
  KORTOVAttributeOld* existing = FindOld(_attributes, iKey);
  if (existing)
  {
    long existingLength = 0;
    if (iBuffer && existing->GetBuffer(existingLength) == iBuffer)
      return existingLength == iLength ? 1 : 0;
    if (iKeepExisting)
      return 1;
  }
  auto* attribute = new KORTOVAttributeOld;
  attribute->SetKey(iKey);
  attribute->SetBuffer(iBuffer, iLength);
  if (existing)
    ReleaseAttribute(existing);
  PutAttribute(attribute);
  return 1;
}

const void* KORTOVObject::GetAttribute(int iKey, int& oLength) const
{
  oLength = 0;
  KORTOVAttributeOld* old = FindOld(_attributes, iKey);
  if (!old)
    return nullptr;
  long length = 0;
  const void* buffer = old->GetBuffer(length);
  oLength = static_cast<int>(length);
  return buffer;
}

int KORTOVObject::DeleteAttribute(int iKey)
{
  if (KORTOVAttributeOld* old = FindOld(_attributes, iKey))
    ReleaseAttribute(old);
  return 0;
}

void KORTOVObject::DeleteAllAttribute()
{
  for (int rank = _attributes ? _attributes->Size() : 0; rank >= 1 && _attributes; --rank)
  {
    KORTOVAttribute* attribute = (*_attributes)[rank];
    if (attribute && attribute->IsATypeOf(&KORTOVAttributeOld::_UAID))
      ReleaseAttribute(attribute);
  }
  if (_attributes && _attributes->Size() == 0)
  {
    delete _attributes;
    _attributes = nullptr;
  }
}

// --- Call stacks -------------------------------------------------------------------------------

void KORTOVObject::AttachCreationTrace()
{
  static const int key = KORGiveUniqueAttributeKey();
  KORTOVOutput out;
  out.CollectString();
  KORTOVModelServices::PrintCallStack("", out);
  std::string text = out.GetString();
  text.push_back('\0');
  PutAttribute(key, text.data(), static_cast<int>(text.size()), 0);
}

void KORTOVObject::PrintTrace(const char* iPrefix)
{
  const std::string prefix = iPrefix ? iPrefix : "";
  std::string text;
  for (const std::string& frame : KORStackTrace())
  {
    std::string line = prefix + "    +  " + frame + "\n";
    // Frames that no longer fit the trace are left out.
    if (text.size() + line.size() > TraceTextCapacity)
      break;
    text += line;
  }
  KORTOVOutput::_std_out << prefix << text << KORTOVOutput::endl;
}
