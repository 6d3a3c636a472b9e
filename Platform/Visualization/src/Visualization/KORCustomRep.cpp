#include "KORCustomRep.h"

#include "KORBagRep.h"
#include "KORBaseUnknown.h"
#include "KORGraphicPrimitive.h"

#include <algorithm>

KORCustomRep::~KORCustomRep()
{
  for (Entry& entry : _entries)
    KORGraphicPrimitive::Destroy(entry.primitive);
}

int KORCustomRep::Find(const KORGraphicPrimitive* iPrimitive) const
{
  for (size_t i = 0; i < _entries.size(); ++i)
    if (_entries[i].primitive == iPrimitive)
      return static_cast<int>(i);
  return -1;
}

bool KORCustomRep::AddGP(KORGraphicPrimitive* iPrimitive, const KORGraphicAttributeSet& iSet)
{
  if (!iPrimitive || Find(iPrimitive) >= 0)
    return false;
  _entries.push_back(Entry{iPrimitive, std::make_unique<KORGraphicAttributeSet>(iSet)});
  return true;
}

bool KORCustomRep::RemoveGP(KORGraphicPrimitive* iPrimitive)
{
  const int index = Find(iPrimitive);
  if (index < 0 || !iPrimitive)
    return false;
  _entries.erase(_entries.begin() + index);
  return true;
}

bool KORCustomRep::Modify(KORGraphicPrimitive* iOld, KORGraphicPrimitive* iNew, const KORGraphicAttributeSet* iSet)
{
  const int index = Find(iOld);
  if (index < 0 || !iOld || !iNew || Find(iNew) >= 0)
    return false;
  _entries[index].primitive = iNew;
  if (iSet)
    *_entries[index].set = *iSet;
  return true;
}

KORGraphicPrimitive* KORCustomRep::GetGP(int iIndex) const
{
  return iIndex >= 0 && iIndex < GetGPCount() ? _entries[iIndex].primitive : nullptr;
}

KORGraphicAttributeSet* KORCustomRep::GetAttribut(int iIndex)
{
  return iIndex >= 0 && iIndex < GetGPCount() ? _entries[iIndex].set.get() : nullptr;
}

const KORGraphicAttributeSet* KORCustomRep::GetGraphicPrimitiveAttribut(int iIndex) const
{
  return iIndex >= 0 && iIndex < GetGPCount() ? _entries[iIndex].set.get() : nullptr;
}

KORBagRep::~KORBagRep()
{
  // A child may go with its keeper: nothing reads the list after this.
  _referenced.clear();
  for (KORBaseUnknown* keeper : _keepers)
    if (keeper)
      keeper->Release();
}

void KORBagRep::AddChild(KORRep* iChild, KORBaseUnknown* iKeeper)
{
  if (!iChild || iChild == this || std::find(_referenced.begin(), _referenced.end(), iChild) != _referenced.end())
    return;
  if (iKeeper)
    iKeeper->AddRef();
  _referenced.push_back(iChild);
  _keepers.push_back(iKeeper);
}

void KORBagRep::RemoveChild(const KORRep* iChild)
{
  const auto found = std::find(_referenced.begin(), _referenced.end(), iChild);
  if (found == _referenced.end())
    return;
  const auto index = found - _referenced.begin();
  KORBaseUnknown* keeper = _keepers[static_cast<size_t>(index)];
  _referenced.erase(found);
  _keepers.erase(_keepers.begin() + index);
  if (keeper)
    keeper->Release();
}

void KORBagRep::ListChildren(std::vector<const KORRep*>& oChildren) const
{
  KORRep::ListChildren(oChildren);
  oChildren.insert(oChildren.end(), _referenced.begin(), _referenced.end());
}
