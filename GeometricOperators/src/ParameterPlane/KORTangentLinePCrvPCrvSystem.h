#ifndef KORTangentLinePCrvPCrvSystem_h
#define KORTangentLinePCrvPCrvSystem_h

#include "KORMathSystemXY.h"

class KORMathFunctionX;

// Common tangents of two curves C1 = (X1, Y1) in x = t1 and C2 = (X2, Y2) in y = t2:
// F = C1' x C2' (parallel tangents), G = C1' x (C2 - C1) (the chord along curve 1's tangent).
// The four functions are borrowed. The interval forms are given when the four functions enclose
// their values and first two derivatives.
class KORTangentLinePCrvPCrvSystem : public KORMathSystemXY
{
public:
  KORTangentLinePCrvPCrvSystem(const KORMathFunctionX* iX1, const KORMathFunctionX* iY1, const KORMathFunctionX* iX2,
                               const KORMathFunctionX* iY2);
  KORTangentLinePCrvPCrvSystem(const KORTangentLinePCrvPCrvSystem&) = default;
  KORTangentLinePCrvPCrvSystem& operator=(const KORTangentLinePCrvPCrvSystem&) = default;
  ~KORTangentLinePCrvPCrvSystem() override;

  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  const char* IsA() const override;

  using KORMathSystemXY::EvalF;
  using KORMathSystemXY::EvalG;
  double EvalF(const double& iX, const double& iY) const override;
  double EvalG(const double& iX, const double& iY) const override;
  double EvalFirstDerivFX(const double& iX, const double& iY) const override;
  double EvalFirstDerivFY(const double& iX, const double& iY) const override;
  double EvalFirstDerivGX(const double& iX, const double& iY) const override;
  double EvalFirstDerivGY(const double& iX, const double& iY) const override;
  void EvalF(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
             KORMathInterval* oFx, KORMathInterval* oFy) const override;
  void EvalG(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oG,
             KORMathInterval* oGx, KORMathInterval* oGy) const override;

private:
  const KORMathFunctionX* _x1;
  const KORMathFunctionX* _y1;
  const KORMathFunctionX* _x2;
  const KORMathFunctionX* _y2;
};

#endif
