#include "CurveVisu/KORGviCurveVisuTools.h"
#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "KORCrvLimits.h"
#include "KORCurveTessellator.h"
#include "KORExtI3DGeoVisuCurve.h"
#include "KORExtI3DGeoVisuLine.h"
#include "KORExtI3DGeoVisuPLine.h"
#include "KORGeoFactory.h"
#include "KORI3DGeoVisu.h"
#include "KORLine.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSurface.h"
#include "KORTrace.h"
#include "TIE_KORI3DGeoVisu.h"

#include <numbers>

KORGviImplementExtension(KORExtI3DGeoVisuCurve, KORI3DGeoVisu, "KORNurbsCurveTOV", "KORForeignCurveTOV",
                         "KORForeignPCurveTOV", "KORPCurveEquationTOV", "KORPNurbsTOV", "KORPSplineTOV",
                         "KORSplineCurveTOV", "KORPParabola", "KORPHyperbola", "KORPParabolaTOV", "KORPHyperbolaTOV")
KORGviImplementExtension(KORExtI3DGeoVisuLine, KORI3DGeoVisu, "KORLineTOV")
KORGviImplementExtension(KORExtI3DGeoVisuPLine, KORI3DGeoVisu, "KORPLineTOV")

using namespace KORGviCurveVisu;

KORRep* KORExtI3DGeoVisuCurve::BuildRep()
{
  if (Trace().IsActive())
    Trace().TraPrint("KORExtI3DGeoVisuCurve::BuildRep\n");
  KORCurve* curve = nullptr;
  if (FAILED(QueryInterface(IID_KORCurve, reinterpret_cast<void**>(&curve))) || !curve)
    return nullptr;
  KOR3DBoundingSphere sphere;
  float sag = 0.f;
  ComputeBoundingAndSag(curve, sphere, &sag, nullptr);
  KORCurveTessellator tessellator(sag, std::numbers::pi * 0.25);
  KORCrvLimits limits;
  curve->GetLimits(limits);
  tessellator.AddCurve(curve, limits);
  tessellator.Run();
  long count = 0;
  const float* points = nullptr;
  tessellator.GetCurve(curve, count, points);
  KORRep* rep = nullptr;
  if (count > 0 && points)
    rep = OnePrimitiveRep(new KOR3DLineGP(points, static_cast<int>(count), 1, 1), sphere);
  curve->Release();
  return rep;
}

KORRep* KORExtI3DGeoVisuLine::BuildRep()
{
  KORLine* line = nullptr;
  if (FAILED(QueryInterface(IID_KORLine, reinterpret_cast<void**>(&line))) || !line)
    return nullptr;
  const std::array<float, 6> points = Segment(*line);
  KOR3DBoundingSphere sphere = SegmentSphere(points);
  const KORGeoFactory* factory = line->GetContainer();
  const double size = factory ? factory->GetModelSize() : 0.;
  for (float coordinate : points)
  {
    // Not-a-number reaches beyond any size as well.
    if (factory && !(coordinate <= size && coordinate >= -size))
    {
      sphere = KOR3DBoundingSphere();
      sphere.SetInfinite();
      break;
    }
  }
  KORRep* rep = OnePrimitiveRep(new KOR3DLineGP(points.data(), 2, 1, 0), sphere);
  line->Release();
  return rep;
}

// The support of a parameter-plane curve as a plane; null (nothing held) for another surface.
KORPlane* KORExtI3DGeoVisuCurve::PlaneSupport(const KORPCurve& iCurve)
{
  KORSurface* surface = iCurve.GetSurface();
  KORPlane* plane = nullptr;
  if (!surface || FAILED(surface->QueryInterface(IID_KORPlane, reinterpret_cast<void**>(&plane))))
    return nullptr;
  return plane;
}

KORRep* KORExtI3DGeoVisuPLine::BuildRep()
{
  KORPLine* pline = nullptr;
  if (FAILED(QueryInterface(IID_KORPLine, reinterpret_cast<void**>(&pline))) || !pline)
    return nullptr;
  KORPlane* plane = PlaneSupport(*pline);
  if (!plane)
  {
    pline->Release();
    return KORExtI3DGeoVisuCurve::BuildRep();
  }
  plane->Release();
  const std::array<float, 6> points = Segment(*pline);
  KORRep* rep = OnePrimitiveRep(new KOR3DLineGP(points.data(), 2, 1, 0), SegmentSphere(points));
  pline->Release();
  return rep;
}
