#ifndef KORConstantFilletInterpol_h
#define KORConstantFilletInterpol_h

#include "KORFilletCleverInterpol.h"
#include "Connect/Geometry/KORFilletSupportEquation.h"

// The interpolation of a constant fillet track between two surfaces into sections of 14 values:
// (u1, v1, u2, v2), the contact points P1 and P2, the centre C and the opening angle. A span is good
// when its sections stay on both supports and their offsets (weight b^2) and tangent to them (weight
// a^2 / R^2).
class KORConstantFilletInterpol : public KORFilletCleverInterpol
{
public:
  KORConstantFilletInterpol(const KORFilletSupportEquation& iSupport1, const KORFilletSupportEquation& iSupport2,
                            long iOrientation1, long iOrientation2, double iRadius, KORMathImplicitSystem* iSystem,
                            const KORMathIntervalND* iDomain, double iA, double iB);

  // The 14 values of a section with its first and second derivatives from (u1, v1, u2, v2) and their
  // first derivative.
  void ComputeDataAtPoint(double* ioX, double* ioD, double* oS) override;
  // iX: the 14 values, then P1' and P2' (20 values); 0 is perfect.
  double Quality(const double* iX) override;

private:
  const KORFilletSupportEquation* _supports[2];
  long _orientations[2];
  double _radius;
  // The sense in which a closed section opens along the track, once a sample shows it.
  int _openingSign = 0;
};

#endif
