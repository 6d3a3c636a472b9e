#include "Projections/KOREquationsProjectionPtSur.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionXY.h"
#include "KORMathPoint.h"

#include <algorithm>
#include <cstring>

KOREquationsProjectionPtSur::KOREquationsProjectionPtSur(const KORMathPoint& iPoint, const KORMathFunctionXY* iX,
                                                         const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ)
  : _coordinates{iX, iY, iZ}
{
  iPoint.GetCoord(_point);
}

KOREquationsProjectionPtSur::~KOREquationsProjectionPtSur() = default;

void KOREquationsProjectionPtSur::SetCoordinates(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                                 const KORMathFunctionXY* iZ)
{
  _coordinates[0] = iX;
  _coordinates[1] = iY;
  _coordinates[2] = iZ;
  _lastOrder = -1;
}

void KOREquationsProjectionPtSur::SetPoint(const KORMathPoint& iPoint)
{
  iPoint.GetCoord(_point);
  _lastOrder = -1;
}

int KOREquationsProjectionPtSur::IsOption(long iMask) const
{
  if (iMask & ~0x7L)
    return 0;
  long needed = KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv;
  if (iMask & 0x2)
    needed |= KORMathFunctionXY::OptionSecondDeriv;
  if (iMask & 0x4)
    needed |= KORMathFunctionXY::OptionSecondDeriv | KORMathFunctionXY::OptionThirdDeriv;
  for (const KORMathFunctionXY* coordinate : _coordinates)
    if (!coordinate->IsOption(needed))
      return 0;
  return 1;
}

KORImplementIsA(KOREquationsProjectionPtSur, KORMathSystemXY)

void KOREquationsProjectionPtSur::Evaluate(double iU, double iV, int iOrder, double* oF, double* oG) const
{
  if (iOrder <= _lastOrder && iU == _lastU && iV == _lastV)
  {
    std::copy(_lastF, _lastF + 6, oF);
    std::copy(_lastG, _lastG + 6, oG);
    _lastOrder = -1;
    return;
  }
  Compute(iU, iV, iOrder, oF, oG);
  std::copy(oF, oF + 6, _lastF);
  std::copy(oG, oG + 6, _lastG);
  _lastU = iU;
  _lastV = iV;
  _lastOrder = iOrder;
}

void KOREquationsProjectionPtSur::Compute(double iU, double iV, int iOrder, double* oF, double* oG) const
{
  for (int i = 0; i < 6; ++i)
    oF[i] = oG[i] = 0.0;
  for (int k = 0; k < 3; ++k)
  {
    const KORMathFunctionXY& s = *_coordinates[k];
    double value = 0.0, su = 0.0, sv = 0.0, suu = 0.0, suv = 0.0, svv = 0.0;
    s.Eval(iU, iV, iOrder == 0 ? 0x3 : 0x7, &value, &su, &sv, &suu, &suv, &svv);
    const double gap = _point[k] - value;
    oF[0] += gap * su;
    oG[0] += gap * sv;
    if (iOrder < 1)
      continue;
    oF[1] += gap * suu - su * su;
    oF[2] += gap * suv - su * sv;
    oG[1] += gap * suv - su * sv;
    oG[2] += gap * svv - sv * sv;
    if (iOrder < 2)
      continue;
    const double suuu = s.EvalThirdDerivX3(iU, iV), suuv = s.EvalThirdDerivX2Y(iU, iV);
    const double suvv = s.EvalThirdDerivXY2(iU, iV), svvv = s.EvalThirdDerivY3(iU, iV);
    oF[3] += gap * suuu - 3 * su * suu;
    oF[4] += gap * suuv - 2 * su * suv - sv * suu;
    oF[5] += gap * suvv - 2 * sv * suv - su * svv;
    oG[3] += gap * suuv - 2 * su * suv - sv * suu;
    oG[4] += gap * suvv - 2 * sv * suv - su * svv;
    oG[5] += gap * svvv - 3 * sv * svv;
  }
}

