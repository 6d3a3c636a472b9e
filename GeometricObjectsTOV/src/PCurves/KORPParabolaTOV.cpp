#include "KORPParabolaTOV.h"

#include "KORCrvEvalCommand.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector2D.h"
#include "KORSurParam.h"
#include "KORTOVClassTable.h"
#include "KORTOVTypeRegistration.h"
#include "PCurves/KORPCurveSupport.h"
#include "PCurves/KORPParabolaEquationX.h"
#include "PCurves/KORPParabolaEquationY.h"
#include "TIE_KORPParabola.h"

#include <cmath>

KORImplementTOVClass(KORPParabolaTOV, KORCanonicalPCurveTOV)
KORImplementTIE(KORPParabola, KORPParabolaTOV)
KORRegisterTOVType(KORPParabolaTOV)

KORPParabolaTOV::KORPParabolaTOV() { BindInterfaceInPlace<TIEKORPParabola<KORPParabolaTOV>>(this); }

KORPParabolaTOV::~KORPParabolaTOV() = default;

int KORPParabolaTOV::GetType() const { return KORPParabolaTOVConstants.typeNumber; }

void KORPParabolaTOV::CheckParameters(const KORSurface* iSupport, double iFocalParam) const
{
  RaiseCheckError(CheckSupport(iSupport, 1));
  const double infinite = GetInfinite();
  if (!(iFocalParam >= KOREpsg && iFocalParam < infinite))
    KORGeoThrowInputError(0x20009, "Focal parameter", 0.0, infinite);
}

// --- Setting -----------------------------------------------------------------------------------

// Everything is checked before anything is stored, so that a refused change leaves the parabola as it
// was.
void KORPParabolaTOV::Set(const KORMathAxis2D& iAxis, const double& iFocalParam, const double* iExtremities,
                          KORSurface* iSupport, short iMode)
{
  KORPParabolaTOVData data;
  data.frame = KORPConicFrame::Of(iAxis);
  data.focal = iFocalParam;
  data.support = KORPCurveSupport::Incoming(iSupport);
  CheckParameters(data.support, data.focal);
  if (iExtremities)
  {
    for (int i = 0; i < 2; ++i)
      if (!data.frame.IsInside(data.support, iExtremities[i] * iExtremities[i] / (2.0 * data.focal), iExtremities[i]))
        KORGeoThrowInputError(0x2000d, "PParabola");
    const double resolution = GetResolution();
    data.low = KORPParabolaEquationY::ParamOfOrdinate(iExtremities[0], data.focal, resolution);
    data.high = KORPParabolaEquationY::ParamOfOrdinate(iExtremities[1], data.focal, resolution);
  }
  else
  {
    data.low = -GetInfinite();
    data.high = GetInfinite();
  }
  StoreRecord(data);
  if (iMode)
    IsModified();
}

void KORPParabolaTOV::SetReferenceAxis(const KORMathAxis2D& iAxis)
{
  _data.frame = KORPConicFrame::Of(iAxis);
  IsModified();
}

void KORPParabolaTOV::SetFocalParam(const double& iFocalParam)
{
  _data.focal = iFocalParam;
  IsModified();
}

void KORPParabolaTOV::SetExtremities(const double& iStart, const double& iEnd)
{
  _data.low = ComputeInternalParam(iStart);
  _data.high = ComputeInternalParam(iEnd);
  IsTrimmed();
}

void KORPParabolaTOV::SetLimits(const KORCrvLimits& iLimits) { StoreLimits(iLimits); }

void KORPParabolaTOV::SetSurface(KORSurface* iSupport) { KeepUVOnSupport(KORPCurveSupport::Incoming(iSupport)); }

// --- Reading -----------------------------------------------------------------------------------

void KORPParabolaTOV::GetReferenceAxis(KORMathAxis2D& oAxis) const { oAxis = _data.frame.Axis(); }

double KORPParabolaTOV::ComputeInternalParam(double iOrdinate) const
{
  return KORPParabolaEquationY::ParamOfOrdinate(iOrdinate, _data.focal, GetResolution());
}

double KORPParabolaTOV::ComputeExternalParam(double iParam) const
{
  return KORPParabolaEquationY(_data.focal).Eval(iParam);
}

void KORPParabolaTOV::GetExtremities(double& oStart, double& oEnd) const
{
  oStart = ComputeExternalParam(_data.low);
  oEnd = ComputeExternalParam(_data.high);
}

KORCrvLimits KORPParabolaTOV::GetMaxLimits() const { return MakeLimits(-GetInfinite(), GetInfinite()); }

void KORPParabolaTOV::GetMaxLimits(KORCrvLimits& oLimits) const { oLimits = GetMaxLimits(); }

// --- Evaluation --------------------------------------------------------------------------------

void KORPParabolaTOV::EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
                             KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
                             KORMathVector2D* oThirdDeriv) const
{
  if (!iCommand.IsSetToEvalPoint() && !iCommand.IsSetToEvalFirstDeriv() && !iCommand.IsSetToEvalSecondDeriv() &&
      !iCommand.IsSetToEvalThirdDeriv())
    return;
  const KORPParabolaEquationX x(_data.focal);
  const KORPParabolaEquationY y(_data.focal);
  const double s = iParam.GetParam();
  double values[2][3] = {};
  x.Eval(s, 7, &values[0][0], &values[0][1], &values[0][2]);
  y.Eval(s, 7, &values[1][0], &values[1][1], &values[1][2]);
  if (iCommand.IsSetToEvalPoint() && oPoint)
    *oPoint = _data.frame.Point(_data.support, values[0][0], values[1][0]);
  if (iCommand.IsSetToEvalFirstDeriv() && oFirstDeriv)
    *oFirstDeriv = _data.frame.Vector(values[0][1], values[1][1]);
  if (iCommand.IsSetToEvalSecondDeriv() && oSecondDeriv)
    *oSecondDeriv = _data.frame.Vector(values[0][2], values[1][2]);
  if (iCommand.IsSetToEvalThirdDeriv() && oThirdDeriv)
    *oThirdDeriv = _data.frame.Vector(x.EvalThirdDeriv(s), y.EvalThirdDeriv(s));
}

void KORPParabolaTOV::EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams,
                             KORSurParam* oPoints, KORMathVector2D* oVectors) const
{
  KORPCurveSupport::EvalEach(*this, iCommand, iCount, iParams, oPoints, oVectors);
}

void KORPParabolaTOV::CreateLocalPEquation(long, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const
{
  _data.frame.Equations(new KORPParabolaEquationX(_data.focal), new KORPParabolaEquationY(_data.focal),
                        new KORPParabolaEquationX(_data.focal), new KORPParabolaEquationY(_data.focal), oU, oV);
}

double KORPParabolaTOV::GetPrecisionUV(const KORCrvLimits&) const { return std::fabs(_data.focal) * KOREpsilon; }

// --- Transformations ---------------------------------------------------------------------------

void KORPParabolaTOV::ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                                            KORMathTransformation1D* oParamMapping)
{
  const KORPConicFrame frame = _data.frame.Transformed(iTransformation);
  CheckParameters(_data.support, _data.focal);
  _data.frame = frame;
  if (oParamMapping)
    oParamMapping->SetCoef(1.0, 0.0);
  IsModified();
}
