#include "KORSiFiShuttleCont_SiShuttleFactory.h"

#include "KORFeatContainer.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORICreateInstance.h"
#include "KORIContainer.h"
#include "KORIModelEvents.h"
#include "KORISiList.h"
#include "KORISiListFactory.h"
#include "KORISiShuttle.h"
#include "KORISiShuttleFactory.h"
#include "KORISpecObject.h"
#include "KORPathElement.h"
#include "KORSiFiContShuttle.h"
#include "KORSiFiShuttleStartUp.h"
#include "KORSiMuModelEvents.h"
#include "KORSiMuNotifications.h"
#include "KORSiMuServices.h"
#include "TIE_KORICreateInstance.h"
#include "TIE_KORISiShuttleFactory.h"

#include <new>

KORImplementClass(KORSiFiShuttleCont_SiShuttleFactory, CodeExtension, KORExtensionAdapter, FittingSimulation)
KORImplementTIE(KORISiShuttleFactory, KORSiFiShuttleCont_SiShuttleFactory)

namespace
{
// Makes the shuttle container again when a document is read.
class KORSiFiContShuttleCreate : public KORBaseUnknown
{
  KORDeclareClass

public:
  HRESULT CreateInstance(void** oObject) { return KORFeatContainer::CreateInstanceOf(KORSiFiShuttleContType, oObject); }
};
} // namespace

KORImplementClass(KORSiFiContShuttleCreate, CodeExtension, KORBaseUnknown, FittingSimulation)
KORImplementTIE(KORICreateInstance, KORSiFiContShuttleCreate)

namespace
{
struct KORSiFiShuttleContRegistration
{
  KORSiFiShuttleContRegistration()
  {
    KORDictionary& dictionary = KORDictionary::Instance();
    dictionary.AddLateTypeExtension(KORSiFiShuttleContType, KORISiShuttleFactory::MetaObject(),
                                    [](KORBaseUnknown* iContainer) -> KORExtensionAdapter* {
                                      return new KORSiFiShuttleCont_SiShuttleFactory(iContainer);
                                    });
    dictionary.AddLateTypeExtension(KORSiFiShuttleContType, KORICreateInstance::MetaObject(),
                                    []() -> KORBaseUnknown* { return new KORSiFiContShuttleCreate; });
    KORSiMuModelEvents::RegisterOn(KORSiFiShuttleContType);
  }
};
const KORSiFiShuttleContRegistration SiFiShuttleContRegistration;

// The first list that the current selection yields, searching each selected path from its leaf.
KORISiList* KORSiFiListFromSelection()
{
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  if (!editor)
    return nullptr;
  for (const KORBaseUnknown_var& selected : editor->GetSelection())
  {
    KORBaseUnknown* element = selected.GetPointer();
    if (!element)
      continue;
    if (element->IsAKindOf("KORPathElement"))
    {
      const auto* path = static_cast<const KORPathElement*>(element);
      for (int j = path->GetSize() - 1; j >= 0; --j)
      {
        KORISiList_var list((*path)[j]);
        if (list)
        {
          list->AddRef();
          return list;
        }
      }
      continue;
    }
    KORISiList_var list(element);
    if (list)
    {
      list->AddRef();
      return list;
    }
  }
  return nullptr;
}
} // namespace

KORSiFiShuttleCont_SiShuttleFactory::KORSiFiShuttleCont_SiShuttleFactory(KORBaseUnknown* iContainer)
  : KORExtensionAdapter(iContainer)
{
}

KORSiFiShuttleCont_SiShuttleFactory::~KORSiFiShuttleCont_SiShuttleFactory() = default;

KORISiShuttle* KORSiFiShuttleCont_SiShuttleFactory::NewShuttle(const KORUnicodeString& iName, KORISiList* iList)
{
  KORIContainer_var container(GetExtendedObject());
  KORBaseUnknown* implementation = GetExtendedObject() ? GetExtendedObject()->GetImpl(0) : nullptr;
  if (!container || !implementation || !implementation->IsAKindOf("KORFeature"))
    return nullptr;
  KORFeatureDocument* document = static_cast<KORFeature*>(implementation)->GetDocument();
  KORIContainer* startUps = KORSiMuFindStartUpCont(document, 1);
  KORISpecObject* startUp = KORSiFiFindOrCreateShuttleStartUp(startUps);
  if (startUps)
    startUps->Release();
  if (!startUp)
    return nullptr;
  KORISpecObject* instance = startUp->Instanciate(iName, container);
  startUp->Release();
  if (!instance)
    return nullptr;
  KORISiShuttle_var shuttle(static_cast<KORBaseUnknown*>(instance));
  if (!shuttle)
  {
    instance->Release();
    return nullptr;
  }
  shuttle->SetAnchor(KORMathTransformation(), -1);
  if (iList)
    shuttle->AddProductList(iList);
  else if (KORISiList* selected = KORSiFiListFromSelection())
  {
    shuttle->AddProductList(selected);
    selected->Release();
  }
  else
  {
    KORISiListFactory_var factory(static_cast<KORBaseUnknown*>(instance));
    KORISiList* made = factory ? factory->NewList(KORUnicodeString(""), 2, 1) : nullptr;
    if (made)
    {
      shuttle->AddProductList(made);
      made->Release();
    }
  }
  KORIModelEvents_var events(GetExtendedObject());
  if (events)
  {
    events->ConnectTo(instance);
    events->Dispatch(KORCreate(instance, implementation));
  }
  KORSiMuModifSpecEvent(implementation);
  instance->Release();
  KORISiShuttle* answer = shuttle;
  answer->AddRef();
  return answer;
}

KORISiShuttleFactory* KORSiFiContShuttle::GetFactory(KORDocument* iDocument)
{
  return static_cast<KORISiShuttleFactory*>(
    KORSiMuFindContainers(iDocument, KORISiShuttleFactory::ClassName(), KORSiFiShuttleContType, 1));
}
