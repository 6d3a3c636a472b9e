#ifndef KORMathPlaneForm_h
#define KORMathPlaneForm_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

// The closed form of a parameterised plane: S(u, v) = O + (su u) D1 + (sv v) D2, where D1 and D2 are
// orthonormal and su, sv the lengths of one unit of u and of v. Its derivatives are constant.
class KORMathPlaneForm
{
public:
  KORMathPlaneForm(const KORMathPoint& iOrigin, const KORMathVector& iFirst, const KORMathVector& iSecond,
                   double iScaleU, double iScaleV);

  KORMathPoint EvalPoint(double iU, double iV) const;
  // su D1 and sv D2.
  KORMathVector GetDerivU() const { return _scaleU * _first; }
  KORMathVector GetDerivV() const { return _scaleV * _second; }
  // The parameters of the orthogonal projection of a point.
  void Invert(const KORMathPoint& iPoint, double& oU, double& oV) const;

  // Coordinate m of the point: du u + dv v + constant.
  struct Coordinate
  {
    double du;
    double dv;
    double constant;
  };
  Coordinate GetCoordinate(int iM) const;
  // The implicit form N . X + constant with N = D1 ^ D2.
  struct Implicit
  {
    KORMathVector normal;
    double constant;
  };
  Implicit GetImplicit() const;

private:
  KORMathPoint _origin;
  KORMathVector _first;
  KORMathVector _second;
  double _scaleU;
  double _scaleV;
};

#endif
