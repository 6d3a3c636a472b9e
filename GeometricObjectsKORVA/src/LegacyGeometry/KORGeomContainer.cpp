#include "KORGeomContainer.h"

#include "KORDictionary.h"
#include "KORIGeomContainer.h"
#include "KORLegacyFactoryRoutines.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"
#include "KORSolidContainer.h"
#include "KORVABinding.h"
#include "TIE_KORIGeomContainer.h"

KORImplementClass(KORGeomContainer, CodeExtension, KORExtensionAdapter, GeometricObjectsKORVA)
KORImplementClass(KORSolidContainer, CodeExtension, KORExtensionAdapter, GeometricObjectsKORVA)
KORImplementTIE(KORIGeomContainer, KORGeomContainer)
KORImplementTIE(KORIGeomContainer, KORSolidContainer)

namespace
{
const int legacyContainerLateTypes =
  (KORDictionary::Instance().AddLateTypeExtension("KORGEO3D", KORIGeomContainer::MetaObject(),
                                                  &KORGeomContainer::CreateItself),
   KORDictionary::Instance().AddLateTypeExtension("KOR_1001_1", KORIGeomContainer::MetaObject(),
                                                  &KORGeomContainer::CreateItself),
   KORDictionary::Instance().AddLateTypeExtension("KORSOLCR", KORIGeomContainer::MetaObject(),
                                                  &KORSolidContainer::CreateItself),
   0);

// Makes the container's model current and, when iQualify says so of its holder, the container the
// model's current one. An element that is no more changes nothing.
template <class Qualify>
void MakeContainerCurrent(const KORBaseUnknown* iContainerObject, Qualify&& iQualify)
{
  int element = GetKORVAJele(iContainerObject);
  const int model = GetKORVAMnum(iContainerObject);
  int holder = 0, code = 0;
  if (!element || !model)
    return;
  giuchg(model, code);
  if (!code)
    giucnz(element, holder, code);
  if (code)
    return;
  int type = 0, subtype = 0;
  lectyp(holder, type, subtype);
  if (iQualify(type, subtype))
    zapges(&element);
}
} // namespace

// ---- Geometric container ----

KORGeomContainer::KORGeomContainer(KORBaseUnknown* iContainerObject) : KORExtensionAdapter(iContainerObject)
{
  InitGes();
}

KORExtensionAdapter* KORGeomContainer::CreateItself(KORBaseUnknown* iContainerObject)
{
  return new KORGeomContainer(iContainerObject);
}

void KORGeomContainer::InitGes()
{
  MakeContainerCurrent(GetExtendedObject(),
                       [](int iType, int iSubtype) { return iType == 0 && (iSubtype == 0 || iSubtype == 46); });
}

KORIGeomContainer* KORGeomContainer::CreateSolidContainer()
{
  // The legacy model is this object model's factory of containers: a new solid container element in
  // the same model.
  const int model = GetKORVAMnum(GetExtendedObject());
  if (!model)
    return nullptr;
  KOROlvElement container;
  container.type = 0;
  container.lateType = "KORSOLCR";
  const int element = KOROlvModel::Instance().AddElement(model, std::move(container));
  return element ? static_cast<KORIGeomContainer*>(KORVABindInterface(element, "KORIGeomContainer", 1)) : nullptr;
}

// ---- Solid container ----

KORSolidContainer::KORSolidContainer(KORBaseUnknown* iContainerObject) : KORExtensionAdapter(iContainerObject)
{
  InitGes();
}

KORExtensionAdapter* KORSolidContainer::CreateItself(KORBaseUnknown* iContainerObject)
{
  return new KORSolidContainer(iContainerObject);
}

void KORSolidContainer::InitGes()
{
  MakeContainerCurrent(GetExtendedObject(), [](int, int) { return true; });
}

KORIGeomContainer* KORSolidContainer::CreateSolidContainer() { return nullptr; }
