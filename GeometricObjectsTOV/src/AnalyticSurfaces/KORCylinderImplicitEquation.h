#ifndef KORCylinderImplicitEquation_h
#define KORCylinderImplicitEquation_h

#include "KORImplicitEquationOf.h"
#include "KORMathCylinderImplicit.h"

// f(X) = s |(X - O) ^ A|^2 - 1 with s = 1 / (R^2 |A|^2): negative inside the cylinder of axis (O, A)
// and radius R, zero on it, positive outside.
class KORCylinderImplicitEquation : public KORImplicitEquationOf<KORCylinderImplicitEquation, KORMathCylinderImplicit>
{
public:
  explicit KORCylinderImplicitEquation(const KORMathCylinderImplicit& iForm) : KORImplicitEquationOf(iForm) {}

  const char* IsA() const override { return "KORCylinderImplicitEquation"; }
  int IsOption(long iMask) const override { return (iMask & ~0xFEL) == 0; }
};

#endif
