#include "KORNonLinearTransfoSurfaceTOV.h"

#include "KORGeoThrow.h"
#include "KORMathDirection.h"
#include "KORMathFunctionXY.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNonLinearTransfoSurface.h"
#include "KORNonLinearTransfoSurfaceTOVFunctionXY.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurParam.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORNonLinearTransfoSurface.h"

#include <atomic>

// The non-linear-transformation surface: setting and evaluation. Copies, moves and the record are in
// KORNonLinearTransfoSurfaceTOVStr.cpp.

KORImplementTOVClass(KORNonLinearTransfoSurfaceTOV, KORTransformedSurfaceTOV)
KORImplementTIE(KORNonLinearTransfoSurface, KORNonLinearTransfoSurfaceTOV)
KORRegisterTOVType(KORNonLinearTransfoSurfaceTOV)

KORNonLinearTransfoSurfaceTOV::KORNonLinearTransfoSurfaceTOV()
{
  BindInterfaceInPlace<TIEKORNonLinearTransfoSurface<KORNonLinearTransfoSurfaceTOV>>(this);
}

KORNonLinearTransfoSurfaceTOV::~KORNonLinearTransfoSurfaceTOV() = default;

void KORNonLinearTransfoSurfaceTOV::Set(KORMathNonLinearTransformation& iTransformation, KORSurface* iReference,
                                        short iMode)
{
  std::unique_ptr<KORMathNonLinearTransformation> transformation(iTransformation.Duplicate());
  ReferTo(iReference);
  _data.transformation = std::move(transformation);
  if (iMode)
    IsModified();
}

void KORNonLinearTransfoSurfaceTOV::GetTransformation(KORMathNonLinearTransformation*& oTransformation) const
{
  oTransformation = _data.transformation.get();
}

KORMathNonLinearTransformation& KORNonLinearTransfoSurfaceTOV::EditableTransformation()
{
  if (!_data.transformation)
    _data.transformation = std::make_unique<KORMathNonLinearTransformation>();
  return *_data.transformation;
}

void KORNonLinearTransfoSurfaceTOV::TransformPoint(const KORMathPoint& iPoint, KORMathPoint& oImage) const
{
  oImage = _data.transformation ? _data.transformation->Apply(iPoint, _data.arcTangentLimit) : iPoint;
}

void KORNonLinearTransfoSurfaceTOV::TransformVector(const KORMathPoint& iPoint, const KORMathVector& iVector,
                                                    KORMathVector& oImage) const
{
  if (!_data.transformation)
  {
    oImage = iVector;
    return;
  }
  double jacobian[3][3];
  _data.transformation->GetJacobian(iPoint, jacobian, _data.arcTangentLimit);
  double v[3];
  iVector.GetCoord(v);
  double w[3];
  for (int i = 0; i < 3; ++i)
    w[i] = jacobian[i][0] * v[0] + jacobian[i][1] * v[1] + jacobian[i][2] * v[2];
  oImage = KORMathVector(w[0], w[1], w[2]);
}

// --- Evaluation --------------------------------------------------------------------------------------

void KORNonLinearTransfoSurfaceTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  KORMathPoint point;
  Reference("KORNonLinearTransfoSurfaceTOV::EvalPoint").EvalPoint(iParam, point);
  TransformPoint(point, oPoint);
}

KORMathPoint KORNonLinearTransfoSurfaceTOV::EvalPoint(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORMathPoint KORNonLinearTransfoSurfaceTOV::EvalPoint(...) "
                               ". Remplacer par void KORNonLinearTransfoSurfaceTOV::EvalPoint(...) ");
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORNonLinearTransfoSurfaceTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu,
                                                   KORMathVector& oDv) const
{
  const KORSurface& reference = Reference("KORNonLinearTransfoSurfaceTOV::EvalFirstDeriv");
  KORMathPoint point;
  KORMathVector su;
  KORMathVector sv;
  reference.EvalPoint(iParam, point);
  reference.EvalFirstDeriv(iParam, su, sv);
  TransformVector(point, su, oDu);
  TransformVector(point, sv, oDv);
}

void KORNonLinearTransfoSurfaceTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu,
                                                    KORMathVector& oDuv, KORMathVector& oDvv) const
{
  const EquationLock lock(*this);
  const KORMathFunctionXY* f[3] = {nullptr, nullptr, nullptr};
  GetEquation(iParam.GetPatchNumberU(), iParam.GetPatchNumberV(), f[0], f[1], f[2]);
  if (!f[0] || !f[1] || !f[2])
    KORGeoThrowInternalError(0x20008, "KORNonLinearTransfoSurfaceTOV::EvalSecondDeriv");
  const double u = iParam.GetLocalParamU();
  const double v = iParam.GetLocalParamV();
  oDuu = KORMathVector(f[0]->EvalSecondDerivX2(u, v), f[1]->EvalSecondDerivX2(u, v), f[2]->EvalSecondDerivX2(u, v));
  oDuv = KORMathVector(f[0]->EvalSecondDerivXY(u, v), f[1]->EvalSecondDerivXY(u, v), f[2]->EvalSecondDerivXY(u, v));
  oDvv = KORMathVector(f[0]->EvalSecondDerivY2(u, v), f[1]->EvalSecondDerivY2(u, v), f[2]->EvalSecondDerivY2(u, v));
}

void KORNonLinearTransfoSurfaceTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu,
                                                   KORMathVector& oDuuv, KORMathVector& oDuvv,
                                                   KORMathVector& oDvvv) const
{
  const EquationLock lock(*this);
  const KORMathFunctionXY* f[3] = {nullptr, nullptr, nullptr};
  GetEquation(iParam.GetPatchNumberU(), iParam.GetPatchNumberV(), f[0], f[1], f[2]);
  if (!f[0] || !f[1] || !f[2])
    KORGeoThrowInternalError(0x20008, "KORNonLinearTransfoSurfaceTOV::EvalThirdDeriv");
  const double u = iParam.GetLocalParamU();
  const double v = iParam.GetLocalParamV();
  oDuuu = KORMathVector(f[0]->EvalThirdDerivX3(u, v), f[1]->EvalThirdDerivX3(u, v), f[2]->EvalThirdDerivX3(u, v));
  oDuuv = KORMathVector(f[0]->EvalThirdDerivX2Y(u, v), f[1]->EvalThirdDerivX2Y(u, v), f[2]->EvalThirdDerivX2Y(u, v));
  oDuvv = KORMathVector(f[0]->EvalThirdDerivXY2(u, v), f[1]->EvalThirdDerivXY2(u, v), f[2]->EvalThirdDerivXY2(u, v));
  oDvvv = KORMathVector(f[0]->EvalThirdDerivY3(u, v), f[1]->EvalThirdDerivY3(u, v), f[2]->EvalThirdDerivY3(u, v));
}

void KORNonLinearTransfoSurfaceTOV::EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const
{
  KORTransformedSurfaceTOV::EvalNormal(iParam, oNormal);
}

KORMathDirection KORNonLinearTransfoSurfaceTOV::EvalNormal(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathDirection KORNonLinearTransfoSurfaceTOV::EvalNormal("
                               "...) . Remplacer par void KORNonLinearTransfoSurfaceTOV::EvalNormal(...) .");
  KORMathDirection normal;
  EvalNormal(iParam, normal);
  return normal;
}

void KORNonLinearTransfoSurfaceTOV::EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                                              KORSurEvalLocal& oResult) const
{
  const EquationLock lock(*this);
  KORTransformedSurfaceTOV::EvalLocal(iParam, iCommand, oResult);
}

void KORNonLinearTransfoSurfaceTOV::CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX,
                                                        const KORMathFunctionXY*& oY,
                                                        const KORMathFunctionXY*& oZ) const
{
  oX = nullptr;
  oY = nullptr;
  oZ = nullptr;
  const KORMathFunctionXY* patch[3];
  if (!ReferenceEquations(iPatchU, iPatchV, "KORNonLinearTransfoSurfaceTOV::CreateLocalEquation", patch))
    return;
  const KORMathNonLinearTransformation* transformation = _data.transformation.get();
  oX = new KORNonLinearTransfoSurfaceTOVFunctionXY(0, patch, transformation, _data.arcTangentLimit);
  oY = new KORNonLinearTransfoSurfaceTOVFunctionXY(1, patch, transformation, _data.arcTangentLimit);
  oZ = new KORNonLinearTransfoSurfaceTOVFunctionXY(2, patch, transformation, _data.arcTangentLimit);
}
