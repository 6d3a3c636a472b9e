#include "KORTriTangentFilletInterpol.h"

#include "Connect/ConstantFillet/KORFilletSection.h"
#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "KORMathConstants.h"
#include "KORMathImplicitSystem.h"

#include <algorithm>
#include <cmath>

namespace
{
// Step along the track of the difference that gives the second derivative of the middle normal.
constexpr double kTriTangentNormalStep = 0.0001;

double KORTriTangentCosine(const KORMathVector& iVector, const KORMathVector& iNormal)
{
  const double square = iVector.SquareNorm();
  const double dot = iVector * iNormal;
  return square > KOREpsg ? dot / std::sqrt(square) : dot;
}

// A value with its first and second derivatives along the track.
struct KORTriTangentJet
{
  double v = 0.0;
  double d = 0.0;
  double dd = 0.0;
};

KORTriTangentJet operator+(const KORTriTangentJet& a, const KORTriTangentJet& b) { return {a.v + b.v, a.d + b.d, a.dd + b.dd}; }
KORTriTangentJet operator-(const KORTriTangentJet& a, const KORTriTangentJet& b) { return {a.v - b.v, a.d - b.d, a.dd - b.dd}; }
KORTriTangentJet operator*(const KORTriTangentJet& a, const KORTriTangentJet& b)
{
  return {a.v * b.v, a.d * b.v + a.v * b.d, a.dd * b.v + 2.0 * a.d * b.d + a.v * b.dd};
}
KORTriTangentJet operator*(double a, const KORTriTangentJet& b) { return {a * b.v, a * b.d, a * b.dd}; }
KORTriTangentJet operator/(const KORTriTangentJet& a, const KORTriTangentJet& b)
{
  const double q = a.v / b.v;
  const double dq = (a.d - q * b.d) / b.v;
  return {q, dq, (a.dd - 2.0 * dq * b.d - q * b.dd) / b.v};
}
// A function f of a jet, from f, f' and f'' at its value.
KORTriTangentJet KORTriTangentCompose(const KORTriTangentJet& a, double f, double df, double ddf)
{
  return {f, df * a.d, ddf * a.d * a.d + df * a.dd};
}
KORTriTangentJet KORTriTangentSqrt(const KORTriTangentJet& a)
{
  const double root = std::sqrt(a.v);
  return KORTriTangentCompose(a, root, 0.5 / root, -0.25 / (root * a.v));
}
KORTriTangentJet KORTriTangentAtan(const KORTriTangentJet& a)
{
  const double g = 1.0 / (1.0 + a.v * a.v);
  return KORTriTangentCompose(a, std::atan(a.v), g, -2.0 * a.v * g * g);
}

// A point or a vector with its first and second derivatives along the track.
struct KORTriTangentVectorJet
{
  KORTriTangentJet c[3];
};

KORTriTangentVectorJet KORTriTangentVectorOf(const KORMathVector& iValue, const KORMathVector& iFirst,
                                             const KORMathVector& iSecond)
{
  return {{{iValue.GetX(), iFirst.GetX(), iSecond.GetX()},
           {iValue.GetY(), iFirst.GetY(), iSecond.GetY()},
           {iValue.GetZ(), iFirst.GetZ(), iSecond.GetZ()}}};
}
KORTriTangentVectorJet operator+(const KORTriTangentVectorJet& a, const KORTriTangentVectorJet& b)
{
  return {{a.c[0] + b.c[0], a.c[1] + b.c[1], a.c[2] + b.c[2]}};
}
KORTriTangentVectorJet operator-(const KORTriTangentVectorJet& a, const KORTriTangentVectorJet& b)
{
  return {{a.c[0] - b.c[0], a.c[1] - b.c[1], a.c[2] - b.c[2]}};
}
KORTriTangentVectorJet operator*(const KORTriTangentJet& a, const KORTriTangentVectorJet& b)
{
  return {{a * b.c[0], a * b.c[1], a * b.c[2]}};
}
KORTriTangentJet KORTriTangentDot(const KORTriTangentVectorJet& a, const KORTriTangentVectorJet& b)
{
  return a.c[0] * b.c[0] + a.c[1] * b.c[1] + a.c[2] * b.c[2];
}
KORTriTangentVectorJet KORTriTangentCross(const KORTriTangentVectorJet& a, const KORTriTangentVectorJet& b)
{
  return {{a.c[1] * b.c[2] - a.c[2] * b.c[1], a.c[2] * b.c[0] - a.c[0] * b.c[2], a.c[0] * b.c[1] - a.c[1] * b.c[0]}};
}

void KORTriTangentStore(const KORTriTangentJet& iJet, double* ioX, double* ioD, double* oS, long iAt)
{
  ioX[iAt] = iJet.v;
  ioD[iAt] = iJet.d;
  oS[iAt] = iJet.dd;
}

void KORTriTangentStore(const KORTriTangentVectorJet& iJet, double* ioX, double* ioD, double* oS, long iAt)
{
  for (int j = 0; j < 3; ++j)
    KORTriTangentStore(iJet.c[j], ioX, ioD, oS, iAt + j);
}

// The contact of a support along the track: S, S' = Su u' + Sv v', S'' by the chain rule.
KORTriTangentVectorJet KORTriTangentContact(const KORFilletSupportEquation::Jet& iJet, const double* iRate,
                                            const double* iBend)
{
  const double du = iRate[0];
  const double dv = iRate[1];
  const KORMathVector first = du * iJet.su + dv * iJet.sv;
  const KORMathVector second = (du * du) * iJet.suu + (2.0 * du * dv) * iJet.suv + (dv * dv) * iJet.svv +
                               iBend[0] * iJet.su + iBend[1] * iJet.sv;
  return KORTriTangentVectorOf(iJet.point - KORMathPoint(), first, second);
}

// The rate of the oriented unit normal along (du, dv), its partial derivatives made tangent to it.
KORMathVector KORTriTangentNormalRate(const KORFilletSupportEquation::Jet& iJet, double iOrientation, double iDu,
                                      double iDv)
{
  const KORMathVector n = iOrientation * iJet.normal;
  const KORMathVector nu = iOrientation * iJet.nu;
  const KORMathVector nv = iOrientation * iJet.nv;
  return iDu * (nu - (nu * n) * n) + iDv * (nv - (nv * n) * n);
}
} // namespace

