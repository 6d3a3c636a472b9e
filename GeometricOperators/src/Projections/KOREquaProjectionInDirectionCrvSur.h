#ifndef KOREquaProjectionInDirectionCrvSur_h
#define KOREquaProjectionInDirectionCrvSur_h

#include "Projections/KOREquationsProjectionCrvSur.h"

class KORMathVector;

// The projection of a curve onto a surface along a fixed direction D: C(t) - S(u, v) is parallel to D,
// stated as (C - S).N1 = 0 and (C - S).N2 = 0 with N1, N2 two vectors across D (not unit). A zero D
// gives zero vectors and a degenerate system.
class KOREquaProjectionInDirectionCrvSur : public KOREquationsProjectionCrvSur
{
public:
  KOREquaProjectionInDirectionCrvSur(const KORMathVector& iDirection, const KORMathFunctionXY* const iSurface[3],
                                     const KORMathFunctionX* const iCurve[3]);
  KOREquaProjectionInDirectionCrvSur(const KOREquaProjectionInDirectionCrvSur& iOther) = default;
  ~KOREquaProjectionInDirectionCrvSur() override;

  using KOREquationsProjectionCrvSur::Eval;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;

  const double* GetFirstNormal() const override { return _normals[0]; }
  const double* GetSecondNormal() const override { return _normals[1]; }
  void EvalOnBox(const KORMathInterval* iBox, KORMathInterval* oF) const override;

private:
  double _normals[2][3];
};

KOREquaProjectionInDirectionCrvSur* CreateEquaProjectionInDirectionCrvSur(const KORMathVector& iDirection,
                                                                          const KORSurface* iSurface,
                                                                          const KORCurve* iCurve);

#endif
