#include "KORSTypeLawTOV.h"

#include "KORGeoThrow.h"
#include "KORMathPolynomX.h"
#include "KORSTypeLaw.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORSTypeLaw.h"

#include <algorithm>
#include <vector>

KORImplementTOVClass(KORSTypeLawTOV, KORLawTOV)
KORImplementTIE(KORSTypeLaw, KORSTypeLawTOV)
KORRegisterTOVType(KORSTypeLawTOV)

KORSTypeLawTOV::KORSTypeLawTOV() { BindInterfaceInPlace<TIEKORSTypeLaw<KORSTypeLawTOV>>(this); }

KORSTypeLawTOV::~KORSTypeLawTOV() = default;

int KORSTypeLawTOV::GetType() const { return KORSTypeLawTOVConstants.typeNumber; }

// --- Setting -------------------------------------------------------------------------------------

void KORSTypeLawTOV::CheckOrders(long iStartOrder, long iEndOrder)
{
  for (long order : {iStartOrder, iEndOrder})
  {
    if (order < 0 || order > MaxOrder)
      KORGeoThrowInputError(0x20006, "Null Derivative Order", 0, MaxOrder);
  }
}

std::unique_ptr<KORMathPolynomX> KORSTypeLawTOV::Polynom(const KORSTypeLawTOVData& iData, double iStart, double iEnd,
                                                         double iScaling)
{
  const long degree = iData.startOrder + iData.endOrder + 1;
  std::vector<double> controls(static_cast<std::size_t>(degree + 1), iScaling * iData.endValue);
  std::fill_n(controls.begin(), iData.startOrder + 1, iScaling * iData.startValue);
  const double interval[2] = {iStart, iEnd};
  return CalculatePolynom(interval, controls.data(), degree, 0);
}

void KORSTypeLawTOV::Commit(double iStart, double iEnd, const KORSTypeLawTOVData& iData, double iScaling)
{
  CheckParameters({iStart, iEnd}, 1);
  CheckOrders(iData.startOrder, iData.endOrder);
  std::unique_ptr<KORMathPolynomX> polynom = Polynom(iData, iStart, iEnd, iScaling);
  ResetBuffer();
  _parameters = {iStart, iEnd};
  _data = iData;
  _scaling = iScaling;
  _polynom = std::move(polynom);
}

void KORSTypeLawTOV::Set(double iStart, double iStartValue, long iStartOrder, double iEnd, double iEndValue,
                         long iEndOrder, short iModification)
{
  Commit(iStart, iEnd, KORSTypeLawTOVData{iStartValue, iEndValue, iStartOrder, iEndOrder}, 1.0);
  if (iModification)
    KORLawTOV::IsModified();
}

void KORSTypeLawTOV::GetLimitConstraints(double& oStart, double& oStartValue, double& oEnd, double& oEndValue) const
{
  oStart = _parameters.front();
  oStartValue = _data.startValue;
  oEnd = _parameters.back();
  oEndValue = _data.endValue;
}

void KORSTypeLawTOV::SetLimitConstraints(double iStart, double iStartValue, double iEnd, double iEndValue)
{
  KORSTypeLawTOVData data = _data;
  data.startValue = iStartValue;
  data.endValue = iEndValue;
  Commit(iStart, iEnd, data, _scaling);
  KORLawTOV::IsModified();
}

void KORSTypeLawTOV::GetLimitNullDerivOrder(long& oStartOrder, long& oEndOrder) const
{
  oStartOrder = _data.startOrder;
  oEndOrder = _data.endOrder;
}

void KORSTypeLawTOV::SetLimitNullDerivOrder(long iStartOrder, long iEndOrder)
{
  KORSTypeLawTOVData data = _data;
  data.startOrder = iStartOrder;
  data.endOrder = iEndOrder;
  Commit(_parameters.front(), _parameters.back(), data, _scaling);
  KORLawTOV::IsModified();
}

void KORSTypeLawTOV::CalculateBuffer()
{
  if (_parameters.size() == 2)
    _polynom = Polynom(_data, _parameters.front(), _parameters.back(), _scaling);
}

void KORSTypeLawTOV::IsModified()
{
  CalculateBuffer();
  KORLawTOV::IsModified();
}

// --- Queries and evaluation ----------------------------------------------------------------------

void KORSTypeLawTOV::GetExtremums(double& oMin, double& oMax) const
{
  const double start = _data.startValue * _scaling;
  const double end = _data.endValue * _scaling;
  oMin = std::min(start, end);
  oMax = std::max(start, end);
}

void KORSTypeLawTOV::EvalLaw(long iMask, long iCount, const double* iParameters, double* oResults) const
{
  for (long i = 0; i < iCount; ++i)
    StoreFunctionOrders(*_polynom, Fold(iParameters[i]), iMask, 1.0, oResults);
}

void KORSTypeLawTOV::EvalSubLaw(long, long iMask, long iCount, const double* iParameters, double* oResults) const
{
  EvalLaw(iMask, iCount, iParameters, oResults);
}

KORMathFunctionX* KORSTypeLawTOV::CreateArcEquation(long) const
{
  return Polynom(_data, 0.0, _parameters.back() - _parameters.front(), _scaling).release();
}

KORMathFunctionX* KORSTypeLawTOV::CreateGlobalEquation() const
{
  return PeriodicWhenNeeded(new KORMathPolynomX(*_polynom));
}
