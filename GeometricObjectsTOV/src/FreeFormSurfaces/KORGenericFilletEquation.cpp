#include "KORGenericFilletEquation.h"

#include "KORClassNameMacros.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathIntervalND.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// First positive minimum of sin(x) / x, and a value just below that minimum.
constexpr double kGenericFilletSincMinimumAt = 4.493409458;
constexpr double kGenericFilletSincMinimum = -0.2173363;
// Lower bound of sin(s) above which the interval value uses the sine quotient.
constexpr double kGenericFilletSineQuotientBound = 0.38;

double GenericFilletSinc(double iX) { return iX == 0.0 ? 1.0 : std::sin(iX) / iX; }

// sin([s]) with a lower bound not below zero raised, so that it can divide.
KORMathInterval GenericFilletDividingSine(const KORMathInterval& iS)
{
  KORMathInterval sine = iS.Sin();
  if (sine.GetLow() <= 0.0)
  {
    sine.SetLow(KOREpsg);
    if (sine.GetHigh() < KOREpsg)
      sine.SetHigh(KOREpsg);
  }
  return sine;
}
} // namespace

KORGenericFilletEquation::KORGenericFilletEquation(const KORMathFunctionX* iCentre, const KORMathFunctionX* iTrace1,
                                                   const KORMathFunctionX* iTrace2, const KORMathFunctionX* iSector,
                                                   double iInverseRadius, bool iOwnsCoordinates)
  : _centre(iCentre)
  , _trace1(iTrace1)
  , _trace2(iTrace2)
  , _sector(iSector)
  , _inverseRadius(iInverseRadius)
  , _ownsCoordinates(iOwnsCoordinates)
{
}

KORGenericFilletEquation::~KORGenericFilletEquation()
{
  if (!_ownsCoordinates)
    return;
  delete _centre;
  delete _trace1;
  delete _trace2;
}

int KORGenericFilletEquation::IsOption(long iMask) const
{
  if (iMask & ~(1L | 2L | 4L | 16L))
    return 0;
  return _centre->IsOption(iMask) && _trace1->IsOption(iMask) && _trace2->IsOption(iMask) && _sector->IsOption(iMask);
}

KORImplementIsA(KORGenericFilletEquation, KORMathFunctionXY)

KORMathFunctionXY* KORGenericFilletEquation::Duplicate() const
{
  if (!_ownsCoordinates)
    return new KORGenericFilletEquation(_centre, _trace1, _trace2, _sector, _inverseRadius);
  return new KORGenericFilletEquation(_centre->Duplicate(), _trace1->Duplicate(), _trace2->Duplicate(), _sector,
                                      _inverseRadius, true);
}

// --- Point forms -------------------------------------------------------------------------------

