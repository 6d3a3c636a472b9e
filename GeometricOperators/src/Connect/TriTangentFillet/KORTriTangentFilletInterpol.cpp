#include "KORTriTangentFilletInterpol.h"

#include "Connect/ConstantFillet/KORFilletSection.h"
#include "Connect/KORFilletSupportEquation.h"
#include "KORMathConstants.h"
#include "KORMathImplicitSystem.h"

#include <algorithm>
#include <cmath>

namespace
{
// Step of the differences that give the derivatives of the section along the track.
constexpr double kTriTangentSectionStep = 1e-4;

double KORTriTangentCosine(const KORMathVector& iVector, const KORMathVector& iNormal)
{
  const double square = iVector.SquareNorm();
  const double dot = iVector * iNormal;
  return square > KOREpsg ? dot / std::sqrt(square) : dot;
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

void KORTriTangentFilletInterpol::Section(const double* iX, double* oValues) const
{
  KORFilletSupportEquation::Jet jets[3];
  for (int i = 0; i < 3; ++i)
    _supports[i]->Eval(iX[2 * i], iX[2 * i + 1], 0, jets[i]);
  const double r = iX[6];
  const double r2 = r * r;
  const KORMathVector n2 = static_cast<double>(_orientations[1]) * jets[1].normal;
  const KORMathPoint& a = jets[0].point;
  const KORMathPoint& p2 = jets[1].point;
  const KORMathPoint& p3 = jets[2].point;
  const KORMathPoint c = p2 + r * n2;
  const KORMathVector toThird = p3 - c;
  const KORMathVector w = toThird ^ (toThird ^ n2);
  KORMathPoint m = c;
  const double ww = w.SquareNorm();
  if (ww >= KOREpsg)
  {
    const double side = w * (p2 - c) < -KOREpsg ? -1.0 : 1.0;
    m = c + (r * side / std::sqrt(ww)) * w;
  }
  double theta = 0.0;
  const double q = (m - c) * (a - c);
  if (q + r2 > 0.0)
  {
    const double k = (r2 - q) / (r2 + q);
    if (k > r2 * KOREpsg)
      theta = 2.0 * std::atan(std::sqrt(k));
  }
  else
  {
    const KORMathVector n1 = static_cast<double>(_orientations[0]) * jets[0].normal;
    theta = n1.GetAngleTo(n2);
  }
  double x2 = 0.5;
  const double q2 = (p2 - c) * (a - c);
  if (q2 + r2 > 0.0)
  {
    const double ratio = (r2 - q2) / (r2 + q2);
    x2 = ratio > r2 * KOREpsg && theta != 0.0 ? 2.0 * std::atan(std::sqrt(ratio)) / theta : 0.0;
  }
  KORFilletStoreVector(a - KORMathPoint(), oValues);
  KORFilletStoreVector(m - KORMathPoint(), oValues + 3);
  KORFilletStoreVector(c - KORMathPoint(), oValues + 6);
  oValues[9] = theta;
  oValues[10] = x2;
}

void KORTriTangentFilletInterpol::ComputeDataAtPoint(double* ioX, double* ioD, double* oS)
{
  std::fill(oS, oS + SampleSize, 0.0);
  UnknownsSecondDerivative(ioX, ioD, oS);
  // The section along the track's quadratic X + s X' + s^2/2 X'', differentiated by central differences.
  const double h = kTriTangentSectionStep;
  double moved[2][7];
  for (int side = 0; side < 2; ++side)
  {
    const double s = side == 0 ? -h : h;
    for (int j = 0; j < 7; ++j)
      moved[side][j] = ioX[j] + s * ioD[j] + 0.5 * s * s * oS[j];
  }
  double before[11];
  double after[11];
  Section(ioX, ioX + 7);
  Section(moved[0], before);
  Section(moved[1], after);
  for (int k = 0; k < 11; ++k)
  {
    ioD[7 + k] = (after[k] - before[k]) / (2.0 * h);
    oS[7 + k] = (after[k] - 2.0 * ioX[7 + k] + before[k]) / (h * h);
  }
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
