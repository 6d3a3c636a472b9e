#ifndef KORConstantFilletCrvCrvInterpolator_h
#define KORConstantFilletCrvCrvInterpolator_h

#include "KORFilletCleverInterpol.h"

class KORFilletCurveEquation;

// The interpolation of a constant fillet track between two curves into sections of 12 values: T1,
// T2, the centre C, the contacts P1 = c0(T1) and P2 = c1(T2), and the angle at C between them.
class KORConstantFilletCrvCrvInterpolator : public KORFilletCleverInterpol
{
public:
  KORConstantFilletCrvCrvInterpolator(const KORFilletCurveEquation& iCurve0, const KORFilletCurveEquation& iCurve1,
                                      double iRadius, KORMathImplicitSystem* iSystem,
                                      const KORMathIntervalND* iDomain, double iA, double iB);

  void ComputeDataAtPoint(double* ioX, double* ioD, double* oS) override;
  // iX: the 12 values, then P1' and P2' (18 values); 0 is perfect.
  double Quality(const double* iX) override;

private:
  const KORFilletCurveEquation* _curves[2];
  double _radius;
  int _openingSign = 0;
};

#endif
