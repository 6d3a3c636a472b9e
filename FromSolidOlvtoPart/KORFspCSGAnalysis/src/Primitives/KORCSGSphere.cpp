#include "KORCSGSphere.h"

#include "KORCSGError.h"
#include "KORCSGPrimitiveDrawing.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORI2DWFFactory.h"
#include "KORMathConstants.h"

#include <cmath>

KORImplementClass(KORCSGSphere, DataExtension, KORCSGRevol, FromSolidOlvtoPart)

KORCSGSphere::KORCSGSphere(int iJele, KORCSGSolid* iSolid) : KORCSGRevol(iJele, iSolid) {}

KORCSGSphere::~KORCSGSphere() = default;

int KORCSGSphere::Migre(int iPolarity)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGSphere::Migre %d\n", iPolarity);
  int result = 0;
  KORCSGMigrationFrame("KORCSGSphere::Migre", [&] {
    result = MigreRevol(iPolarity, 1);
    // The hollow of the sphere goes the other way.
    if (result)
      result = MigreRevol(-iPolarity, 2);
  }, [&](const KORError&) {
    result = 0;
  });
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGSphere::Migre %d\n", result);
  return result;
}

KORISketch_var KORCSGSphere::CreateSketch(int iProfile)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGSphere::CreateSketch %d\n", iProfile);
  return KORCSGMigrationFrame("KORCSGSphere::CreateSketch", [&] {
    const double radius = GetOlvValue(iProfile == 2 ? 2 : 1);
    if (iProfile == 2 && std::fabs(radius) < KOREpsilon)
      return KORISketch_var();
    // A vanishing or negative radius bounds no material.
    if (!(radius >= KOREpsilon))
      KORCSGRaiseImpossible();
    double c[3];
    GetOlvPoint(1, c);
    const KORMathPoint centre(c[0], c[1], c[2]);
    KORMathPoint bottom = centre - radius * KORMathVector(0, 0, 1);
    KORMathPoint top = centre + radius * KORMathVector(0, 0, 1);
    KORMathPoint side = centre + radius * KORMathVector(0, 1, 0);
    double b[3], t[3], s[3];
    bottom.GetCoord(b);
    top.GetCoord(t);
    side.GetCoord(s);
    double* tra = const_cast<double*>(GetTraValues());
    KORMathPlane plane = PlaneFromPoints(b, t, s, tra, GetITra());
    KORISketch_var sketch = CreateNewSketch(plane);
    if (!sketch)
      return sketch;
    bottom = KORCSGPlacedPoint(bottom, tra, GetITra());
    top = KORCSGPlacedPoint(top, tra, GetITra());
    side = KORCSGPlacedPoint(side, tra, GetITra());

    KORI2DWFFactory_var factory(sketch);
    if (!factory)
      KORCSGRaiseImpossible();
    KORCSGSketchEdition edition(sketch);
    const KORMathVector2D bottomUV = KORCSGSketchUV(sketch, bottom);
    const KORMathVector2D topUV = KORCSGSketchUV(sketch, top);
    const KORMathVector2D sideUV = KORCSGSketchUV(sketch, side);
    const KORMathVector2D along = topUV - bottomUV;
    KORISpecObject* axis = factory->CreateCenterLine(bottomUV.GetX(), bottomUV.GetY(), along.GetX(), along.GetY());
    if (!axis)
      KORCSGRaiseImpossible();
    axis->Release();
    // From the top through the side down to the bottom.
    KORISpecObject_var arc(factory->CreateCircleArc(topUV.GetX(), topUV.GetY(), sideUV.GetX(), sideUV.GetY(),
                                                    bottomUV.GetX(), bottomUV.GetY(), 1));
    if (!arc)
      KORCSGRaiseImpossible();
    arc->Release();
    AddSketchElement(arc);
    if (KORISpecObject* mark = factory->MarkProfile(arc, 255, 1))
      mark->Release();
    if (CSGTraceOn)
      CSGTrace.TraPrint(" <---- KORCSGSphere::CreateSketch\n");
    return sketch;
  });
}
