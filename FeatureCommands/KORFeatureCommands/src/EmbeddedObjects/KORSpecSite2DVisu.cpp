#include "KORSpecSite2DVisu.h"

#include "KOR2DImagePixelRep.h"
#include "KORBMPPixelImage.h"
#include "KORDictionary.h"
#include "KORFeature.h"
#include "KORFindPath.h"
#include "KORGetEnv.h"
#include "KORI2DGeoVisu.h"
#include "KORIOleInsertedObject.h"
#include "KOROleCommandServices.h"
#include "KORPixelImage.h"
#include "KORSpecAttrKind.h"
#include "KORSpecSiteController.h"
#include "TIE_KORI2DGeoVisu.h"

#include <memory>

KORImplementClass(KORSpecSite2DVisu, DataExtension, KORExtIVisu, FeatureCommands)
KORImplementTIE(KORI2DGeoVisu, KORSpecSite2DVisu)

namespace
{
KORExtensionAdapter* KORMakeSpecSite2DVisu(KORBaseUnknown* iSite) { return new KORSpecSite2DVisu(iSite); }

const int specSite2DVisuRegistration =
  (KORDictionary::Instance().AddLateTypeExtension("KOROleSite", KORI2DGeoVisu::MetaObject(), &KORMakeSpecSite2DVisu),
   0);

// A missing attribute reads 0; oExists says whether the site has it.
double KORSiteValue(const KORFeature& iSite, const char* iName, bool* oExists = nullptr)
{
  KORISpecAttrKey_var key(iSite.GetAttrKey(iName));
  if (oExists)
    *oExists = static_cast<bool>(key);
  if (!key)
    return 0.;
  key->Release();
  return key->GetKind() == tk_octet ? iSite.GetOctet(key, 0) : iSite.GetDouble(key, 0);
}

std::unique_ptr<KORPixelImage> KORSiteImage(const KORFeature& iSite, KORIOleInsertedObject& iInserted)
{
  if (KORSiteValue(iSite, "IconicRepresentation") == 1)
    return KORPixelImage::CreateFromFile(KORFindPath("OLEObject.bmp", KORGetEnv("KORGraphicPath")).c_str(), 1);
  const unsigned char* bytes = nullptr;
  unsigned long size = 0;
  if (FAILED(iInserted.GetImageInMemory(bytes, size, 0, 1)))
    return nullptr;
  return ReadMemBMPPixelImage(bytes, size, 0);
}
} // namespace

KORSpecSite2DVisu::~KORSpecSite2DVisu()
{
  if (_registered)
    KORSpecSiteController::GetController().RemoveViewModifications(GetExtendedObject());
}

KORRep* KORSpecSite2DVisu::BuildRep()
{
  KORBaseUnknown* extended = GetExtendedObject();
  KORIOleInsertedObject* inserted = KOROleInsertedObjectOf(extended);
  if (!inserted)
    return nullptr;
  if (!_registered)
  {
    KORSpecSiteController::GetController().ConsiderViewModifications(extended);
    _registered = true;
  }
  const KORFeature* site = extended->IsAKindOf("KORFeature") ? static_cast<const KORFeature*>(extended) : nullptr;
  std::unique_ptr<KORPixelImage> image = site ? KORSiteImage(*site, *inserted) : nullptr;
  inserted->Release();
  if (!image)
  {
    KOROleTraceLine("########### No Pixel Image #################\n");
    return nullptr;
  }
  bool hasZoom = false;
  const double zoom = KORSiteValue(*site, "ZoomFactor", &hasZoom);
  if (hasZoom && zoom != 0. && zoom != 1.)
  {
    if (std::unique_ptr<KORPixelImage> zoomed = image->CreateZoomedImage(static_cast<float>(zoom), 1))
      image = std::move(zoomed);
  }
  image->SetHorizontalPixelRatio(static_cast<float>(KORSiteValue(*site, "Width") / image->GetWidth()));
  image->SetVerticalPixelRatio(static_cast<float>(KORSiteValue(*site, "Height") / image->GetHeight()));
  const float position[2] = {static_cast<float>(KORSiteValue(*site, "XPos")),
                             static_cast<float>(KORSiteValue(*site, "YPos"))};
  auto* rep = new KOR2DImagePixelRep(position, image.get(), 2, 0, 0, 0);
  rep->SetNewId(extended);
  return rep;
}
