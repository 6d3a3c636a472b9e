#ifndef KORProjectionCrvSurInterpol_h
#define KORProjectionCrvSurInterpol_h

#include "KORMathCleverInterpol.h"

class KOREquationsProjectionCrvSur;
class KORMathFunctionXY;

// The interpolation of a track (u, v, t) of a curve/surface projection system into quintic spans whose
// samples are measured by their gap to the projection along the two equations' directions. The
// surface's coordinate functions, the system and the two normals of a projection along a direction (null for the
// normal projection) are borrowed.
class KORProjectionCrvSurInterpol : public KORMathCleverInterpol
{
public:
  KORProjectionCrvSurInterpol(const KORMathFunctionXY* const iSurface[3], KOREquationsProjectionCrvSur* iSystem,
                              const KORMathIntervalND* iBox);
  ~KORProjectionCrvSurInterpol() override;

  // F1^2 / a + F2^2 / b: along a direction a = |N1|^2, b = |N2|^2; normally a = |Su|^2, b = |Sv|^2, so
  // that each term is a squared length. A term whose weight is not above KOREpsg is left out.
  double Quality(const double* iX) override;

private:
  const KORMathFunctionXY* _surface[3];
  const double* _firstNormal;
  const double* _secondNormal;
};

#endif
