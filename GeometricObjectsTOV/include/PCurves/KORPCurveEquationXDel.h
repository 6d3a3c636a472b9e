#ifndef KORPCurveEquationXDel_h
#define KORPCurveEquationXDel_h

#include "KORPCurveEquationX.h"

// The composition t -> F(U(t), V(t)) that owns F, U and V and deletes them with itself.
class KORPCurveEquationXDel : public KORPCurveEquationX
{
public:
  KORPCurveEquationXDel(KORMathFunctionXY* iF, KORMathFunctionX* iU, KORMathFunctionX* iV);
  // The copy owns deep duplicates of the three functions.
  KORPCurveEquationXDel(const KORPCurveEquationXDel& iOther);
  KORPCurveEquationXDel& operator=(const KORPCurveEquationXDel&) = delete;
  ~KORPCurveEquationXDel() override;
};

#endif
