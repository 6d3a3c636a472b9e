#ifndef KORConfusionCrvSurInterpol_h
#define KORConfusionCrvSurInterpol_h

#include "KORMathCleverInterpol.h"

class KORMathFunctionX;
class KORMathFunctionXY;

// The quintic interpolation of a confusion track (w, u, v) of a curve on a surface. A sample is good
// when the curve point C(w) lies over its surface point S(u, v): its quality weighs the gap's
// components along Su and Sv, each over the square of its partial, and a small share of the gap.
class KORConfusionCrvSurInterpol : public KORMathCleverInterpol
{
public:
  // The quality threshold is iTolerance^2. The functions are borrowed, like the system and the box.
  KORConfusionCrvSurInterpol(const KORMathFunctionXY* const iSurface[3], const KORMathFunctionX* const iCurve[3],
                             KORMathImplicitSystem* iSystem, const KORMathIntervalND* iBox, double iTolerance);

  double Quality(const double* iX) override;

private:
  const KORMathFunctionXY* _surface[3];
  const KORMathFunctionX* _curve[3];
};

// The data of the quintic p-spline of a confusion track (w, u, v) of a curve on a surface within
// iDomain (w between the curve's global extremities, u and v in the surface limits), to the
// tolerance iTolerance: the parameters (dimension 1), the nodes and their first and second
// derivatives (dimension 3). False when the track cannot be interpolated.
bool KORComputeConfusionQuinticData(const KORMathFunctionX* const iCurve[3],
                                    const KORMathFunctionXY* const iSurface[3], const KORMathIntervalND& iDomain,
                                    double iTolerance, const KORMathSetOfPointsNDWithVectors& iTrack,
                                    KORMathSetOfPointsND& oParameters, KORMathSetOfPointsND& oPoints,
                                    KORMathSetOfPointsND& oFirst, KORMathSetOfPointsND& oSecond);

#endif
