#include "KORCSGCube.h"

#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORI2DWFFactory.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMfLabelBuilders.h"
#include "Primitives/KORCSGPrimitiveDrawing.h"

#include <cmath>

KORImplementClass(KORCSGCube, DataExtension, KORCSGExtrusion, FromSolidOlvtoPart)

KORCSGCube::KORCSGCube(int iJele, KORCSGSolid* iSolid) : KORCSGExtrusion(iJele, iSolid) {}

KORCSGCube::~KORCSGCube()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <----> KORCSGCube::~KORCSGCube \n");
}

void KORCSGCube::InitInternalValues()
{
  SetNbDomains(1);
  AddDomainCurveCount(4);
}

int KORCSGCube::SeveralSketchNeeded()
{
  const double thickness = GetOlvValue(4);
  if (CSGTraceOn)
    CSGTrace.TraPrint("<----> KORCSGCube::SeveralSketchNeeded Thk = %g\n", thickness);
  return std::fabs(thickness) > KOREpsilon ? 1 : 0;
}

KORISketch_var KORCSGCube::CreateSketch(int iSketchNumber)
{
  const double thickness = GetOlvValue(4);
  ThkL = (iSketchNumber == 1 && thickness > 0.0) || (iSketchNumber == 2 && thickness < 0.0) ? thickness : 0.0;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGCube::CreateSketch  Type = %d  ThkL = %g Thk = %g\n", iSketchNumber, ThkL,
                      thickness);
  double centre[3];
  GetOlvPoint(1, centre);
  KORMathVector directions[3];
  double lengths[3];
  for (int i = 0; i < 3; ++i)
  {
    directions[i] = KORMathVector(GetOlvDirection(i + 1));
    lengths[i] = GetOlvValue(i + 1) + 2.0 * ThkL;
    // A box with an edge of no length, or walls that eat it, has no volume to pad.
    if (!std::isfinite(lengths[i]) || !(lengths[i] > 0.0) || !(directions[i].Norm() > 0.5))
      KORCSGRaiseImpossible();
  }
  // Axes in one plane bound no volume: the pad would run along its own sketch.
  KORMathVector units[3];
  for (int i = 0; i < 3; ++i)
    units[i] = directions[i] / directions[i].Norm();
  if (!(std::fabs((units[0] ^ units[1]) * units[2]) > KORSqrtEpsg))
    KORCSGRaiseImpossible();
  if (CSGTraceOn)
    CSGTrace.TraPrint("       KORCSGCube::CreateSketch  Center = %g %g %g  Xlng = %g %g %g\n", centre[0], centre[1],
                      centre[2], lengths[0], lengths[1], lengths[2]);
  // Corner k = 4 i1 + 2 i2 + i3 lies at C + (s1 L1 D1 + s2 L2 D2 + s3 L3 D3) / 2, s = -1 for i = 0.
  double corners[8][3];
  for (int k = 0; k < 8; ++k)
  {
    KORMathPoint corner(centre[0], centre[1], centre[2]);
    for (int axis = 0; axis < 3; ++axis)
    {
      const double sign = (k >> (2 - axis)) & 1 ? 1.0 : -1.0;
      corner = corner + (0.5 * sign * lengths[axis]) * directions[axis];
    }
    corner.GetCoord(corners[k]);
  }
  double* tra = const_cast<double*>(GetTraValues());
  const int moving = GetITra();
  KORMathPlane plane = PlaneFromPoints(corners[0], corners[1], corners[2], tra, moving);
  KORISketch_var sketch = CreateNewSketch(plane);
  if (!sketch)
    return sketch;
  {
    KORCSGSketchEdition edition(sketch);
    static constexpr int sides[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    KORISpecObject_var line;
    for (const auto& side : sides)
    {
      line = CreateSketchLine(sketch, corners[side[0]], corners[side[1]], tra, moving);
      if (!line)
        KORCSGRaiseImpossible();
      AddSketchElement(line);
    }
    KORI2DWFFactory_var factory(sketch);
    if (KORISpecObject* mark = factory ? factory->MarkProfile(line, 255, 1) : nullptr)
      mark->Release();
  }
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGCube::CreateSketch  Sketch =\n");
  return sketch;
}

void KORCSGCube::GetOffset(double& oEnd, double& oStart)
{
  oStart = 0.0;
  const double scale = KORCSGPositioningScale(GetTraValues(), GetITra());
  if (CSGTraceOn && scale != 1.0)
    CSGTrace.TraPrint("       KORCSGCube::GetOffset  scale =%g\n", scale);
  // The walls widen the box before it is placed: the scale applies to them too.
  double length = GetOlvValue(1);
  if (std::fabs(ThkL) >= KOREpsilon)
    length += 2.0 * ThkL;
  oEnd = length * scale;
}

KORUnicodeString KORCSGCube::BuildEtiquette(int, int iNumsur)
{
  const int feature = iNumsur > 6 ? 2 : 1;
  const int face = iNumsur > 6 ? iNumsur - 6 : iNumsur;
  const int shift = iNumsur > 6 ? 4 : 0;
  if (face < 1 || face > 6 || feature > GetNbResult())
    KORCSGRaiseImpossible();
  KORISpecObject_var result = GetResult(feature);
  if (!result)
    KORCSGRaiseImpossible();
  static constexpr int sideElements[7] = {0, 0, 3, 2, 0, 1, 4};
  const char* key = MfKeyExtrudedFrom;
  KORUnicodeString sketchLabel;
  if (face == 1)
    key = MfKeyTop;
  else if (face == 4)
    key = MfKeyBottom;
  else
    KORBuildSketchEtiquette(GetSketchElement(sideElements[face] + shift), KORUnicodeString(""), sketchLabel);
  KORUnicodeString label;
  KORBuildPrismEtiquette(result, KORMfSyntaxeFsur(result, key), sketchLabel, label);
  return label;
}
