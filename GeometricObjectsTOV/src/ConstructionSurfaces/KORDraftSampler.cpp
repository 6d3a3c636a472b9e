#include "KORDraftSampler.h"

#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"

#include <cmath>

namespace
{
// The difference step of the rule's derivatives.
constexpr double kDraftSamplerStep = 0.0001;

[[noreturn]] void DraftSamplerRaise() { KORGeoThrowInternalError(0x20002, "KORRuledSurface"); }
} // namespace

KORDraftSampler::KORDraftSampler(KORCurve* iCurve, const KORMathVector& iDirection, double iAngle, double iHalfStart,
                                 double iHalfEnd, double iLow, double iHigh)
  : _curve(iCurve)
  , _direction(iDirection)
  , _sinAlpha(std::sin(iAngle * KORDegreeToRadian))
  , _inverseCosAlpha(1.0 / std::cos(iAngle * KORDegreeToRadian))
  , _halfStart(iHalfStart)
  , _halfEnd(iHalfEnd)
  , _low(iLow)
  , _high(iHigh)
{
  _curve->Lock();
  _curve->GetGlobalEquation(_x, _y, _z);
}

KORDraftSampler::~KORDraftSampler() { _curve->Unlock(); }

void KORDraftSampler::Curve(double iT, KORMathVector oC[3]) const
{
  double f[3];
  double d1[3];
  double d2[3];
  const KORMathFunctionX* functions[3] = {_x, _y, _z};
  for (int k = 0; k < 3; ++k)
  {
    if (!functions[k])
      DraftSamplerRaise();
    functions[k]->Eval(iT, 7, &f[k], &d1[k], &d2[k]);
  }
  oC[0] = KORMathVector(f[0], f[1], f[2]);
  oC[1] = KORMathVector(d1[0], d1[1], d1[2]);
  oC[2] = KORMathVector(d2[0], d2[1], d2[2]);
}

KORMathVector KORDraftSampler::CurvePoint(double iT) const
{
  KORMathVector c[3];
  Curve(iT, c);
  return c[0];
}

bool KORDraftSampler::Rule(double iT, KORMathVector& oRule, KORMathVector* oFirst) const
{
  KORMathVector c[3];
  Curve(iT, c);
  const KORMathVector& T = c[1];
  const KORMathVector& T1 = c[2];
  const KORMathVector& d = _direction;
  const KORMathVector cross = T ^ d;
  const double crossNorm = cross.Norm();
  const double tangentNorm = T.Norm();
  if (!(crossNorm > 0.0) || !(tangentNorm > 0.0))
    return false;
  const KORMathVector t = T / tangentNorm;
  const KORMathVector n = cross / crossNorm;
  const KORMathVector b = t ^ n;
  const double w = -_sinAlpha * tangentNorm / crossNorm;
  if (std::fabs(w) >= 1.0)
  {
    // Near tangency of the rule with the curve the rule follows the tangent.
    if (std::fabs(w) - 1.0 >= KOREpsg)
      return false;
    oRule = T * d > 0.0 ? -1.0 * t : t;
    if (oFirst)
      *oFirst = RuleDerivative(iT);
    return true;
  }
  const double root = std::sqrt(1.0 - w * w);
  oRule = (_sinAlpha * (root * n + w * b) - d) * _inverseCosAlpha;
  if (!oFirst)
    return true;
  // Exact derivative through the chain of the definitions above.
  const KORMathVector crossPrime = T1 ^ d;
  const double crossNormPrime = (cross * crossPrime) / crossNorm;
  const double tangentNormPrime = t * T1;
  const KORMathVector nPrime = (crossPrime - (n * crossPrime) * n) / crossNorm;
  const KORMathVector tPrime = (T1 - tangentNormPrime * t) / tangentNorm;
  const KORMathVector bPrime = (tPrime ^ n) + (t ^ nPrime);
  const double wPrime =
    -_sinAlpha * (tangentNormPrime * crossNorm - tangentNorm * crossNormPrime) / (crossNorm * crossNorm);
  const double rootPrime = -w * wPrime / root;
  const KORMathVector mPrime = rootPrime * n + root * nPrime + wPrime * b + w * bPrime;
  *oFirst = _sinAlpha * _inverseCosAlpha * mPrime;
  return true;
}

KORMathVector KORDraftSampler::RuleOrRaise(double iT) const
{
  KORMathVector rule;
  if (!Rule(iT, rule, nullptr))
    DraftSamplerRaise();
  return rule;
}

KORMathVector KORDraftSampler::RuleDerivative(double iT) const
{
  const double h = iT + 2.0 * kDraftSamplerStep > _high ? -kDraftSamplerStep : kDraftSamplerStep;
  return (-3.0 * RuleOrRaise(iT) + 4.0 * RuleOrRaise(iT + h) - RuleOrRaise(iT + 2.0 * h)) / (2.0 * h);
}

void KORDraftSampler::Output(const KORMathVector& iC, const KORMathVector& iR, double oValues[6]) const
{
  const KORMathVector first = iC + _halfStart * iR;
  const KORMathVector second = iC + _halfEnd * iR;
  first.GetCoord(oValues[0], oValues[1], oValues[2]);
  second.GetCoord(oValues[3], oValues[4], oValues[5]);
}

void KORDraftSampler::Eval(double iT, double oValue[6]) const
{
  KORMathVector rule;
  if (!Rule(iT, rule, nullptr))
    DraftSamplerRaise();
  Output(CurvePoint(iT), rule, oValue);
}

void KORDraftSampler::Eval(double iT, double oValue[6], double oFirst[6]) const
{
  KORMathVector c[3];
  Curve(iT, c);
  KORMathVector rule;
  KORMathVector rulePrime;
  if (!Rule(iT, rule, &rulePrime))
    DraftSamplerRaise();
  Output(c[0], rule, oValue);
  Output(c[1], rulePrime, oFirst);
}

void KORDraftSampler::EvalFirstDeriv(double iT, double oFirst[6]) const
{
  double value[6];
  Eval(iT, value, oFirst);
}

void KORDraftSampler::EvalSecondDeriv(double iT, double oSecond[6]) const
{
  KORMathVector c[3];
  Curve(iT, c);
  const double h = kDraftSamplerStep;
  KORMathVector rule;
  KORMathVector left;
  KORMathVector right;
  const bool hasLeft = Rule(iT - h, rule, &left);
  const bool hasRight = Rule(iT + h, rule, &right);
  KORMathVector second;
  if (hasLeft && hasRight)
    second = (right - left) / (2.0 * h);
  else if (hasLeft || hasRight)
  {
    const double step = hasLeft ? -h : h;
    KORMathVector here;
    KORMathVector far;
    if (!Rule(iT, rule, &here) || !Rule(iT + 2.0 * step, rule, &far))
      DraftSamplerRaise();
    const KORMathVector& near = hasLeft ? left : right;
    second = (-3.0 * here + 4.0 * near - far) / (2.0 * step);
  }
  else
    DraftSamplerRaise();
  Output(c[2], second, oSecond);
}
