#ifndef KORLineRevolEquationX_h
#define KORLineRevolEquationX_h

#include "CurveIntersections/KORArcDistanceFunctionX.h"

// f(s) = a (X^2 + Y^2) - b Z^2 - c Z - d on a profile arc (X, Y, Z)(s) given in the frame of a
// surface of revolution, Z along the axis: its roots are the profile points whose parallel circle
// meets a line, whose parameter was eliminated into (a, b, c, d). The coefficients are scaled to unit
// length (all zero stay zero); the arc's functions are borrowed.
class KORLineRevolEquationX : public KORArcDistanceFunctionX
{
public:
  KORLineRevolEquationX(const KORMathFunctionX* const (&iProfile)[3], double iA, double iB, double iC, double iD);
  // The coefficients of the line iOrigin + t iDirection given in the frame (the line's parameter
  // eliminated between its height and its distance to the axis).
  KORLineRevolEquationX(const KORMathFunctionX* const (&iProfile)[3], const double (&iOrigin)[3],
                        const double (&iDirection)[3]);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsATypeOf(const char* iClassName) const override;
  KORMathFunctionX* Duplicate() const override;

  using KORArcDistanceFunctionX::Eval;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;

private:
  // Stores the coefficients scaled to unit length.
  void SetCoefficients(double iA, double iB, double iC, double iD);

  double _coefficients[4];
};

#endif
