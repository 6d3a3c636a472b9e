#include "KORLinkableTmp.h"

#include "KORFace.h"
#include "KORGeoFactoryTmp.h"
#include "KORIOrientation.h"
#include "KORISymbolicLink.h"
#include "KORLink_BindInterface.h"
#include "KORLinkableLineTmp.h"
#include "KORLinkablePlanTmp.h"
#include "KORLinkablePointTmp.h"
#include "KORLinkableSurfTmp.h"
#include "KORMathPoint.h"
#include "KORSubGeoGeometry.h"
#include "TIE_KORILinkableObject.h"
#include "TIE_KORIOrientation.h"

KORImplementClass(KORLinkableLineTmp, Implementation, KORImplementationAdapter, GeometryVisualization)
KORImplementClass(KORLinkablePlanTmp, Implementation, KORImplementationAdapter, GeometryVisualization)
KORImplementClass(KORLinkablePointTmp, Implementation, KORImplementationAdapter, GeometryVisualization)
KORImplementClass(KORLinkableSurfTmp, Implementation, KORImplementationAdapter, GeometryVisualization)
KORImplementTIE(KORILinkableObject, KORLinkableLineTmp)
KORImplementTIE(KORIOrientation, KORLinkableLineTmp)
KORImplementTIE(KORILinkableObject, KORLinkablePlanTmp)
KORImplementTIE(KORIOrientation, KORLinkablePlanTmp)
KORImplementTIE(KORILinkableObject, KORLinkablePointTmp)
KORImplementTIE(KORIOrientation, KORLinkablePointTmp)
KORImplementTIE(KORILinkableObject, KORLinkableSurfTmp)
KORImplementTIE(KORIOrientation, KORLinkableSurfTmp)

namespace
{
void KORSubGeoPut(const KORMathPoint& iPoint, double* oPoint)
{
  if (!oPoint)
    return;
  oPoint[0] = iPoint.GetX();
  oPoint[1] = iPoint.GetY();
  oPoint[2] = iPoint.GetZ();
}

// Starts the point at the origin; answers whether there is a point to fill.
bool KORSubGeoClear(double* oPoint)
{
  if (!oPoint)
    return false;
  oPoint[0] = oPoint[1] = oPoint[2] = 0.0;
  return true;
}

// The object asked for an interface it answers in its stead; the caller releases it.
template <class Itf>
Itf* KORSubGeoAsked(KORBaseUnknown* iObject)
{
  void* answer = nullptr;
  if (iObject->QueryInterface(Itf::ClassId(), &answer) != S_OK)
    return nullptr;
  return static_cast<Itf*>(answer);
}

} // namespace

// --- Base ---------------------------------------------------------------------------------------

KORLinkableTmp::KORLinkableTmp(const KORILinkableObject_var& iFather, const _SEQUENCE_octet& iName)
  : _father(iFather), _name(iName), _delegates(std::make_unique<KORSubGeoDelegates>())
{
}

KORLinkableTmp::~KORLinkableTmp() = default;

HRESULT KORLinkableTmp::QueryInterface(const IID& iIID, void** oPPV)
{
  const HRESULT own = KORImplementationAdapter::QueryInterface(iIID, oPPV);
  if (own != E_NOINTERFACE)
    return own;
  return _delegates->Query(iIID, oPPV);
}

void KORLinkableTmp::AddDelegatedInterface(KORBaseUnknown* iObject) { _delegates->Add(iObject); }

void KORLinkableTmp::NoteTemporaryGeometry(const KORBaseUnknown* iGeometry)
{
  // Made by the factory and held once by the handle, before any delegation.
  if (const KORBaseUnknown* implementation = iGeometry ? iGeometry->GetImpl() : nullptr)
    _geometryAlone = implementation->GetOwnCount() - 1;
}

void KORLinkableTmp::DropTemporaryGeometry(KORBaseUnknown* iGeometry)
{
  _delegates->Clear();
  KORBaseUnknown* implementation = iGeometry ? iGeometry->GetImpl() : nullptr;
  if (!implementation)
    return;
  // A caller holding what a name resolved into keeps it in the factory until it lets it go.
  if (implementation->GetOwnCount() - 1 > _geometryAlone)
    KORSubGeoRemoveWhenFree(implementation, _geometryAlone);
  else
    KORSubGeoRemove(iGeometry);
}

int KORLinkableTmp::IsNull() const { return _father ? _father->IsNull() : 1; }

KORISymbolicLink* KORLinkableTmp::GetSymbolicLink()
{
  return static_cast<KORISymbolicLink*>(KORLink_BindInterface(GetImpl(), KORISymbolicLink::ClassName()));
}

KORBaseUnknown* KORLinkableTmp::BindInterface(const char* iInterfaceName)
{
  return _father ? KORLink_BindInterface(_father, iInterfaceName) : nullptr;
}

void KORLinkableTmp::GetIdentifier(_SEQUENCE_octet& oIdentifier, bool& oHoldsUuid) const
{
  oIdentifier = _name;
  oHoldsUuid = false;
}

KORBaseUnknown* KORLinkableTmp::GetDocument() const { return _father ? _father->GetDocument() : nullptr; }

_SEQUENCE_octet KORLinkableTmp::GetLocatorType() const
{
  return _father ? _father->GetLocatorType() : _SEQUENCE_octet();
}

