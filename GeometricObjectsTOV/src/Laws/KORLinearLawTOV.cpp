#include "KORLinearLawTOV.h"

#include "KORLinearLaw.h"
#include "KORMathPolynomX.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORLinearLaw.h"

#include <algorithm>

KORImplementTOVClass(KORLinearLawTOV, KORLawTOV)
KORImplementTIE(KORLinearLaw, KORLinearLawTOV)
KORRegisterTOVType(KORLinearLawTOV)

KORLinearLawTOV::KORLinearLawTOV() { BindInterfaceInPlace<TIEKORLinearLaw<KORLinearLawTOV>>(this); }

KORLinearLawTOV::~KORLinearLawTOV() = default;

int KORLinearLawTOV::GetType() const { return KORLinearLawTOVConstants.typeNumber; }

void KORLinearLawTOV::StoreLimits(double iStart, double iStartValue, double iEnd, double iEndValue)
{
  // Checked before anything is stored: a refused change leaves the law as it was.
  CheckParameters({iStart, iEnd}, 1);
  ResetBuffer();
  _parameters = {iStart, iEnd};
  _data.startValue = iStartValue;
  _data.endValue = iEndValue;
}

void KORLinearLawTOV::Set(double iStart, double iStartValue, double iEnd, double iEndValue, short iModification)
{
  StoreLimits(iStart, iStartValue, iEnd, iEndValue);
  _periodic = 0;
  _scaling = 1.0;
  if (iModification)
    IsModified();
}

void KORLinearLawTOV::GetLawEquation(double& oSlope, double& oIntercept) const
{
  const double t0 = _parameters.front();
  const double t1 = _parameters.back();
  oSlope = (_data.endValue - _data.startValue) * _scaling / (t1 - t0);
  oIntercept = (t1 * _data.startValue - t0 * _data.endValue) * _scaling / (t1 - t0);
}

void KORLinearLawTOV::SetLawEquation(double iSlope, double iIntercept)
{
  _data.startValue = iSlope * _parameters.front() + iIntercept;
  _data.endValue = iSlope * _parameters.back() + iIntercept;
  IsModified();
}

void KORLinearLawTOV::GetLimitConstraints(double& oStart, double& oStartValue, double& oEnd, double& oEndValue) const
{
  oStart = _parameters.front();
  oStartValue = _data.startValue;
  oEnd = _parameters.back();
  oEndValue = _data.endValue;
}

void KORLinearLawTOV::SetLimitConstraints(double iStart, double iStartValue, double iEnd, double iEndValue)
{
  StoreLimits(iStart, iStartValue, iEnd, iEndValue);
  IsModified();
}

void KORLinearLawTOV::GetExtremums(double& oMin, double& oMax) const
{
  const double start = _data.startValue * _scaling;
  const double end = _data.endValue * _scaling;
  oMin = std::min(start, end);
  oMax = std::max(start, end);
}

void KORLinearLawTOV::EvalLaw(long iMask, long iCount, const double* iParameters, double* oResults) const
{
  double slope = 0.0;
  double intercept = 0.0;
  GetLawEquation(slope, intercept);
  for (long i = 0; i < iCount; ++i)
  {
    const double orders[4] = {slope * Fold(iParameters[i]) + intercept, slope, 0.0, 0.0};
    StoreOrders(iMask, orders, oResults);
  }
}

void KORLinearLawTOV::EvalSubLaw(long, long iMask, long iCount, const double* iParameters, double* oResults) const
{
  EvalLaw(iMask, iCount, iParameters, oResults);
}

KORMathFunctionX* KORLinearLawTOV::CreateArcEquation(long) const
{
  double slope = 0.0;
  double intercept = 0.0;
  GetLawEquation(slope, intercept);
  const double coefficients[2] = {slope * _parameters.front() + intercept, slope};
  return new KORMathPolynomX(1, coefficients);
}

KORMathFunctionX* KORLinearLawTOV::CreateGlobalEquation() const
{
  double coefficients[2] = {0.0, 0.0};
  GetLawEquation(coefficients[1], coefficients[0]);
  return PeriodicWhenNeeded(new KORMathPolynomX(1, coefficients));
}
