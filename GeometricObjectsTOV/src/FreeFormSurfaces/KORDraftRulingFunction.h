#ifndef KORDraftRulingFunction_h
#define KORDraftRulingFunction_h

#include "KORMathDirection.h"

#include <vector>

class KORCurve;

// The two ends of the draft ruling through a curve's point, as a function of the curve's global
// parameter t: (C(t) + l1 R(t), C(t) + l2 R(t)). R is the unit vector perpendicular to the tangent T
// that makes the draft angle with -D: with n = (T ^ D) / |T ^ D|, b = T / |T| ^ n and
// w = -sin(alpha) |T| / |T ^ D|, R = (sin(alpha) (sqrt(1 - w^2) n + w b) - D) / cos(alpha). Where no
// such vector exists (T parallel to D, or |w| > 1 beyond KOREpsg), internal error 0x20002
// "KORRuledSurface".
class KORDraftRulingFunction
{
public:
  // iAngle in degrees; iDirection unit.
  KORDraftRulingFunction(const KORCurve* iCurve, const KORMathDirection& iDirection, double iAngle, double iFirst,
                         double iSecond);

  // The six values at t.
  void Eval(double iT, double oValue[6]) const;

  // Samples over [iLow, iHigh] in increasing parameters, the ends and every stop parameter inside
  // included, refined until the middle of every step lies within iTolerance of its chord (at most
  // iMaxSamples samples). oValues holds six values per sample.
  void Sample(double iLow, double iHigh, const std::vector<double>& iStops, double iTolerance, long iMaxSamples,
              std::vector<double>& oParameters, std::vector<double>& oValues) const;

private:
  const KORCurve* _curve;
  KORMathDirection _direction;
  double _sinAlpha;
  double _cosAlpha;
  double _first;
  double _second;
};

#endif
