#include "KORExtI3DGeoVisuSurface.h"

#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "KOR3DBoundingSphere.h"
#include "KOR3DFaceGP.h"
#include "KORI3DGeoVisu.h"
#include "KORIMeshGraphicProperties.h"
#include "KORModifyAttribut.h"
#include "KORSurLimits.h"
#include "KORSurface.h"
#include "KORSurfaceTessellator.h"
#include "KORSurfacicRep.h"
#include "KORTrace.h"
#include "SurfaceVisu/KORGviMeshConversion.h"
#include "TIE_KORI3DGeoVisu.h"

#include <numbers>

KORGviImplementExtension(KORExtI3DGeoVisuSurface, KORI3DGeoVisu, "KORRevolutionSurfaceTOV", "KORForeignSurfaceTOV",
                         "KORCylinderTOV", "KOROffsetSurfaceTOV", "KORNurbsSurfaceTOV", "KORSplineSurfaceTOV",
                         "KORTabulatedCylinderTOV", "KORSphereTOV", "KORConeTOV", "KORTorusTOV")

namespace
{
// A mesh's colour, opacity and pick mode applied to one attribute set: the opacity is the alpha.
void SurfaceVisuApply(KORGraphicAttributeSet& ioSet, int iRed, int iGreen, int iBlue, int iOpacity, KORPickMode iPick)
{
  ioSet.SetColorRGBA(static_cast<unsigned>(iRed), static_cast<unsigned>(iGreen), static_cast<unsigned>(iBlue),
                     static_cast<unsigned>(iOpacity));
  ioSet.SetFlagByte(0xFF);
  ioSet.SetNotPickable(iPick == KORNoPick ? 1 : 0);
  ioSet.SetTransparent(iOpacity < 255 ? 1 : 0);
  if (iOpacity < 255 && ioSet.GetAlpha() == 255)
    ioSet.SetColorRGBA(static_cast<unsigned>(iRed), static_cast<unsigned>(iGreen), static_cast<unsigned>(iBlue), 179u);
}
} // namespace

KORRep* KORExtI3DGeoVisuSurface::BuildRep()
{
  if (Trace().IsActive())
    Trace().TraPrint("KORExtI3DGeoVisuSurface::BuildRep\n");
  KORSurface* surface = nullptr;
  if (FAILED(QueryInterface(IID_KORSurface, reinterpret_cast<void**>(&surface))) || !surface)
    return nullptr;
  KOR3DBoundingSphere sphere;
  float sag = 0.f;
  ComputeBoundingAndSag(surface, sphere, &sag, nullptr);
  KORSurfaceTessellator tessellator(sag, std::numbers::pi * 0.25);
  KORSurLimits limits;
  surface->GetLimits(limits);
  tessellator.AddSurface(surface, limits);
  tessellator.Run();
  KOR3DFaceGP* mesh = KORGviSurfaceVisu::TessellatedMesh(1, [&](auto&... oIterators) {
    tessellator.GetSurface(surface, oIterators...);
  });
  surface->Release();
  if (!mesh)
    return nullptr;
  auto* rep = new KORSurfacicRep;
  rep->AddGeomFace(mesh, new KORGraphicAttributeSet(DefaultAttributeSet(2)));
  rep->SetBoundingElement(sphere);
  return rep;
}

int KORExtI3DGeoVisuSurface::ModifyRep(const KORNotification& iNotification)
{
  if (Trace().IsActive())
    Trace().TraPrint("KORExtI3DGeoVisuSurface::ModifyRep\n");
  const KORModifyAttribut* change = KORGviSurfaceVisu::MeshChange(iNotification);
  if (!change)
    return KORExtIGeoVisu::ModifyRep(iNotification);
  KORGviSurfaceVisu::MeshStyle style;
  if (!KORGviSurfaceVisu::StyleOfChange(*change, style))
    return 1;
  const auto [red, green, blue, opacity, pick] = style;
  // This member builds surfacic representations only.
  auto* rep = static_cast<KORSurfacicRep*>(GetRep());
  if (!rep)
    return 1;
  for (int k = rep->GetFaceCount() - 1; k >= 0; --k)
    if (KORGraphicAttributeSet* set = rep->GetFaceAttribut(k))
      SurfaceVisuApply(*set, red, green, blue, opacity, pick);
  for (int k = rep->GetLodCount() - 1; k >= 0; --k)
    if (KORGraphicAttributeSet* set = rep->GetLodAttribut(k))
      SurfaceVisuApply(*set, red, green, blue, opacity, pick);
  return 1;
}
