#ifndef KOREuclidianParallelInterpol_h
#define KOREuclidianParallelInterpol_h

#include "Connect/Marching/KORConnectLengthInterpol.h"

class KORMathFunctionX;
class KORMathFunctionXY;

// The interpolation of a parallel track into samples of 9 values: (t, u, v), C(t) and S(u, v). The
// second derivative of (t, u, v) comes from the tangent one small step ahead (behind, at the domain's
// end); a sample's quality is its distance error |r(t) - |S - C||. The functions are borrowed.
class KOREuclidianParallelInterpol : public KORConnectLengthInterpol
{
public:
  KOREuclidianParallelInterpol(const KORMathFunctionX* const iGuide[3], const KORMathFunctionXY* const iSurface[3],
                               const KORMathFunctionX* iRadius, KORMathImplicitSystem* iSystem,
                               const KORMathIntervalND* iDomain, double iTolerance);

  void ComputeDataAtPoint(double* ioX, double* ioD, double* oS) override;
  double Quality(const double* iX) override;

private:
  const KORMathFunctionX* _c[3];
  const KORMathFunctionXY* _s[3];
  const KORMathFunctionX* _radius;
};

#endif
