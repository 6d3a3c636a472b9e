#ifndef KORBezierCurve_h
#define KORBezierCurve_h

#include "KORBSplineCurve.h"

class KORMathSetOfLongs;
class KORMathSetOfPoints;

extern const IID IID_KORBezierCurve;

// A B-spline curve made of Bezier arcs.
class KORBezierCurve : public KORBSplineCurve
{
  KORDeclareInterface(KORBezierCurve)

public:
  virtual long GetDegreeOfOneArc(long iArc) const = 0;
  // Replaces the control points of the given indices.
  virtual void ModifyControlPoints(long iNbPoints, const KORMathSetOfLongs* iIndices,
                                   const KORMathSetOfPoints* iPoints) = 0;
};

KORDeclareHandler(KORBezierCurve, KORBSplineCurve);

#endif
