#ifndef KORBSplineCurve_h
#define KORBSplineCurve_h

#include "KORBoundedCurve.h"

class KORMathPoint;
class KORMathSetOfPoints;

extern const IID IID_KORBSplineCurve;

// A B-spline curve: control points and degree.
class KORBSplineCurve : public KORBoundedCurve
{
  KORDeclareInterface(KORBSplineCurve)

public:
  virtual long GetNumberOfControlPoints() const = 0;
  virtual KORMathPoint GetOneControlPoint(long iIndex) const = 0;
  virtual KORMathSetOfPoints* GetControlPoints() const = 0;
  virtual long GetDegree() const = 0;
  virtual void SetOneControlPoint(long iIndex, const KORMathPoint& iPoint) = 0;
};

KORDeclareHandler(KORBSplineCurve, KORBoundedCurve);

#endif
