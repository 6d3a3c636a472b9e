#ifndef KORVariableFilletBall_h
#define KORVariableFilletBall_h

#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "KORMathVector.h"

// The variable-radius ball between two supports A and B at one point: its four equations
//   F0..F2 = PA + r oA NA - PB - r oB NB,  F3 = (NA x NB).(C - (PA + PB) / 2),
// and their derivatives along the parameters of each support and along the spine parameter. The
// equation of the fillet and its start systems share it, each with its own unknowns.
class KORVariableFilletBall
{
public:
  // One support at the point: its jet (with the normal's derivatives for the columns), the offset of
  // a procedural offset support and the side of the ball.
  struct Side
  {
    const KORFilletSupportEquation::Jet* jet;
    double offset;
    long orientation;
  };
  // The spine and the radius at the spine parameter.
  struct Spine
  {
    KORMathVector point;
    KORMathVector tangent;
    double radius;
    double radiusRate;
  };

  // oF: the four values. oColumns, when not null: five columns of four rows, the derivatives along
  // uA, vA, uB, vB and t one after the other.
  static void Evaluate(const Side& iA, const Side& iB, const Spine& iSpine, double oF[4], double* oColumns);
};

#endif
