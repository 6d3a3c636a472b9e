#include "KORExtIVisu.h"

#include "KORExtIModelEvents.h"
#include "KORI2DGeoVisu.h"
#include "KORI3DGeoVisu.h"
#include "KORNotification.h"
#include "KORPathElement.h"
#include "KORPickPath.h"
#include "KORRep.h"
#include "KORRepPath.h"
#include "KORVisualization.h"

#include <algorithm>

KORImplementClass(KORExtIVisu, CodeExtension, KORExtensionAdapter, Visualization)
KORImplementClass(KORExtIModelEvents, CodeExtension, KORExtensionAdapter, Visualization)

KORExtIVisu::KORExtIVisu() = default;

KORExtIVisu::KORExtIVisu(KORBaseUnknown* iExtended) : KORExtensionAdapter(iExtended) {}

KORExtIVisu::~KORExtIVisu() = default;

void KORExtIVisu::SetGraphicAttribut() {}

KORRep* KORExtIVisu::GiveRep()
{
  if (!_rep)
    _rep.reset(BuildRep());
  return _rep.get();
}

KORRep* KORExtIVisu::GetRep()
{
  return _rep.get();
}

int KORExtIVisu::ModifyRep(const KORNotification&)
{
  ++_defaultModifies;
  return 0;
}

void KORExtIVisu::UnreferenceRep()
{
  _rep.reset();
}

int KORExtIVisu::BuildRepPath(KORPathElement&, KORRepPath& oRepPath)
{
  oRepPath.AddRep(_rep.get());
  return 0;
}

int KORExtIVisu::BuildHighlightLook(KORPathElement&, KORRepPath& oRepPath)
{
  oRepPath.AddRep(_rep.get());
  return 0;
}

int KORExtIVisu::DecodeGraphic(KORPickPath& iPickPath, KORPathElement& oPathElt)
{
  iPickPath.InitToLeafRep();
  if (_rep && iPickPath.NextFatherRep() == _rep.get())
    oPathElt.AddChildElement(GetExtendedObject(), 0);
  return 0;
}

KORExtIModelEvents::KORExtIModelEvents() = default;

KORExtIModelEvents::KORExtIModelEvents(KORBaseUnknown* iExtended) : KORExtensionAdapter(iExtended) {}

KORExtIModelEvents::~KORExtIModelEvents()
{
  for (KORBaseUnknown* object : _connected)
    object->Release();
}

void KORExtIModelEvents::Dispatch(const KORNotification& iNotification)
{
  if (KORVisualization* scene = KORVisualization::GetCurrent())
    scene->LogDispatch(GetExtendedObject() ? GetExtendedObject() : this, iNotification);
  // A receiver may disconnect itself: deliver to a copy of the list, each held meanwhile.
  std::vector<KORBaseUnknown*> receivers = _connected;
  for (KORBaseUnknown* receiver : receivers)
    receiver->AddRef();
  for (KORBaseUnknown* receiver : receivers)
  {
    KORI3DGeoVisu* visu3D = nullptr;
    KORI2DGeoVisu* visu2D = nullptr;
    if (SUCCEEDED(receiver->QueryInterface(IID_KORI3DGeoVisu, reinterpret_cast<void**>(&visu3D))) && visu3D)
    {
      visu3D->ModifyRep(iNotification);
      visu3D->Release();
    }
    else if (SUCCEEDED(receiver->QueryInterface(IID_KORI2DGeoVisu, reinterpret_cast<void**>(&visu2D))) && visu2D)
    {
      visu2D->ModifyRep(iNotification);
      visu2D->Release();
    }
  }
  for (KORBaseUnknown* receiver : receivers)
    receiver->Release();
}

KORBaseUnknown* KORExtIModelEvents::GetDispatcher()
{
  return this;
}

void KORExtIModelEvents::ConnectTo(KORBaseUnknown* iObject)
{
  if (!iObject)
    return;
  if (KORVisualization* scene = KORVisualization::GetCurrent())
    scene->LogConnection(this, iObject, true);
  if (std::find(_connected.begin(), _connected.end(), iObject) != _connected.end())
    return;
  iObject->AddRef();
  _connected.push_back(iObject);
}

void KORExtIModelEvents::DeconnectFrom(KORBaseUnknown* iObject)
{
  if (!iObject)
    return;
  if (KORVisualization* scene = KORVisualization::GetCurrent())
    scene->LogConnection(this, iObject, false);
  const auto found = std::find(_connected.begin(), _connected.end(), iObject);
  if (found == _connected.end())
    return;
  _connected.erase(found);
  iObject->Release();
}

// Logged only, not passed on: two objects connected to each other cannot send a notification round.
void KORExtIModelEvents::Receive(const KORNotification& iNotification)
{
  if (KORVisualization* scene = KORVisualization::GetCurrent())
    scene->LogDispatch(this, iNotification);
}
