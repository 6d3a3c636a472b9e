#include "KORCSGTorus.h"

#include "KORCSGError.h"
#include "KORCSGPrimitiveDrawing.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORI2DCurve.h"
#include "KORI2DWFFactory.h"
#include "KORMathConstants.h"

#include <cmath>

KORImplementClass(KORCSGTorus, DataExtension, KORCSGRevol, FromSolidOlvtoPart)

KORCSGTorus::KORCSGTorus(int iJele, KORCSGSolid* iSolid) : KORCSGRevol(iJele, iSolid) {}

KORCSGTorus::~KORCSGTorus() = default;

KORISketch_var KORCSGTorus::CreateSketch(int)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGTorus::CreateSketch %d\n", GetAddressOlv());
  return KORCSGMigrationFrame("KORCSGTorus::CreateSketch", [&] {
    double o[3];
    GetOlvPoint(1, o);
    const KORMathVector normal(GetOlvDirection(1));
    double tubeRadius = GetOlvValue(2);
    const double radius = GetOlvValue(1);
    if (CSGTraceOn)
      CSGTrace.TraPrint("KORCSGTorus::CreateSketch Rayon %g RayonP %g\n", radius, tubeRadius);
    // The tube must keep clear of the axis, or the revolution would cross itself.
    if (!(tubeRadius >= KOREpsilon) || !(radius > tubeRadius) || !std::isfinite(radius) || !(normal.Norm() > 0.0))
      KORCSGRaiseImpossible();
    KORMathPoint origin(o[0], o[1], o[2]);
    const KORMathVector d(KORMathPlane(origin, normal).GetFirstDirection());
    KORMathPoint centre = origin + radius * d;
    KORMathPoint onAxis = origin + (radius / normal.Norm()) * normal;
    double a[3], b[3];
    centre.GetCoord(a);
    onAxis.GetCoord(b);
    double* tra = const_cast<double*>(GetTraValues());
    KORMathPlane plane = PlaneFromPoints(a, o, b, tra, GetITra());
    KORISketch_var sketch = CreateNewSketch(plane);
    if (!sketch)
      return sketch;
    if (GetITra() && tra)
    {
      centre = KORCSGPlacedPoint(centre, tra, 1);
      onAxis = KORCSGPlacedPoint(onAxis, tra, 1);
      origin = KORCSGPlacedPoint(origin, tra, 1);
      // Lengths follow the positioning's ratio, turned, mirrored or not; a shear would make the tube no
      // circle.
      double ratio = 0.0;
      if (!KORMathTransformation(tra).IsSimilitude(ratio) || !std::isfinite(ratio) || ratio == 0.0)
        KORCSGRaiseImpossible();
      tubeRadius *= std::fabs(ratio);
    }

    KORI2DWFFactory_var factory(sketch);
    if (!factory)
      KORCSGRaiseImpossible();
    KORCSGSketchEdition edition(sketch);
    const KORMathVector2D centreUV = KORCSGSketchUV(sketch, centre);
    const KORMathVector2D originUV = KORCSGSketchUV(sketch, origin);
    const KORMathVector2D axisUV = KORCSGSketchUV(sketch, onAxis);
    KORISpecObject_var circle(factory->CreateCircle(centreUV.GetX(), centreUV.GetY(), tubeRadius));
    if (!circle)
      KORCSGRaiseImpossible();
    circle->Release();
    AddSketchElement(circle);
    const KORMathVector2D along = axisUV - originUV;
    KORISpecObject_var axis(factory->CreateCenterLine(originUV.GetX(), originUV.GetY(), along.GetX(), along.GetY()));
    if (!axis)
      KORCSGRaiseImpossible();
    axis->Release();
    KORI2DCurve_var ends(axis);
    if (!ends || !ends->SetStartPoint(originUV.GetX(), originUV.GetY()) ||
        !ends->SetEndPoint(axisUV.GetX(), axisUV.GetY()))
      KORCSGRaiseImpossible();
    if (CSGTraceOn)
      CSGTrace.TraPrint(" <---- KORCSGTorus::CreateSketch\n");
    return sketch;
  });
}
