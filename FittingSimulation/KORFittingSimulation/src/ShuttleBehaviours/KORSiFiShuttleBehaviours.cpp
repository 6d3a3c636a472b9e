#include "KORSiFiShuttle_Edit.h"
#include "KORSiFiShuttle_LifeCycleObject.h"
#include "KORSiFiShuttle_NavigateObject.h"

#include "KORCommandHeader.h"
#include "KORDictionary.h"
#include "KORFeature.h"
#include "KORIEdit.h"
#include "KORINavigateObject.h"
#include "KORISiList.h"
#include "KORISiListSearchable.h"
#include "KORISiShuttle.h"
#include "KORISiTemporaryObject.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORListValKORUnicodeString.h"
#include "KORPathElement.h"
#include "KORSiFiShuttleCommand.h"
#include "KORSiMuRemovalEvents.h"
#include "KORSiMuServices.h"
#include "KORFeatureDocument.h"
#include "LifeCycleObject.h"
#include "TIE_KORIEdit.h"
#include "TIE_KORINavigateObject.h"
#include "TIE_LifeCycleObject.h"

#include <vector>

KORImplementClass(KORSiFiShuttle_Edit, DataExtension, KORExtIEdit, FittingSimulation)
KORImplementTIE(KORIEdit, KORSiFiShuttle_Edit)
KORImplementClass(KORSiFiShuttle_LifeCycleObject, DataExtension, KORSpecObjectExt, FittingSimulation)
KORImplementTIE(LifeCycleObject, KORSiFiShuttle_LifeCycleObject)
KORImplementClass(KORSiFiShuttle_NavigateObject, DataExtension, KORExtensionAdapter, FittingSimulation)
KORImplementTIE(KORINavigateObject, KORSiFiShuttle_NavigateObject)

namespace
{
template <class Extension>
KORExtensionAdapter* KORMakeShuttleExtension(KORBaseUnknown* iShuttle)
{
  return new Extension(iShuttle);
}

const int shuttleBehavioursRegistration =
  (KORDictionary::Instance().AddLateTypeExtension("SHUTTLE", KORIEdit::MetaObject(),
                                                  &KORMakeShuttleExtension<KORSiFiShuttle_Edit>),
   KORDictionary::Instance().AddLateTypeExtension("SHUTTLE", LifeCycleObject::MetaObject(),
                                                  &KORMakeShuttleExtension<KORSiFiShuttle_LifeCycleObject>),
   KORDictionary::Instance().AddLateTypeExtension("SHUTTLE", KORINavigateObject::MetaObject(),
                                                  &KORMakeShuttleExtension<KORSiFiShuttle_NavigateObject>),
   0);

// The shuttle's product lists, in order (null entries kept).
std::vector<KORISiList_var> KORShuttleProductListsOf(KORISiShuttle* iShuttle)
{
  std::vector<KORISiList_var> lists;
  const int count = iShuttle ? iShuttle->GetNbProductLists() : 0;
  for (int i = 0; i < count; ++i)
  {
    KORISiList* list = iShuttle->GetProductList(i);
    lists.emplace_back(list);
    if (list)
      list->Release();
  }
  return lists;
}
// A list with no removal of its own leaves its document as any feature does.
void KORShuttleRemoveFromDocument(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  if (!implementation || !implementation->IsAKindOf("KORFeature"))
    return;
  auto* feature = static_cast<KORFeature*>(implementation);
  if (KORFeatureDocument* document = feature->GetDocument())
    document->RemoveFeature(feature);
}
} // namespace

KORSiFiShuttle_Edit::KORSiFiShuttle_Edit(KORBaseUnknown* iShuttle) : KORExtIEdit(iShuttle) {}

KORSiFiShuttle_Edit::~KORSiFiShuttle_Edit() = default;

