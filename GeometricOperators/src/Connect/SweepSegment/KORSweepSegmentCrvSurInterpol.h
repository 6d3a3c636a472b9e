#ifndef KORSweepSegmentCrvSurInterpol_h
#define KORSweepSegmentCrvSurInterpol_h

#include "Connect/Marching/KORConnectLengthInterpol.h"
#include "KORSweepSegmentGeometry.h"

class KORMathNormal;

// The interpolation of a sweep-segment track into samples of 13 values: (u, v, t, s), S(u, v), G(t),
// P(s). The second derivative of (u, v, t, s) comes from the tangent a small step ahead; those of G
// and P leave out the t'' and s'' terms. A sample's quality is the squared error of its points, of the
// segment's midpoint off the spine's normal plane and of the segment off the tangent plane. The
// equations and the normal evaluator are borrowed.
class KORSweepSegmentCrvSurInterpol : public KORConnectLengthInterpol
{
public:
  KORSweepSegmentCrvSurInterpol(const KORSweepSegmentEquations& iEquations, const KORMathNormal& iNormal,
                                KORMathImplicitSystem* iSystem, const KORMathIntervalND* iDomain, double iTolerance);

  void ComputeDataAtPoint(double* ioX, double* ioD, double* oS) override;
  double Quality(const double* iX) override;

private:
  KORSweepSegmentEquations _equations;
  const KORMathNormal& _normal;
};

#endif
