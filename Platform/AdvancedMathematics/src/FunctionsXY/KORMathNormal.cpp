#include "KORMathNormal.h"

#include "KORMathFunctionXY.h"

#include <algorithm>
#include <cmath>

namespace
{
// Su ^ Sv counts as non-null above this share of |Su|^2 + |Sv|^2 (the sine of the angle between
// Su and Sv scaled by their ratio).
constexpr double kRegularShare = 1e-10;
// A term of the expansion counts above this share of the largest term.
constexpr double kTermShare = 1e-8;

// The derivative of the unit vector N = n / r along a, given n_a: (n_a - N (N . n_a)) / r.
KORMathVector UnitDeriv(const KORMathVector& iN, double iR, const KORMathVector& iNa)
{
  return (iNa - (iN * iNa) * iN) / iR;
}

// The second derivative of N = n / r along a and b.
KORMathVector UnitSecondDeriv(const KORMathVector& iN, double iR, const KORMathVector& iNa, const KORMathVector& iNb,
                              const KORMathVector& iUnitA, const KORMathVector& iUnitB, const KORMathVector& iNab)
{
  const KORMathVector projected = iNab - (iN * iNab) * iN;
  const KORMathVector curvature = (iN * iNa) * iUnitB + (iUnitB * iNa) * iN;
  return (projected - curvature) / iR - ((iN * iNb) / iR) * iUnitA;
}
} // namespace

KORMathNormal::KORMathNormal(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ,
                             double iUMid, double iVMid)
  : _functions{iX, iY, iZ}
  , _uMid(iUMid)
  , _vMid(iVMid)
{
}

void KORMathNormal::SetEquations(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ)
{
  _functions[0] = iX;
  _functions[1] = iY;
  _functions[2] = iZ;
}

void KORMathNormal::SetDomainCenter(double iU, double iV)
{
  _uMid = iU;
  _vMid = iV;
}

void KORMathNormal::EvalJet(double iU, double iV, int iOrder, Jet& oJet) const
{
  double d[9][3] = {};
  for (int c = 0; c < 3; ++c)
  {
    const KORMathFunctionXY* f = _functions[c];
    if (!f)
      continue;
    const long mask = iOrder >= 2 ? (KORMathFunctionXY::OptionFirstDeriv | KORMathFunctionXY::OptionSecondDeriv)
                                  : KORMathFunctionXY::OptionFirstDeriv;
    f->Eval(iU, iV, mask, nullptr, &d[0][c], &d[1][c], &d[2][c], &d[3][c], &d[4][c]);
    if (iOrder < 3)
      continue;
    d[5][c] = f->EvalThirdDerivX3(iU, iV);
    d[6][c] = f->EvalThirdDerivX2Y(iU, iV);
    d[7][c] = f->EvalThirdDerivXY2(iU, iV);
    d[8][c] = f->EvalThirdDerivY3(iU, iV);
  }
  KORMathVector* targets[9] = {&oJet.su,   &oJet.sv,   &oJet.suu,  &oJet.suv, &oJet.svv,
                               &oJet.suuu, &oJet.suuv, &oJet.suvv, &oJet.svvv};
  for (int k = 0; k < 9; ++k)
    *targets[k] = KORMathVector(d[k]);
}

bool KORMathNormal::IsRegular(const Jet& iJet) const
{
  const double size = iJet.su.SquareNorm() + iJet.sv.SquareNorm();
  return size > 0.0 && (iJet.su ^ iJet.sv).Norm() > kRegularShare * size;
}

bool KORMathNormal::LimitNormal(double iU, double iV, const Jet& iJet, KORMathVector& oNormal) const
{
  oNormal = KORMathVector();
  double du = _uMid - iU;
  double dv = _vMid - iV;
  const double length = std::hypot(du, dv);
  if (length == 0.0)
    return false;
  du /= length;
  dv /= length;

  // Directional derivatives of Su and Sv along d.
  const KORMathVector a1 = du * iJet.suu + dv * iJet.suv;
  const KORMathVector b1 = du * iJet.suv + dv * iJet.svv;
  const KORMathVector a2 = (du * du) * iJet.suuu + (2.0 * du * dv) * iJet.suuv + (dv * dv) * iJet.suvv;
  const KORMathVector b2 = (du * du) * iJet.suuv + (2.0 * du * dv) * iJet.suvv + (dv * dv) * iJet.svvv;
  const KORMathVector n1 = (a1 ^ iJet.sv) + (iJet.su ^ b1);
  const KORMathVector n2 = (a2 ^ iJet.sv) + 2.0 * (a1 ^ b1) + (iJet.su ^ b2);

  const double first = n1.Norm();
  const double second = 0.5 * n2.Norm();
  const double largest = std::max(first, second);
  if (!(largest > 0.0) || !std::isfinite(largest))
    return false;
  const KORMathVector& chosen = first > kTermShare * largest ? n1 : n2;
  oNormal = chosen / chosen.Norm();
  return true;
}

