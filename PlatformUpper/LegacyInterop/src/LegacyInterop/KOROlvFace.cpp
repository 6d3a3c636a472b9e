#include "KOROlvFace.h"

#include "KORDictionary.h"
#include "KORError.h"
#include "KORExtensionAdapter.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KOROlvElement.h"
#include "KOROlvModel.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORVABinding.h"
#include "TIE_KORILinkableObject.h"

KORImplementClass(KOROlvFace, Implementation, KORFace, LegacyInterop)
KORImplementTIE(KORILinkableObject, KOROlvFace)

namespace
{
// The extension of a face element: it serves KORFace by making a face object on the element.
class KOROlvFaceExtension : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KOROlvFaceExtension(KORBaseUnknown* iElement) : KORExtensionAdapter(iElement) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElement) { return new KOROlvFaceExtension(iElement); }
};

KORBaseUnknown* KOROlvMakeFace(KORBaseUnknown* iExtension)
{
  auto* extension = static_cast<KOROlvFaceExtension*>(iExtension);
  return extension && extension->GetExtendedObject() ? new KOROlvFace(extension->GetExtendedObject()) : nullptr;
}

// The surface interface of a kind, when the element answers it and it can be read.
KORSurface* KOROlvFaceSurfaceAs(int iSurface, const char* iKind)
{
  try
  {
    return static_cast<KORSurface*>(KORVABindInterface(iSurface, iKind, 1));
  }
  catch (const KORError&)
  {
    return nullptr;
  }
}

// The element's surface, as a new reference: asked for its canonical kinds first, since a legacy
// surface element serves the general surface interface by the first of its families that answers.
KORSurface* KOROlvFaceSurface(const KORBaseUnknown* iElement)
{
  const KOROlvElement* face = KOROlvModel::Instance().FindElement(GetKORVAJele(iElement));
  if (!face || face->parents.empty())
    return nullptr;
  for (const char* kind :
       {"KORCylinder", "KORCone", "KORSphere", "KORTorus", "KORRevolutionSurface", "KORPlane", "KORSurface"})
    if (KORSurface* surface = KOROlvFaceSurfaceAs(face->parents.front(), kind))
      return surface;
  return nullptr;
}
} // namespace

KORImplementClass(KOROlvFaceExtension, DataExtension, KORExtensionAdapter, LegacyInterop)
static const KORRegisterAdapter KOROlvFaceAdapter(KOROlvFaceExtension::MetaObject(), KORFace::MetaObject(),
                                                  &KOROlvMakeFace);
static const int KOROlvFaceRegistered = KOROlvFace::Register();

int KOROlvFace::Register()
{
  static const int once =
    (KORDictionary::Instance().AddLateTypeExtension("KOR_6_1", KORFace::MetaObject(), &KOROlvFaceExtension::CreateItself),
     1);
  return once;
}

KOROlvFace::KOROlvFace(KORBaseUnknown* iElementObject)
  : KORBRepObject(static_cast<unsigned long>(GetKORVAJele(iElementObject))), _element(iElementObject)
{
}

KOROlvFace::~KOROlvFace() = default;

KORSurface* KOROlvFace::GetSupportSurface(const KORBody*) const { return KOROlvFaceSurface(_element); }

void KOROlvFace::GetBoundingBox(KORMathBox& oBox) const
{
  oBox.SetToEmpty();
  if (KORSurface* surface = KOROlvFaceSurface(_element))
  {
    surface->GetBoundingBox(oBox);
    surface->Release();
  }
}

int KOROlvFace::GetPointOnFace(KORMathPoint& oPoint) const
{
  KORSurface* surface = KOROlvFaceSurface(_element);
  if (!surface)
    return 0;
  int filled = 0;
  try
  {
    // The value forms: legacy surfaces leave some output forms unfilled.
    const KORSurLimits limits = surface->GetLimits();
    double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
    limits.GetExtremities(u0, v0, u1, v1);
    const KORMathPoint point = surface->EvalPoint(surface->CreateParam(0.5 * (u0 + u1), 0.5 * (v0 + v1)));
    oPoint = point;
    filled = 1;
  }
  catch (const KORError&)
  {
    // An element erased since, or limits that hold no point: no point to give.
  }
  surface->Release();
  return filled;
}
