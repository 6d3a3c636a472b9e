#ifndef KORMathSphereImplicit_h
#define KORMathSphereImplicit_h

#include "KORMathPoint.h"
#include "KORMathScalarFunctions.h"

// The implicit form of a sphere of centre M and radius R: f(X) = q |X - M|^2 - 1 with q = 1 / R^2;
// negative inside, zero on the sphere, positive outside. Its value and derivatives are written once
// for a point (Value double) and for a box (Value KORMathInterval).
class KORMathSphereImplicit
{
public:
  KORMathSphereImplicit(const KORMathPoint& iCentre, double iRadius) : _q(1.0 / (iRadius * iRadius))
  {
    iCentre.GetCoord(_centre);
  }

  // The reference point the formulas measure from.
  const double* GetOrigin() const { return _centre; }

  template <class Value>
  Value Eval(const Value iX[3]) const
  {
    Value sum(0.0);
    for (int i = 0; i < 3; ++i)
      sum += KORMathSquare(iX[i] - _centre[i]);
    return _q * sum - 1.0;
  }

  template <class Value>
  Value EvalFirstDeriv(long iI, const Value iX[3]) const
  {
    return 2.0 * _q * (iX[iI] - _centre[iI]);
  }

  template <class Value>
  Value EvalSecondDeriv(long iI, long iJ, const Value*) const
  {
    return Value(iI == iJ ? 2.0 * _q : 0.0);
  }

  template <class Value>
  Value EvalThirdDeriv(long, long, long, const Value*) const
  {
    return Value(0.0);
  }

private:
  double _centre[3];
  double _q;
};

#endif
