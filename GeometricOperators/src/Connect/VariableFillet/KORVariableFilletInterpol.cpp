#include "KORVariableFilletInterpol.h"

#include "Connect/ConstantFillet/KORFilletSection.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathImplicitSystem.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kVariableSectionSize = 15;
constexpr long kRadiusJet =
  KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv | KORMathFunctionX::OptionSecondDeriv;

KORMathVector VariableContact(const KORFilletSupportEquation& iSupport, const KORFilletSupportEquation::Jet& iJet)
{
  const KORMathPoint p = iJet.point + iSupport.GetOffset() * iJet.normal;
  return KORMathVector(p.GetX(), p.GetY(), p.GetZ());
}

// The part of a normal's derivative across the normal.
KORMathVector VariableNormalAcross(const KORMathVector& iRate, const KORMathVector& iNormal)
{
  return iRate - (iNormal * iRate) * iNormal;
}
} // namespace

KORVariableFilletInterpol::KORVariableFilletInterpol(const KORFilletSupportEquation& iSupport1,
                                                     const KORFilletSupportEquation& iSupport2,
                                                     const KORMathFunctionX* const iSpine[3], long iOrientation1,
                                                     long iOrientation2, const KORMathFunctionX* iRadius,
                                                     KORMathImplicitSystem* iSystem, const KORMathIntervalND* iDomain,
                                                     double iA, double iB)
  : KORFilletCleverInterpol(kVariableSectionSize, iSystem, iDomain, iA, iB, 5, 6), _supports{&iSupport1, &iSupport2},
    _spine{iSpine[0], iSpine[1], iSpine[2]}, _orientations{iOrientation1, iOrientation2}, _radius(iRadius)
{
}

void KORVariableFilletInterpol::ComputeDataAtPoint(double* ioX, double* ioD, double* oS)
{
  std::fill(oS, oS + kVariableSectionSize, 0.0);
  UnknownsSecondDerivative(ioX, ioD, oS);
  const double h = 0.0001;
  KORFilletSupportEquation::Jet jets[2];
  KORMathVector p[2];
  KORMathVector dp[2];
  KORMathVector ddp[2];
  for (int i = 0; i < 2; ++i)
  {
    _supports[i]->Eval(ioX[2 * i], ioX[2 * i + 1], 2, jets[i]);
    const KORFilletSupportEquation::Jet& jet = jets[i];
    const double du = ioD[2 * i];
    const double dv = ioD[2 * i + 1];
    p[i] = VariableContact(*_supports[i], jet);
    dp[i] = du * jet.su + dv * jet.sv;
    ddp[i] = oS[2 * i] * jet.su + oS[2 * i + 1] * jet.sv + (du * du) * jet.suu + (2.0 * du * dv) * jet.suv +
             (dv * dv) * jet.svv;
  }
  double r = 0.0;
  double rt = 0.0;
  double rtt = 0.0;
  _radius->Eval(ioX[4], kRadiusJet, &r, &rt, &rtt);
  const double o1 = static_cast<double>(_orientations[0]);
  const double rho = o1 * r;
  const double drho = o1 * rt * ioD[4];
  const KORMathVector& n1 = jets[0].normal;
  const KORMathVector nu = VariableNormalAcross(jets[0].nu, n1);
  const KORMathVector nv = VariableNormalAcross(jets[0].nv, n1);
  const KORMathVector c = p[0] + rho * n1;
  const KORMathVector dc = dp[0] + rho * (ioD[0] * nu + ioD[1] * nv) + drho * n1;
  // The rate of the normal part of C' a small step along the track, from the system's tangent.
  double tangent[5] = {ioD[0], ioD[1], ioD[2], ioD[3], ioD[4]};
  double moved[5];
  for (int j = 0; j < 5; ++j)
    moved[j] = ioX[j] + h * ioD[j];
  if (_system->EvalTangent(moved, tangent) == 0)
  {
    double dot = 0.0;
    for (int j = 0; j < 5; ++j)
      dot += tangent[j] * ioD[j];
    if (dot < 0.0)
      for (double& value : tangent)
        value = -value;
  }
  const double uh = ioX[0] + h * ioD[0] + 0.5 * h * h * oS[0];
  const double vh = ioX[1] + h * ioD[1] + 0.5 * h * h * oS[1];
  const double th = ioX[4] + h * ioD[4] + 0.5 * h * h * oS[4];
  KORFilletSupportEquation::Jet later;
  _supports[0]->Eval(uh, vh, 1, later);
  double rh = 0.0;
  double rth = 0.0;
  _radius->Eval(th, KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv, &rh, &rth, nullptr);
  const KORMathVector q = (o1 * rh) * (tangent[0] * VariableNormalAcross(later.nu, later.normal) +
                                       tangent[1] * VariableNormalAcross(later.nv, later.normal)) +
                          (o1 * rth * tangent[4]) * later.normal;
  const KORMathVector ddc = ddp[0] + (q - (dc - dp[0])) * (1.0 / h);
  for (int i = 0; i < 2; ++i)
  {
    KORFilletStoreVector(p[i], ioX + 5 + 3 * i);
    KORFilletStoreVector(dp[i], ioD + 5 + 3 * i);
    KORFilletStoreVector(ddp[i], oS + 5 + 3 * i);
  }
  KORFilletStoreVector(c, ioX + 11);
  KORFilletStoreVector(dc, ioD + 11);
  KORFilletStoreVector(ddc, oS + 11);

  // The opening angle from c = (P1 - C).(P2 - C).
  const KORMathVector a = p[0] - c;
  const KORMathVector b = p[1] - c;
  const KORMathVector da = dp[0] - dc;
  const KORMathVector db = dp[1] - dc;
  const double s = a * b;
  const double ds = da * b + a * db;
  const double dds = (ddp[0] - ddc) * b + 2.0 * (da * db) + a * (ddp[1] - ddc);
  const double rho2 = rho * rho;
  double angle = 0.0;
  double dAngle = 0.0;
  double ddAngle = 0.0;
  if (s + rho2 > KOREpsg)
  {
    const double sum = rho2 + s;
    const double qv = (rho2 - s) / sum;
    if (qv > (rho2 + 1.0) * KOREpsg)
    {
      const double ddrho = o1 * (rtt * ioD[4] * ioD[4] + rt * oS[4]);
      const double root = std::sqrt(qv);
      const double dq = 2.0 * rho * (2.0 * s * drho - rho * ds) / (sum * sum);
      // q'' by the quotient rule on q = (rho^2 - s) / (rho^2 + s).
      const double num = rho2 - s;
      const double dnum = 2.0 * rho * drho - ds;
      const double ddnum = 2.0 * (drho * drho + rho * ddrho) - dds;
      const double dsum = 2.0 * rho * drho + ds;
      const double ddsum = 2.0 * (drho * drho + rho * ddrho) + dds;
      const double ddq = (ddnum * sum - num * ddsum) / (sum * sum) - 2.0 * dsum * (dnum * sum - num * dsum) / (sum * sum * sum);
      angle = 2.0 * std::atan(root);
      dAngle = dq / (root * (1.0 + qv));
      ddAngle = (ddq - dq * dq * (1.0 / (2.0 * qv) + 1.0 / (1.0 + qv))) / (root * (1.0 + qv));
      if (std::abs(ddAngle) > 1.0)
        ddAngle = 0.0;
    }
    else
    {
      const double speed2 = dc.SquareNorm();
      if (speed2 >= rho2 * KOREpsg * KOREpsg && rho2 >= 0.001)
      {
        const KORMathVector turn = ((dp[0] - dc) ^ b) + (a ^ (dp[1] - dc));
        dAngle = (turn * dc) / std::sqrt(speed2) / rho2;
      }
    }
  }
  else if (rho2 > KOREpsg)
    angle = KORPI;
  else
  {
    const KORMathVector u = o1 * n1;
    const KORMathVector w = static_cast<double>(_orientations[1]) * jets[1].normal;
    angle = std::atan2((u ^ w).Norm(), u * w);
  }
  ioX[14] = angle;
  ioD[14] = dAngle;
  oS[14] = ddAngle;
}

