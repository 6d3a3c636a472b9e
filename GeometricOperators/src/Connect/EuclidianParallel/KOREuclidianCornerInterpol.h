#ifndef KOREuclidianCornerInterpol_h
#define KOREuclidianCornerInterpol_h

#include "Connect/Marching/KORConnectLengthInterpol.h"
#include "KORMathPoint.h"

class KORMathFunctionXY;

// The interpolation of a corner track into samples of 5 values: (u, v) and S(u, v). The second
// derivative of (u, v) comes from the tangent one small step ahead, taken even outside the domain; a
// sample's quality is its distance error |r - |S - P||. The surface's functions are borrowed.
class KOREuclidianCornerInterpol : public KORConnectLengthInterpol
{
public:
  KOREuclidianCornerInterpol(const KORMathPoint& iPoint, const KORMathFunctionXY* const iSurface[3], double iRadius,
                             KORMathImplicitSystem* iSystem, const KORMathIntervalND* iDomain, double iTolerance);

  void ComputeDataAtPoint(double* ioX, double* ioD, double* oS) override;
  double Quality(const double* iX) override;

private:
  KORMathPoint _point;
  const KORMathFunctionXY* _s[3];
  double _radius;
};

#endif
