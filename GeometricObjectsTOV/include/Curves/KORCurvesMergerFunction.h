#ifndef KORCurvesMergerFunction_h
#define KORCurvesMergerFunction_h

#include "KORMathFunctionXY.h"

class KORCrvParam;
class KORCurve;
class KORMathPoint;
class KORMathVector;

// F(u, v) = (P2 - P1) . (T1 + o T2) for two curves, u the global parameter on the first and v on the
// second: Pi, Di the point and first derivative of curve i, Ti = Di / |Di| its unit tangent, o the
// orientation (+1 or -1, 0 until set). F is zero where the chord between the two points is
// perpendicular to the sum of the tangents; a solver of F = 0 uses its first partial derivatives and
// isoparametric functions. A curve whose closed flag is set takes a parameter above its bound one
// period lower. The curves are not owned.
class KORCurvesMergerFunction : public KORMathFunctionXY
{
public:
  KORCurvesMergerFunction(const KORCurve* iCurve1, short iClosed1, double iPeriod1, double iBound1,
                          const KORCurve* iCurve2, short iClosed2, double iPeriod2, double iBound2);
  KORCurvesMergerFunction(const KORCurvesMergerFunction&) = default;
  KORCurvesMergerFunction& operator=(const KORCurvesMergerFunction&) = default;
  ~KORCurvesMergerFunction() override;

  void SetOrientation(int iOrientation);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // The value and the first partials only.
  int IsOption(long iMask) const override;
  KORMathFunctionXY* Duplicate() const override;

  using KORMathFunctionXY::Eval;
  using KORMathFunctionXY::EvalFirstDerivX;
  using KORMathFunctionXY::EvalFirstDerivY;
  double Eval(const double& iU, const double& iV) const override;
  double EvalFirstDerivX(const double& iU, const double& iV) const override;
  double EvalFirstDerivY(const double& iU, const double& iV) const override;

  // 1 when o (T1 . T2) < KOREpsilon: the tangents do not run the way the orientation says.
  int IsTwisted(double iU, double iV) const;
  // Distance from P1 to P2.
  double Gap(double iU, double iV) const;

  // The function of v at u (of u at v), owned by the caller.
  KORMathFunctionX* CreateIsoparX(const double& iU) const override;
  KORMathFunctionX* CreateIsoparY(const double& iV) const override;

private:
  // Point and derivatives up to iOrder of curve iCurve (0 or 1) at a parameter value.
  void EvalCurve(int iCurve, double iValue, int iOrder, KORMathPoint& oPoint, KORMathVector& oFirst,
                 KORMathVector& oSecond) const;

  const KORCurve* _curves[2];
  short _closed[2];
  double _periods[2];
  double _bounds[2];
  double _orientation;
};

#endif
