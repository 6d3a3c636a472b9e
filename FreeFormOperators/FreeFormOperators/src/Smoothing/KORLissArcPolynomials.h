#ifndef KORLissArcPolynomials_h
#define KORLissArcPolynomials_h

#include <cstddef>
#include <vector>

class KORFrFNurbsMultiForm;

// The per-arc polynomials of a polynomial, clamped one-form, with the coefficients GetEquations gives,
// in a buffer kept from one deviation measure to the next (GetEquations allocates a polynomial per arc
// and coordinate each time).
class KORLissArcPolynomials
{
public:
  // False, nothing kept, for a rational, periodic or multi-form form (GetEquations then).
  bool Build(const KORFrFNurbsMultiForm& iForm);
  // Point and first derivative (three doubles each, z = 0 in dimension 2) of arc iArc (from 1) at a
  // local parameter, with the sums of KORMathPolynomX::Eval for a value and a slope.
  void Eval(long iArc, double iLocal, double* oPoint, double* oDerivative) const;

private:
  std::size_t _size = 0;
  // Coefficient e (constant first) of coordinate c on arc a at (3 a + c) (degree + 1) + e.
  std::vector<double> _coefficients;
};

#endif
