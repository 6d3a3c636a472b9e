#include "CompareOctet.h"
#include "KORCircle.h"
#include "KORCone.h"
#include "KORConic.h"
#include "KORCurvNamingContextExt.h"
#include "KORCylinder.h"
#include "KORDictionary.h"
#include "KORElementarySurface.h"
#include "KOREllipse.h"
#include "KORError.h"
#include "KORFace.h"
#include "KORGeoNamingContextExt.h"
#include "KORHyperbola.h"
#include "KORIBrothers.h"
#include "KORINamingContext.h"
#include "KORLinkableLineTmp.h"
#include "KORLinkablePlanTmp.h"
#include "KORLinkablePointTmp.h"
#include "KORLinkableSurfTmp.h"
#include "KORMathAxis.h"
#include "KORParabola.h"
#include "KORPlane.h"
#include "KORRevolutionSurface.h"
#include "KORSO.h"
#include "KORSphere.h"
#include "KORSubGeoNames.h"
#include "KORTorus.h"
#include "TIE_KORIBrothers.h"
#include "TIE_KORINamingContext.h"

#include <memory>
#include <vector>

KORImplementClass(KORCurvNamingContextExt, DataExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementClass(KORGeoNamingContextExt, DataExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORINamingContext, KORCurvNamingContextExt)
KORImplementTIE(KORIBrothers, KORCurvNamingContextExt)
KORImplementTIE(KORINamingContext, KORGeoNamingContextExt)
KORImplementTIE(KORIBrothers, KORGeoNamingContextExt)

namespace
{
const int KORSubGeoRegistrations = [] {
  KORDictionary& dictionary = KORDictionary::Instance();
  for (const char* lateType : {"KOR_20_1", "KOR_21_1", "KOR_22_1", "KOR_23_1"})
  {
    dictionary.AddLateTypeExtension(lateType, KORINamingContext::MetaObject(), &KORCurvNamingContextExt::CreateItself);
    dictionary.AddLateTypeExtension(lateType, KORIBrothers::MetaObject(), &KORCurvNamingContextExt::CreateItself);
  }
  for (const char* lateType : {"KOR_5_1", "KOR_6_1"})
  {
    dictionary.AddLateTypeExtension(lateType, KORINamingContext::MetaObject(), &KORGeoNamingContextExt::CreateItself);
    dictionary.AddLateTypeExtension(lateType, KORIBrothers::MetaObject(), &KORGeoNamingContextExt::CreateItself);
  }
  return 1;
}();

// A made sub-element: the object with its creation reference, or null.
using KORSubGeoMade = KORLinkableTmp*;

// The sub-elements of one element: its kind's names in their order, and the maker of each.
class KORSubGeoKind
{
public:
  virtual ~KORSubGeoKind() = default;
  virtual std::vector<KORSubGeoName> Names() const = 0;
  virtual KORSubGeoMade Make(KORSubGeoName iName) const = 0;

  // The sub-element of a name (null for none of the kind's), or each one in order into the set. A
  // legacy element that cannot be read any more makes nothing.
  KORSubGeoMade Resolve(const _SEQUENCE_octet& iName) const
  {
    for (KORSubGeoName name : Names())
      if (CompareOctet(iName, KORSubGeoNameOctets(name)))
        return Made(name);
    return nullptr;
  }
  void AddAll(KORSO& ioSet) const
  {
    for (KORSubGeoName name : Names())
      if (KORSubGeoMade made = Made(name))
      {
        ioSet.AddElement(made, 1);
        made->Release();
      }
  }

private:
  KORSubGeoMade Made(KORSubGeoName iName) const
  {
    try
    {
      return Make(iName);
    }
    catch (const KORError&)
    {
      return nullptr;
    }
  }
};

const _SEQUENCE_octet& NameOf(KORSubGeoName iName) { return KORSubGeoNameOctets(iName); }

// --- Conics -------------------------------------------------------------------------------------

class KORSubGeoCircle final : public KORSubGeoKind
{
public:
  explicit KORSubGeoCircle(const KORCircle_var& iCircle) : _circle(iCircle), _father(iCircle) {}
  std::vector<KORSubGeoName> Names() const override
  {
    return {KORSubGeoName::Plane, KORSubGeoName::Center, KORSubGeoName::Axis};
  }
  KORSubGeoMade Make(KORSubGeoName iName) const override
  {
    KORMathPoint centre;
    _circle->GetOrigin(centre);
    switch (iName)
    {
    case KORSubGeoName::Plane:
      return new KORLinkablePlanTmp(_circle->GetAxis(), _father, NameOf(iName));
    case KORSubGeoName::Center:
      return new KORLinkablePointTmp(centre, _father, NameOf(iName));
    case KORSubGeoName::Axis:
      return new KORLinkableLineTmp(centre, KORMathDirection(_circle->GetAxis().GetNormal()), _father, NameOf(iName));
    default:
      return nullptr;
    }
  }

private:
  KORCircle_var _circle;
  KORILinkableObject_var _father;
};

class KORSubGeoConic final : public KORSubGeoKind
{
public:
  explicit KORSubGeoConic(const KORConic_var& iConic) : _conic(iConic), _father(iConic) {}
  std::vector<KORSubGeoName> Names() const override { return {KORSubGeoName::Plane}; }
  KORSubGeoMade Make(KORSubGeoName iName) const override
  {
    return iName == KORSubGeoName::Plane ? new KORLinkablePlanTmp(_conic->GetAxis(), _father, NameOf(iName)) : nullptr;
  }

private:
  KORConic_var _conic;
  KORILinkableObject_var _father;
};

// The kind of a legacy conic, null for none.
std::unique_ptr<KORSubGeoKind> KORSubGeoCurveKind(KORBaseUnknown* iElement)
{
  if (KORCircle_var circle = iElement)
    return std::make_unique<KORSubGeoCircle>(circle);
  KORConic_var conic;
  if (KORHyperbola_var hyperbola = iElement)
    conic = KORConic_var(hyperbola);
  else if (KOREllipse_var ellipse = iElement)
    conic = KORConic_var(ellipse);
  else if (KORParabola_var parabola = iElement)
    conic = KORConic_var(parabola);
  return conic ? std::make_unique<KORSubGeoConic>(conic) : nullptr;
}

// --- Surfaces and faces -------------------------------------------------------------------------

enum class KORSubGeoSurface
{
  Cylinder,
  Cone,
  Sphere,
  Torus,
  Revolution,
  Plane
};

class KORSubGeoSurfaceKind final : public KORSubGeoKind
{
public:
  KORSubGeoSurfaceKind(KORSubGeoSurface iKind, const KORSurface_var& iSurface, KORBaseUnknown* iFace)
    : _kind(iKind), _surface(iSurface), _father(iSurface), _face(iFace)
  {
  }
  std::vector<KORSubGeoName> Names() const override
  {
    std::vector<KORSubGeoName> names;
    switch (_kind)
    {
    case KORSubGeoSurface::Cylinder:
    case KORSubGeoSurface::Revolution:
      names = {KORSubGeoName::Axis};
      break;
    case KORSubGeoSurface::Cone:
      names = {KORSubGeoName::Axis, KORSubGeoName::Top};
      break;
    case KORSubGeoSurface::Sphere:
      names = {KORSubGeoName::Center};
      break;
    case KORSubGeoSurface::Torus:
      names = {KORSubGeoName::Plane, KORSubGeoName::Axis, KORSubGeoName::Center};
      break;
    case KORSubGeoSurface::Plane:
      break;
    }
    if (_face)
      names.push_back(KORSubGeoName::Surface);
    return names;
  }
  KORSubGeoMade Make(KORSubGeoName iName) const override
  {
    if (iName == KORSubGeoName::Surface)
      return _face ? new KORLinkableSurfTmp(_surface, KORILinkableObject_var(_face), NameOf(iName)) : nullptr;
    if (iName == KORSubGeoName::Top)
    {
      // The value form: the output form of a legacy cone leaves the point as it was.
      return new KORLinkablePointTmp(KORCone_var(_surface)->GetApex(), _father, NameOf(iName));
    }
    const KORMathAxis axis = Axis();
    switch (iName)
    {
    case KORSubGeoName::Axis:
      return new KORLinkableLineTmp(axis, _father, NameOf(iName));
    case KORSubGeoName::Center:
      return new KORLinkablePointTmp(axis.GetOrigin(), _father, NameOf(iName));
    case KORSubGeoName::Plane:
      return new KORLinkablePlanTmp(KORMathPlane(axis.GetOrigin(), axis.GetThirdDirection()), _father, NameOf(iName));
    default:
      return nullptr;
    }
  }

private:
  KORMathAxis Axis() const
  {
    KORMathAxis axis;
    if (_kind == KORSubGeoSurface::Revolution)
      KORRevolutionSurface_var(_surface)->GetAxis(axis);
    else
      KORElementarySurface_var(_surface)->GetAxis(axis);
    return axis;
  }

  KORSubGeoSurface _kind;
  KORSurface_var _surface;
  KORILinkableObject_var _father;
  KORBaseUnknown_var _face;
};

// The element itself, or the surface of the face, asked for a kind.
template <class Handle>
KORSurface_var KORSubGeoAskSurface(KORBaseUnknown* iElement, KORFace* iFace)
{
  if (!iFace)
    return KORSurface_var(Handle(iElement));
  KORSurface* support = iFace->GetSupportSurface(nullptr);
  KORSurface_var answer = KORSurface_var(Handle(static_cast<KORBaseUnknown*>(support)));
  if (support)
    support->Release();
  return answer;
}

std::unique_ptr<KORSubGeoKind> KORSubGeoSurfaceKindOf(KORBaseUnknown* iElement)
{
  void* asked = nullptr;
  KORBaseUnknown_var faceObject;
  if (iElement->QueryInterface("KORFace", &asked) == S_OK && asked)
  {
    faceObject = static_cast<KORBaseUnknown*>(asked);
    static_cast<KORBaseUnknown*>(asked)->Release();
  }
  auto* face = static_cast<KORFace*>(faceObject.GetPointer());
  // The first kind that answers decides.
  using Ask = KORSurface_var (*)(KORBaseUnknown*, KORFace*);
  const std::pair<KORSubGeoSurface, Ask> order[] = {
    {KORSubGeoSurface::Cylinder, &KORSubGeoAskSurface<KORCylinder_var>},
    {KORSubGeoSurface::Cone, &KORSubGeoAskSurface<KORCone_var>},
    {KORSubGeoSurface::Sphere, &KORSubGeoAskSurface<KORSphere_var>},
    {KORSubGeoSurface::Torus, &KORSubGeoAskSurface<KORTorus_var>},
    {KORSubGeoSurface::Revolution, &KORSubGeoAskSurface<KORRevolutionSurface_var>},
  };
  for (const auto& [kind, ask] : order)
    if (KORSurface_var surface = ask(iElement, face))
      return std::make_unique<KORSubGeoSurfaceKind>(kind, surface, face);
  // A plane only through a face.
  if (face)
    if (KORSurface_var plane = KORSubGeoAskSurface<KORPlane_var>(iElement, face))
      return std::make_unique<KORSubGeoSurfaceKind>(KORSubGeoSurface::Plane, plane, face);
  return nullptr;
}

// The answer of a name: the object asked for the interface (itself when none is named), its
// creation reference given back.
KORBaseUnknown* KORSubGeoAnswer(KORSubGeoMade iMade, const char* iInterfaceName)
{
  if (!iMade)
    return nullptr;
  if (!iInterfaceName)
    return iMade;
  void* answer = nullptr;
  iMade->QueryInterface(iInterfaceName, &answer);
  iMade->Release();
  return static_cast<KORBaseUnknown*>(answer);
}

KORSO* KORSubGeoBrothers(const KORSubGeoKind* iKind)
{
  auto* set = new KORSO(0);
  if (iKind)
    iKind->AddAll(*set);
  return set;
}

KORBaseUnknown* KORSubGeoResolve(const KORSubGeoKind* iKind, const _SEQUENCE_octet& iName, const char* iInterfaceName)
{
  return iKind ? KORSubGeoAnswer(iKind->Resolve(iName), iInterfaceName) : nullptr;
}

// Reading an element that can no longer be read finds no kind.
template <class Find>
std::unique_ptr<KORSubGeoKind> KORSubGeoFind(KORBaseUnknown* iElement, Find iFind)
{
  if (!iElement)
    return nullptr;
  try
  {
    return iFind(iElement);
  }
  catch (const KORError&)
  {
    return nullptr;
  }
}
} // namespace

const _SEQUENCE_octet& KORSubGeoNameOctets(KORSubGeoName iName)
{
  static const auto octets = [](const char* iText, unsigned long iLength) {
    return _SEQUENCE_octet(iLength, reinterpret_cast<const unsigned char*>(iText));
  };
  static const _SEQUENCE_octet names[] = {octets("Plane", 5), octets("Center", 6), octets("Axis", 4), octets("Top", 3),
                                          octets("Surface", 7)};
  return names[static_cast<int>(iName)];
}

int CompareOctet(const _SEQUENCE_octet& iFirst, const _SEQUENCE_octet& iSecond) { return iFirst == iSecond ? 1 : 0; }

// --- The two contexts ---------------------------------------------------------------------------

KORExtensionAdapter* KORCurvNamingContextExt::CreateItself(KORBaseUnknown* iElement)
{
  return new KORCurvNamingContextExt(iElement);
}

KORSO* KORCurvNamingContextExt::GetBrothers() const
{
  return KORSubGeoBrothers(KORSubGeoFind(GetExtendedObject(), &KORSubGeoCurveKind).get());
}

KORBaseUnknown* KORCurvNamingContextExt::GetObject_B(const _SEQUENCE_octet& iName, KORIBindParameters*,
                                                     const char* iInterfaceName)
{
  return KORSubGeoResolve(KORSubGeoFind(GetExtendedObject(), &KORSubGeoCurveKind).get(), iName, iInterfaceName);
}

KORExtensionAdapter* KORGeoNamingContextExt::CreateItself(KORBaseUnknown* iElement)
{
  return new KORGeoNamingContextExt(iElement);
}

KORSO* KORGeoNamingContextExt::GetBrothers() const
{
  return KORSubGeoBrothers(KORSubGeoFind(GetExtendedObject(), &KORSubGeoSurfaceKindOf).get());
}

KORBaseUnknown* KORGeoNamingContextExt::GetObject_B(const _SEQUENCE_octet& iName, KORIBindParameters*,
                                                    const char* iInterfaceName)
{
  return KORSubGeoResolve(KORSubGeoFind(GetExtendedObject(), &KORSubGeoSurfaceKindOf).get(), iName, iInterfaceName);
}