void KORGenericFilletEquation::Section(const double* iC, const double* iT1, const double* iT2, const double* iS,
                                       double iV, double iInverseRadius, long iMask, double* oF, double* oFu,
                                       double* oFv, double* oFuu, double* oFuv, double* oFvv)
{
  const double s = iS[0];
  const double a = iV * iInverseRadius;
  const double b = 1.0 - a;
  const double d1 = iT1[0] - iC[0];
  const double d2 = iT2[0] - iC[0];
  if (s * s < KORSquareEpsg)
  {
    // The section is the point trace 1.
    if ((iMask & 1) && oF)
      *oF = iT1[0];
    if (iMask & 2)
    {
      if (oFu)
        *oFu = b * iT1[1] + a * iT2[1];
      if (oFv)
        *oFv = 0.0;
    }
    if (iMask & 4)
    {
      if (oFuu)
        *oFuu = iS[1] * iS[1] * (1.0 - b * b * b - a * a * a) * d1 + b * iT1[2] + a * iT2[2];
      if (oFuv)
        *oFuv = 0.0;
      if (oFvv)
        *oFvv = 0.0;
    }
    return;
  }
  const double theta = a * s;
  const double sinS = std::sin(s);
  const double cosS = std::cos(s);
  const double cot = cosS / sinS;
  const double sin1 = std::sin(s - theta);
  const double cos1 = std::cos(s - theta);
  const double sin2 = std::sin(theta);
  const double cos2 = std::cos(theta);
  const double f1 = sin1 / sinS;
  const double f2 = sin2 / sinS;
  if ((iMask & 1) && oF)
    *oF = iC[0] + f1 * d1 + f2 * d2;
  if (!(iMask & (2 | 4)))
    return;
  // Derivatives of f1 and f2 in s (a fixed).
  const double g1 = (b * cos1 - sin1 * cot) / sinS;
  const double g2 = (a * cos2 - sin2 * cot) / sinS;
  const double d1u = iT1[1] - iC[1];
  const double d2u = iT2[1] - iC[1];
  const double sv = s * iInverseRadius;
  if (iMask & 2)
  {
    if (oFu)
      *oFu = iC[1] + f1 * d1u + f2 * d2u + iS[1] * (g1 * d1 + g2 * d2);
    if (oFv)
      *oFv = sv * (cos2 * d2 - cos1 * d1) / sinS;
  }
  if (!(iMask & 4))
    return;
  const double twoCot2 = 1.0 + 2.0 * cot * cot;
  const double h1 = (sin1 * twoCot2 - b * b * sin1 - 2.0 * b * cos1 * cot) / sinS;
  const double h2 = (sin2 * twoCot2 - a * a * sin2 - 2.0 * a * cos2 * cot) / sinS;
  const double d1uu = iT1[2] - iC[2];
  const double d2uu = iT2[2] - iC[2];
  const double sp = iS[1];
  if (oFuu)
    *oFuu = iC[2] + f1 * d1uu + f2 * d2uu + 2.0 * sp * (g1 * d1u + g2 * d2u) + (iS[2] * g1 + sp * sp * h1) * d1 +
            (iS[2] * g2 + sp * sp * h2) * d2;
  if (oFuv)
  {
    // q1 = s cos(s - theta) / sin s, q2 = s cos(theta) / sin s and their derivatives in s.
    const double q1 = s * cos1 / sinS;
    const double q2 = s * cos2 / sinS;
    const double q1s = (cos1 - s * b * sin1) / sinS - q1 * cot;
    const double q2s = (cos2 - s * a * sin2) / sinS - q2 * cot;
    *oFuv = iInverseRadius * (sp * (q2s * d2 - q1s * d1) + q2 * d2u - q1 * d1u);
  }
  if (oFvv)
    *oFvv = -sv * sv * (sin1 * d1 + sin2 * d2) / sinS;
}

void KORGenericFilletEquation::Functions(double iU, long iMask, double* oC, double* oT1, double* oT2,
                                         double* oS) const
{
  // Every order up to the highest asked.
  const long orders = (iMask & 4) ? 7 : ((iMask & 2) ? 3 : 1);
  _centre->Eval(iU, orders, oC, oC + 1, oC + 2);
  _trace1->Eval(iU, orders, oT1, oT1 + 1, oT1 + 2);
  _trace2->Eval(iU, orders, oT2, oT2 + 1, oT2 + 2);
  _sector->Eval(iU, orders, oS, oS + 1, oS + 2);
}

void KORGenericFilletEquation::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx,
                                    double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  if (!(iMask & 7))
    return;
  double c[3] = {0.0, 0.0, 0.0};
  double t1[3] = {0.0, 0.0, 0.0};
  double t2[3] = {0.0, 0.0, 0.0};
  double s[3] = {0.0, 0.0, 0.0};
  Functions(iX, iMask, c, t1, t2, s);
  Section(c, t1, t2, s, iY, _inverseRadius, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

double KORGenericFilletEquation::Eval(const double& iX, const double& iY) const
{
  double f = 0.0;
  Eval(iX, iY, 1, &f, nullptr, nullptr, nullptr, nullptr, nullptr);
  return f;
}

double KORGenericFilletEquation::EvalFirstDerivX(const double& iX, const double& iY) const
{
  double fu = 0.0;
  Eval(iX, iY, 2, nullptr, &fu, nullptr, nullptr, nullptr, nullptr);
  return fu;
}

double KORGenericFilletEquation::EvalFirstDerivY(const double& iX, const double& iY) const
{
  double fv = 0.0;
  Eval(iX, iY, 2, nullptr, nullptr, &fv, nullptr, nullptr, nullptr);
  return fv;
}

double KORGenericFilletEquation::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  double fuu = 0.0;
  Eval(iX, iY, 4, nullptr, nullptr, nullptr, &fuu, nullptr, nullptr);
  return fuu;
}

