#ifndef KORSystem3x3s_h
#define KORSystem3x3s_h

#include "Homotopies/KOROffsetSystem.h"
#include "KORMathSystem.h"

class KORMathFunctionX;
class KORPCurve;
class KORSurface;

// The offset point of a surface S at (u, v) meets the offset point of the support S1 of a p-curve C at
// C's parameter t: in (t, u, v), F = P_S(u, v) - P_S1(U(t), V(t)). S is offset by the surface offset,
// S1 by the curve offset. The surfaces and the p-curve stay locked while the system is used.
class KORSystem3x3s : public KORMathSystem
{
public:
  KORSystem3x3s(const KORSurface* iSurface, const KORPCurve* iCurve, const KORSurface* iSupport,
                const double& iCurveOffset, const double& iSurfaceOffset);

  void SetRadiusCurve(double iOffset) { _support.SetRadius(iOffset); }
  void SetRadiusSurface(double iOffset) { _surface.SetRadius(iOffset); }
  void SetRadius(double iCurveOffset, double iSurfaceOffset);
  // Replaces the surface and the p-curve; the support becomes the p-curve's surface.
  void Set(const KORSurface* iSurface, const KORPCurve* iCurve);
  void SetSurface(const KORSurface* iSurface) { _surface.SetSurface(iSurface); }
  void SetCurve(const KORPCurve* iCurve);

  void Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  bool IsRoot(const double* iX, const double* iF, double& oNorm, const KORMathNxNFullMatrix* iJacobian) const override;
  bool IsNull(const double* iX, const double* iF, double& oNorm, const KORMathNxNFullMatrix* iJacobian) const override;
  virtual bool IsNull(const double* iX, const double* iF, double& oNorm) const;

private:
  KOROffsetSystem _surface;
  KOROffsetSystem _support;
  const KORPCurve* _curve = nullptr;
  const KORMathFunctionX* _u = nullptr;
  const KORMathFunctionX* _v = nullptr;
};

#endif
