#include "KORCSGCone.h"

#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORI2DWFFactory.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvConversionServices.h"

#include <cmath>

KORImplementClass(KORCSGCone, DataExtension, KORCSGRevol, FromSolidOlvtoPart)

namespace
{
void KORCSGConeCoords(const KORMathPoint& iPoint, double oXyz[3]) { iPoint.GetCoord(oXyz); }

void KORCSGConeTrace(const char* iLabel, const KORMathPoint& iPoint)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("%s%g %g %g\n", iLabel, iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
}
} // namespace

KORCSGCone::KORCSGCone(int iJele, KORCSGSolid* iSolid) : KORCSGRevol(iJele, iSolid) {}

KORCSGCone::~KORCSGCone() = default;

KORISketch_var KORCSGCone::CreateSketch(int iProfile)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGCone::CreateSketch %d\n", GetAddressOlv());
  if (iProfile != 1)
    return KORISketch_var();
  int model = GetSolid()->GetModel();
  SetCurrentModelOnNuv(&model);
  double b[3], t[3];
  GetOlvPoint(1, b);
  GetOlvPoint(2, t);
  const double rB = GetOlvValue(1);
  const double rT = GetOlvValue(2);
  if (CSGTraceOn)
  {
    CSGTrace.TraPrint("KORCSGCone::CreateSketch RayonBase      : %g\n", rB);
    CSGTrace.TraPrint("KORCSGCone::CreateSketch RayonSommet    : %g\n", rT);
  }
  // Negative radii, two vanishing radii or a vanishing axis make no solid of revolution.
  if (!(rB >= 0.0) || !(rT >= 0.0) || (rB < KOREpsilon && rT < KOREpsilon))
    KORCSGRaiseImpossible();
  KORMathPoint base(b[0], b[1], b[2]);
  KORMathPoint top(t[0], t[1], t[2]);
  const KORMathVector axis = top - base;
  if (!(axis.Norm() > 0.0))
    KORCSGRaiseImpossible();
  const KORMathVector u(KORMathPlane(base, axis).GetFirstDirection());
  KORMathPoint p3 = base + rB * u;
  const KORMathPoint p4 = top + rT * u;
  int points = 4;
  if (rT < KOREpsilon)
    points = 3;
  else if (rB < KOREpsilon)
  {
    // The apex at the base: the profile is drawn from the top.
    points = 3;
    std::swap(base, top);
    p3 = base + rT * u;
  }
  _contourLineCount = points - 1;
  if (CSGTraceOn)
    CSGTrace.TraPrint("KORCSGCone::CreateSketch NbPointContour :%d\n", points);
  KORCSGConeTrace("KORCSGCone::CreateSketch Pt1 (sommet) ", top);
  KORCSGConeTrace("KORCSGCone::CreateSketch  Pt2 (base) ", base);
  KORCSGConeTrace("KORCSGCone::CreateSketch  Pt3 (base) ", p3);
  if (points == 4)
    KORCSGConeTrace("KORCSGCone::CreateSketch  Pt4 (sommet) ", p4);

  double bxyz[3], txyz[3], p3xyz[3], p4xyz[3];
  KORCSGConeCoords(base, bxyz);
  KORCSGConeCoords(top, txyz);
  KORCSGConeCoords(p3, p3xyz);
  KORCSGConeCoords(p4, p4xyz);
  double* tra = const_cast<double*>(GetTraValues());
  KORMathPlane plane = PlaneFromPoints(p3xyz, bxyz, txyz, tra, GetITra());
  KORISketch_var sketch = CreateNewSketch(plane);
  if (!sketch)
    return sketch;
  sketch->OpenEdition();
  KORISpecObject_var last = CreateSketchLine(sketch, bxyz, p3xyz, tra, GetITra());
  if (!last)
    KORCSGRaiseImpossible();
  AddSketchElement(last);
  const double* corner = p3xyz;
  if (points == 4)
  {
    last = CreateSketchLine(sketch, p3xyz, p4xyz, tra, GetITra());
    if (!last)
      KORCSGRaiseImpossible();
    AddSketchElement(last);
    corner = p4xyz;
  }
  last = CreateSketchLine(sketch, corner, txyz, tra, GetITra());
  if (!last)
    KORCSGRaiseImpossible();
  AddSketchElement(last);

  if (GetITra() && tra)
  {
    const KORMathTransformation move(tra);
    base = move * base;
    top = move * top;
  }
  double origin[3], h[3], v[3];
  sketch->GetAbsolutAxis(origin, h, v);
  const KORMathPoint o(origin[0], origin[1], origin[2]);
  const KORMathVector first(h[0], h[1], h[2]), second(v[0], v[1], v[2]);
  const double top2D[2] = {(top - o) * first, (top - o) * second};
  const double base2D[2] = {(base - o) * first, (base - o) * second};
  KORI2DWFFactory_var factory(sketch);
  if (!factory)
    KORCSGRaiseImpossible();
  if (KORISpecObject* mark = factory->MarkProfile(last, 255, 1))
    mark->Release();
  KORISpecObject* axisLine =
    factory->CreateCenterLine(top2D[0], top2D[1], base2D[0] - top2D[0], base2D[1] - top2D[1]);
  if (!axisLine)
    KORCSGRaiseImpossible();
  axisLine->Release();
  sketch->CloseEdition(0);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGCone::CreateSketch\n");
  return sketch;
}

KORUnicodeString KORCSGCone::BuildEtiquette(int iItysur, int iNumsur)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGCone::BuildEtiquette itysur%d\n", iItysur);
  KORISpecObject_var result = GetResult();
  if (!result)
    KORCSGRaiseImpossible();
  int element = _contourLineCount - 1;
  if (iItysur == 10)
    element = iNumsur == 1 ? 1 : _contourLineCount;
  KORUnicodeString sketchLabel, label;
  KORBuildSketchEtiquette(GetSketchElement(element), KORUnicodeString(""), sketchLabel);
  KORBuildPrismEtiquette(result, 0, sketchLabel, label);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGCone::BuildEtiquette \n");
  return label;
}
