#ifndef KORSphereImplicitEquation_h
#define KORSphereImplicitEquation_h

#include "KORImplicitEquationOf.h"
#include "KORMathSphereImplicit.h"

// f(X) = q |X - M|^2 - 1 with q = 1 / R^2: negative inside the sphere of centre M and radius R.
class KORSphereImplicitEquation : public KORImplicitEquationOf<KORSphereImplicitEquation, KORMathSphereImplicit>
{
public:
  explicit KORSphereImplicitEquation(const KORMathSphereImplicit& iForm) : KORImplicitEquationOf(iForm) {}

  const char* IsA() const override { return "KORSphereImplicitEquation"; }
  int IsOption(long iMask) const override { return (iMask & ~0xFEL) == 0; }
};

#endif