// --- Line ---------------------------------------------------------------------------------------

KORLinkableLineTmp::KORLinkableLineTmp(KORMathAxis iAxis, KORILinkableObject_var iFather,
                                       const _SEQUENCE_octet& iName)
  : KORLinkableTmp(iFather, iName), _line(GetLineFromAxis(iAxis))
{
  NoteTemporaryGeometry(_line);
  if (_line)
    AddDelegatedInterface(_line->GetImpl());
}

KORLinkableLineTmp::KORLinkableLineTmp(KORMathPoint iOrigin, KORMathDirection iDirection,
                                       KORILinkableObject_var iFather, const _SEQUENCE_octet& iName)
  : KORLinkableTmp(iFather, iName), _line(GetLineFromOrigAndDir(iOrigin, iDirection))
{
  NoteTemporaryGeometry(_line);
  if (_line)
    AddDelegatedInterface(_line->GetImpl());
}

KORLinkableLineTmp::~KORLinkableLineTmp()
{
  DropTemporaryGeometry(_line);
  _line = nullptr;
}

int KORLinkableLineTmp::GetOrientation(const KORBaseUnknown*) { return 0; }

void KORLinkableLineTmp::GetOrientationPoint(const KORBaseUnknown*, double* oPoint)
{
  if (!KORSubGeoClear(oPoint))
    return;
  if (KORLine* line = KORSubGeoAsked<KORLine>(this))
  {
    KORMathPoint origin;
    line->GetOrigin(origin);
    KORSubGeoPut(origin, oPoint);
    line->Release();
  }
}

// --- Plane --------------------------------------------------------------------------------------

KORLinkablePlanTmp::KORLinkablePlanTmp(KORMathPlane iPlane, KORILinkableObject_var iFather,
                                       const _SEQUENCE_octet& iName)
  : KORLinkableTmp(iFather, iName), _plane(GetPlaneFromMathPlane(iPlane))
{
  NoteTemporaryGeometry(_plane);
  if (_plane)
    AddDelegatedInterface(_plane->GetImpl());
}

KORLinkablePlanTmp::~KORLinkablePlanTmp()
{
  DropTemporaryGeometry(_plane);
  _plane = nullptr;
}

int KORLinkablePlanTmp::GetOrientation(const KORBaseUnknown*) { return 0; }

void KORLinkablePlanTmp::GetOrientationPoint(const KORBaseUnknown*, double* oPoint)
{
  if (!KORSubGeoClear(oPoint))
    return;
  if (KORPlane* plane = KORSubGeoAsked<KORPlane>(this))
  {
    KORMathPoint origin;
    KORMathDirection first(1.0, 0.0, 0.0), second(1.0, 0.0, 0.0);
    plane->GetAxis(origin, first, second);
    KORSubGeoPut(origin, oPoint);
    plane->Release();
  }
}

// --- Point --------------------------------------------------------------------------------------

KORLinkablePointTmp::KORLinkablePointTmp(KORMathPoint iPoint, KORILinkableObject_var iFather,
                                         const _SEQUENCE_octet& iName)
  : KORLinkableTmp(iFather, iName), _point(GetCartPointFromPoint(iPoint))
{
  NoteTemporaryGeometry(_point);
  if (_point)
    AddDelegatedInterface(_point->GetImpl());
}

KORLinkablePointTmp::~KORLinkablePointTmp()
{
  DropTemporaryGeometry(_point);
  _point = nullptr;
}

int KORLinkablePointTmp::GetOrientation(const KORBaseUnknown*) { return 0; }

void KORLinkablePointTmp::GetOrientationPoint(const KORBaseUnknown*, double* oPoint)
{
  if (!KORSubGeoClear(oPoint))
    return;
  if (KORCartesianPoint* point = KORSubGeoAsked<KORCartesianPoint>(this))
  {
    KORMathPoint coordinates;
    point->GetMathPoint(coordinates);
    KORSubGeoPut(coordinates, oPoint);
    point->Release();
  }
}

// --- Surface ------------------------------------------------------------------------------------

KORLinkableSurfTmp::KORLinkableSurfTmp(KORSurface_var iSurface, KORILinkableObject_var iFather,
                                       const _SEQUENCE_octet& iName)
  : KORLinkableTmp(iFather, iName), _surface(iSurface)
{
  // The surface's own interface object: a legacy element serves the general surface interfaces by the
  // first of its families that answers, which need not be the one this surface was found as.
  if (_surface)
    AddDelegatedInterface(_surface);
  if (iFather)
    AddDelegatedInterface(iFather->GetImpl());
}

// The surface belongs to its model: it is only let go.
KORLinkableSurfTmp::~KORLinkableSurfTmp() = default;

int KORLinkableSurfTmp::GetOrientation(const KORBaseUnknown*) { return _surface ? _surface->GetOrientation() : 0; }

void KORLinkableSurfTmp::GetOrientationPoint(const KORBaseUnknown*, double* oPoint)
{
  if (!KORSubGeoClear(oPoint))
    return;
  KORBaseUnknown* asked = BindInterface("KORFace");
  if (!asked)
    return;
  KORMathPoint point;
  if (static_cast<KORFace*>(asked)->GetPointOnFace(point))
    KORSubGeoPut(point, oPoint);
  asked->Release();
}
