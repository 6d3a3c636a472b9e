#ifndef KORFunctionIntersectionLnCrv_h
#define KORFunctionIntersectionLnCrv_h

#include "CurveIntersections/KORArcDistanceFunctionX.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"

// f(u) = squared distance from C(u) to the line P + tV, with its first and second derivatives.
// The coordinate functions of C are borrowed: the caller keeps them alive while the function is used.
class KORFunctionIntersectionLnCrv : public KORArcDistanceFunctionX
{
public:
  KORFunctionIntersectionLnCrv(const KORMathFunctionX* const (&iCurve)[3], const KORMathPoint& iOrigin,
                               const KORMathDirection& iDirection);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  KORMathFunctionX* Duplicate() const override;

  using KORArcDistanceFunctionX::Eval;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;

private:
  double _origin[3];
  double _direction[3];
};

#endif
