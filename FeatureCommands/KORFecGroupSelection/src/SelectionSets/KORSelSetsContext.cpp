#include "KORSelSetsContext.h"

#include "KORDocument.h"
#include "KOREarlyDataValidity.h"
#include "KORError.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORILinkableObject.h"
#include "KOREarlySpecAttr.h"
#include "KORListPtrKORSelectionSetPath.h"
#include "KORISpecObject.h"
#include "KORPathElement.h"
#include "KORSelSetFeatureCreator.h"
#include "KORSelectionSetPath.h"

#include <algorithm>
#include <string>

namespace
{
// Feature-modeler errors while reading a stored set (a feature of another kind) read as nothing.
long KORSelSetsInteger(const KORIEarlySpec_var& iSpec, const char* iAttribute)
{
  if (!iSpec)
    return 0;
  try
  {
    iSpec->SetCurrentAttribute(iAttribute);
    return iSpec->GetCurrentInteger(1);
  }
  catch (const KORError&)
  {
    return 0;
  }
}

// The positions to read: N as stored, but never past the positions held.
int KORSelSetsReadablePositions(const KORIEarlySpec_var& iSet)
{
  const long count = KORSelSetsInteger(iSet, "Set");
  if (count <= 0)
    return 0;
  try
  {
    return static_cast<int>(std::min<long>(count, iSet->GetCurrentSpecObjectCount()));
  }
  catch (const KORError&)
  {
    return 0;
  }
}

bool KORSelSetsSameObject(KORBaseUnknown* iLeft, KORBaseUnknown* iRight)
{
  if (iLeft == iRight)
    return true;
  KORBaseUnknown* left = iLeft ? iLeft->GetImpl(0) : nullptr;
  return left && left == (iRight ? iRight->GetImpl(0) : nullptr);
}
} // namespace

KORSelSetsContext::KORSelSetsContext() = default;

KORSelSetsContext::~KORSelSetsContext() = default;

int KORSelSetsContext::LocateSetsContainer()
{
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  return LocateSetsContainerOf(editor ? editor->GetDocument() : nullptr);
}

int KORSelSetsContext::LocateSetsContainerOf(KORDocument* iDocument)
{
  // The document is its own root container.
  KORIContainer_var root(static_cast<KORBaseUnknown*>(iDocument));
  if (!root)
    return 1;
  KORListValKORBaseUnknown_var found;
  root->ListMembersHere("KORISelSetsContainer", found);
  if (found.Size() == 1)
  {
    _container = KORIContainer_var(found[1]);
    if (!_container)
      return 1;
    _creator = std::make_unique<KORSelSetFeatureCreator>(_container);
    ReloadSetList();
    return 0;
  }
  KORBaseUnknown* implementation = iDocument->GetImpl(0);
  KORBaseUnknown* made = nullptr;
  if (implementation && implementation->IsAKindOf("KORFeatureDocument"))
    made = static_cast<KORFeatureDocument*>(implementation)->CreateFeatContainer("KORSelSetsCont", "KORIContainer");
  _container = KORIContainer_var(made);
  if (made)
    made->Release();
  if (!_container)
  {
    _creator.reset();
    return 1;
  }
  _creator = std::make_unique<KORSelSetFeatureCreator>(_container);
  return 0;
}

KORListValKORBaseUnknown_var KORSelSetsContext::ListSets() const
{
  KORListValKORBaseUnknown_var sets;
  if (_container)
    _container->ListMembersHere("KORISelSet", sets);
  return sets;
}

KORIEarlySpec_var KORSelSetsContext::FindSet(const KORUnicodeString& iName) const
{
  for (const KORBaseUnknown_var& member : ListSets())
  {
    KORIEarlySpec_var set(member);
    if (set && set->GetName() == iName)
      return set;
  }
  return KORIEarlySpec_var();
}

KORIEarlySpec_var KORSelSetsContext::CreateSet(const KORUnicodeString& iName)
{
  KORIEarlySpec* made = _creator ? _creator->CreateSet() : nullptr;
  KORIEarlySpec_var set(made);
  if (made)
    made->Release();
  if (set)
    set->SetName(iName);
  return set;
}

KORIEarlySpec_var KORSelSetsContext::AddPathToSet(const KORIEarlySpec_var& iSet, KORPathElement* iPath)
{
  // Nothing is made for nothing to store.
  if (!iSet || !iPath || !_creator)
    return KORIEarlySpec_var();
  KORIEarlySpec* made = _creator->CreateMemberPath();
  KORIEarlySpec_var member(made);
  if (made)
    made->Release();
  if (!member)
    return member;
  try
  {
    if (member->AddAttribute("Validity", KOREarlyDataValidity::Create(), 1, 0, 1))
      member->SetCurrentInteger(1, 1);
    member->SetCurrentAttribute("SetPath");
    const int count = iPath->GetSize();
    for (int i = 0; i < count; ++i)
    {
      KORBaseUnknown* element = (*iPath)[i];
      KORILinkableObject_var linkable(element);
      member->SetCurrentExternal(linkable ? element : nullptr, i + 1);
    }
    member->SetCurrentInteger(count, 1);
    const long positions = KORSelSetsInteger(iSet, "Set");
    KORISpecObject_var feature(member);
    // Stored first, counted after: a set whose count and positions disagree takes no member.
    if (positions >= 0 && positions <= iSet->GetCurrentSpecObjectCount() &&
        iSet->SetCurrentSpecObject(feature, static_cast<int>(positions) + 1) == 1)
    {
      iSet->SetCurrentInteger(positions + 1, 1);
      return member;
    }
  }
  catch (const KORError&)
  {
  }
  member->remove(0);
  return KORIEarlySpec_var();
}

