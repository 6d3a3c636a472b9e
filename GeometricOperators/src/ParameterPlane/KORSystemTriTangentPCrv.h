#ifndef KORSystemTriTangentPCrv_h
#define KORSystemTriTangentPCrv_h

#include "KORMathSystem.h"

class KORMathFunctionX;

// Contacts (t1, t2, t3) and radius R of a circle tangent to three p-curves: the centres seen from
// the curves, Oi = Ci + R si (-bi, ai), agree; equations the components of O1 - O2 and O1 - O3.
// The coordinate functions are borrowed.
class KORSystemTriTangentPCrv : public KORMathSystem
{
public:
  KORSystemTriTangentPCrv(const KORMathFunctionX* iX1, const KORMathFunctionX* iY1, const KORMathFunctionX* iX2,
                          const KORMathFunctionX* iY2, const KORMathFunctionX* iX3, const KORMathFunctionX* iY3,
                          long iSide1, long iSide2, long iSide3);
  KORSystemTriTangentPCrv(const KORSystemTriTangentPCrv&) = default;
  KORSystemTriTangentPCrv& operator=(const KORSystemTriTangentPCrv&) = default;
  ~KORSystemTriTangentPCrv() override;

  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const override;
  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;

private:
  const KORMathFunctionX* _x[3];
  const KORMathFunctionX* _y[3];
  long _side[3];
};

#endif
