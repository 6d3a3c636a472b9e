#ifndef KORParallelVectFunctX_h
#define KORParallelVectFunctX_h

#include "KORMathVectorialFunctionX.h"
#include "KORCrvLimits.h"

class KORFrFCompositeCurveMapping;
class KORGeoFactory;
class KORLaw;
class KORMathFunctionX;
class KORPCurve;

// The parallel of a p-curve in its parameter plane: (u, v) + d(t) n(t), n the unit left normal of
// (u', v') and d the signed offset (a x offset, or a x law(mapping(t)) with a law). Its diagnostic
// becomes 32 where the offset reaches the radius of curvature on the concave side or where the
// p-curve stops (no normal): the parallel then turns back on itself.
class KORParallelVectFunctX : public KORMathVectorialFunctionX
{
public:
  // Null factory or p-curve raise 0x20003.
  KORParallelVectFunctX(KORGeoFactory* iFactory, KORPCurve* iPCurve, double iOffset, int iOrientation);
  ~KORParallelVectFunctX() override;

  const char* IsA() const override;
  void SetLaw(KORLaw* iLaw, KORFrFCompositeCurveMapping* iMapping, int iOption);
  // The stretch of the p-curve sampled by GetResult (by default its limits).
  void SetLimits(const KORCrvLimits& iLimits);
  // Value and first derivative only: no second derivative.
  int IsOption(long iMask) const override;
  void Eval(const double& iT, double* oUV) const override;
  void Eval(const double& iT, double* oUV, double* oDuv) const override;
  void EvalFirstDeriv(const double& iT, double* oDuv) const override;
  KORMathDiagnostic GetDiagnostic() const override;

  // Samples the parallel over the p-curve's limits and interpolates it by a p-spline of the factory.
  // A sampling that fails raises 0x20008 "KORParallelVectFunctX::OffsetToLarge".
  KORPCurve* GetResult();

private:
  struct Jet
  {
    double u, v, du, dv, d2u, d2v;
  };
  Jet EvalJet(double iT, long iOrder) const;
  // Signed offset at iT and, when asked, its derivative with respect to t.
  double EvalOffset(double iT, double* oDd) const;
  void Evaluate(double iT, double* oUV, double* oDuv) const;

  KORPCurve* _pcurve;
  KORCrvLimits _limits;
  int _orientation;
  double _offset;
  KORGeoFactory* _factory;
  const KORMathFunctionX* _u = nullptr;
  const KORMathFunctionX* _v = nullptr;
  KORLaw* _law = nullptr;
  KORFrFCompositeCurveMapping* _mapping = nullptr;
  int _option = -1;
  mutable KORMathDiagnostic _offsetDiagnostic = 0;
};

#endif