double KORGenericFilletEquation::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  double fuv = 0.0;
  Eval(iX, iY, 4, nullptr, nullptr, nullptr, nullptr, &fuv, nullptr);
  return fuv;
}

double KORGenericFilletEquation::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  double fvv = 0.0;
  Eval(iX, iY, 4, nullptr, nullptr, nullptr, nullptr, nullptr, &fvv);
  return fvv;
}

// --- Grid form ---------------------------------------------------------------------------------

void KORGenericFilletEquation::Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF,
                                    double* oFx, double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  const long nu = iCounts[0];
  const long nv = iCounts[1];
  if (nu < 1 || nv < 1 || !(iMask & 7))
    return;
  const double uLow = iBox.GetMin(0);
  const double uHigh = iBox.GetMax(0);
  const double vLow = iBox.GetMin(1);
  const double vHigh = iBox.GetMax(1);
  const double du = nu > 1 ? (uHigh - uLow) / static_cast<double>(nu - 1) : 0.0;
  const double dv = nv > 1 ? (vHigh - vLow) / static_cast<double>(nv - 1) : 0.0;
  auto at = [](double* iArray, long iIndex) { return iArray ? iArray + iIndex : nullptr; };
  for (long i = 0; i < nu; ++i)
  {
    // The one-variable functions once per u; the last node exactly on the high corner.
    const double u = i == nu - 1 ? uHigh : uLow + static_cast<double>(i) * du;
    double c[3] = {0.0, 0.0, 0.0};
    double t1[3] = {0.0, 0.0, 0.0};
    double t2[3] = {0.0, 0.0, 0.0};
    double s[3] = {0.0, 0.0, 0.0};
    Functions(u, iMask, c, t1, t2, s);
    for (long j = 0; j < nv; ++j)
    {
      const double v = (j == nv - 1 && nv > 1) ? vHigh : vLow + static_cast<double>(j) * dv;
      const long node = i * nv + j;
      Section(c, t1, t2, s, v, _inverseRadius, iMask, at(oF, node), at(oFx, node), at(oFy, node), at(oFxx, node),
              at(oFxy, node), at(oFyy, node));
    }
  }
}

// --- Interval forms ----------------------------------------------------------------------------

KORMathInterval KORGenericFilletEquation::Sinc(const KORMathInterval& iX)
{
  const double lo = iX.GetLow();
  const double hi = iX.GetHigh();
  if (lo <= 0.0 && hi >= 0.0)
  {
    if (lo == 0.0 && hi == 0.0)
      return KORMathInterval(1.0, 1.0);
    const double m = std::max(std::fabs(lo), std::fabs(hi));
    const double low = m < kGenericFilletSincMinimumAt ? GenericFilletSinc(m) : kGenericFilletSincMinimum;
    return KORMathInterval(low, 1.0);
  }
  if (hi < 0.0)
    return Sinc(KORMathInterval(-hi, -lo));
  if (hi < kGenericFilletSincMinimumAt)
    return KORMathInterval(GenericFilletSinc(hi), GenericFilletSinc(lo));
  if (lo >= kGenericFilletSincMinimumAt)
    return KORMathInterval(GenericFilletSinc(lo), GenericFilletSinc(hi));
  return KORMathInterval(kGenericFilletSincMinimum, std::max(GenericFilletSinc(lo), GenericFilletSinc(hi)));
}

KORMathInterval KORGenericFilletEquation::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  const KORMathInterval c = _centre->Eval(iX);
  const KORMathInterval d1 = _trace1->Eval(iX) - c;
  const KORMathInterval d2 = _trace2->Eval(iX) - c;
  const KORMathInterval s = _sector->Eval(iX);
  const KORMathInterval theta = s * iY * _inverseRadius;
  const KORMathInterval sine = s.Sin();
  if (sine.GetLow() > kGenericFilletSineQuotientBound)
    return c + ((s - theta).Sin() * d1 + theta.Sin() * d2) / sine;
  const KORMathInterval a = iY * _inverseRadius;
  return c + (Sinc(s - theta) * (1.0 - a) * d1 + Sinc(theta) * a * d2) / Sinc(s);
}

