#include "KORCSGCylinderP.h"

#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORI2DWFFactory.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "Primitives/KORCSGPrimitiveDrawing.h"

#include <cmath>

KORImplementClass(KORCSGCylinderP, DataExtension, KORCSGExtrusion, FromSolidOlvtoPart)

KORCSGCylinderP::KORCSGCylinderP(int iJele, KORCSGSolid* iSolid) : KORCSGExtrusion(iJele, iSolid) {}

KORCSGCylinderP::~KORCSGCylinderP() = default;

void KORCSGCylinderP::InitInternalValues()
{
  const int domains = std::fabs(GetOlvValue(2)) >= KOREpsilon ? 2 : 1;
  SetNbDomains(domains);
  for (int i = 0; i < domains; ++i)
    AddDomainCurveCount(1);
  GetOlvPoint(1, _bottom);
  GetOlvPoint(2, _top);
}

KORMathVector KORCSGCylinderP::GetDirection()
{
  KORMathVector direction(_top[0] - _bottom[0], _top[1] - _bottom[1], _top[2] - _bottom[2]);
  if (!(direction.Normalize() > 0.0))
    KORCSGRaiseImpossible();
  if (GetITra() && GetTraValues())
  {
    direction = KORMathTransformation(GetTraValues()) * direction;
    if (!(direction.Normalize() > 0.0))
      KORCSGRaiseImpossible();
  }
  if (CSGTraceOn)
    CSGTrace.TraPrint("     KORCSGCylinderP::GetDirection Direction = %g %g %g\n", direction.GetX(), direction.GetY(),
                      direction.GetZ());
  return direction;
}

void KORCSGCylinderP::GetOffset(double& oEnd, double& oStart)
{
  oStart = 0.0;
  const double scale = KORCSGPositioningScale(GetTraValues(), GetITra());
  if (CSGTraceOn && scale != 1.0)
    CSGTrace.TraPrint("       KORCSGCylinderP::CreateSketch scale =%g\n", scale);
  oEnd = std::hypot(_top[0] - _bottom[0], _top[1] - _bottom[1], _top[2] - _bottom[2]) * scale;
}

KORISketch_var KORCSGCylinderP::CreateSketch(int)
{
  const int domains = GetNbDomains();
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGCylinderP::CreateSketch  Nombre de domaines a creer dans le Sketch : %d\n",
                      domains);
  const KORMathPoint bottom(_bottom[0], _bottom[1], _bottom[2]);
  const KORMathVector axis(_top[0] - _bottom[0], _top[1] - _bottom[1], _top[2] - _bottom[2]);
  // A cylinder of no height has no volume to pad.
  if (!(axis.Norm() > 0.0))
    KORCSGRaiseImpossible();
  double* tra = const_cast<double*>(GetTraValues());
  const int moving = GetITra();
  const double scale = KORCSGPositioningScale(tra, moving);
  double radii[2] = {0.0, 0.0};
  for (int i = 0; i < domains && i < 2; ++i)
  {
    radii[i] = GetOlvValue(i + 1) * scale;
    if (!std::isfinite(radii[i]) || !(radii[i] > 0.0))
      KORCSGRaiseImpossible();
    if (CSGTraceOn)
      CSGTrace.TraPrint("       KORCSGCylinderP::CreateSketch Rayon[%d] = %g\n", i + 1, radii[i]);
  }
  const KORMathPlane base(bottom, axis);
  double first[3], second[3];
  base.GetFirstDirection().GetCoord(first);
  base.GetSecondDirection().GetCoord(second);
  KORMathPlane plane = PlaneFromPointAndVectors(_bottom, first, second, tra, moving);
  KORISketch_var sketch = CreateNewSketch(plane);
  if (!sketch)
    return sketch;
  KORMathPoint centre = bottom;
  if (moving && tra)
    centre = KORMathTransformation(tra) * centre;
  double origin[3], h[3], v[3];
  sketch->GetAbsolutAxis(origin, h, v);
  const KORMathVector offset = centre - KORMathPoint(origin[0], origin[1], origin[2]);
  const double u = offset * KORMathVector(h[0], h[1], h[2]);
  const double w = offset * KORMathVector(v[0], v[1], v[2]);
  {
    KORCSGSketchEdition edition(sketch);
    KORI2DWFFactory_var factory(sketch);
    if (!factory)
      KORCSGRaiseImpossible();
    for (int i = 0; i < domains && i < 2; ++i)
    {
      KORISpecObject* circle = factory->CreateCircle(u, w, radii[i]);
      if (!circle)
        KORCSGRaiseImpossible();
      AddSketchElement(KORISpecObject_var(circle));
      circle->Release();
    }
  }
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGCylinderP::CreateSketch\n");
  return sketch;
}

KORUnicodeString KORCSGCylinderP::BuildEtiquette(int iItysur, int iNumsur)
{
  return KORCSGExtrusion::BuildEtiquette(iItysur, iItysur == 10 ? 3 - iNumsur : iNumsur);
}
