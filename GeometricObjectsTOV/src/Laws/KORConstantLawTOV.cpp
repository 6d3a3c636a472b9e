#include "KORConstantLawTOV.h"

#include "KORConstantLaw.h"
#include "KORMathPolynomX.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORConstantLaw.h"

KORImplementTOVClass(KORConstantLawTOV, KORLawTOV)
KORImplementTIE(KORConstantLaw, KORConstantLawTOV)
KORRegisterTOVType(KORConstantLawTOV)

KORConstantLawTOV::KORConstantLawTOV() { BindInterfaceInPlace<TIEKORConstantLaw<KORConstantLawTOV>>(this); }

KORConstantLawTOV::~KORConstantLawTOV() = default;

int KORConstantLawTOV::GetType() const { return KORConstantLawTOVConstants.typeNumber; }

void KORConstantLawTOV::Set(double iStart, double iEnd, double iValue, short iModification)
{
  CheckParameters({iStart, iEnd}, 1);
  ResetBuffer();
  _parameters = {iStart, iEnd};
  _periodic = 0;
  _data.value = iValue;
  _scaling = 1.0;
  if (iModification)
    IsModified();
}

void KORConstantLawTOV::SetValue(double iValue)
{
  _data.value = iValue;
  IsModified();
}

void KORConstantLawTOV::GetExtremums(double& oMin, double& oMax) const
{
  oMin = oMax = _data.value * _scaling;
}

void KORConstantLawTOV::EvalLaw(long iMask, long iCount, const double*, double* oResults) const
{
  const double orders[4] = {_data.value * _scaling, 0.0, 0.0, 0.0};
  for (long i = 0; i < iCount; ++i)
    StoreOrders(iMask, orders, oResults);
}

void KORConstantLawTOV::EvalSubLaw(long, long iMask, long iCount, const double* iParameters, double* oResults) const
{
  EvalLaw(iMask, iCount, iParameters, oResults);
}

KORMathFunctionX* KORConstantLawTOV::CreateArcEquation(long) const
{
  const double coefficient = _data.value * _scaling;
  return new KORMathPolynomX(0, &coefficient);
}

KORMathFunctionX* KORConstantLawTOV::CreateGlobalEquation() const { return PeriodicWhenNeeded(CreateArcEquation(1)); }
