#include "KORBodyIdentificators.h"

#include "KORBaseUnknown.h"
#include "KORPathElement.h"

#include <utility>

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

KORImplementClass(KORPathElement, Implementation, KORBaseUnknown, Visualization)

KORPathElement::KORPathElement(const KORPathElement& iOther)
  : KORBaseUnknown(), _objects(iOther._objects), _brothers(iOther._brothers), _cursor(iOther._cursor),
    _upCursor(iOther._upCursor)
{
  for (KORBaseUnknown* object : _objects)
    object->AddRef();
  for (const std::vector<KORBaseUnknown*>& brothers : _brothers)
    for (KORBaseUnknown* brother : brothers)
      brother->AddRef();
}

KORPathElement& KORPathElement::operator=(const KORPathElement& iOther)
{
  if (this == &iOther)
    return *this;
  KORPathElement copy(iOther);
  Clear();
  std::swap(_objects, copy._objects);
  std::swap(_brothers, copy._brothers);
  _cursor = iOther._cursor;
  _upCursor = iOther._upCursor;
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
  for (const std::vector<KORBaseUnknown*>& brothers : _brothers)
    for (KORBaseUnknown* brother : brothers)
      brother->Release();
  _objects.clear();
  _brothers.clear();
  _cursor = 1;
  _upCursor = 0;
}

void KORPathElement::AddChildElement(KORBaseUnknown* iObject, int)
{
  if (!iObject)
    return;
  iObject->AddRef();
  _objects.push_back(iObject);
}

void KORPathElement::AddBrotherElement(KORBaseUnknown* iObject)
{
  if (!iObject || _objects.empty())
    return;
  iObject->AddRef();
  _brothers.resize(_objects.size());
  _brothers.back().push_back(iObject);
}

const std::vector<KORBaseUnknown*>& KORPathElement::BrotherList(int iIndex) const
{
  static const std::vector<KORBaseUnknown*> none;
  return iIndex >= 0 && iIndex < static_cast<int>(_brothers.size()) ? _brothers[static_cast<size_t>(iIndex)] : none;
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
