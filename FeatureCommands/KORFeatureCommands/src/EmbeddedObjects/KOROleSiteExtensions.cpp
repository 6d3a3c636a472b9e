#include "KORContentObjectModelEvents.h"
#include "KORSpecOleSiteRemove.h"
#include "KORSpecSiteController.h"
#include "KORSpecSiteEditMove2D.h"

#include "KOR2DManipulatorAgent.h"
#include "KORDelete.h"
#include "KORI2DGeoVisu.h"
#include "KORDictionary.h"
#include "KORFeature.h"
#include "KORIContentObjectEvents.h"
#include "KORIEditMove2D.h"
#include "KORIInsertedObject.h"
#include "KORIModelEvents.h"
#include "KORIOleInsertedObject.h"
#include "KORISpecAttrAccess.h"
#include "KORMathTransformation2D.h"
#include "KORModify.h"
#include "KOROleCommandServices.h"
#include "KORTrace.h"
#include "LifeCycleObject.h"
#include "TIE_KORIEditMove2D.h"
#include "TIE_KORIModelEvents.h"
#include "TIE_LifeCycleObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

KORImplementClass(KORContentObjectModelEvents, DataExtension, KORExtIModelEvents, FeatureCommands)
KORImplementTIE(KORIModelEvents, KORContentObjectModelEvents)
KORImplementClass(KORSpecSiteEditMove2D, DataExtension, KORExtensionAdapter, FeatureCommands)
KORImplementTIE(KORIEditMove2D, KORSpecSiteEditMove2D)
KORImplementClass(KORSpecOleSiteRemove, DataExtension, KORSpecObjectExt, FeatureCommands)
KORImplementTIE(LifeCycleObject, KORSpecOleSiteRemove)

namespace
{
template <class Extension>
KORExtensionAdapter* KORMakeOleSiteExtension(KORBaseUnknown* iSite)
{
  return new Extension(iSite);
}

const int oleSiteExtensionsRegistration =
  (KORDictionary::Instance().AddLateTypeExtension("KOROleSite", KORIModelEvents::MetaObject(),
                                                  &KORMakeOleSiteExtension<KORContentObjectModelEvents>),
   KORDictionary::Instance().AddLateTypeExtension("KOROleSite", KORIEditMove2D::MetaObject(),
                                                  &KORMakeOleSiteExtension<KORSpecSiteEditMove2D>),
   KORDictionary::Instance().AddLateTypeExtension("KOROleSite", LifeCycleObject::MetaObject(),
                                                  &KORMakeOleSiteExtension<KORSpecOleSiteRemove>),
   0);

// A missing attribute reads 0.
double KORReadSiteDouble(const KORISpecAttrAccess_var& iAccess, const char* iName)
{
  KORISpecAttrKey_var key(iAccess->GetAttrKey(iName));
  if (!key)
    return 0.;
  key->Release();
  return iAccess->GetDouble(key, 0);
}

void KORWriteSiteDouble(const KORISpecAttrAccess_var& iAccess, const char* iName, double iValue)
{
  KORISpecAttrKey_var key(iAccess->GetAttrKey(iName));
  if (!key)
    return;
  key->Release();
  iAccess->SetDouble(key, iValue, 0);
}

void KORDispatchToSite(KORBaseUnknown* iSite, const KORNotification& iNotification)
{
  void* found = nullptr;
  if (!iSite || FAILED(iSite->QueryInterface(IID_KORIModelEvents, &found)))
  {
    KOROleTraceLine("****** SpecEvents == NULL_var ******* \n");
    return;
  }
  auto* events = static_cast<KORIModelEvents*>(found);
  events->Dispatch(iNotification);
  events->Release();
}

template <class Itf>
Itf* KORQuerySite(KORBaseUnknown* iSite, const IID& iIID)
{
  void* found = nullptr;
  return iSite && SUCCEEDED(iSite->QueryInterface(iIID, &found)) ? static_cast<Itf*>(found) : nullptr;
}

void KORSiteFollowing(KORBaseUnknown* iSite, bool iStart)
{
  if (KORIInsertedObject* inserted = KORQuerySite<KORIInsertedObject>(iSite, IID_KORIInsertedObject))
  {
    if (iStart)
      inserted->Start();
    else
      inserted->Stop();
    inserted->Release();
  }
}

bool KORFitsExtent(double iSize)
{
  return std::isfinite(iSize) && std::fabs(iSize) < static_cast<double>(std::numeric_limits<int32_t>::max());
}
} // namespace

KORCommand* KORSpecSiteEditMove2D::CreateManipulator()
{
  KORISpecAttrAccess_var access(GetExtendedObject());
  if (!access)
    return nullptr;
  const double x = KORReadSiteDouble(access, "XPos");
  const double y = KORReadSiteDouble(access, "YPos");
  const double width = KORReadSiteDouble(access, "Width");
  const double height = KORReadSiteDouble(access, "Height");
  auto* agent = new KOR2DManipulatorAgent(GetExtendedObject());
  agent->Set2DAxis({x + width / 2, y + height / 2}, {1, 0}, {0, 1});
  agent->Set2DBounds({x, y}, {x + width, y + height});
  void* found = nullptr;
  if (SUCCEEDED(GetExtendedObject()->QueryInterface(IID_KORI2DGeoVisu, &found)))
  {
    auto* visu = static_cast<KORI2DGeoVisu*>(found);
    // Dragging the picture moves the site.
    if (const KORRep* rep = visu->GiveRep())
    {
      auto handle = std::make_unique<KOR2DVisuHandle>(agent, "RectangleHandle", 2, 2, rep, 0, nullptr);
      handle->KeepRepOwner(visu);
      agent->AddTranslationHandle(std::move(handle));
    }
    visu->Release();
  }
  for (int corner = 0; corner < 4; ++corner)
    agent->Add2DScaleHandle(std::make_unique<KOR2DVisuHandle>(agent, "RectangleHandle", 2, 2, nullptr, 0, nullptr));
  agent->UpdateManipulators();
  return agent;
}