double KORVariableFilletInterpol::Quality(const double* iX)
{
  double r = 0.0;
  double rt = 0.0;
  _radius->Eval(iX[4], KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv, &r, &rt, nullptr);
  const double r2 = r * r;
  const double w = r2 >= 0.000001 ? 1.0 / r2 : 1000000.0;
  KORFilletSupportEquation::Jet jets[2];
  _supports[0]->Eval(iX[0], iX[1], 0, jets[0]);
  _supports[1]->Eval(iX[2], iX[3], 0, jets[1]);
  const KORMathVector s1 = VariableContact(*_supports[0], jets[0]);
  const KORMathVector s2 = VariableContact(*_supports[1], jets[1]);
  const KORMathVector p1 = KORFilletVectorAt(iX + 5);
  const KORMathVector p2 = KORFilletVectorAt(iX + 8);
  const KORMathVector c = KORFilletVectorAt(iX + 11);
  const KORMathVector dp1 = KORFilletVectorAt(iX + 15);
  const KORMathVector dp2 = KORFilletVectorAt(iX + 18);
  const double cosine = std::cos(iX[14]);
  const KORMathVector& n1 = jets[0].normal;
  const KORMathVector& n2 = jets[1].normal;
  const KORMathVector k(_spine[0]->Eval(iX[4]), _spine[1]->Eval(iX[4]), _spine[2]->Eval(iX[4]));
  const double a = (s1 - p1).SquareNorm() + (s2 - p2).SquareNorm();
  const double b = (std::pow((p1 - c).SquareNorm() - r2, 2) + std::pow((p2 - c).SquareNorm() - r2, 2)) * w;
  const double e = std::pow((rt + 0.5) * ((n1 ^ n2) * (k - 0.5 * (s1 + s2))), 2);
  const double g = (p1 + (_orientations[0] * r) * n1 - c).SquareNorm() + (p2 + (_orientations[1] * r) * n2 - c).SquareNorm();
  const double h = std::pow(dp1 * n1, 2) + std::pow(dp2 * n2, 2) + std::pow(((p2 - c) - cosine * (p1 - c)) * n1, 2) +
                   std::pow(((p1 - c) - cosine * (p2 - c)) * n2, 2);
  const double quality = _wc * (a + b + e + g) + _wg * w * h;
  return std::isfinite(quality) ? quality : HUGE_VAL;
}
