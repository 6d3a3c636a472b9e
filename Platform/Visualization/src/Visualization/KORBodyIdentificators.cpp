#include "KORBodyIdentificators.h"

#include "KORBaseUnknown.h"
#include "KORPathElement.h"

KORBodyIdentificators::~KORBodyIdentificators()
{
  Empty();
}

void KORBodyIdentificators::AddIdent(int iType, KORBaseUnknown* iObject)
{
  if (!iObject)
    return;
  iObject->AddRef();
  _entries.push_back(Entry{iType, iObject});
}

void KORBodyIdentificators::Empty()
{
  for (Entry& entry : _entries)
    entry.object->Release();
  _entries.clear();
}

int KORBodyIdentificators::GetCount(int iType) const
{
  int count = 0;
  for (const Entry& entry : _entries)
    count += entry.type == iType ? 1 : 0;
  return count;
}

int KORBodyIdentificators::GetIndex(int iType, const KORBaseUnknown* iObject) const
{
  int typed = 0;
  for (const Entry& entry : _entries)
  {
    if (entry.type != iType)
      continue;
    if (entry.object == iObject)
      return typed;
    ++typed;
  }
  return -1;
}

int KORBodyIdentificators::GetIndex(const KORBaseUnknown* iObject) const
{
  for (size_t i = 0; i < _entries.size(); ++i)
    if (_entries[i].object == iObject)
      return static_cast<int>(i);
  return -1;
}

KORBaseUnknown* KORBodyIdentificators::GetIdent(int iIndex) const
{
  return iIndex >= 0 && iIndex < GetCount() ? _entries[iIndex].object : nullptr;
}

KORBaseUnknown* KORBodyIdentificators::GetIdent(int iType, int iIndex) const
{
  int typed = 0;
  for (const Entry& entry : _entries)
    if (entry.type == iType && typed++ == iIndex)
      return entry.object;
  return nullptr;
}

int KORBodyIdentificators::GetType(int iIndex) const
{
  return iIndex >= 0 && iIndex < GetCount() ? _entries[iIndex].type : -1;
}

KORPathElement::KORPathElement(const KORPathElement& iOther) : _objects(iOther._objects), _cursor(iOther._cursor)
{
  for (KORBaseUnknown* object : _objects)
    object->AddRef();
}

KORPathElement& KORPathElement::operator=(const KORPathElement& iOther)
{
  if (this == &iOther)
    return *this;
  for (KORBaseUnknown* object : iOther._objects)
    object->AddRef();
  Clear();
  _objects = iOther._objects;
  _cursor = iOther._cursor;
  return *this;
}

KORPathElement::~KORPathElement()
{
  Clear();
}

void KORPathElement::Clear()
{
  for (KORBaseUnknown* object : _objects)
    object->Release();
  _objects.clear();
  _cursor = 1;
}

void KORPathElement::AddChildElement(KORBaseUnknown* iObject, int)
{
  if (!iObject)
    return;
  iObject->AddRef();
  _objects.push_back(iObject);
}

KORBaseUnknown* KORPathElement::operator[](int iIndex) const
{
  return iIndex >= 0 && iIndex < GetSize() ? _objects[iIndex] : nullptr;
}

KORBaseUnknown* KORPathElement::NextChildElement()
{
  return _cursor < GetSize() ? _objects[_cursor++] : nullptr;
}

KORBaseUnknown* KORPathElement::SearchElement(const IID& iIID) const
{
  for (KORBaseUnknown* object : _objects)
  {
    KORBaseUnknown* answer = nullptr;
    if (SUCCEEDED(object->QueryInterface(iIID, reinterpret_cast<void**>(&answer))) && answer)
      return answer;
  }
  return nullptr;
}