namespace
{
int OrderOfMask(long iMask) { return (iMask & 0x4) ? 2 : (iMask & 0x2) ? 1 : 0; }

void Scatter(const double* iJet, long iMask, double* oValue, double* oDu, double* oDv, double* oDuu, double* oDuv,
             double* oDvv)
{
  double* const first[2] = {oDu, oDv};
  double* const second[3] = {oDuu, oDuv, oDvv};
  if ((iMask & 0x1) && oValue)
    *oValue = iJet[0];
  if (iMask & 0x2)
    for (int i = 0; i < 2; ++i)
      if (first[i])
        *first[i] = iJet[1 + i];
  if (iMask & 0x4)
    for (int i = 0; i < 3; ++i)
      if (second[i])
        *second[i] = iJet[3 + i];
}
} // namespace

void KOREquationsProjectionPtSur::EvalF(const double& iU, const double& iV, long iMask, double* oF, double* oFu,
                                        double* oFv, double* oFuu, double* oFuv, double* oFvv) const
{
  double f[6], g[6];
  Evaluate(iU, iV, OrderOfMask(iMask), f, g);
  Scatter(f, iMask, oF, oFu, oFv, oFuu, oFuv, oFvv);
}

void KOREquationsProjectionPtSur::EvalG(const double& iU, const double& iV, long iMask, double* oG, double* oGu,
                                        double* oGv, double* oGuu, double* oGuv, double* oGvv) const
{
  double f[6], g[6];
  Evaluate(iU, iV, OrderOfMask(iMask), f, g);
  Scatter(g, iMask, oG, oGu, oGv, oGuu, oGuv, oGvv);
}

namespace
{
// One entry of the jets of F (iOfG false) or G at (u, v).
double JetEntry(const KOREquationsProjectionPtSur& iSystem, double iU, double iV, bool iOfG, int iEntry)
{
  double values[6] = {};
  const long mask = iEntry == 0 ? 0x1 : iEntry < 3 ? 0x2 : 0x4;
  if (iOfG)
    iSystem.EvalG(iU, iV, mask, values, values + 1, values + 2, values + 3, values + 4, values + 5);
  else
    iSystem.EvalF(iU, iV, mask, values, values + 1, values + 2, values + 3, values + 4, values + 5);
  return values[iEntry];
}
} // namespace

double KOREquationsProjectionPtSur::EvalF(const double& iU, const double& iV) const
{
  return JetEntry(*this, iU, iV, false, 0);
}
double KOREquationsProjectionPtSur::EvalG(const double& iU, const double& iV) const
{
  return JetEntry(*this, iU, iV, true, 0);
}
double KOREquationsProjectionPtSur::EvalFirstDerivFX(const double& iU, const double& iV) const
{
  return JetEntry(*this, iU, iV, false, 1);
}
double KOREquationsProjectionPtSur::EvalFirstDerivFY(const double& iU, const double& iV) const
{
  return JetEntry(*this, iU, iV, false, 2);
}
double KOREquationsProjectionPtSur::EvalFirstDerivGX(const double& iU, const double& iV) const
{
  return EvalFirstDerivFY(iU, iV);
}
double KOREquationsProjectionPtSur::EvalFirstDerivGY(const double& iU, const double& iV) const
{
  return JetEntry(*this, iU, iV, true, 2);
}
double KOREquationsProjectionPtSur::EvalSecondDerivFX2(const double& iU, const double& iV) const
{
  return JetEntry(*this, iU, iV, false, 3);
}
double KOREquationsProjectionPtSur::EvalSecondDerivFXY(const double& iU, const double& iV) const
{
  return JetEntry(*this, iU, iV, false, 4);
}
double KOREquationsProjectionPtSur::EvalSecondDerivFY2(const double& iU, const double& iV) const
{
  return JetEntry(*this, iU, iV, false, 5);
}
double KOREquationsProjectionPtSur::EvalSecondDerivGX2(const double& iU, const double& iV) const
{
  return EvalSecondDerivFXY(iU, iV);
}
double KOREquationsProjectionPtSur::EvalSecondDerivGXY(const double& iU, const double& iV) const
{
  return EvalSecondDerivFY2(iU, iV);
}
double KOREquationsProjectionPtSur::EvalSecondDerivGY2(const double& iU, const double& iV) const
{
  return JetEntry(*this, iU, iV, true, 5);
}