namespace
{
// The early-data feature behind an object, null for anything else.
KOREarlySpecAttr* KORSelSetsEarlyOf(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  const KORMetaClass* meta = implementation ? implementation->GetMetaObject() : nullptr;
  return meta && meta->IsAKindOf(KOREarlySpecAttr::ClassId()) ? static_cast<KOREarlySpecAttr*>(implementation) : nullptr;
}

// The path of a member read from its feature: "SetPath" is a member's current attribute, made so and
// left so by every reader. Null when an element cannot be reached.
KORSelectionSetPath* KORSelSetsPathOf(KOREarlySpecAttr& ioMember)
{
  auto* path = new KORSelectionSetPath(static_cast<KORBaseUnknown*>(&ioMember));
  try
  {
    const long count = ioMember.GetCurrentInteger(1);
    // A count past the links held names elements that cannot be reached.
    bool reached = count >= 0 && count <= ioMember.GetCurrentExternalCount();
    if (reached)
      path->Reserve(static_cast<int>(count));
    for (int i = 1; reached && i <= count; ++i)
    {
      KORBaseUnknown* link = ioMember.GetCurrentExternal(i);
      reached = link && !link->IsNull();
      if (reached)
        path->AddChildElement(link);
      if (link)
        link->Release();
    }
    if (reached)
      return path;
  }
  catch (const KORError&)
  {
  }
  path->Release();
  return nullptr;
}
} // namespace

KORSelectionSetPath* KORSelSetsContext::BuildMemberPath(const KORIEarlySpec_var& iMember) const
{
  KOREarlySpecAttr* member = KORSelSetsEarlyOf(iMember);
  return member ? KORSelSetsPathOf(*member) : nullptr;
}

int KORSelSetsContext::BuildSetPaths(const KORIEarlySpec_var& iSet, KORListPtrKORSelectionSetPath& oPaths) const
{
  KOREarlySpecAttr* set = KORSelSetsEarlyOf(iSet);
  const int positions = KORSelSetsReadablePositions(iSet);
  int built = 0;
  for (int i = 1; set && i <= positions; ++i)
  {
    KORISpecObject* object = set->GetCurrentSpecObject(i);
    KOREarlySpecAttr* member = KORSelSetsEarlyOf(object);
    KORSelectionSetPath* path = member ? KORSelSetsPathOf(*member) : nullptr;
    if (object)
      object->Release();
    if (!path)
      continue;
    oPaths.Append(path);
    ++built;
  }
  return built;
}

KORSelectionSetPath* KORSelSetsContext::FindMemberPath(const KORUnicodeString& iSetName, KORBaseUnknown* iObject) const
{
  const KORIEarlySpec_var set = FindSet(iSetName);
  const int positions = KORSelSetsReadablePositions(set);
  for (int i = 1; i <= positions; ++i)
  {
    KORSelectionSetPath* path = BuildMemberPath(GetMember(set, i));
    if (!path)
      continue;
    if (KORSelSetsSameObject(path->GetLeaf(), iObject))
      return path;
    path->Release();
  }
  return nullptr;
}

void KORSelSetsContext::EmptySet(const KORIEarlySpec_var& iSet)
{
  for (int i = KORSelSetsReadablePositions(iSet); i >= 1; --i)
  {
    KORIEarlySpec_var member = GetMember(iSet, i);
    if (!member)
      continue;
    iSet->SetCurrentAttribute("Set");
    iSet->RemoveCurrentSpecObject(i);
    // The member's path feature goes with it: nothing else names it.
    member->remove(0);
  }
}

void KORSelSetsContext::DeleteSet(const KORIEarlySpec_var& iSet)
{
  if (!iSet)
    return;
  EmptySet(iSet);
  iSet->remove(0);
}

void KORSelSetsContext::RenameSet(const KORIEarlySpec_var& iSet, const KORUnicodeString& iName)
{
  if (iSet)
    iSet->SetName(iName);
}

KORUnicodeString KORSelSetsContext::NextDefaultName(const KORUnicodeString& iPrefix, int& ioCounter,
                                                    const std::vector<KORUnicodeString>& iTaken)
{
  const KORUnicodeString prefix = iPrefix.IsNull() ? KORUnicodeString("Set") : iPrefix;
  for (;;)
  {
    const std::string digits = std::to_string(ioCounter);
    const std::string padding = ioCounter < 10 ? "00" : ioCounter < 100 ? "0" : "";
    const KORUnicodeString candidate = prefix + KORUnicodeString(padding + digits);
    ++ioCounter;
    if (std::find(iTaken.begin(), iTaken.end(), candidate) == iTaken.end())
      return candidate;
  }
}

int KORSelSetsContext::GetPositionCount(const KORIEarlySpec_var& iSet)
{
  return KORSelSetsReadablePositions(iSet);
}

KORIEarlySpec_var KORSelSetsContext::GetMember(const KORIEarlySpec_var& iSet, int iPosition)
{
  if (!iSet)
    return KORIEarlySpec_var();
  try
  {
    // "Set" is a set's one attribute, so always current.
    KORISpecObject* member = iSet->GetCurrentSpecObject(iPosition);
    KORIEarlySpec_var feature(static_cast<KORBaseUnknown*>(member));
    if (member)
      member->Release();
    return feature;
  }
  catch (const KORError&)
  {
    return KORIEarlySpec_var();
  }
}
