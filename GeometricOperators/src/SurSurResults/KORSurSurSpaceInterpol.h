#ifndef KORSurSurSpaceInterpol_h
#define KORSurSurSpaceInterpol_h

#include "KORMathCleverInterpol.h"

class KORMathFunctionXY;
class KORSurface;

// The global equations of the two surfaces, the x, y and z functions of each.
void KORSurSurGlobalEquations(const KORSurface* const iSurfaces[2], const KORMathFunctionXY* oEquations[2][3]);

// The point in space of a surface/surface curve at (u1, v1, u2, v2), the middle of the two surfaces'
// points, with its first and second derivatives along the curve by the chain rule from the parameter
// point's iD and iS.
void KORSurSurSpaceJet(const KORMathFunctionXY* const iEquations[2][3], const double* iX, const double* iD,
                       const double* iS, double oPoint[3], double oFirst[3], double oSecond[3]);

// The interpolation of a surface/surface track together with its curve in space: the data are
// (u1, v1, u2, v2, x, y, z), the last three from KORSurSurSpaceJet. The quality of an interpolated
// sample is the larger squared distance of its point in space to the two surfaces' points at its
// parameters, so that nodes go in wherever the curve in space would leave either surface, not only
// where the parameters leave the intersection.
class KORSurSurSpaceInterpol : public KORMathCleverInterpol
{
public:
  static constexpr long kDimension = 7;

  // The surfaces' global equations are read here; their owners keep them open.
  KORSurSurSpaceInterpol(KORMathImplicitSystem* iSystem, const KORMathIntervalND* iDomain, double iTolerance,
                         double iQuarterTolerance, const KORSurface* const iSurfaces[2]);

  void ComputeDataAtPoint(double* ioX, double* ioD, double* oS) override;
  double Quality(const double* iX) override;

private:
  const KORMathFunctionXY* _equations[2][3];
};

#endif
