#include "KORBaseUnknownOtherSelection.h"

#include "KORDictionary.h"
#include "KORIAlias.h"
#include "KORIAlternateSelection.h"
#include "KORISpecObject.h"
#include "KORPathElement.h"
#include "TIE_KORIAlternateSelection.h"

KORImplementClass(KORBaseUnknownOtherSelection, DataExtension, KORExtensionAdapter, FeatureCommands)
KORImplementTIE(KORIAlternateSelection, KORBaseUnknownOtherSelection)

namespace
{
bool KOROtherSelectionOffers(KORBaseUnknown* iObject)
{
  KORIAlternateSelection_var alternate(iObject);
  return static_cast<bool>(alternate);
}

// Every object answers KORIAlternateSelection through this extension unless it has its own.
struct KOROtherSelectionRegistration
{
  KOROtherSelectionRegistration()
  {
    KORDictionary::Instance().AddLateTypeExtension("KORBaseUnknown", KORIAlternateSelection::MetaObject(),
                                                   [](KORBaseUnknown* iObject) -> KORExtensionAdapter* {
                                                     return new KORBaseUnknownOtherSelection(iObject);
                                                   });
  }
};
const KOROtherSelectionRegistration OtherSelectionRegistration;
} // namespace

KORBaseUnknownOtherSelection::KORBaseUnknownOtherSelection(KORBaseUnknown* iExtended) : KORExtensionAdapter(iExtended) {}

KORBaseUnknownOtherSelection::~KORBaseUnknownOtherSelection() { SetSelectionPath(nullptr); }

void KORBaseUnknownOtherSelection::SetSelectionPath(KORPathElement* iPath)
{
  if (iPath)
    iPath->AddRef();
  if (_path)
    _path->Release();
  _path = iPath;
}

KORListValKORUnicodeString* KORBaseUnknownOtherSelection::ListDisplayNames()
{
  auto* names = new KORListValKORUnicodeString();
  KORBaseUnknown* object = GetExtendedObject();
  KORISpecObject_var feature(object);
  if (feature)
  {
    const KORUnicodeString name = feature->GetDisplayName();
    if (!name.IsNull() && name != KORUnicodeString(".1") && name != KORUnicodeString(".1.1"))
    {
      names->Append(name);
      return names;
    }
  }
  KORIAlias_var alias(object);
  if (alias)
  {
    const KORUnicodeString text = alias->GetAlias();
    if (!text.IsNull())
    {
      names->Append(text);
      return names;
    }
  }
  KORBaseUnknown* implementation = object ? object->GetImpl(0) : nullptr;
  const char* className = implementation ? implementation->IsA() : nullptr;
  names->Append(KORUnicodeString(className ? className : "KORBaseUnknown"));
  return names;
}

KORListValKORBaseUnknown_var* KORBaseUnknownOtherSelection::ListAlternates()
{
  if (!_path || _path->GetSize() < 2)
    return nullptr;
  KORBaseUnknown* second = (*_path)[1];
  if (!KOROtherSelectionOffers(second))
    return nullptr;
  // The path handed on: the second object and each later one that offers the interface, each with
  // those of its brothers that offer it.
  auto* alternatives = new KORPathElement();
  auto* list = new KORListValKORBaseUnknown_var();
  for (int i = 1; i < _path->GetSize(); ++i)
  {
    KORBaseUnknown* object = (*_path)[i];
    if (!KOROtherSelectionOffers(object))
      continue;
    alternatives->AddChildElement(object);
    if (i == 1)
      list->Append(KORBaseUnknown_var(object));
    for (KORBaseUnknown* brother : _path->BrotherList(i))
    {
      if (!KOROtherSelectionOffers(brother))
        continue;
      alternatives->AddBrotherElement(brother);
      if (i == 1)
        list->Append(KORBaseUnknown_var(brother));
    }
  }
  KORIAlternateSelection_var target(second);
  target->SetSelectionPath(alternatives);
  alternatives->Release();
  return list;
}
