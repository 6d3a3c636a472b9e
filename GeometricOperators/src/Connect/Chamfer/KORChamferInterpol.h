#ifndef KORChamferInterpol_h
#define KORChamferInterpol_h

#include "KORMathCleverInterpol.h"

class KORMathFunctionXY;

// The interpolation of a chamfer track into samples of 10 values: (u1, v1, u2, v2), then P1 =
// S1(u1, v1) and P2 = S2(u2, v2). A span is good when its interpolated section ends lie on the
// supports within the tolerance. The coordinate functions are borrowed.
class KORChamferInterpol : public KORMathCleverInterpol
{
public:
  KORChamferInterpol(const KORMathFunctionXY* const iFirst[3], const KORMathFunctionXY* const iSecond[3],
                     KORMathImplicitSystem* iSystem, const KORMathIntervalND* iDomain, double iTolerance);

  // The second derivative of the unknowns from the tangent a short step ahead; the section ends and
  // their derivatives from the supports.
  void ComputeDataAtPoint(double* ioX, double* ioD, double* oS) override;
  // The squared distance of the interpolated section ends from the supports at the interpolated
  // parameters.
  double Quality(const double* iX) override;

private:
  const KORMathFunctionXY* _functions[2][3];
};

#endif
