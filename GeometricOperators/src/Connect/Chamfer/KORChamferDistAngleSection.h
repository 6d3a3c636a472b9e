#ifndef KORChamferDistAngleSection_h
#define KORChamferDistAngleSection_h

#include "KORChamferSection.h"

// A distance and an angle: with cos(theta) = s1 s2 N1.N2 (theta between the oriented normals),
// F = D (s1 cos(theta - alpha) N1 - s2 cos(alpha) N2) + sin(theta - alpha) (P1 - P2). On two
// perpendicular planes P1 lies at |D| from the edge and P2 at |D| tan(alpha). The value is never
// degenerate; the Jacobian is where sin(theta) < KOREpsg.
class KORChamferDistAngleSection : public KORChamferSection
{
public:
  KORChamferDistAngleSection(long iOrientation1, long iOrientation2, double iDistance, double iAngle);

  bool Value(const KORChamferJet& iJet, double* oF) const override;
  bool ValueAndJacobian(const KORChamferJet& iJet, double* oF, double oJacobian[3][4]) const override;
  double WidthBound() const override;

private:
  void Angles(const KORChamferJet& iJet, double& oCos, double& oSin) const;

  double _o1;
  double _o2;
  double _distance;
  double _sinAngle;
  double _cosAngle;
  double _tanAngle;
};

#endif
