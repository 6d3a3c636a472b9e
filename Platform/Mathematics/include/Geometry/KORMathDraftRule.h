#ifndef KORMathDraftRule_h
#define KORMathDraftRule_h

#include "KORMathVector.h"

// The rule of a draft that leaves a curve at the angle alpha to a unit pulling direction D, at one
// point of the curve. With C' the tangent, n = (C' ^ D) / |C' ^ D|, b = C' ^ n / |C'|,
// s = |C' ^ D| / |C'| and w = -sin(alpha) / s: the surface normal R = w b + H n with
// H = sqrt((1 - w)(1 + w)), and the rule V = (sin(alpha) R - D) / cos(alpha), a unit vector with
// V.D = -cos(alpha). With C'' the rule's derivative is V' = K ((c / s) D + (c w / H) n - (u / s) C'),
// u = 1 / |C'|, c = u C'.D, K = u (C''.R) tan(alpha) / s.
class KORMathDraftRule
{
public:
  enum Code
  {
    Found = 0,
    // C' is parallel to D (or null).
    AlongDirection = 1,
    // The tangent is closer to D than alpha: |w| > 1.
    TooSteep = 2
  };

  // iAngle in radians.
  KORMathDraftRule(const KORMathVector& iDirection, double iAngle);

  double GetSinAngle() const { return _sin; }
  double GetCosAngle() const { return _cos; }
  double GetTanAngle() const { return _tan; }
  const KORMathVector& GetDirection() const { return _direction; }

  // The frame at a point of tangent iFirst: oNormal = R, oRule = V, and (when iSecond and oRuleDeriv
  // are given) oRuleDeriv = V'. |w| beyond 1 by less than iBand turns the rule into the unit tangent
  // against D (V' is then left to the caller: oSingular is set). oSingular is also set where
  // H < KOREpsg, where V' is not computed either.
  Code Eval(const KORMathVector& iFirst, const KORMathVector* iSecond, KORMathVector& oNormal, KORMathVector& oRule,
            KORMathVector* oRuleDeriv, bool& oSingular, double iBand = 0.0) const;

  // The one-sided difference (-3 V(t) + 4 V(t + h) - V(t + 2h)) / (2h).
  static KORMathVector Difference(const KORMathVector& iAt, const KORMathVector& iNear, const KORMathVector& iFar,
                                  double iStep);

private:
  KORMathVector _direction;
  double _sin;
  double _cos;
  double _tan;
  double _inverseCos;
};

#endif