void KORTriTangentArcPoint(const double* iA, const double* iM, const double* iC, double iTheta, double iX,
                           double* oPoint, double* oDerivative)
{
  const double s = std::sin(iTheta);
  for (int j = 0; j < 3; ++j)
  {
    const double a = iA[j] - iC[j];
    const double m = iM[j] - iC[j];
    if (std::abs(iTheta) <= KOREpsg || s == 0.0)
    {
      oPoint[j] = (1.0 - iX) * iA[j] + iX * iM[j];
      oDerivative[j] = iM[j] - iA[j];
      continue;
    }
    oPoint[j] = iC[j] + (std::sin(iTheta * iX) * m + std::sin(iTheta * (1.0 - iX)) * a) / s;
    oDerivative[j] = iTheta * (std::cos(iTheta * iX) * m - std::cos(iTheta * (1.0 - iX)) * a) / s;
  }
}

KORTriTangentFilletInterpol::KORTriTangentFilletInterpol(const KORFilletSupportEquation* const iSupports[3],
                                                         const long iOrientations[3], KORMathImplicitSystem* iSystem,
                                                         const KORMathIntervalND* iDomain, double iA, double iB)
  : KORFilletCleverInterpol(SampleSize, iSystem, iDomain, iA, iB, 7, 10)
{
  for (int i = 0; i < 3; ++i)
  {
    _supports[i] = iSupports[i];
    _orientations[i] = iOrientations[i];
  }
}

void KORTriTangentFilletInterpol::ComputeDataAtPoint(double* ioX, double* ioD, double* oS)
{
  std::fill(oS, oS + SampleSize, 0.0);
  UnknownsSecondDerivative(ioX, ioD, oS);
  KORFilletSupportEquation::Jet jets[3];
  for (int i = 0; i < 3; ++i)
    _supports[i]->Eval(ioX[2 * i], ioX[2 * i + 1], 1, jets[i]);
  KORTriTangentVectorJet contacts[3];
  for (int i = 0; i < 3; ++i)
    contacts[i] = KORTriTangentContact(jets[i], ioD + 2 * i, oS + 2 * i);
  // The middle normal; its second derivative by a difference of its rate a small step along the track.
  const double o2 = static_cast<double>(_orientations[1]);
  const double h = kTriTangentNormalStep;
  const KORMathVector n = o2 * jets[1].normal;
  const KORMathVector dn = KORTriTangentNormalRate(jets[1], o2, ioD[2], ioD[3]);
  KORFilletSupportEquation::Jet ahead;
  _supports[1]->Eval(ioX[2] + h * ioD[2] + 0.5 * h * h * oS[2], ioX[3] + h * ioD[3] + 0.5 * h * h * oS[3], 1, ahead);
  const KORMathVector dnAhead = KORTriTangentNormalRate(ahead, o2, ioD[2] + h * oS[2], ioD[3] + h * oS[3]);
  const KORTriTangentVectorJet normal = KORTriTangentVectorOf(n, dn, (dnAhead - dn) / h);
  const KORTriTangentJet r{ioX[6], ioD[6], oS[6]};
  const KORTriTangentVectorJet& a = contacts[0];
  const KORTriTangentVectorJet& p2 = contacts[1];
  const KORTriTangentVectorJet& p3 = contacts[2];

  const KORTriTangentVectorJet c = p2 + r * normal;
  const KORTriTangentVectorJet q = p3 - c;
  const KORTriTangentVectorJet w = KORTriTangentCross(q, KORTriTangentCross(q, normal));
  const KORTriTangentJet ww = KORTriTangentDot(w, w);
  KORTriTangentVectorJet m = c;
  if (ww.v >= KOREpsg)
  {
    const double side = KORTriTangentDot(w, p2 - c).v < -KOREpsg ? -1.0 : 1.0;
    m = c + (side * r / KORTriTangentSqrt(ww)) * w;
  }
  const KORTriTangentJet r2 = r * r;
  const KORTriTangentVectorJet toA = a - c;
  const KORTriTangentJet qa = KORTriTangentDot(m - c, toA);
  KORTriTangentJet theta;
  if ((qa + r2).v > 0.0)
  {
    const KORTriTangentJet k = (r2 - qa) / (r2 + qa);
    if (k.v > r2.v * KOREpsg)
      theta = 2.0 * KORTriTangentAtan(KORTriTangentSqrt(k));
  }
  else
  {
    const KORMathVector n1 = static_cast<double>(_orientations[0]) * jets[0].normal;
    theta.v = n1.GetAngleTo(n);
  }
  KORTriTangentJet x2{0.5, 0.0, 0.0};
  const KORTriTangentJet q2 = KORTriTangentDot(p2 - c, toA);
  if ((q2 + r2).v > 0.0)
  {
    const KORTriTangentJet ratio = (r2 - q2) / (r2 + q2);
    x2 = KORTriTangentJet{};
    if (ratio.v > r2.v * KOREpsg && theta.v != 0.0)
      x2 = (2.0 * KORTriTangentAtan(KORTriTangentSqrt(ratio))) / theta;
  }
  KORTriTangentStore(a, ioX, ioD, oS, 7);
  KORTriTangentStore(m, ioX, ioD, oS, 10);
  KORTriTangentStore(c, ioX, ioD, oS, 13);
  KORTriTangentStore(theta, ioX, ioD, oS, 16);
  KORTriTangentStore(x2, ioX, ioD, oS, 17);
}

