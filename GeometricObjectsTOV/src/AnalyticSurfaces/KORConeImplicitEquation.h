#ifndef KORConeImplicitEquation_h
#define KORConeImplicitEquation_h

#include "KORImplicitEquationOf.h"
#include "KORMathConeImplicit.h"

// f(X) = q^2 |D - d K|^2 - (p d + c0)^2 with D = X - O and d = D . K: zero on the cone (and on its
// other nappe), negative nearer the axis, positive farther from it.
class KORConeImplicitEquation : public KORImplicitEquationOf<KORConeImplicitEquation, KORMathConeImplicit>
{
public:
  // Input error 0x20008 "Cos(Angle) " or "Sin(Angle) " when the cosine or the sine of the angle
  // vanishes.
  KORConeImplicitEquation(const KORMathPoint& iOrigin, const KORMathVector& iAxis, double iStartRadius,
                          double iCosAlpha, double iSinAlpha);

  const char* IsA() const override { return "KORConeImplicitEquation"; }
  int IsOption(long iMask) const override { return (iMask & ~0xFFL) == 0; }
};

#endif
