#include "VisualizationSteps.h"

#include "KOR3DCustomRep.h"
#include "KOR3DFaceGP.h"
#include "KOR3DLineGP.h"
#include "KORBRepBody.h"
#include "KORBRepFactory.h"
#include "KORBRepMakers.h"
#include "KORCurve.h"
#include "KORDictionary.h"
#include "KORGraphicPrimitive.h"
#include "KORI3DGeoVisu.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORRep.h"
#include "KORSurface.h"
#include "KORSurfacicRep.h"
#include "KORVisSettings.h"
#include "KORVisSettingsScope.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
struct VisuRelease
{
  void operator()(KORI3DGeoVisu* iVisu) const { iVisu->Release(); }
};
using VisuPtr = std::unique_ptr<KORI3DGeoVisu, VisuRelease>;

// The 3D visualisation the dictionary gives an object: extensions are registered on the object's
// implementation type. Null when its type has none.
VisuPtr Visu3D(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl() : nullptr;
  KORI3DGeoVisu* visu = nullptr;
  KORDictionary::Instance().QueryExtension(implementation ? implementation : iObject, IID_KORI3DGeoVisu,
                                           reinterpret_cast<void**>(&visu));
  return VisuPtr(visu);
}

KORMathPoint FloatPoint(const float* iFloats) { return KORMathPoint(iFloats[0], iFloats[1], iFloats[2]); }

// The triangles a representation's primitives draw, and the floats of their corners.
long CountTriangles(const KORRep& iRep, std::vector<float>& oCorners)
{
  for (int i = 0; i < iRep.GetGraphicPrimitiveCount(); ++i)
    if (const KORGraphicPrimitive* primitive = iRep.GetGraphicPrimitive(i))
      primitive->GetPickTriangles(oCorners);
  return static_cast<long>(oCorners.size() / 9);
}

double TriangleArea(const std::vector<float>& iCorners)
{
  double area = 0.;
  for (size_t k = 0; k + 8 < iCorners.size(); k += 9)
  {
    const KORMathPoint a = FloatPoint(&iCorners[k]), b = FloatPoint(&iCorners[k + 3]), c = FloatPoint(&iCorners[k + 6]);
    area += 0.5 * ((b - a) ^ (c - a)).Norm();
  }
  return area;
}
} // namespace

// The quarter circle of radius 2 about the origin as the polyline a viewer draws: its points lie on
// the circle, and the middle of its longest chord is as far inside it as the display sag lets it be.
void ShowCurvePolyline(KORCurve* iQuarter)
{
  VisuPtr visu = Visu3D(iQuarter);
  const std::unique_ptr<KORRep> rep(visu ? visu->BuildRep() : nullptr);
  const auto* custom = dynamic_cast<const KOR3DCustomRep*>(rep.get());
  const KORGraphicPrimitive* primitive = custom && custom->GetGPCount() == 1 ? custom->GetGP(0) : nullptr;
  if (!primitive || primitive->GetType() != KORGraphicPrimitive::Type::Line3D)
  {
    std::printf("NURBS curve: no polyline to draw\n");
    return;
  }
  const auto* polyline = static_cast<const KOR3DLineGP*>(primitive);
  const std::vector<float>& points = polyline->GetPoints();
  double gap = 0., offCircle = 0., chordSag = 0.;
  for (int k = 0; k < polyline->GetPointCount(); ++k)
  {
    const KORMathPoint point = FloatPoint(&points[3 * k]);
    offCircle = std::max(offCircle, std::fabs(point.DistanceTo(KORMathPoint(0., 0., 0.)) - 2.));
    if (k == 0)
      continue;
    const KORMathPoint previous = FloatPoint(&points[3 * k - 3]);
    gap = std::max(gap, point.DistanceTo(previous));
    const KORMathPoint middle = previous + 0.5 * (point - previous);
    chordSag = std::max(chordSag, 2. - middle.DistanceTo(KORMathPoint(0., 0., 0.)));
  }
  std::printf("NURBS curve drawn as a polyline of %d points: largest gap between neighbours %.6f, points off the "
              "circle by at most %.2g, chords within %.6f of it\n",
              polyline->GetPointCount(), gap, offCircle, chordSag);
}

// The bicubic sheet as the mesh a viewer shades, when the surface types have a 3D visualisation.
void ShowSurfaceMesh(KORSurface* iSheet)
{
  VisuPtr visu = Visu3D(iSheet);
  if (!visu)
  {
    std::printf("Bicubic sheet: no 3D representation\n");
    return;
  }
  const std::unique_ptr<KORRep> rep(visu->BuildRep());
  std::vector<float> corners;
  const long triangles = rep ? CountTriangles(*rep, corners) : 0;
  std::printf("Bicubic sheet shaded as %ld triangles of total area %.6f\n", triangles, TriangleArea(corners));
}

// A box of 2 x 3 x 4 as a viewer shows it (faces, edges and, asked for, the vertices as markers):
// its primitives by the kind of cell they stand for; the meshes cover the box's area 52.
void ShowBoxRepresentation()
{
  KORVisSettings settings = KORGetVisSettings();
  settings.displayBits |= 0x40;
  const KORVisSettingsScope scope(settings);
  KORBRepFactory factory;
  KORBRepBody* box = KORBRepMakers::MakeBox(factory, KORMathPoint(1., -2., 0.5), 2., 3., 4.);
  void* answer = nullptr;
  if (box->QueryInterface(KORI3DGeoVisu::ClassId(), &answer) != S_OK)
  {
    std::printf("Box body: no 3D representation\n");
    box->Release();
    return;
  }
  VisuPtr visu(static_cast<KORI3DGeoVisu*>(answer));
  const std::unique_ptr<KORRep> built(visu->BuildRep());
  const auto* rep = dynamic_cast<const KORSurfacicRep*>(built.get());
  if (!rep)
    std::printf("Box body: no surfacic representation\n");
  else
  {
    static const char* const kinds[KORSurfacicRep::ElementTypeCount] = {
      "boundary edges", "internal sharp edges", "internal smooth edges", "end points",   "sharp points",
      "smooth points",  "surfacic points",      "free points",           "free edges", "plane symbols"};
    std::vector<float> corners;
    for (int i = 0; i < rep->GetFaceCount(); ++i)
      rep->GetFace(i)->GetPickTriangles(corners);
    std::printf("Box body of 2 x 3 x 4 shown as %d face meshes (%zu triangles, area %.6f)", rep->GetFaceCount(),
                corners.size() / 9, TriangleArea(corners));
    for (int type = 0; type < KORSurfacicRep::ElementTypeCount; ++type)
      if (const int count = rep->GetGeomEltCount(type))
        std::printf(", %d %s", count, kinds[type]);
    std::printf("\n");
  }
  visu.reset();
  box->Release();
}
