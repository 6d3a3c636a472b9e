#ifndef KORChamferDistDistSection_h
#define KORChamferDistDistSection_h

#include "KORChamferSection.h"

// Two distances: F = P1 - P2 + ((D1 c + D2) N1 - (D1 + D2 c) N2) / s, c = N1.N2, s = sqrt(1 - c^2),
// D1 = s2 d1 and D2 = s1 d2: the orientation of the second support chooses the side of the edge on
// which P1 lies, that of the first the side of P2. Degenerate where s < KOREpsg (value) or
// s^3 < KOREpsg (with the Jacobian, whose terms go as 1 / s^3).
class KORChamferDistDistSection : public KORChamferSection
{
public:
  KORChamferDistDistSection(long iOrientation1, long iOrientation2, double iDistance1, double iDistance2);

  bool Value(const KORChamferJet& iJet, double* oF) const override;
  bool ValueAndJacobian(const KORChamferJet& iJet, double* oF, double oJacobian[3][4]) const override;
  double WidthBound() const override;

private:
  double _d1;
  double _d2;
};

#endif
