#ifndef KORMathConeForm_h
#define KORMathConeForm_h

#include "KORMathAxis.h"
#include "KORMathConeImplicit.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

// The closed form of a circular cone about the third direction K of an axis (O, I, J, K):
// S(u, v) = O + r(l) (cos(t) I + sin(t) J) + l sin(a) K with t = u / su, l = (v - shift) / sv and
// r(l) = r0 + l cos(a), where a is the cone's angle and r0 its radius at l = 0. Its derivatives, its
// normal and the inverse map.
class KORMathConeForm
{
public:
  // iInverseScaleU = 1 / su, iInverseScaleV = 1 / sv.
  KORMathConeForm(const KORMathAxis& iAxis, double iStartRadius, double iCosAlpha, double iSinAlpha,
                  double iInverseScaleU, double iInverseScaleV, double iShiftV);

  KORMathPoint EvalPoint(double iU, double iV) const;
  void EvalFirstDeriv(double iU, double iV, KORMathVector& oDu, KORMathVector& oDv) const;
  void EvalSecondDeriv(double iU, double iV, KORMathVector& oDuu, KORMathVector& oDuv, KORMathVector& oDvv) const;
  void EvalThirdDeriv(double iU, double iV, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const;
  // X = cos(t) I + sin(t) J.
  KORMathVector EvalRadial(double iU) const;
  // sin(a) X - cos(a) K with X = cos(t) I + sin(t) J: the unit normal of a right-handed axis.
  KORMathVector EvalNormal(double iU) const;

  // A point in the cone's frame: its coordinates (x, y, z) along I, J, K, its angle atan2(y, x) and its
  // rule length e = sqrt(x^2 + y^2) cos(a) + z sin(a) - r0 cos(a) (that of its foot on the cone).
  struct Inverse
  {
    double x;
    double y;
    double z;
    double theta;
    double e;
  };
  Inverse Invert(const KORMathPoint& iPoint) const;

  // The implicit form (the cosine and the sine of the angle must not vanish).
  KORMathConeImplicit GetImplicit() const
  {
    return KORMathConeImplicit(_origin, _k, _startRadius, _cosAlpha, _sinAlpha);
  }

private:
  struct Frame;
  Frame FrameAt(double iU, double iV) const;

  KORMathPoint _origin;
  KORMathVector _i;
  KORMathVector _j;
  KORMathVector _k;
  double _startRadius;
  double _cosAlpha;
  double _sinAlpha;
  double _inverseScaleU;
  double _inverseScaleV;
  double _shiftV;
};

#endif
