#ifndef KORConstantFilletPtSurInterpolator_h
#define KORConstantFilletPtSurInterpolator_h

#include "KORFilletCleverInterpol.h"
#include "KORMathPoint.h"

class KORFilletSupportEquation;

// The interpolation of a constant fillet track between a point P and a surface into sections of 12
// values: (u, v), P, the contact S, the centre C = S + o r N and the angle at C between P and S.
class KORConstantFilletPtSurInterpolator : public KORFilletCleverInterpol
{
public:
  KORConstantFilletPtSurInterpolator(const KORMathPoint& iPoint, const KORFilletSupportEquation& iSurface,
                                     long iOrientation, double iRadius, KORMathImplicitSystem* iSystem,
                                     const KORMathIntervalND* iDomain, double iA, double iB);

  void ComputeDataAtPoint(double* ioX, double* ioD, double* oS) override;
  // iX: the 12 values, then P' and S' (18 values); 0 is perfect.
  double Quality(const double* iX) override;

private:
  KORMathPoint _point;
  const KORFilletSupportEquation& _surface;
  double _offset;
  double _radius;
  int _openingSign = 0;
};

#endif
