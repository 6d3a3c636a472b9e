#ifndef KORPCurveIntegr_h
#define KORPCurveIntegr_h

#include "KORCrvParam.h"
#include "KORMathFunctionX.h"
#include "KORSurParam.h"

class KORMathSingleMemoryX;
class KORPCurve;
class KORSurface;

// The integrand of the area that a curve of a parameter plane sweeps about a reference point
// (u_ref, v_ref): f(t) = U'(t) (V(t) - v_ref) - V'(t) (U(t) - u_ref), on the curve's global (u, v)
// equations. Area() is half its integral from the start to the end parameter: positive for a loop
// run clockwise about the reference point, negative counter-clockwise.
//
// The support and the curve stay locked while the integrand lives.
class KORPCurveIntegr : public KORMathFunctionX
{
public:
  // Over the curve's current limits.
  KORPCurveIntegr(KORSurface* iSupport, KORSurParam iOrigin, KORPCurve* iCurve);
  // Over [iStart, iEnd], in either order (the area changes sign with the order).
  KORPCurveIntegr(KORSurface* iSupport, KORSurParam iOrigin, KORPCurve* iCurve, const KORCrvParam& iStart,
                  const KORCrvParam& iEnd);
  KORPCurveIntegr(const KORPCurveIntegr& iOther);
  KORPCurveIntegr& operator=(const KORPCurveIntegr&) = delete;
  ~KORPCurveIntegr() override;

  const char* IsA() const override;
  KORMathFunctionX* Duplicate() const override;
  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override;
  // Integrated to 1 % (relative).
  double Area() const;

private:
  void Open(double iStart);
  void Lock() const;

  KORSurface* _support;
  KORPCurve* _curve;
  KORCrvParam _start;
  KORCrvParam _end;
  double _uRef;
  double _vRef;
  KORMathSingleMemoryX* _u;
  KORMathSingleMemoryX* _v;
  KORMathFunctionX* _du;
  KORMathFunctionX* _dv;
};

#endif
