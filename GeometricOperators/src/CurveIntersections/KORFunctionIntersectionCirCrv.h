#ifndef KORFunctionIntersectionCirCrv_h
#define KORFunctionIntersectionCirCrv_h

#include "CurveIntersections/KORArcDistanceFunctionX.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"

// f(u) = g(u)^2 with g = (rho^2 - R^2) / (2R), rho the distance from C(u) to the circle's axis: g
// vanishes on the cylinder of the circle and is close to the signed distance to it. Points of that
// cylinder off the circle's plane are the caller's to reject. Coordinate functions are borrowed.
class KORFunctionIntersectionCirCrv : public KORArcDistanceFunctionX
{
public:
  KORFunctionIntersectionCirCrv(const KORMathFunctionX* const (&iCurve)[3], const KORMathPoint& iCentre,
                                const KORMathDirection& iAxis, double iRadius);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  KORMathFunctionX* Duplicate() const override;

  using KORArcDistanceFunctionX::Eval;
  // The grid form stays the base's point-by-point fill: samplers over an interval need true values.
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;

private:
  double _centre[3];
  double _axis[3];
  double _radius;
};

#endif
