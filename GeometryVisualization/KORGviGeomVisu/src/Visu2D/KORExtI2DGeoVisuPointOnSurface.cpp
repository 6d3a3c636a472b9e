#include "KORExtI2DGeoVisuPointOnSurface.h"

#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "KOR2DBoundingSphere.h"
#include "KOR2DMarkerGP.h"
#include "KORError.h"
#include "KORI2DGeoVisu.h"
#include "KORIPointGraphicProperties.h"
#include "KORPointOnSurface.h"
#include "KORSurParam.h"
#include "TIE_KORI2DGeoVisu.h"
#include "Visu2D/KORGvi2DTools.h"

KORGviImplementExtension(KORExtI2DGeoVisuPointOnSurface, KORI2DGeoVisu, "KORPointOnSurfaceTOV")

KORRep* KORExtI2DGeoVisuPointOnSurface::BuildRep()
{
  KORPointOnSurface* point = nullptr;
  if (FAILED(QueryInterface(IID_KORPointOnSurface, reinterpret_cast<void**>(&point))) || !point)
    return nullptr;
  KORSurParam param;
  try
  {
    point->GetParam(param);
  }
  catch (const KORError&)
  {
    point->Release();
    return nullptr;
  }
  point->Release();
  const double u = param.GetParamU(), v = param.GetParamV();
  if (!KORGvi2D::AllFinite({u, v}))
    return nullptr;
  int symbol = 1;
  KORIPointGraphicProperties* properties = nullptr;
  if (SUCCEEDED(QueryInterface(IID_KORIPointGraphicProperties, reinterpret_cast<void**>(&properties))) && properties)
  {
    symbol = properties->GetPointType();
    properties->Release();
  }
  const float uv[2] = {static_cast<float>(u), static_cast<float>(v)};
  return KORGvi2D::OnePrimitiveRep(new KOR2DMarkerGP(uv, 1, symbol),
                                   KOR2DBoundingBox(KOR2DBoundingSphere(uv, 0.f, 1.f)));
}
