#ifndef KORTorusImplicitEquation_h
#define KORTorusImplicitEquation_h

#include "KORImplicitEquationOf.h"
#include "KORMathTorusImplicit.h"

// The implicit equation of a torus of centre O, unit axis K and radii R, r, scaled by w^2 = 1 / (R r)^2:
// f(X) = w^2 ((|D|^2 + R^2 - r^2)^2 - 4 R^2 |K x D|^2), D = X - O. Zero on the torus, negative inside
// the tube, positive outside. Point and interval forms of the value and of every derivative up to
// the third.
class KORTorusImplicitEquation : public KORImplicitEquationOf<KORTorusImplicitEquation, KORMathTorusImplicit>
{
public:
  explicit KORTorusImplicitEquation(const KORMathTorusImplicit& iForm) : KORImplicitEquationOf(iForm) {}

  const char* IsA() const override { return "KORTorusImplicitEquation"; }
  int IsOption(long iMask) const override { return (iMask & ~0xFFL) == 0 ? 1 : 0; }
};

#endif