double KORTriTangentFilletInterpol::Quality(const double* iX)
{
  const double* a = iX + 7;
  const double* m = iX + 10;
  const double* c = iX + 13;
  const double theta = iX[16];
  const double x2 = iX[17];
  const double* rates = iX + SampleSize;
  KORFilletSupportEquation::Jet jets[3];
  for (int i = 0; i < 3; ++i)
    _supports[i]->Eval(iX[2 * i], iX[2 * i + 1], 0, jets[i]);
  double middle[3];
  double middleAlongArc[3];
  double third[3];
  double thirdAlongArc[3];
  KORTriTangentArcPoint(a, m, c, theta, x2, middle, middleAlongArc);
  KORTriTangentArcPoint(a, m, c, theta, 2.0, third, thirdAlongArc);
  double start[3];
  double startAlongArc[3];
  KORTriTangentArcPoint(a, m, c, theta, 0.0, start, startAlongArc);
  const double error = jets[0].point.SquareDistanceTo(KORMathPoint(a[0], a[1], a[2])) +
                       jets[1].point.SquareDistanceTo(KORMathPoint(middle[0], middle[1], middle[2])) +
                       jets[2].point.SquareDistanceTo(KORMathPoint(third[0], third[1], third[2]));
  // The speed along the track of the arc points at x2 and at 2: the arc moved by the rates of A, M,
  // C and theta, by a small difference.
  constexpr double e = 1e-6;
  double movedA[3];
  double movedM[3];
  double movedC[3];
  for (int j = 0; j < 3; ++j)
  {
    movedA[j] = a[j] + e * rates[j];
    movedM[j] = m[j] + e * rates[3 + j];
    movedC[j] = c[j] + e * rates[6 + j];
  }
  const double movedTheta = theta + e * rates[9];
  double movedMiddle[3];
  double movedThird[3];
  double unused[3];
  KORTriTangentArcPoint(movedA, movedM, movedC, movedTheta, x2, movedMiddle, unused);
  KORTriTangentArcPoint(movedA, movedM, movedC, movedTheta, 2.0, movedThird, unused);
  const KORMathVector middleSpeed((movedMiddle[0] - middle[0]) / e, (movedMiddle[1] - middle[1]) / e,
                                  (movedMiddle[2] - middle[2]) / e);
  const KORMathVector thirdSpeed((movedThird[0] - third[0]) / e, (movedThird[1] - third[1]) / e,
                                 (movedThird[2] - third[2]) / e);
  const double cosines[6] = {KORTriTangentCosine(KORFilletVectorAt(rates), jets[0].normal),
                             KORTriTangentCosine(KORFilletVectorAt(startAlongArc), jets[0].normal),
                             KORTriTangentCosine(middleSpeed, jets[1].normal),
                             KORTriTangentCosine(KORFilletVectorAt(middleAlongArc), jets[1].normal),
                             KORTriTangentCosine(thirdSpeed, jets[2].normal),
                             KORTriTangentCosine(KORFilletVectorAt(thirdAlongArc), jets[2].normal)};
  double cosineSum = 0.0;
  for (double cosine : cosines)
    cosineSum += cosine * cosine;
  double f[6];
  _system->Eval(iX, f);
  double residual = 0.0;
  for (double value : f)
    residual += value * value;
  return _wg * cosineSum + _wc * (error + residual);
}
