#include "Projections/KORSystemProjCrvIsopar.h"

#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridNode.h"
#include "KORMathIntervalND.h"

KORSystemProjCrvIsopar::KORSystemProjCrvIsopar(const KORMathFunctionXY* const iSurface[3],
                                               const KORMathFunctionX* const iCurve[3], double iIso,
                                               FixedParameter iFixed)
  : _surface{iSurface[0], iSurface[1], iSurface[2]}, _curve{iCurve[0], iCurve[1], iCurve[2]}, _iso(iIso), _fixed(iFixed)
{
}

KORSystemProjCrvIsopar::~KORSystemProjCrvIsopar() = default;

int KORSystemProjCrvIsopar::IsOption(long iMask) const
{
  return (iMask & ~(OptionValue | OptionFirstDeriv)) == 0;
}

void KORSystemProjCrvIsopar::EvalLine(double iX, bool iDerivatives, LinePoint& oPoint) const
{
  const long mask = KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv |
                    (iDerivatives ? KORMathFunctionXY::OptionSecondDeriv : 0);
  const bool uFixed = _fixed == FixedParameter::U;
  const double u = uFixed ? _iso : iX;
  const double v = uFixed ? iX : _iso;
  for (int k = 0; k < 3; ++k)
  {
    double suu = 0.0, suv = 0.0, svv = 0.0;
    _surface[k]->Eval(u, v, mask, &oPoint.s[k], &oPoint.su[k], &oPoint.sv[k], &suu, &suv, &svv);
    oPoint.dsu[k] = uFixed ? suv : suu;
    oPoint.dsv[k] = uFixed ? svv : suv;
  }
}

void KORSystemProjCrvIsopar::Combine(const LinePoint& iPoint, double iT, bool iDerivatives, double* oF,
                                     double* oG) const
{
  const double* along = _fixed == FixedParameter::U ? iPoint.sv : iPoint.su;
  const long mask = KORMathFunctionX::OptionValue | (iDerivatives ? KORMathFunctionX::OptionFirstDeriv : 0);
  for (int i = 0; i < 3; ++i)
    oF[i] = oG[i] = 0.0;
  for (int k = 0; k < 3; ++k)
  {
    double c = 0.0, dc = 0.0;
    _curve[k]->Eval(iT, mask, &c, &dc, nullptr);
    const double gap = iPoint.s[k] - c;
    oF[0] += gap * iPoint.su[k];
    oG[0] += gap * iPoint.sv[k];
    if (!iDerivatives)
      continue;
    oF[1] += gap * iPoint.dsu[k] + iPoint.su[k] * along[k];
    oG[1] += gap * iPoint.dsv[k] + iPoint.sv[k] * along[k];
    oF[2] -= dc * iPoint.su[k];
    oG[2] -= dc * iPoint.sv[k];
  }
}

void KORSystemProjCrvIsopar::Evaluate(double iX, double iT, bool iDerivatives, double* oF, double* oG) const
{
  LinePoint point;
  EvalLine(iX, iDerivatives, point);
  Combine(point, iT, iDerivatives, oF, oG);
}

namespace
{
void ScatterFirstOrder(const double* iJet, long iMask, double* oValue, double* oDx, double* oDt)
{
  if ((iMask & KORMathSystemXY::OptionValue) && oValue)
    *oValue = iJet[0];
  if (!(iMask & KORMathSystemXY::OptionFirstDeriv))
    return;
  if (oDx)
    *oDx = iJet[1];
  if (oDt)
    *oDt = iJet[2];
}
} // namespace

