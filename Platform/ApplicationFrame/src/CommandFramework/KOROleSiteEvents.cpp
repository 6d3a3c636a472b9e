#include "KOROleSiteEvents.h"

#include "KORFeature.h"
#include "KORIContentObjectEvents.h"
#include "KORIInsertedObject.h"
#include "KORIOleInsertedObject.h"
#include "KORMetaClass.h"
#include "TIE_KORIContentObjectEvents.h"
#include "TIE_KORIInsertedObject.h"

KORImplementClass(KOROleSiteEvents, Implementation, KORBaseUnknown, ApplicationFrame)
KORImplementTIE(KORIContentObjectEvents, KOROleSiteEvents)
KORImplementTIE(KORIInsertedObject, KOROleSiteEvents)

void KOROleSiteEvents::Attach(KORBaseUnknown* iSite)
{
  KORBaseUnknown* implementation = iSite ? iSite->GetImpl(0) : nullptr;
  const KORMetaClass* meta = implementation ? implementation->GetMetaObject() : nullptr;
  if (!meta || !meta->IsAKindOf(KORFeature::ClassId()))
    return;
  auto* site = static_cast<KORFeature*>(implementation);
  auto* events = new KOROleSiteEvents(site);
  site->AddDelegatedInterface(IID_KORIInsertedObject, events);
  site->AddDelegatedInterface(IID_KORIContentObjectEvents, events);
  events->Release();
}

KOROleSiteEvents::~KOROleSiteEvents() { Stop(); }

void KOROleSiteEvents::Start()
{
  void* found = nullptr;
  if (_view || FAILED(_site->QueryInterface(IID_KORIOleInsertedObject, &found)))
    return;
  auto* inserted = static_cast<KORIOleInsertedObject*>(found);
  IUnknown* object = inserted->GetOleObject();
  inserted->Release();
  void* view = nullptr;
  const bool viewed = object && SUCCEEDED(object->QueryInterface(IID_IViewObject, &view));
  if (object)
    object->Release();
  if (!viewed)
    return;
  _view = static_cast<IViewObject*>(view);
  if (FAILED(_view->SetAdvise(DVASPECT_CONTENT, 0, &_sink)))
  {
    _view->Release();
    _view = nullptr;
  }
}

void KOROleSiteEvents::Stop()
{
  if (!_view)
    return;
  _view->SetAdvise(DVASPECT_CONTENT, 0, nullptr);
  _view->Release();
  _view = nullptr;
}

HRESULT KOROleSiteEvents::Sink::QueryInterface(const IID& iIID, void** oPPV)
{
  *oPPV = iIID == IID_IUnknown ? this : nullptr;
  return *oPPV ? S_OK : E_NOINTERFACE;
}

void KOROleSiteEvents::Sink::OnViewChange(DWORD, long)
{
  _owner.GetCallbackManager()->DispatchCallbacks(_owner.GetViewChangeEvent(), nullptr, &_owner);
}
