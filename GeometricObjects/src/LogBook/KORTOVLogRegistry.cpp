#include "KORTOVLogRegistry.h"

#include "Journal/KORTOVJournalTools.h"
#include "KORITOVObject.h"
#include "KORTOVAttribute.h"

#include <cstring>

using KORTOVJournalTools::IdentityOf;

KORTOVLogRegistry::KORTOVLogRegistry() : _key(KORGiveUniqueAttributeKey()) {}

KORTOVLogRegistry::~KORTOVLogRegistry()
{
  for (auto& [identity, marked] : _marked)
    marked.object->DeleteAttribute(_key);
}

const KORTOVLogRegistry::Entry* KORTOVLogRegistry::EntryOf(const KORITOVObject* iObject) const
{
  int length = 0;
  const void* buffer = iObject->GetAttribute(_key, length);
  std::uint32_t number = 0;
  if (!buffer || length != static_cast<int>(sizeof(number)))
    return nullptr;
  std::memcpy(&number, buffer, sizeof(number));
  const auto found = _entries.find(number);
  // A mark copied onto another object names nothing there.
  if (found == _entries.end() || found->second.identity != IdentityOf(iObject))
    return nullptr;
  return &found->second;
}

void KORTOVLogRegistry::Store(const KORBaseUnknown* iObject, const char* iName)
{
  if (!iObject)
    return;
  const KORBaseUnknown* identity = IdentityOf(iObject);
  KORITOVObject* object = KORTOVJournalTools::AsModelerObject(iObject);
  if (iName)
    _declared[iName] = identity;
  if (!object)
  {
    _others.push_back(identity);
    _otherNames.push_back(iName ? iName : "");
    return;
  }
  std::uint32_t number = ++_lastEntry;
  if (!object->PutAttribute(_key, &number, static_cast<int>(sizeof(number)), 0))
    return;
  const auto previous = _marked.find(identity);
  if (previous != _marked.end())
    _entries.erase(previous->second.entry);
  _entries[number] = Entry{identity, iName ? std::optional<std::string>(iName) : std::nullopt};
  _marked[identity] = Marked{object, number};
}

bool KORTOVLogRegistry::IsLogged(const KORBaseUnknown* iObject) const
{
  if (!iObject)
    return false;
  if (const KORITOVObject* object = KORTOVJournalTools::AsModelerObject(iObject))
    return EntryOf(object) != nullptr;
  const KORBaseUnknown* identity = IdentityOf(iObject);
  for (const KORBaseUnknown* other : _others)
  {
    if (other == identity)
      return true;
  }
  return false;
}

std::string KORTOVLogRegistry::NameOf(const KORBaseUnknown* iObject) const
{
  if (!iObject)
    return "";
  if (const KORITOVObject* object = KORTOVJournalTools::AsModelerObject(iObject))
  {
    const Entry* entry = EntryOf(object);
    return entry && entry->name ? *entry->name : "";
  }
  const KORBaseUnknown* identity = IdentityOf(iObject);
  for (std::size_t i = 0; i < _others.size(); ++i)
  {
    if (_others[i] == identity)
      return _otherNames[i];
  }
  return "";
}

void KORTOVLogRegistry::Forget(KORBaseUnknown* iObject)
{
  if (!iObject)
    return;
  const KORBaseUnknown* identity = IdentityOf(iObject);
  if (KORITOVObject* object = KORTOVJournalTools::AsModelerObject(iObject))
  {
    const auto marked = _marked.find(identity);
    if (marked != _marked.end())
    {
      const auto entry = _entries.find(marked->second.entry);
      if (entry != _entries.end() && entry->second.name)
        _declared[*entry->second.name] = nullptr;
      _entries.erase(marked->second.entry);
      _marked.erase(marked);
    }
    object->DeleteAttribute(_key);
    return;
  }
  for (std::size_t i = _others.size(); i-- > 0;)
  {
    if (_others[i] != identity)
      continue;
    _declared[_otherNames[i]] = nullptr;
    _others.erase(_others.begin() + static_cast<std::ptrdiff_t>(i));
    _otherNames.erase(_otherNames.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool KORTOVLogRegistry::IsTakenByAnother(const std::string& iName, const KORBaseUnknown* iObject) const
{
  const auto found = _declared.find(iName);
  return found != _declared.end() && found->second != IdentityOf(iObject);
}
