#ifndef KORMathConeImplicit_h
#define KORMathConeImplicit_h

#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathScalarFunctions.h"
#include "KORMathVector.h"

#include <cmath>

// The implicit form of a circular cone of origin O, unit axis K, radius r0 at O and angle a:
// f(X) = q^2 |D - d K|^2 - (p d + c0)^2 with D = X - O and d = D . K, where g = 1 / sqrt(|cos(a)
// sin(a)|), q = sin(a) g / r0, p = cos(a) g / r0 and c0 = sin(a) g (q = sin(a) g, p = cos(a) g and
// c0 = 0 when |r0| < KOREpsilon). Zero on the cone (and on its other nappe), negative nearer the
// axis, positive farther from it. The cosine and the sine of the angle must not vanish. Its value
// and derivatives are written once for a point (Value double) and for a box (Value
// KORMathInterval); the second derivatives are constant, the third ones zero.
class KORMathConeImplicit
{
public:
  KORMathConeImplicit(const KORMathPoint& iOrigin, const KORMathVector& iAxis, double iStartRadius, double iCosAlpha,
                      double iSinAlpha)
  {
    iOrigin.GetCoord(_origin);
    iAxis.GetCoord(_axis);
    const double g = 1.0 / std::sqrt(std::fabs(iCosAlpha * iSinAlpha));
    const bool apex = std::fabs(iStartRadius) < KOREpsilon;
    _q = apex ? iSinAlpha * g : iSinAlpha * g / iStartRadius;
    _p = apex ? iCosAlpha * g : iCosAlpha * g / iStartRadius;
    _c0 = apex ? 0.0 : iSinAlpha * g;
    _h1 = -2.0 * (_p * _p + _q * _q);
    _h2 = 2.0 * _q * _q;
  }

  // The reference point the formulas measure from.
  const double* GetOrigin() const { return _origin; }

  template <class Value>
  Value Eval(const Value iX[3]) const
  {
    Value d[3];
    const Value along = Local(iX, d);
    Value radial(0.0);
    for (int i = 0; i < 3; ++i)
      radial += KORMathSquare(d[i] - along * _axis[i]);
    return (_q * _q) * radial - KORMathSquare(_p * along + _c0);
  }

  // 2 q^2 D[i] + (h1 d - 2 p c0) K[i].
  template <class Value>
  Value EvalFirstDeriv(long iI, const Value iX[3]) const
  {
    Value d[3];
    const Value along = Local(iX, d);
    return (2.0 * _q * _q) * d[iI] + (_h1 * along - 2.0 * _p * _c0) * _axis[iI];
  }

  // h1 K[i] K[j], plus h2 when i = j.
  template <class Value>
  Value EvalSecondDeriv(long iI, long iJ, const Value*) const
  {
    return Value(_h1 * _axis[iI] * _axis[iJ] + (iI == iJ ? _h2 : 0.0));
  }

  template <class Value>
  Value EvalThirdDeriv(long, long, long, const Value*) const
  {
    return Value(0.0);
  }

private:
  // D = X - O, and d = D . K returned.
  template <class Value>
  Value Local(const Value iX[3], Value oD[3]) const
  {
    for (int i = 0; i < 3; ++i)
      oD[i] = iX[i] - _origin[i];
    return oD[0] * _axis[0] + oD[1] * _axis[1] + oD[2] * _axis[2];
  }

  double _origin[3];
  double _axis[3];
  double _p;
  double _c0;
  double _q;
  double _h1;
  double _h2;
};

#endif
