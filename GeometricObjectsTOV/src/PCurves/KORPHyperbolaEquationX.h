#ifndef KORPHyperbolaEquationX_h
#define KORPHyperbolaEquationX_h

#include "PCurves/KORPConicEquation.h"

// The abscissa of the branch x^2 / A^2 - y^2 / B^2 = 1, x > 0, as a function of its ordinate s:
// X(s) = A sqrt(1 + s^2 / B^2).
class KORPHyperbolaEquationX : public KORPConicEquation<KORPHyperbolaEquationX>
{
public:
  KORPHyperbolaEquationX(double iA, double iB);
  const char* IsA() const override;
  // The value (iOrder 0) or a derivative, for reals and intervals alike.
  template <class T>
  T Order(const T& iS, int iOrder) const;

private:
  double _a;
  double _b;
  double _b2;
};

#endif
