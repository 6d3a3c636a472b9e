#ifndef KORFilletSection_h
#define KORFilletSection_h

#include "KORMathConstants.h"
#include "KORMathVector.h"

#include <cmath>

// Three coordinates of a sample as a vector, and back.
inline KORMathVector KORFilletVectorAt(const double* iValues)
{
  return KORMathVector(iValues[0], iValues[1], iValues[2]);
}

inline void KORFilletStoreVector(const KORMathVector& iVector, double* oValues)
{
  oValues[0] = iVector.GetX();
  oValues[1] = iVector.GetY();
  oValues[2] = iVector.GetZ();
}

// The opening angle of a fillet section from s = (P1 - C).(P2 - C) and the radius: 2 atan(sqrt(q)),
// q = (R^2 - s) / (R^2 + s); pi where R^2 + s <= 0, 0 for a closed section (q <= R^2 KOREpsg).
// With the derivatives of s (null when not wanted). Answers false for the closed section, whose
// derivatives are left at 0 for the caller to decide.
inline bool KORFilletSectionAngle(double iRadius, double iS, double iDs, double iDds, double& oAngle, double* oFirst,
                                  double* oSecond)
{
  const double r2 = iRadius * iRadius;
  const double sum = r2 + iS;
  if (oFirst)
    *oFirst = 0.0;
  if (oSecond)
    *oSecond = 0.0;
  if (sum <= 0.0)
  {
    oAngle = KORPI;
    return true;
  }
  const double q = (r2 - iS) / sum;
  if (!(q > r2 * KOREpsg))
  {
    oAngle = 0.0;
    return false;
  }
  const double root = std::sqrt(q);
  oAngle = 2.0 * std::atan(root);
  const double dq = -2.0 * r2 * iDs / (sum * sum);
  const double ddq = -2.0 * r2 * (iDds * sum - 2.0 * iDs * iDs) / (sum * sum * sum);
  if (oFirst)
    *oFirst = dq / ((1.0 + q) * root);
  if (oSecond)
    *oSecond = (ddq - dq * dq * (1.0 / (2.0 * q) + 1.0 / (1.0 + q))) / ((1.0 + q) * root);
  return true;
}

// The opening angle of a section of radii a = P1 - C and b = P2 - C and its derivatives, from those of
// the radii (da, db), of a.b (iDds) and of the centre (dc). A closed section opens at the rate of
// a ^ b over R^2, in the sense (ioSign) that the first section whose turn of the centre against its
// radii ((b ^ a).dc) is measurable showed.
inline void KORFilletSectionOpening(double iRadius, const KORMathVector& iA, const KORMathVector& iB,
                                    const KORMathVector& iDa, const KORMathVector& iDb, double iDds,
                                    const KORMathVector& iDc, int& ioSign, double& oAngle, double& oFirst,
                                    double& oSecond)
{
  const double triple = (iB ^ iA) * iDc;
  const bool open = KORFilletSectionAngle(iRadius, iA * iB, iA * iDb + iB * iDa, iDds, oAngle, &oFirst, &oSecond);
  if (ioSign == 0 && std::abs(triple) > iRadius * KOREpsg && (!open || (oAngle > 0.0 && oAngle < KORPI)))
    ioSign = triple > 0.0 ? 1 : -1;
  if (open)
    return;
  const KORMathVector rate = (iDa ^ iB) + (iA ^ iDb);
  const double size = std::sqrt(rate.SquareNorm());
  if (size >= KOREpsg * iRadius)
    oFirst = ioSign * size / (iRadius * iRadius);
}

// The radius squared of a section seen at the middle of its chord, |P1 + P2 - 2C|^2 / (2 (1 + cos)),
// or iRadius^2 where 1 + cos is too small to divide by (an opening of almost pi).
inline double KORFilletMiddleSquare(double iRadius, double iChordMiddleSquare, double iCosine)
{
  const double onePlus = 1.0 + iCosine;
  return onePlus < KOREpsg ? iRadius * iRadius : iChordMiddleSquare / (2.0 * onePlus);
}

// The Hermite quintic of a span at its middle, and its derivative there.
inline double KORFilletMidValue(double iY0, double iD0, double iS0, double iY1, double iD1, double iS1, double iL)
{
  return 0.5 * (iY0 + iY1) + 5.0 / 32.0 * iL * (iD0 - iD1) + 1.0 / 64.0 * iL * iL * (iS0 + iS1);
}

inline double KORFilletMidDerivative(double iY0, double iD0, double iS0, double iY1, double iD1, double iS1, double iL)
{
  return 15.0 / 8.0 * (iY1 - iY0) / iL - 7.0 / 16.0 * (iD0 + iD1) + 1.0 / 32.0 * iL * (iS1 - iS0);
}

#endif
