#ifndef KORKnotVectorOlv_h
#define KORKnotVectorOlv_h

#include "KORKnotVector.h"

// The knot vector of a legacy NURBS curve, whose parameter is global and local at once: a value keeps
// itself as its local parameter on the arc that holds it.
class KORKnotVectorOlv : public KORKnotVector
{
public:
  using KORKnotVector::KORKnotVector;

  void ConvertGlobalToLocalParameter(const double& iGlobal, double& oLocal, long& oArc) const override
  {
    oArc = SearchArcFromParameter(iGlobal);
    oLocal = iGlobal;
  }
  void ConvertLocalToGlobalParameter(const double& iLocal, const long&, double& oGlobal) const override
  {
    oGlobal = iLocal;
  }
};

#endif
