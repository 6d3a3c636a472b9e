#include "KORLinearTransfoSurfaceTOV.h"

#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLinearTransfoSurface.h"
#include "KORLinearTransfoSurfaceTOVFunctionXY.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathFunctionXY.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVRecordValues.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORLinearTransfoSurface.h"

#include <atomic>

// The linear-transformation surface: setting, evaluation, equations, boxes and offsets. Copies, moves
// and the record are in KORLinearTransfoSurfaceTOVStr.cpp.

KORImplementTOVClass(KORLinearTransfoSurfaceTOV, KORTransformedSurfaceTOV)
KORImplementTIE(KORLinearTransfoSurface, KORLinearTransfoSurfaceTOV)
KORRegisterTOVType(KORLinearTransfoSurfaceTOV)

KORLinearTransfoSurfaceTOV::KORLinearTransfoSurfaceTOV()
{
  BindInterfaceInPlace<TIEKORLinearTransfoSurface<KORLinearTransfoSurfaceTOV>>(this);
}

KORLinearTransfoSurfaceTOV::~KORLinearTransfoSurfaceTOV() = default;

// --- Setting -----------------------------------------------------------------------------------------

void KORLinearTransfoSurfaceTOV::Set(KORMathTransformation& iTransformation, KORSurface* iReference, short iMode)
{
  KORMathTransformation composed = iTransformation;
  KORSurface* reference = iReference;
  // A linear-transformation surface is replaced by its own reference, the maps composed.
  if (iReference && iReference->IsATypeOf(KORLinearTransfoSurfaceTOVConstants.typeCode))
  {
    const auto* linear = dynamic_cast<const KORLinearTransfoSurfaceTOV*>(GetImpl(iReference));
    if (linear && linear->GetReference())
    {
      composed = iTransformation * linear->Transformation();
      reference = linear->GetReference();
    }
  }
  // A coefficient beyond the model overflows the image, and its record would be refused.
  double coefficients[12];
  composed.GetCoef(coefficients);
  KORTOVRecordValues::RequireWithinModel(coefficients, 12);
  ReferTo(reference);
  _data.transformation = composed;
  if (iMode)
    IsModified();
}

void KORLinearTransfoSurfaceTOV::GetTransformation(KORMathTransformation*& oTransformation) const
{
  oTransformation = const_cast<KORMathTransformation*>(&_data.transformation);
}

// --- Evaluation --------------------------------------------------------------------------------------

void KORLinearTransfoSurfaceTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  KORMathPoint point;
  Reference("KORLinearTransfoSurfaceTOV::EvalPoint").EvalPoint(iParam, point);
  oPoint = Transformation().Apply(point);
}

KORMathPoint KORLinearTransfoSurfaceTOV::EvalPoint(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORMathPoint KORLinearTransfoSurfaceTOV::EvalPoint(...) . "
                               "Remplacer par void KORLinearTransfoSurfaceTOV::EvalPoint(...) ");
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORLinearTransfoSurfaceTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu,
                                                KORMathVector& oDv) const
{
  KORMathVector du;
  KORMathVector dv;
  Reference("KORLinearTransfoSurfaceTOV::EvalFirstDeriv").EvalFirstDeriv(iParam, du, dv);
  oDu = Transformation().Apply(du);
  oDv = Transformation().Apply(dv);
}

void KORLinearTransfoSurfaceTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                                 KORMathVector& oDvv) const
{
  KORMathVector duu;
  KORMathVector duv;
  KORMathVector dvv;
  Reference("KORLinearTransfoSurfaceTOV::EvalSecondDeriv").EvalSecondDeriv(iParam, duu, duv, dvv);
  oDuu = Transformation().Apply(duu);
  oDuv = Transformation().Apply(duv);
  oDvv = Transformation().Apply(dvv);
}

void KORLinearTransfoSurfaceTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu,
                                                KORMathVector& oDuuv, KORMathVector& oDuvv,
                                                KORMathVector& oDvvv) const
{
  KORMathVector d[4];
  Reference("KORLinearTransfoSurfaceTOV::EvalThirdDeriv").EvalThirdDeriv(iParam, d[0], d[1], d[2], d[3]);
  oDuuu = Transformation().Apply(d[0]);
  oDuuv = Transformation().Apply(d[1]);
  oDuvv = Transformation().Apply(d[2]);
  oDvvv = Transformation().Apply(d[3]);
}

