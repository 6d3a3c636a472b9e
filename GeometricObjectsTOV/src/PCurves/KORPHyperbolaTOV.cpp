#include "KORPHyperbolaTOV.h"

#include "KORCrvEvalCommand.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathLinearX.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector2D.h"
#include "KORSurParam.h"
#include "KORTOVClassTable.h"
#include "KORTOVTypeRegistration.h"
#include "PCurves/KORPCurveSupport.h"
#include "PCurves/KORPHyperbolaEquationX.h"
#include "TIE_KORPHyperbola.h"

#include <cmath>

KORImplementTOVClass(KORPHyperbolaTOV, KORCanonicalPCurveTOV)
KORImplementTIE(KORPHyperbola, KORPHyperbolaTOV)
KORRegisterTOVType(KORPHyperbolaTOV)

KORPHyperbolaTOV::KORPHyperbolaTOV() { BindInterfaceInPlace<TIEKORPHyperbola<KORPHyperbolaTOV>>(this); }

KORPHyperbolaTOV::~KORPHyperbolaTOV() = default;

int KORPHyperbolaTOV::GetType() const { return KORPHyperbolaTOVConstants.typeNumber; }

void KORPHyperbolaTOV::CheckParameters(const KORSurface* iSupport, double iA, double iB)
{
  RaiseCheckError(CheckSupport(iSupport, 1));
  if (!(iA > KOREpsg && iB > KOREpsg))
    KORGeoThrowInputError(0x20008, "Parameters A and B", 0.0);
}

// --- Setting -----------------------------------------------------------------------------------

// Everything is checked before anything is stored, so that a refused change leaves the hyperbola as
// it was.
void KORPHyperbolaTOV::Set(const KORMathAxis2D& iAxis, const double& iA, const double& iB, const double* iExtremities,
                           KORSurface* iSupport, short iMode)
{
  KORPHyperbolaTOVData data;
  data.frame = KORPConicFrame::Of(iAxis);
  data.a = iA;
  data.b = iB;
  data.support = KORPCurveSupport::Incoming(iSupport);
  CheckParameters(data.support, iA, iB);
  if (iExtremities)
  {
    for (int i = 0; i < 2; ++i)
      if (!data.frame.IsInside(data.support, iA * std::cosh(iExtremities[i]), iB * std::sinh(iExtremities[i])))
        KORGeoThrowInputError(0x2000d, "PHyperbola");
    data.low = iB * std::sinh(iExtremities[0]);
    data.high = iB * std::sinh(iExtremities[1]);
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

void KORPHyperbolaTOV::SetReferenceAxis(const KORMathAxis2D& iAxis)
{
  _data.frame = KORPConicFrame::Of(iAxis);
  IsModified();
}

void KORPHyperbolaTOV::SetCanonicalParams(const double& iA, const double& iB)
{
  _data.a = iA;
  _data.b = iB;
  IsModified();
}

void KORPHyperbolaTOV::SetExtremities(const double& iStart, const double& iEnd)
{
  _data.low = ComputeInternalParam(iStart);
  _data.high = ComputeInternalParam(iEnd);
  IsTrimmed();
}

void KORPHyperbolaTOV::SetLimits(const KORCrvLimits& iLimits) { StoreLimits(iLimits); }

void KORPHyperbolaTOV::SetSurface(KORSurface* iSupport) { KeepUVOnSupport(KORPCurveSupport::Incoming(iSupport)); }

// --- Reading -----------------------------------------------------------------------------------

void KORPHyperbolaTOV::GetReferenceAxis(KORMathAxis2D& oAxis) const { oAxis = _data.frame.Axis(); }

void KORPHyperbolaTOV::GetCanonicalParams(double& oA, double& oB) const
{
  oA = _data.a;
  oB = _data.b;
}

double KORPHyperbolaTOV::ComputeInternalParam(double iTau) const { return _data.b * std::sinh(iTau); }

// asinh rather than -ln(sqrt(x^2 + 1) - x), which loses its digits for large x.
double KORPHyperbolaTOV::ComputeExternalParam(double iParam) const { return std::asinh(iParam / _data.b); }

void KORPHyperbolaTOV::GetExtremities(double& oStart, double& oEnd) const
{
  oStart = ComputeExternalParam(_data.low);
  oEnd = ComputeExternalParam(_data.high);
}

KORCrvLimits KORPHyperbolaTOV::GetMaxLimits() const { return MakeLimits(-GetInfinite(), GetInfinite()); }

void KORPHyperbolaTOV::GetMaxLimits(KORCrvLimits& oLimits) const { oLimits = GetMaxLimits(); }

// --- Evaluation --------------------------------------------------------------------------------

void KORPHyperbolaTOV::EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
                              KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
                              KORMathVector2D* oThirdDeriv) const
{
  if (!iCommand.IsSetToEvalPoint() && !iCommand.IsSetToEvalFirstDeriv() && !iCommand.IsSetToEvalSecondDeriv() &&
      !iCommand.IsSetToEvalThirdDeriv())
    return;
  const KORPHyperbolaEquationX x(_data.a, _data.b);
  const double s = iParam.GetParam();
  double values[3] = {};
  x.Eval(s, 7, &values[0], &values[1], &values[2]);
  if (iCommand.IsSetToEvalPoint() && oPoint)
    *oPoint = _data.frame.Point(_data.support, values[0], s);
  if (iCommand.IsSetToEvalFirstDeriv() && oFirstDeriv)
    *oFirstDeriv = _data.frame.Vector(values[1], 1.0);
  if (iCommand.IsSetToEvalSecondDeriv() && oSecondDeriv)
    *oSecondDeriv = _data.frame.Vector(values[2], 0.0);
  if (iCommand.IsSetToEvalThirdDeriv() && oThirdDeriv)
    *oThirdDeriv = _data.frame.Vector(x.EvalThirdDeriv(s), 0.0);
}

void KORPHyperbolaTOV::EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams,
                              KORSurParam* oPoints, KORMathVector2D* oVectors) const
{
  KORPCurveSupport::EvalEach(*this, iCommand, iCount, iParams, oPoints, oVectors);
}

void KORPHyperbolaTOV::CreateLocalPEquation(long, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const
{
  _data.frame.Equations(new KORPHyperbolaEquationX(_data.a, _data.b), new KORMathLinearX(0.0, 1.0),
                        new KORPHyperbolaEquationX(_data.a, _data.b), new KORMathLinearX(0.0, 1.0), oU, oV);
}

double KORPHyperbolaTOV::GetPrecisionUV(const KORCrvLimits&) const
{
  return std::fabs(_data.a) * (_data.b * _data.b / (_data.a * _data.a)) * KOREpsilon;
}

// --- Transformations ---------------------------------------------------------------------------

void KORPHyperbolaTOV::ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                                             KORMathTransformation1D* oParamMapping)
{
  const KORPConicFrame frame = _data.frame.Transformed(iTransformation);
  CheckParameters(_data.support, _data.a, _data.b);
  _data.frame = frame;
  if (oParamMapping)
    oParamMapping->SetCoef(1.0, 0.0);
  IsModified();
}