bool KORMathNormal::EvalNormal(double iU, double iV, KORMathVector& oNormal) const
{
  Jet jet;
  EvalJet(iU, iV, 1, jet);
  return EvalNormal(iU, iV, oNormal, jet.su, jet.sv);
}

bool KORMathNormal::EvalNormal(double iU, double iV, KORMathVector& oNormal, const KORMathVector& iSu,
                               const KORMathVector& iSv) const
{
  Jet jet;
  jet.su = iSu;
  jet.sv = iSv;
  if (IsRegular(jet))
  {
    const KORMathVector n = iSu ^ iSv;
    oNormal = n / n.Norm();
    return true;
  }
  Jet higher;
  EvalJet(iU, iV, 3, higher);
  higher.su = iSu;
  higher.sv = iSv;
  return LimitNormal(iU, iV, higher, oNormal);
}

void KORMathNormal::UnitNormalDerivatives(const Jet& iJet, bool iSecond, UnitNormal& oNormal)
{
  const KORMathVector n = iJet.su ^ iJet.sv;
  const double r = n.Norm();
  oNormal.n = n / r;
  const KORMathVector nu = (iJet.suu ^ iJet.sv) + (iJet.su ^ iJet.suv);
  const KORMathVector nv = (iJet.suv ^ iJet.sv) + (iJet.su ^ iJet.svv);
  oNormal.nu = UnitDeriv(oNormal.n, r, nu);
  oNormal.nv = UnitDeriv(oNormal.n, r, nv);
  if (!iSecond)
    return;
  const KORMathVector nuu = (iJet.suuu ^ iJet.sv) + 2.0 * (iJet.suu ^ iJet.suv) + (iJet.su ^ iJet.suuv);
  const KORMathVector nuv = (iJet.suuv ^ iJet.sv) + (iJet.suu ^ iJet.svv) + (iJet.su ^ iJet.suvv);
  const KORMathVector nvv = (iJet.suvv ^ iJet.sv) + 2.0 * (iJet.suv ^ iJet.svv) + (iJet.su ^ iJet.svvv);
  oNormal.nuu = UnitSecondDeriv(oNormal.n, r, nu, nu, oNormal.nu, oNormal.nu, nuu);
  oNormal.nuv = UnitSecondDeriv(oNormal.n, r, nu, nv, oNormal.nu, oNormal.nv, nuv);
  oNormal.nvv = UnitSecondDeriv(oNormal.n, r, nv, nv, oNormal.nv, oNormal.nv, nvv);
}

bool KORMathNormal::EvalNormalAndDeriv(double iU, double iV, KORMathVector& oNormal, KORMathVector& oNu,
                                       KORMathVector& oNv) const
{
  Jet jet;
  EvalJet(iU, iV, 2, jet);
  oNu = KORMathVector();
  oNv = KORMathVector();
  if (!IsRegular(jet))
  {
    EvalJet(iU, iV, 3, jet);
    return LimitNormal(iU, iV, jet, oNormal);
  }
  UnitNormal unit;
  UnitNormalDerivatives(jet, false, unit);
  oNormal = unit.n;
  oNu = unit.nu;
  oNv = unit.nv;
  return true;
}

bool KORMathNormal::EvalNormalDerivAndSecondDeriv(double iU, double iV, KORMathVector& oNormal, KORMathVector& oNu,
                                                  KORMathVector& oNv, KORMathVector& oNuu, KORMathVector& oNuv,
                                                  KORMathVector& oNvv) const
{
  Jet jet;
  EvalJet(iU, iV, 3, jet);
  oNu = oNv = oNuu = oNuv = oNvv = KORMathVector();
  if (!IsRegular(jet))
    return LimitNormal(iU, iV, jet, oNormal);
  UnitNormal unit;
  UnitNormalDerivatives(jet, true, unit);
  oNormal = unit.n;
  oNu = unit.nu;
  oNv = unit.nv;
  oNuu = unit.nuu;
  oNuv = unit.nuv;
  oNvv = unit.nvv;
  return true;
}
