#include "KORStorageNodeNavigator.h"

#include "KORAppliToken.h"
#include "KORINavigateFile.h"
#include "KORINavigateObject.h"
#include "KORListValKORUnicodeString.h"
#include "TIE_KORINavigateFile.h"
#include "TIE_KORINavigateObject.h"
#include "TraceFileCommand.h"

#include <memory>

KORImplementClass(KORStorageNodeNavigator, Implementation, KORBaseUnknown, FileMenu)
KORImplementTIE(KORINavigateFile, KORStorageNodeNavigator)
KORImplementTIE(KORINavigateObject, KORStorageNodeNavigator)

KORStorageNodeNavigator::KORStorageNodeNavigator(const KORIStorageData_var& iStorage) : _storage(iStorage)
{
  KORTraceFileCommandLine("KORStorageNodeNavigator made");
}

KORStorageNodeNavigator::~KORStorageNodeNavigator()
{
  KORTraceFileCommandLine("KORStorageNodeNavigator ended");
  for (KORStorageNodeNavigator* child : _childNodes)
    child->Release();
}

void KORStorageNodeNavigator::SetFilter(const KORUnicodeString& iAlias)
{
  _filter = iAlias;
  _filterSet = 1;
  KORTraceFileCommandLine(("filter " + iAlias.GetText()).c_str());
}

void KORStorageNodeNavigator::Select(const KORBaseUnknown_var& iElement)
{
  _selectionElement = iElement;
  _selected = 1;
  KORTraceFileCommandLine("set selection");
}

void KORStorageNodeNavigator::Unselect()
{
  _selected = 0;
  KORTraceFileCommandLine("unset selection");
}

void KORStorageNodeNavigator::SetSelectionMode(int iMode)
{
  _selectionMode = iMode;
  BuildChildren();
  for (KORStorageNodeNavigator* child : _childNodes)
    child->SetSelectionMode(iMode);
}

KORIStorageProperty_var KORStorageNodeNavigator::GetStorageProperty()
{
  return _storage ? _storage->GetStorageProperty() : KORIStorageProperty_var();
}

KORBaseUnknown_var KORStorageNodeNavigator::GetStorageData() { return KORBaseUnknown_var(_storage); }

KORListValKORUnicodeString* KORStorageNodeNavigator::GetIdentificators()
{
  KORUnicodeString name("KORVA");
  if (KORIStorageProperty_var properties = GetStorageProperty())
    properties->GetStorageName(name);
  KORTraceFileCommandLine(("identifier " + name.GetText()).c_str());
  return new KORListValKORUnicodeString{name};
}

void KORStorageNodeNavigator::BuildChildren()
{
  if (_childrenBuilt)
    return;
  _childrenBuilt = true;
  KORINavigateObject_var navigation{KORBaseUnknown_var(_storage)};
  if (!navigation)
    return;
  const std::unique_ptr<KORListValKORBaseUnknown_var> storages(navigation->GetChildren());
  for (int rank = 1; storages && rank <= storages->Size(); ++rank)
  {
    KORIStorageData_var storage((*storages)[rank]);
    if (!storage)
      continue;
    auto* child = new KORStorageNodeNavigator(storage);
    _childNodes.push_back(child);
    _childHandles.Append(KORINavigateObject_var(static_cast<KORBaseUnknown*>(child)));
  }
}

bool KORStorageNodeNavigator::IsToDisplay(const KORBaseUnknown_var& iChild) const
{
  KORINavigateFile_var child(iChild);
  if (!child)
    return false;
  KORIStorageProperty_var properties = child->GetStorageProperty();
  if (!properties)
    return false;
  KORUnicodeString type;
  properties->GetStorageType(type);
  KORTraceFileCommandLine(("filtered type " + type.GetText()).c_str());
  return KORAppliToken::GetToken(_filter, type, 0) != nullptr;
}

KORListValKORBaseUnknown_var* KORStorageNodeNavigator::GetChildren()
{
  BuildChildren();
  auto* shown = new KORListValKORBaseUnknown_var;
  for (int rank = 1; rank <= _childHandles.Size(); ++rank)
  {
    const KORBaseUnknown_var& child = _childHandles[rank];
    if (_filterSet && (!child || !IsToDisplay(child)))
      continue;
    // The filter goes down the tree as it is browsed.
    if (KORINavigateFile_var file = KORINavigateFile_var(child))
      file->SetFilter(_filter);
    shown->Append(child);
  }
  return shown;
}

KORListValKORBaseUnknown_var* KORStorageNodeNavigator::CollectSelection()
{
  auto* collected = new KORListValKORBaseUnknown_var;
  if (_selected || _selectionMode == 0)
    collected->Append(_selectionElement);
  const std::unique_ptr<KORListValKORBaseUnknown_var> children(GetChildren());
  for (int rank = 1; rank <= children->Size(); ++rank)
  {
    KORINavigateFile_var child((*children)[rank]);
    if (!child)
      continue;
    const std::unique_ptr<KORListValKORBaseUnknown_var> below(child->CollectSelection());
    for (int item = 1; below && item <= below->Size(); ++item)
      collected->Append((*below)[item]);
  }
  return collected;
}
