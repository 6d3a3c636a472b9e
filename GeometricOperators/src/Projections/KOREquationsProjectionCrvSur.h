#ifndef KOREquationsProjectionCrvSur_h
#define KOREquationsProjectionCrvSur_h

#include "KORMathImplicitSystem.h"

class KORCurve;
class KORMathFunctionX;
class KORMathFunctionXY;
class KORMathInterval;
class KORSurface;

// The normal projection of a curve onto a surface as two equations in (u, v, t):
// F1 = (C(t) - S(u, v)).Su and F2 = (C(t) - S(u, v)).Sv. Its solution curves are the projected curve.
// The six coordinate functions are borrowed from the surface and the curve, whose equations stay open
// while the system lives.
class KOREquationsProjectionCrvSur : public KORMathImplicitSystem
{
public:
  KOREquationsProjectionCrvSur(const KORMathFunctionXY* const iSurface[3], const KORMathFunctionX* const iCurve[3]);
  KOREquationsProjectionCrvSur(const KOREquationsProjectionCrvSur& iOther) = default;
  ~KOREquationsProjectionCrvSur() override;

  using KORMathImplicitSystem::Eval;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;

  // The two vectors across the projection direction; null for the normal projection.
  virtual const double* GetFirstNormal() const { return nullptr; }
  virtual const double* GetSecondNormal() const { return nullptr; }
  // Enclosures of F1 and F2 (oF[0], oF[1]) over the box iBox[0] x iBox[1] x iBox[2] in (u, v, t).
  virtual void EvalOnBox(const KORMathInterval* iBox, KORMathInterval* oF) const;

  // The coordinate functions of the surface's and the curve's global equations.
  static void ReadEquations(const KORSurface* iSurface, const KORCurve* iCurve, const KORMathFunctionXY* oSurface[3],
                            const KORMathFunctionX* oCurve[3]);

protected:
  // Sizes the Jacobian to 2 x 3 and writes iJacobian (rows F1, F2; columns u, v, t) into it.
  static void StoreJacobian(const double (&iJacobian)[2][3], KORMathMxNFullMatrix& oJacobian);

  const KORMathFunctionXY* _surface[3];
  const KORMathFunctionX* _curve[3];
};

// New systems owned by the caller, on the global equations of the surface and the curve.
KOREquationsProjectionCrvSur* CreateEquationsProjectionCrvSur(const KORSurface* iSurface, const KORCurve* iCurve);

#endif