void KORSpecSiteEditMove2D::BeginMove(const KORMathTransformation2D& iTransformation)
{
  KORISpecAttrAccess_var access(GetExtendedObject());
  if (!access)
    return;
  const double x = KORReadSiteDouble(access, "XPos");
  const double y = KORReadSiteDouble(access, "YPos");
  _lowerLeft = KORMathPoint2D(x, y);
  _upperRight = KORMathPoint2D(x + KORReadSiteDouble(access, "Width"), y + KORReadSiteDouble(access, "Height"));
  _captured = true;
  Move(iTransformation);
}

void KORSpecSiteEditMove2D::Move(const KORMathTransformation2D& iTransformation)
{
  KORISpecAttrAccess_var access(GetExtendedObject());
  if (!_captured || !access)
    return;
  const KORMathPoint2D p = iTransformation * _lowerLeft;
  const KORMathPoint2D q = iTransformation * _upperRight;
  const double width = q.GetX() - p.GetX();
  const double height = q.GetY() - p.GetY();
  // A transformation that is not a number would write attributes no view can place and an extent
  // that no integer holds: the site stays as it was.
  if (!std::isfinite(p.GetX()) || !std::isfinite(p.GetY()) || !KORFitsExtent(width) || !KORFitsExtent(height))
    return;
  KORWriteSiteDouble(access, "XPos", p.GetX());
  KORWriteSiteDouble(access, "YPos", p.GetY());
  KORWriteSiteDouble(access, "Width", width);
  KORWriteSiteDouble(access, "Height", height);
  if (KORIOleInsertedObject* inserted = KOROleInsertedObjectOf(GetExtendedObject()))
  {
    IUnknown* unknown = inserted->GetOleObject();
    inserted->Release();
    IOleObject* object = nullptr;
    if (unknown && SUCCEEDED(unknown->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&object))))
    {
      SIZEL extent{static_cast<long>(width), static_cast<long>(height)};
      object->SetExtent(DVASPECT_CONTENT, &extent);
      object->Release();
    }
    if (unknown)
      unknown->Release();
  }
  KORDispatchToSite(GetExtendedObject(), KORModify(GetExtendedObject(), IID_KORIEditMove2D, 1));
}

void KORSpecOleSiteRemove::remove(int iForCloseContext)
{
  KOROpenOleLinkTrace();
  KOROleTraceLine("\n>\t-- KORSpecOleSiteRemove::remove called --  <\n");
  KORFeature* site = GetFeature();
  // Going with its whole document, the site has nothing of its own to clean; outside a document it was
  // never shown.
  if (site && iForCloseContext == 0 && site->GetDocument())
  {
    KORISpecAttrKey_var key(site->GetAttrKey("KORInsertedObject"));
    if (key)
      key->Release();
    KORISpecObject* object = key && site->TestAttrKey(key) == 1 ? site->GetSpecObject(key, 0) : nullptr;
    if (object)
    {
      object->Release();
      KORSpecSiteController::GetController().RemoveViewModifications(site);
      KORDispatchToSite(site, KORDelete(site));
      if (KORIOleInsertedObject* inserted = KOROleInsertedObjectOf(site))
      {
        inserted->Close();
        inserted->Release();
      }
    }
  }
  KORSpecObjectExt::remove(0);
}

KORSpecSiteController& KORSpecSiteController::GetController()
{
  static KORSpecSiteController controller;
  return controller;
}

// A site is followed once however often it is registered.
void KORSpecSiteController::ConsiderViewModifications(KORBaseUnknown* iSite)
{
  if (!iSite || IsRegistered(iSite))
    return;
  _sites.push_back(iSite);
  KORSiteFollowing(iSite, true);
  KORIContentObjectEvents* events = KORQuerySite<KORIContentObjectEvents>(iSite, IID_KORIContentObjectEvents);
  if (!events)
  {
    KOROleTraceLine("!!!!!!!!!!!!!!!!!!! NO INTERFACE OF KORIDataEvents  !!!!!!!!\n");
    return;
  }
  AddCallback(events->GetEventPublisher(), events->GetViewChangeEvent(), &KORSpecSiteController::OnViewChange, iSite);
  events->Release();
}

void KORSpecSiteController::RemoveViewModifications(KORBaseUnknown* iSite)
{
  if (!iSite || !IsRegistered(iSite))
    return;
  std::erase(_sites, iSite);
  if (KORIContentObjectEvents* events = KORQuerySite<KORIContentObjectEvents>(iSite, IID_KORIContentObjectEvents))
  {
    RemoveCallbacksOn(events->GetEventPublisher(), events->GetViewChangeEvent(), iSite);
    events->Release();
  }
  else
    KOROleTraceLine("!!!!!!!!!!!!!!!!!!! NO INTERFACE OF KORIDataEvents  !!!!!!!!\n");
  KORSiteFollowing(iSite, false);
}

int KORSpecSiteController::IsRegistered(const KORBaseUnknown* iSite) const
{
  return std::find(_sites.begin(), _sites.end(), iSite) != _sites.end() ? 1 : 0;
}

void KORSpecSiteController::OnViewChange(KORCallbackEvent, void*, KORNotification*, KORCallbackData iSite, KORCallback)
{
  auto* site = static_cast<KORBaseUnknown*>(iSite);
  if (IsRegistered(site))
    KORDispatchToSite(site, KORModify(site, IID_KORIEditMove2D, 1));
}
