#include "KORPHyperbolaTOV.h"

#include "PCurves/KORPOpenConicTOVMembers.h"
#include "KORMathConstants.h"
#include "KORMathLinearX.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "PCurves/KORPHyperbolaEquationX.h"
#include "TIE_KORPHyperbola.h"

#include <cmath>

KORImplementTOVClass(KORPHyperbolaTOV, KORCanonicalPCurveTOV)
KORImplementTIE(KORPHyperbola, KORPHyperbolaTOV)
KORRegisterTOVType(KORPHyperbolaTOV)

template class KORPOpenConicTOV<KORPHyperbolaTOV, KORPHyperbolaTOVData>;

KORPHyperbolaTOV::KORPHyperbolaTOV() { BindInterfaceInPlace<TIEKORPHyperbola<KORPHyperbolaTOV>>(this); }

KORPHyperbolaTOV::~KORPHyperbolaTOV() = default;

int KORPHyperbolaTOV::GetType() const { return KORPHyperbolaTOVConstants.typeNumber; }

void KORPHyperbolaTOV::CheckParameters(const KORSurface* iSupport, const KORPHyperbolaTOVData& iData) const
{
  RaiseCheckError(CheckSupport(iSupport, 1));
  if (!(iData.a > KOREpsg && iData.b > KOREpsg))
    KORGeoThrowInputError(0x20008, "Parameters A and B", 0.0);
}

double KORPHyperbolaTOV::InternalParamOf(const KORPHyperbolaTOVData& iData, double iTau, double)
{
  return iData.b * std::sinh(iTau);
}

// asinh rather than -ln(sqrt(x^2 + 1) - x), which loses its digits for large x.
double KORPHyperbolaTOV::ExternalParamOf(const KORPHyperbolaTOVData& iData, double iParam)
{
  return std::asinh(iParam / iData.b);
}

void KORPHyperbolaTOV::FrameValues(const KORPHyperbolaTOVData& iData, double iTau, double& oX, double& oY)
{
  oX = iData.a * std::cosh(iTau);
  oY = iData.b * std::sinh(iTau);
}

// --- Setting -----------------------------------------------------------------------------------

void KORPHyperbolaTOV::Set(const KORMathAxis2D& iAxis, const double& iA, const double& iB, const double* iExtremities,
                           KORSurface* iSupport, short iMode)
{
  KORPHyperbolaTOVData data;
  data.frame = KORPConicFrame::Of(iAxis);
  data.a = iA;
  data.b = iB;
  data.support = iSupport;
  SetRecord(data, iExtremities, iMode);
}

void KORPHyperbolaTOV::SetCanonicalParams(const double& iA, const double& iB)
{
  _data.a = iA;
  _data.b = iB;
  IsModified();
}

void KORPHyperbolaTOV::GetCanonicalParams(double& oA, double& oB) const
{
  oA = _data.a;
  oB = _data.b;
}

// --- Evaluation --------------------------------------------------------------------------------

// The ordinate is the parameter itself.
void KORPHyperbolaTOV::CoordinateValues(double iParam, bool iThird, double oValues[2][4]) const
{
  const KORPHyperbolaEquationX x(_data.a, _data.b);
  x.Eval(iParam, 7, &oValues[0][0], &oValues[0][1], &oValues[0][2]);
  if (iThird)
    oValues[0][3] = x.EvalThirdDeriv(iParam);
  oValues[1][0] = iParam;
  oValues[1][1] = 1.0;
  oValues[1][2] = 0.0;
  oValues[1][3] = 0.0;
}

KORMathFunctionX* KORPHyperbolaTOV::NewAbscissa() const { return new KORPHyperbolaEquationX(_data.a, _data.b); }

KORMathFunctionX* KORPHyperbolaTOV::NewOrdinate() const { return new KORMathLinearX(0.0, 1.0); }

double KORPHyperbolaTOV::GetPrecisionUV(const KORCrvLimits&) const
{
  return std::fabs(_data.a) * (_data.b * _data.b / (_data.a * _data.a)) * KOREpsilon;
}