void KORSystemProjCrvIsopar::EvalGrid(bool iOfG, const KORMathIntervalND& iBox, const long* iCounts, long iMask,
                                      double* oValue, double* oDx, double* oDt) const
{
  const long countX = iCounts[0] > 1 ? iCounts[0] : 1;
  const long countT = iCounts[1] > 1 ? iCounts[1] : 1;
  const bool derivatives = (iMask & OptionFirstDeriv) != 0;
  const auto at = [](double* iArray, long iIndex) { return iArray ? iArray + iIndex : nullptr; };
  LinePoint point;
  double f[3], g[3];
  for (long i = 0; i < countX; ++i)
  {
    EvalLine(KORMathGridNode(iBox.GetInterval(0), countX, i), derivatives, point);
    for (long j = 0; j < countT; ++j)
    {
      Combine(point, KORMathGridNode(iBox.GetInterval(1), countT, j), derivatives, f, g);
      const long k = i * countT + j;
      ScatterFirstOrder(iOfG ? g : f, iMask, at(oValue, k), at(oDx, k), at(oDt, k));
    }
  }
}

void KORSystemProjCrvIsopar::EvalF(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF,
                                   double* oFx, double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  if (!IsOption(iMask))
    return KORMathSystemXY::EvalF(iBox, iCounts, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
  EvalGrid(false, iBox, iCounts, iMask, oF, oFx, oFy);
}

void KORSystemProjCrvIsopar::EvalG(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oG,
                                   double* oGx, double* oGy, double* oGxx, double* oGxy, double* oGyy) const
{
  if (!IsOption(iMask))
    return KORMathSystemXY::EvalG(iBox, iCounts, iMask, oG, oGx, oGy, oGxx, oGxy, oGyy);
  EvalGrid(true, iBox, iCounts, iMask, oG, oGx, oGy);
}

void KORSystemProjCrvIsopar::EvalF(const double& iX, const double& iT, long iMask, double* oF, double* oFx,
                                   double* oFt, double* oFxx, double* oFxt, double* oFtt) const
{
  if (!IsOption(iMask))
    return KORMathSystemXY::EvalF(iX, iT, iMask, oF, oFx, oFt, oFxx, oFxt, oFtt);
  EvalAtPoint(false, iX, iT, iMask, oF, oFx, oFt);
}

void KORSystemProjCrvIsopar::EvalG(const double& iX, const double& iT, long iMask, double* oG, double* oGx,
                                   double* oGt, double* oGxx, double* oGxt, double* oGtt) const
{
  if (!IsOption(iMask))
    return KORMathSystemXY::EvalG(iX, iT, iMask, oG, oGx, oGt, oGxx, oGxt, oGtt);
  EvalAtPoint(true, iX, iT, iMask, oG, oGx, oGt);
}

void KORSystemProjCrvIsopar::EvalAtPoint(bool iOfG, double iX, double iT, long iMask, double* oValue, double* oDx,
                                         double* oDt) const
{
  double f[3], g[3];
  Evaluate(iX, iT, (iMask & OptionFirstDeriv) != 0, f, g);
  ScatterFirstOrder(iOfG ? g : f, iMask, oValue, oDx, oDt);
}

double KORSystemProjCrvIsopar::Entry(double iX, double iT, bool iOfG, int iEntry) const
{
  double f[3], g[3];
  Evaluate(iX, iT, iEntry > 0, f, g);
  return iOfG ? g[iEntry] : f[iEntry];
}

double KORSystemProjCrvIsopar::EvalF(const double& iX, const double& iT) const { return Entry(iX, iT, false, 0); }
double KORSystemProjCrvIsopar::EvalG(const double& iX, const double& iT) const { return Entry(iX, iT, true, 0); }
double KORSystemProjCrvIsopar::EvalFirstDerivFX(const double& iX, const double& iT) const
{
  return Entry(iX, iT, false, 1);
}
double KORSystemProjCrvIsopar::EvalFirstDerivFY(const double& iX, const double& iT) const
{
  return Entry(iX, iT, false, 2);
}
double KORSystemProjCrvIsopar::EvalFirstDerivGX(const double& iX, const double& iT) const
{
  return Entry(iX, iT, true, 1);
}
double KORSystemProjCrvIsopar::EvalFirstDerivGY(const double& iX, const double& iT) const
{
  return Entry(iX, iT, true, 2);
}
