#ifndef KORReflectNormal_h
#define KORReflectNormal_h

#include "KORMathFunctionXY.h"
#include "KORMathNormal.h"
#include "KORMathVector.h"

// N.D - cos a for the unit normal N of a surface given by its coordinate functions, with its partial
// derivatives: the condition of the reflect lines, which the marching system and the start-point
// searches share.
class KORReflectNormal
{
public:
  KORReflectNormal(const KORMathFunctionXY* const iFunctions[3], const double iDirection[3], double iCosAngle)
    : _direction(iDirection[0], iDirection[1], iDirection[2]), _cosAngle(iCosAngle)
  {
    _normal.SetEquations(iFunctions[0], iFunctions[1], iFunctions[2]);
  }

  void SetDomainCenter(double iU, double iV) { _normal.SetDomainCenter(iU, iV); }
  const KORMathVector& GetDirection() const { return _direction; }
  double GetCosAngle() const { return _cosAngle; }

  double Value(double iU, double iV) const
  {
    KORMathVector normal;
    _normal.EvalNormal(iU, iV, normal);
    return normal * _direction - _cosAngle;
  }
  // The value and its two partial derivatives (N_u.D, N_v.D).
  double Value(double iU, double iV, double& oDu, double& oDv) const
  {
    KORMathVector normal, nu, nv;
    _normal.EvalNormalAndDeriv(iU, iV, normal, nu, nv);
    oDu = nu * _direction;
    oDv = nv * _direction;
    return normal * _direction - _cosAngle;
  }

private:
  KORMathNormal _normal;
  KORMathVector _direction;
  double _cosAngle;
};

#endif
