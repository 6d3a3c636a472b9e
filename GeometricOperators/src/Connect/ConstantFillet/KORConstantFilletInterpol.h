#ifndef KORConstantFilletInterpol_h
#define KORConstantFilletInterpol_h

#include "KORFilletSupportEquation.h"
#include "KORMathCleverInterpol.h"

// The interpolation of a constant fillet track between two surfaces into sections of 14 values:
// (u1, v1, u2, v2), the contact points P1 and P2, the centre C and the opening angle. A span is good
// when its sections stay on both supports and their offsets (weight b^2) and tangent to them (weight
// a^2 / R^2); the tolerance is a^2 b^2.
class KORConstantFilletInterpol : public KORMathCleverInterpol
{
public:
  KORConstantFilletInterpol(const KORFilletSupportEquation& iSupport1, const KORFilletSupportEquation& iSupport2,
                            long iOrientation1, long iOrientation2, double iRadius, KORMathImplicitSystem* iSystem,
                            const KORMathIntervalND* iDomain, double iA, double iB);

  // The 14 values of a section with its first and second derivatives from (u1, v1, u2, v2) and their
  // first derivative.
  void ComputeDataAtPoint(double* ioX, double* ioD, double* oS) override;
  bool ComputeDataAtInsertedPoint(const double* iX0, const double* iD0, const double* iS0, const double* iX1,
                                  const double* iD1, const double* iS1, double iLength, double* oXm, double* oDm,
                                  double* oSm, double& oLm) override;
  double BestInterpol(const double* iX0, const double* iD0, const double* iS0, const double* iX1, const double* iD1,
                      const double* iS1, double& oLength, long iCount, long iDepth) override;
  // iX: the 14 values, then P1' and P2' (20 values); 0 is perfect.
  double Quality(const double* iX) override;

private:
  // The quality at the middle of the span of length iLength.
  double MiddleQuality(const double* iX0, const double* iD0, const double* iS0, const double* iX1, const double* iD1,
                       const double* iS1, double iLength);
  // The worst quality at the iCount - 1 inner samples of the span; with iStop the first one above the
  // tolerance.
  double SpanQuality(const double* iX0, const double* iD0, const double* iS0, const double* iX1, const double* iD1,
                     const double* iS1, double iLength, long iCount, bool iStop);
  // One Newton step on the length that minimises the middle quality: false when not taken.
  bool RefineLength(const double* iX0, const double* iD0, const double* iS0, const double* iX1, const double* iD1,
                    const double* iS1, double& ioLength, bool iFirst);

  const KORFilletSupportEquation* _supports[2];
  long _orientations[2];
  double _radius;
  double _wg;
  double _wc;
  // The sense in which a closed section opens along the track, once a sample shows it.
  int _openingSign = 0;
};

#endif
