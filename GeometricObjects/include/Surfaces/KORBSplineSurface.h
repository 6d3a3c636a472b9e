#ifndef KORBSplineSurface_h
#define KORBSplineSurface_h

#include "KORBoundedSurface.h"

class KORMathPoint;

extern const IID IID_KORBSplineSurface;

// A bounded surface given by a control net and its degrees.
class KORBSplineSurface : public KORBoundedSurface
{
  KORDeclareInterface(KORBSplineSurface)

public:
  virtual void GetNumberOfControlPoints(long& oNbPointsU, long& oNbPointsV) const = 0;
  virtual KORMathPoint GetOneControlPoint(long iIndexU, long iIndexV) const = 0;
  virtual void GetDegree(long& oDegreeU, long& oDegreeV) const = 0;
};

KORDeclareHandler(KORBSplineSurface, KORBoundedSurface);

#endif
