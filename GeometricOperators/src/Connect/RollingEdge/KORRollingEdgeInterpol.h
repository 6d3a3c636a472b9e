#ifndef KORRollingEdgeInterpol_h
#define KORRollingEdgeInterpol_h

#include "Connect/ConstantFillet/KORFilletCleverInterpol.h"

class KORRollingEdgeEquation;

// The interpolation of a rolling-edge track (t, u, v) into sections of 13 values: t, u, v, the
// contact C on the curve, the contact S on the surface, the centre P and the opening angle between
// P->C and P->S. The quality of a section measures how far it strays from the supports and from a
// ball of radius R touching both, in length a and relative size b.
class KORRollingEdgeInterpol : public KORFilletCleverInterpol
{
public:
  // iEquation (borrowed) is the computer's system and gives the supports.
  KORRollingEdgeInterpol(KORRollingEdgeEquation& iEquation, const KORMathIntervalND* iDomain, double iA, double iB);

  void ComputeDataAtPoint(double* ioX, double* ioD, double* oS) override;
  // iX: the 13 values, then C' (16 values); 0 for exact data.
  double Quality(const double* iX) override;

private:
  const KORRollingEdgeEquation& _equation;
  double _radius;
  int _openingSign = 0;
};

#endif
