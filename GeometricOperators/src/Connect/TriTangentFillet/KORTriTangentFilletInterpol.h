#ifndef KORTriTangentFilletInterpol_h
#define KORTriTangentFilletInterpol_h

#include "Connect/ConstantFillet/KORFilletCleverInterpol.h"

class KORFilletSupportEquation;

// The interpolation of a three-surface fillet track into sections of 18 values: the unknowns
// (u1, v1, u2, v2, u3, v3, r) (0-6), the first wall's contact A (7-9), the reference point M of the
// section circle (10-12), the centre C (13-15), the angle theta between A - C and M - C (16) and the
// middle contact's place x2 on the arc (17). The arc runs from A (x = 0) through M (x = 1) to the
// second wall (x = 2). A span is good when its sections stay on the supports and solve the system
// (weight b^2) and are tangent to the supports (weight a^2).
class KORTriTangentFilletInterpol : public KORFilletCleverInterpol
{
public:
  static constexpr long SampleSize = 18;

  KORTriTangentFilletInterpol(const KORFilletSupportEquation* const iSupports[3], const long iOrientations[3],
                              KORMathImplicitSystem* iSystem, const KORMathIntervalND* iDomain, double iA, double iB);

  // Values 7-17 with their first and second derivatives from the unknowns and their first derivative.
  void ComputeDataAtPoint(double* ioX, double* ioD, double* oS) override;
  // iX: the 18 values, then the first derivatives of values 7-16; 0 is perfect.
  double Quality(const double* iX) override;

private:
  const KORFilletSupportEquation* _supports[3];
  long _orientations[3];
};

// The point of the arc of centre iC from iA (x = 0) through iM (x = 1) at x, and its derivative in x.
void KORTriTangentArcPoint(const double* iA, const double* iM, const double* iC, double iTheta, double iX,
                           double* oPoint, double* oDerivative);

#endif
