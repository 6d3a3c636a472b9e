#ifndef KORKnotParamConversion_h
#define KORKnotParamConversion_h

#include "KORParamData.h"

class KORKnotVector;

// Conversions of one direction of parameters through a knot vector, shared by the curve and surface
// references. Without knot vector there is one arc and the local value is the global value.
class KORKnotParamConversion
{
public:
  static double ComputeGlobalParam(const KORKnotVector* iKnots, const KORParamData& iParam);
  static void ComputeLocalPosition(const KORKnotVector* iKnots, double iGlobal, KORParamData& oParam);
  // Locates the ends of an interval. When they fall on different arcs, a low end on the end knot of
  // its arc moves to the start of the next arc and a high end on the start knot of its arc to the end
  // of the previous one.
  static void ComputeLocalPositions(const KORKnotVector* iKnots, double iGlobal1, KORParamData& oParam1,
                                    double iGlobal2, KORParamData& oParam2);

private:
  // The global value at which an arc ends.
  static double ArcEnd(const KORKnotVector& iKnots, long iArc);
};

#endif
