#ifndef KORMathCylinderImplicit_h
#define KORMathCylinderImplicit_h

#include "KORMathPoint.h"
#include "KORMathScalarFunctions.h"
#include "KORMathVector.h"

// The implicit form of a circular cylinder of axis (O, A) and radius R: f(X) = s |D ^ A|^2 - 1 with
// D = X - O and s = 1 / (R^2 |A|^2); negative inside, zero on the cylinder, positive outside. Its
// value and derivatives are written once for a point (Value double) and for a box (Value
// KORMathInterval); the second derivatives are constant, the third ones zero.
class KORMathCylinderImplicit
{
public:
  KORMathCylinderImplicit(const KORMathPoint& iOrigin, const KORMathVector& iAxis, double iRadius)
    : _scale(1.0 / (iRadius * iRadius * iAxis.SquareNorm()))
  {
    iOrigin.GetCoord(_origin);
    iAxis.GetCoord(_axis);
  }

  // The reference point the formulas measure from.
  const double* GetOrigin() const { return _origin; }

  template <class Value>
  Value Eval(const Value iX[3]) const
  {
    const Value d[3] = {iX[0] - _origin[0], iX[1] - _origin[1], iX[2] - _origin[2]};
    const Value c0 = d[1] * _axis[2] - d[2] * _axis[1];
    const Value c1 = d[2] * _axis[0] - d[0] * _axis[2];
    const Value c2 = d[0] * _axis[1] - d[1] * _axis[0];
    return _scale * (KORMathSquare(c0) + KORMathSquare(c1) + KORMathSquare(c2)) - 1.0;
  }

  // 2 s (|A|^2 D[i] - (A . D) A[i]); the axis need not be a unit vector.
  template <class Value>
  Value EvalFirstDeriv(long iI, const Value iX[3]) const
  {
    const Value d[3] = {iX[0] - _origin[0], iX[1] - _origin[1], iX[2] - _origin[2]};
    const Value along = d[0] * _axis[0] + d[1] * _axis[1] + d[2] * _axis[2];
    const Value axisSquare = Value(_axis[0]) * _axis[0] + Value(_axis[1]) * _axis[1] + Value(_axis[2]) * _axis[2];
    return 2.0 * _scale * (axisSquare * d[iI] - along * _axis[iI]);
  }

  template <class Value>
  Value EvalSecondDeriv(long iI, long iJ, const Value*) const
  {
    return Value(SecondDeriv(iI, iJ));
  }

  template <class Value>
  Value EvalThirdDeriv(long, long, long, const Value*) const
  {
    return Value(0.0);
  }

private:
  double SecondDeriv(long iI, long iJ) const
  {
    if (iI != iJ)
      return -2.0 * _scale * _axis[iI] * _axis[iJ];
    double others = 0.0;
    for (int k = 0; k < 3; ++k)
      if (k != iI)
        others += _axis[k] * _axis[k];
    return 2.0 * _scale * others;
  }

  double _origin[3];
  double _axis[3];
  double _scale;
};

#endif
