#ifndef KORConeTOVData_h
#define KORConeTOVData_h

#include "KORMathAxis.h"

// The stored values of a cone: with theta = u / scaleU, l = (v - shiftV) / scaleV and
// r(l) = startRadius + l cos(alpha), P(u, v) = O + r(l) (cos(theta) I + sin(theta) J) + l sin(alpha) K,
// (O, I, J, K) the axis (K as given: the frame may be left-handed).
class KORConeTOVData
{
public:
  KORMathAxis axis;
  // Exterior angle: between a rule and the plane of I and J.
  double alpha = 0.0;
  // Radius of the circle through O.
  double startRadius = 0.0;
  // Angular limits (radians, within [0, 4 pi] after Set) and limits along the rule, measured from
  // the circle through O.
  double angleStart = 0.0;
  double angleEnd = 0.0;
  double ruleStart = 0.0;
  double ruleEnd = 0.0;
  double scaleU = 0.0;
  double inverseScaleU = 0.0;
  double scaleV = 0.0;
  double inverseScaleV = 0.0;
  double shiftV = 0.0;
  // The full turn of the maximum limits and of the inversion.
  double maxAngleStart = 0.0;
  double maxAngleEnd = 0.0;
  // An inverse is the model's infinite where its cosine or sine vanishes.
  double cosAlpha = 0.0;
  double inverseCosAlpha = 0.0;
  double sinAlpha = 0.0;
  double inverseSinAlpha = 0.0;
};

#endif
