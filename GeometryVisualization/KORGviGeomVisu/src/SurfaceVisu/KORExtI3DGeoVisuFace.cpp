#include "KORExtI3DGeoVisuFace.h"

#include "BodyVisu/KORGviLinkedExtension.h"
#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "KOR3DBoundingSphere.h"
#include "KOR3DCustomRep.h"
#include "KOR3DFaceGP.h"
#include "KORCellTessellator.h"
#include "KORFace.h"
#include "KORI3DGeoVisu.h"
#include "KORIMeshGraphicProperties.h"
#include "KORModifyAttribut.h"
#include "SurfaceVisu/KORGviMeshConversion.h"
#include "TIE_KORI3DGeoVisu.h"

#include <numbers>

// A face keeps its extension, so that the representation shown in a domain lives as long as the face.
KORGviImplementExtensionMadeBy(KORExtI3DGeoVisuFace, KORI3DGeoVisu, &KORGviLinkedExtension<KORExtI3DGeoVisuFace>,
                               "KORMKFace")

KORRep* KORExtI3DGeoVisuFace::BuildRep()
{
  KORFace* face = nullptr;
  if (FAILED(QueryInterface(IID_KORFace, reinterpret_cast<void**>(&face))) || !face)
    return nullptr;
  KOR3DBoundingSphere sphere;
  float sag = 0.f;
  ComputeBoundingAndSag(face, sphere, &sag, nullptr);
  KORCellTessellator tessellator(face, sag, std::numbers::pi * 0.25);
  tessellator.Run();
  KOR3DFaceGP* mesh = KORGviSurfaceVisu::TessellatedMesh(0, [&](auto&... oIterators) {
    tessellator.GetFace(face, oIterators...);
  });
  face->Release();
  if (!mesh)
    return nullptr;
  // No bounding element: the representation is bounded by its mesh.
  auto* rep = new KOR3DCustomRep;
  rep->AddGP(mesh, DefaultAttributeSet(2));
  return rep;
}

int KORExtI3DGeoVisuFace::ModifyRep(const KORNotification& iNotification)
{
  if (!iNotification.AsModifyAttribut())
    return KORExtIGeoVisu::ModifyRep(iNotification);
  // Another property of a face is no business of the host's default handling either.
  const KORModifyAttribut* change = KORGviSurfaceVisu::MeshChange(iNotification);
  if (!change)
    return 1;
  KORGviSurfaceVisu::MeshStyle style;
  if (!KORGviSurfaceVisu::StyleOfChange(*change, style))
    return 1;
  const auto [red, green, blue, opacity, pick] = style;
  // This member builds custom representations only.
  auto* rep = static_cast<KOR3DCustomRep*>(GetRep());
  KORGraphicAttributeSet* set = rep ? rep->GetAttribut(0) : nullptr;
  if (!set)
    return 1;
  if (change->GetAttributKind() == 0)
  {
    set->SetFlagByte(0xFF);
    set->SetColorRGBA(static_cast<unsigned>(red), static_cast<unsigned>(green), static_cast<unsigned>(blue), 255u);
    set->SetTransparent(opacity < 255 ? 1 : 0);
    // The colour call leaves the alpha opaque: a transparent face is drawn at 179.
    if (opacity < 255 && set->GetAlpha() == 255)
      set->SetColorRGBA(static_cast<unsigned>(red), static_cast<unsigned>(green), static_cast<unsigned>(blue), 179u);
  }
  set->SetNotPickable(pick == KORNoPick ? 1 : 0);
  return 1;
}
