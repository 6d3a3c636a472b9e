#ifndef KORVariableFilletInterpol_h
#define KORVariableFilletInterpol_h

#include "Connect/ConstantFillet/KORFilletCleverInterpol.h"
#include "Connect/Geometry/KORFilletSupportEquation.h"

class KORMathFunctionX;

// The interpolation of a variable fillet track into sections of 15 values: (u1, v1, u2, v2, t), the
// contacts P1 and P2, the centre C = P1 + o1 r(t) N1 and the opening angle. A span is good when its
// sections stay on both supports, at the radius from the centre and in the section plane through the
// spine (weight b^2), and tangent to the supports (weight a^2 / r^2).
class KORVariableFilletInterpol : public KORFilletCleverInterpol
{
public:
  KORVariableFilletInterpol(const KORFilletSupportEquation& iSupport1, const KORFilletSupportEquation& iSupport2,
                            const KORMathFunctionX* const iSpine[3], long iOrientation1, long iOrientation2,
                            const KORMathFunctionX* iRadius, KORMathImplicitSystem* iSystem,
                            const KORMathIntervalND* iDomain, double iA, double iB);

  // Components 0 to 4 of ioX and ioD set on entry; fills the others and oS.
  void ComputeDataAtPoint(double* ioX, double* ioD, double* oS) override;
  // iX: the 15 values, then P1' and P2' (21 values); 0 for exact data.
  double Quality(const double* iX) override;

private:
  const KORFilletSupportEquation* _supports[2];
  const KORMathFunctionX* _spine[3];
  long _orientations[2];
  const KORMathFunctionX* _radius;
};

#endif
