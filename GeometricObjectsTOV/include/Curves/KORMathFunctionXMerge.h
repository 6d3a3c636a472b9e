#ifndef KORMathFunctionXMerge_h
#define KORMathFunctionXMerge_h

#include "KORMathDirection.h"
#include "KORMathFunctionX.h"
#include "KORMathPoint.h"

class KORCurve;

// A function of the global parameter t of a curve C, from a fixed point P0 of another curve and its
// oriented unit tangent D: f(t) = k (C(t) - P0) . (D + T(t)), T the unit tangent of C. Its zero is the
// point of C whose chord from P0 is orthogonal to the sum of the two unit tangents. The curve is not
// owned. At a point where C' vanishes the unit tangent and its derivatives are taken as zero.
class KORMathFunctionXMerge : public KORMathFunctionX
{
public:
  KORMathFunctionXMerge(const KORMathPoint& iPoint, const KORMathDirection& iDirection, double iScale,
                        const KORCurve* iCurve);
  KORMathFunctionXMerge(const KORMathFunctionXMerge&) = default;
  KORMathFunctionXMerge& operator=(const KORMathFunctionXMerge&) = default;
  ~KORMathFunctionXMerge() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // True only when iMask holds the three bits 1, 2 and 4.
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  KORMathFunctionX* Duplicate() const override;

private:
  const KORCurve* _curve;
  KORMathPoint _point;
  KORMathDirection _direction;
  double _scale;
};

#endif