void KORLinearTransfoSurfaceTOV::EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const
{
  KORTransformedSurfaceTOV::EvalNormal(iParam, oNormal);
}

KORMathDirection KORLinearTransfoSurfaceTOV::EvalNormal(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathDirection KORLinearTransfoSurfaceTOV::EvalNormal(...) "
                               ". Remplacer par void KORLinearTransfoSurfaceTOV::EvalNormal(...) .");
  KORMathDirection normal;
  EvalNormal(iParam, normal);
  return normal;
}

void KORLinearTransfoSurfaceTOV::CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX,
                                                     const KORMathFunctionXY*& oY,
                                                     const KORMathFunctionXY*& oZ) const
{
  oX = nullptr;
  oY = nullptr;
  oZ = nullptr;
  const KORMathFunctionXY* patch[3];
  if (!ReferenceEquations(iPatchU, iPatchV, "KORLinearTransfoSurfaceTOV::CreateLocalEquation", patch))
    return;
  double c[12];
  Transformation().GetCoef(c);
  const KORMathFunctionXY** results[3] = {&oX, &oY, &oZ};
  for (int row = 0; row < 3; ++row)
  {
    const double weights[4] = {c[9 + row], c[row], c[3 + row], c[6 + row]};
    *results[row] = new KORLinearTransfoSurfaceTOVFunctionXY(patch, weights);
  }
}

// --- Boxes -------------------------------------------------------------------------------------------

void KORLinearTransfoSurfaceTOV::GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  KORMathBox box;
  Reference("KORLinearTransfoSurfaceTOV::GetBox").GetBox(iLimits, box);
  oBox = Transformation() * box;
}

void KORLinearTransfoSurfaceTOV::GetBoundingBox(KORMathBox& oBox) const
{
  // Over this surface's own limits, which may differ from the reference's.
  KORSurLimits limits;
  GetLimits(limits);
  GetBox(limits, oBox);
}

KORMathBox KORLinearTransfoSurfaceTOV::GetBoundingBox() const
{
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

void KORLinearTransfoSurfaceTOV::GetInternalBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const
{
  KORMathBox box;
  Reference("KORLinearTransfoSurfaceTOV::GetInternalBoundingBox").GetInternalMaxBoundingBox(iPatchU, iPatchV, box);
  oBox = Transformation() * box;
}

KORMathBox KORLinearTransfoSurfaceTOV::GetInternalBoundingBox(long iPatchU, long iPatchV) const
{
  KORMathBox box;
  GetInternalBoundingBox(iPatchU, iPatchV, box);
  return box;
}

void KORLinearTransfoSurfaceTOV::GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const
{
  KORMathBox box;
  Reference("KORLinearTransfoSurfaceTOV::GetInternalMaxBoundingBox").GetInternalMaxBoundingBox(iPatchU, iPatchV, box);
  oBox = Transformation() * box;
}

KORMathBox KORLinearTransfoSurfaceTOV::GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const
{
  KORMathBox box;
  GetInternalMaxBoundingBox(iPatchU, iPatchV, box);
  return box;
}

void KORLinearTransfoSurfaceTOV::ComputeBoxes() const {}

// --- Offsets -----------------------------------------------------------------------------------------

KORSurface* KORLinearTransfoSurfaceTOV::CreateOffset(KORGeoFactory* iFactory, const double& iOffset,
                                                     const KORSurLimits& iLimits,
                                                     KORMathTransformation2D*& oMapping) const
{
  if (!iFactory)
    KORGeoThrowInputError(0x20001, "Factory pointer");
  KORMathTransformation composed = Transformation();
  KORSurface* base = const_cast<KORSurface*>(&Reference("KORLinearTransfoSurfaceTOV::CreateOffset"));
  // Set never lets a linear-transformation surface refer to another one; a chain read from an older
  // container is followed all the same.
  while (base->IsATypeOf(KORLinearTransfoSurfaceTOVConstants.typeCode))
  {
    const auto* linear = dynamic_cast<const KORLinearTransfoSurfaceTOV*>(GetImpl(base));
    if (!linear || !linear->GetReference() || linear == this)
      break;
    composed = composed * linear->Transformation();
    base = linear->GetReference();
  }
  KORSurface* offset = base->CreateOffset(iFactory, iOffset, iLimits, oMapping);
  if (!offset)
    return nullptr;
  return iFactory->CreateLinearTransfoSurface(composed, offset);
}