KORCommand* KORSiFiShuttle_Edit::Activate(KORPathElement* iPath)
{
  KORISiShuttle* shuttle = nullptr;
  if (iPath)
    shuttle = static_cast<KORISiShuttle*>(iPath->SearchElement(IID_KORISiShuttle));
  else if (KORISiShuttle_var own(GetExtendedObject()); own)
  {
    shuttle = own;
    shuttle->AddRef();
  }
  if (!shuttle)
    return nullptr;
  KORCommandHeader* header = KORCommandHeader::GetHeaderFromList("SimulationMove");
  if (!header)
  {
    shuttle->Release();
    return nullptr;
  }
  // A shuttle still waiting from an edit whose command never ran gives way to this one.
  if (KORSiFiShuttleCommand::_Argument)
    KORSiFiShuttleCommand::_Argument->Release();
  KORSiFiShuttleCommand::_Argument = shuttle;
  KORCommand* command = header->StartCommand();
  // No command will take the shuttle: it must not be edited by whatever command starts next.
  if (!command && KORSiFiShuttleCommand::_Argument)
  {
    KORSiFiShuttleCommand::_Argument->Release();
    KORSiFiShuttleCommand::_Argument = nullptr;
  }
  return command;
}

KORSiFiShuttle_LifeCycleObject::KORSiFiShuttle_LifeCycleObject(KORBaseUnknown* iShuttle) : KORSpecObjectExt(iShuttle) {}

KORSiFiShuttle_LifeCycleObject::~KORSiFiShuttle_LifeCycleObject() = default;

void KORSiFiShuttle_LifeCycleObject::remove(int iForCloseContext)
{
  KORFeature* feature = GetFeature();
  if (iForCloseContext == 0 && feature)
  {
    KORISiShuttle_var shuttle(static_cast<KORBaseUnknown*>(feature));
    for (const KORISiList_var& list : KORShuttleProductListsOf(shuttle))
    {
      KORISiTemporaryObject_var temporary(list);
      if (!temporary || !temporary->IsTemporary() || KORISiListSearchable_var(list))
        continue;
      if (LifeCycleObject_var removal(list); removal)
        removal->remove(0);
      else
        KORShuttleRemoveFromDocument(list);
    }
    KORSiMuDeleteModelEvent(feature, nullptr);
    if (KORBaseUnknown* container = KORSiMuFindContainers(feature->GetDocument(), "KORISiShuttleFactory",
                                                          "KORSiFiContShuttle", 0))
    {
      KORSiMuModifAllSpecEvent(container);
      container->Release();
    }
  }
  KORSpecObjectExt::remove(iForCloseContext);
}

KORSiFiShuttle_NavigateObject::KORSiFiShuttle_NavigateObject(KORBaseUnknown* iShuttle) : KORExtensionAdapter(iShuttle) {}

KORSiFiShuttle_NavigateObject::~KORSiFiShuttle_NavigateObject() = default;

KORListValKORUnicodeString* KORSiFiShuttle_NavigateObject::GetIdentificators()
{
  KORISiShuttle_var shuttle(GetExtendedObject());
  auto* identificators = new KORListValKORUnicodeString();
  identificators->Append(shuttle ? shuttle->GetShuttleName() : KORUnicodeString());
  return identificators;
}

KORListValKORBaseUnknown_var* KORSiFiShuttle_NavigateObject::GetChildren()
{
  KORISiShuttle_var shuttle(GetExtendedObject());
  KORListValKORBaseUnknown_var* children = nullptr;
  for (const KORISiList_var& list : KORShuttleProductListsOf(shuttle))
  {
    if (!list)
      continue;
    const bool nested = static_cast<bool>(KORISiShuttle_var(list));
    const int type = list->GetListType();
    const bool shown = nested || (KORISiListSearchable_var(list) && type != 3 && type != 4);
    if (!shown)
      continue;
    if (!children)
      children = new KORListValKORBaseUnknown_var();
    children->Append(KORBaseUnknown_var(list));
  }
  return children;
}
