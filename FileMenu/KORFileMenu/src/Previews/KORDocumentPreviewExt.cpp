#include "KORDocumentPreviewExt.h"

#include "KORDictionary.h"
#include "KORI2DGeoVisu.h"
#include "KORI3DGeoVisu.h"
#include "KORIDocRoots.h"
#include "KORIDocumentPreview.h"
#include "KORPixelImage.h"
#include "KORPrintRepImage.h"
#include "TIE_KORIDocumentPreview.h"

#include <cmath>
#include <memory>

KORImplementClass(KORDocumentPreviewExt, CodeExtension, KORExtensionAdapter, FileMenu)
KORImplementTIE(KORIDocumentPreview, KORDocumentPreviewExt)

namespace
{
// The drawing's width before it is shrunk to the asked one.
constexpr int KORPreviewRasterWidth = 300;

KORExtensionAdapter* KORMakeDocumentPreviewExt(KORBaseUnknown* iDocument)
{
  return new KORDocumentPreviewExt(iDocument);
}

const int documentPreviewRegistration =
  (KORDictionary::Instance().AddLateTypeExtension("KORDocument", KORIDocumentPreview::MetaObject(),
                                                  &KORMakeDocumentPreviewExt),
   0);

template <class Itf>
Itf* KORPreviewQuery(KORBaseUnknown* iObject, const IID& iIID)
{
  void* found = nullptr;
  if (!iObject || FAILED(iObject->QueryInterface(iIID, &found)))
    return nullptr;
  return static_cast<Itf*>(found);
}

struct KORPreviewRelease
{
  void operator()(KORBaseUnknown* iObject) const { iObject->Release(); }
};
template <class Itf>
using KORPreviewHandle = std::unique_ptr<Itf, KORPreviewRelease>;

std::unique_ptr<KORPixelImage> KORDrawRoot(KORBaseUnknown* iRoot, int iHeight)
{
  KORPreviewHandle<KORI3DGeoVisu> visu3D(KORPreviewQuery<KORI3DGeoVisu>(iRoot, IID_KORI3DGeoVisu));
  if (visu3D)
  {
    if (std::unique_ptr<KORPixelImage> image = KORPrint3DRepImage(visu3D->GiveRep(), KORPreviewRasterWidth, iHeight))
      return image;
    return KORPrint3DRepImage(visu3D->GetRep(), KORPreviewRasterWidth, iHeight);
  }
  KORPreviewHandle<KORI2DGeoVisu> visu2D(KORPreviewQuery<KORI2DGeoVisu>(iRoot, IID_KORI2DGeoVisu));
  if (!visu2D)
    return nullptr;
  return KORPrint2DRepImage(visu2D->GetRep(), KORPreviewRasterWidth, iHeight, {255, 255, 255});
}
} // namespace

KORPixelImage* KORDocumentPreviewExt::GetDocumentPreview(float iWidth, float iHeight)
{
  // A size not above 0 (or not a number) has no picture; it would give a zoom of 0 or below.
  if (!(iWidth > 0.0f) || !(iHeight > 0.0f) || !std::isfinite(iWidth) || !std::isfinite(iHeight))
    return nullptr;
  KORPreviewHandle<KORIDocRoots> roots(KORPreviewQuery<KORIDocRoots>(GetExtendedObject(), IID_KORIDocRoots));
  if (!roots)
    return nullptr;
  KORListValKORBaseUnknown_var list;
  roots->GiveDocRoots(list);
  if (list.Size() == 0)
    return nullptr;
  const double rasterHeight = static_cast<double>(iHeight) / iWidth * KORPreviewRasterWidth;
  if (!(rasterHeight >= 1.0) || rasterHeight > KORPixelImage::MaxSide)
    return nullptr;
  const std::unique_ptr<KORPixelImage> image = KORDrawRoot(list[1], static_cast<int>(rasterHeight));
  if (!image)
    return nullptr;
  const float zoom = std::min(iWidth / KORPreviewRasterWidth, 1.0f);
  return image->CreateZoomedImage(zoom, 2).release();
}
