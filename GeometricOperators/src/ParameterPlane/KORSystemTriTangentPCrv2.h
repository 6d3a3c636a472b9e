#ifndef KORSystemTriTangentPCrv2_h
#define KORSystemTriTangentPCrv2_h

#include "KORMathSystem.h"

class KORMathFunctionX;

// Contacts (t1, t2, t3) of a circle tangent to three p-curves, the radius eliminated: for each pair
// (i, j) the sum of the sided normals is orthogonal to the chord Ci - Cj, which holds when both
// contacts lie at one distance from a common centre along their normals. Equations E12, E13, E23.
// The coordinate functions are borrowed.
class KORSystemTriTangentPCrv2 : public KORMathSystem
{
public:
  KORSystemTriTangentPCrv2(const KORMathFunctionX* iX1, const KORMathFunctionX* iY1, const KORMathFunctionX* iX2,
                           const KORMathFunctionX* iY2, const KORMathFunctionX* iX3, const KORMathFunctionX* iY3,
                           long iSide1, long iSide2, long iSide3);
  KORSystemTriTangentPCrv2(const KORSystemTriTangentPCrv2&) = default;
  KORSystemTriTangentPCrv2& operator=(const KORSystemTriTangentPCrv2&) = default;
  ~KORSystemTriTangentPCrv2() override;

  void Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const override;
  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;

private:
  void Evaluate(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const;

  const KORMathFunctionX* _x[3];
  const KORMathFunctionX* _y[3];
  long _side[3];
};

#endif