KORMathInterval KORGenericFilletEquation::EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval c[2];
  KORMathInterval t1[2];
  KORMathInterval t2[2];
  KORMathInterval s[2];
  _centre->Eval(iX, 3, c, c + 1, nullptr);
  _trace1->Eval(iX, 3, t1, t1 + 1, nullptr);
  _trace2->Eval(iX, 3, t2, t2 + 1, nullptr);
  _sector->Eval(iX, 3, s, s + 1, nullptr);
  const KORMathInterval a = iY * _inverseRadius;
  const KORMathInterval b = 1.0 - a;
  const KORMathInterval theta = a * s[0];
  const KORMathInterval sin1 = (s[0] - theta).Sin();
  const KORMathInterval cos1 = (s[0] - theta).Cos();
  const KORMathInterval sin2 = theta.Sin();
  const KORMathInterval cos2 = theta.Cos();
  const KORMathInterval sinS = GenericFilletDividingSine(s[0]);
  const KORMathInterval cot = s[0].Cos() / sinS;
  const KORMathInterval d1 = t1[0] - c[0];
  const KORMathInterval d2 = t2[0] - c[0];
  const KORMathInterval sum = sin1 * (t1[1] - c[1]) + sin2 * (t2[1] - c[1]) +
                              s[1] * ((b * cos1 - sin1 * cot) * d1 + (a * cos2 - sin2 * cot) * d2);
  return c[1] + sum / sinS;
}

KORMathInterval KORGenericFilletEquation::EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  const KORMathInterval c = _centre->Eval(iX);
  const KORMathInterval d1 = _trace1->Eval(iX) - c;
  const KORMathInterval d2 = _trace2->Eval(iX) - c;
  const KORMathInterval s = _sector->Eval(iX);
  const KORMathInterval theta = s * iY * _inverseRadius;
  const KORMathInterval sinS = GenericFilletDividingSine(s);
  return s * _inverseRadius * (theta.Cos() * d2 - (s - theta).Cos() * d1) / sinS;
}

// --- Combination -------------------------------------------------------------------------------

KORMathFunctionXY* KORGenericFilletEquation::FormalCombination(long iCount, const KORMathFunctionXY* const* iFunctions,
                                                               const double* iCoefficients, double iConstant) const
{
  if (iCount < 1 || !iFunctions || !iCoefficients)
    return nullptr;
  std::vector<const KORMathFunctionX*> centres;
  std::vector<const KORMathFunctionX*> traces1;
  std::vector<const KORMathFunctionX*> traces2;
  for (long i = 0; i < iCount; ++i)
  {
    const KORMathFunctionXY* function = iFunctions[i];
    if (!function || !function->IsAKindOf("KORGenericFilletEquation"))
      return nullptr;
    const auto* equation = static_cast<const KORGenericFilletEquation*>(function);
    if (equation->_sector != _sector)
      return nullptr;
    centres.push_back(equation->_centre);
    traces1.push_back(equation->_trace1);
    traces2.push_back(equation->_trace2);
  }
  // The section is linear in T1, T2 and C for a given s.
  KORMathFunctionX* centre = KORMathFunctionX::CreateCombination(iCount, centres.data(), iCoefficients, iConstant);
  KORMathFunctionX* trace1 = KORMathFunctionX::CreateCombination(iCount, traces1.data(), iCoefficients, iConstant);
  KORMathFunctionX* trace2 = KORMathFunctionX::CreateCombination(iCount, traces2.data(), iCoefficients, iConstant);
  if (!centre || !trace1 || !trace2)
  {
    delete centre;
    delete trace1;
    delete trace2;
    return nullptr;
  }
  return new KORGenericFilletEquation(centre, trace1, trace2, _sector, _inverseRadius, true);
}
