#ifndef KORKnotPositions_h
#define KORKnotPositions_h

#include "KORParamData.h"

class KORKnotVector;

// One direction of parameters through a knot vector, shared by the curve and surface references: a
// parameter is (local value, arc), the local value measured from the arc's start knot. Without knot
// vector there is one arc and the local value is the global value.
class KORKnotPositions
{
public:
  static double Global(const KORKnotVector* iKnots, const KORParamData& iParam);
  static void Local(const KORKnotVector* iKnots, double iGlobal, KORParamData& oParam);
  // The two ends of a range placed on the arcs inside it: when they fall on different arcs, a low end
  // on the knot that ends its arc moves to the start of the next arc, and a high end at the start of
  // its arc to the end of the previous one (tolerance KOREpsilon x (|value| + 1)).
  static void Range(const KORKnotVector* iKnots, double iLow, KORParamData& oLow, double iHigh, KORParamData& oHigh);
};

#endif
