#include "KORCloneManager.h"

#include "KORITOVObject.h"

KORCloneManager::KORCloneManager(KORGeoFactory* iTarget) : _target(iTarget) {}

KORCloneManager::~KORCloneManager() = default;

KORCloneManager::Entry* KORCloneManager::Find(const KORITOVObject* iObject)
{
  for (Entry& entry : _entries)
    if (entry.object == iObject)
      return &entry;
  return nullptr;
}

void KORCloneManager::Add(KORITOVObject* iObject, KORITOVObject* iImage)
{
  if (!iObject || Find(iObject))
    return;
  _entries.push_back({iObject, iImage});
}

void KORCloneManager::Run()
{
  for (Entry& entry : _entries)
    if (!entry.image)
      entry.image = entry.object->Clone(*this);
}

KORITOVObject* KORCloneManager::ReadImage(KORITOVObject* iObject)
{
  const Entry* entry = iObject ? Find(iObject) : nullptr;
  if (!entry)
    return nullptr;
  return entry->image ? entry->image : entry->object;
}
