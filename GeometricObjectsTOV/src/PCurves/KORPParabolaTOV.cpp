#include "KORPParabolaTOV.h"

#include "PCurves/KORPOpenConicTOVMembers.h"
#include "KORMathConstants.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "PCurves/KORPParabolaEquationX.h"
#include "PCurves/KORPParabolaEquationY.h"
#include "TIE_KORPParabola.h"

#include <cmath>

KORImplementTOVClass(KORPParabolaTOV, KORCanonicalPCurveTOV)
KORImplementTIE(KORPParabola, KORPParabolaTOV)
KORRegisterTOVType(KORPParabolaTOV)

template class KORPOpenConicTOV<KORPParabolaTOV, KORPParabolaTOVData>;

KORPParabolaTOV::KORPParabolaTOV() { BindInterfaceInPlace<TIEKORPParabola<KORPParabolaTOV>>(this); }

KORPParabolaTOV::~KORPParabolaTOV() = default;

int KORPParabolaTOV::GetType() const { return KORPParabolaTOVConstants.typeNumber; }

void KORPParabolaTOV::CheckParameters(const KORSurface* iSupport, const KORPParabolaTOVData& iData) const
{
  RaiseCheckError(CheckSupport(iSupport, 1));
  const double infinite = GetInfinite();
  if (!(iData.focal >= KOREpsg && iData.focal < infinite))
    KORGeoThrowInputError(0x20009, "Focal parameter", 0.0, infinite);
}

double KORPParabolaTOV::InternalParamOf(const KORPParabolaTOVData& iData, double iOrdinate, double iResolution)
{
  return KORPParabolaEquationY::ParamOfOrdinate(iOrdinate, iData.focal, iResolution);
}

double KORPParabolaTOV::ExternalParamOf(const KORPParabolaTOVData& iData, double iParam)
{
  return KORPParabolaEquationY(iData.focal).Eval(iParam);
}

void KORPParabolaTOV::FrameValues(const KORPParabolaTOVData& iData, double iOrdinate, double& oX, double& oY)
{
  oX = iOrdinate * iOrdinate / (2.0 * iData.focal);
  oY = iOrdinate;
}

// --- Setting -----------------------------------------------------------------------------------

void KORPParabolaTOV::Set(const KORMathAxis2D& iAxis, const double& iFocalParam, const double* iExtremities,
                          KORSurface* iSupport, short iMode)
{
  KORPParabolaTOVData data;
  data.frame = KORPConicFrame::Of(iAxis);
  data.focal = iFocalParam;
  data.support = iSupport;
  SetRecord(data, iExtremities, iMode);
}

void KORPParabolaTOV::SetFocalParam(const double& iFocalParam)
{
  _data.focal = iFocalParam;
  IsModified();
}

// --- Evaluation --------------------------------------------------------------------------------

void KORPParabolaTOV::CoordinateValues(double iParam, bool iThird, double oValues[2][4]) const
{
  const KORPParabolaEquationX x(_data.focal);
  const KORPParabolaEquationY y(_data.focal);
  x.Eval(iParam, 7, &oValues[0][0], &oValues[0][1], &oValues[0][2]);
  y.Eval(iParam, 7, &oValues[1][0], &oValues[1][1], &oValues[1][2]);
  if (!iThird)
    return;
  oValues[0][3] = x.EvalThirdDeriv(iParam);
  oValues[1][3] = y.EvalThirdDeriv(iParam);
}

KORMathFunctionX* KORPParabolaTOV::NewAbscissa() const { return new KORPParabolaEquationX(_data.focal); }

KORMathFunctionX* KORPParabolaTOV::NewOrdinate() const { return new KORPParabolaEquationY(_data.focal); }

double KORPParabolaTOV::GetPrecisionUV(const KORCrvLimits&) const { return std::fabs(_data.focal) * KOREpsilon; }
