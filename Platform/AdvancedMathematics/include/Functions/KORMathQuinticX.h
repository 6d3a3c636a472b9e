#ifndef KORMathQuinticX_h
#define KORMathQuinticX_h

#include "KORMathPolynomX.h"

// A polynomial of degree 5 (the quintic Hermite pieces of interpolations).
class KORMathQuinticX : public KORMathPolynomX
{
public:
  // Six coefficients, constant first; null gives the zero quintic.
  explicit KORMathQuinticX(const double* iCoefficients = nullptr)
    : KORMathPolynomX(5, iCoefficients)
  {
  }
  explicit KORMathQuinticX(const KORMathPolynomX& iPolynomial)
    : KORMathPolynomX(iPolynomial)
  {
  }

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;

  KORMathFunctionX* Duplicate() const override;
};

#endif
