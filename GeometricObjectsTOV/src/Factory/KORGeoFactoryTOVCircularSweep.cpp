#include "KORGeoFactoryTOV.h"

#include "KORCircularSweep.h"
#include "KORCircularSweepTOV.h"

// Basic creator of the circular sweep. The sweep checks its own samples; a
// refused Set leaves nothing behind.

KORCircularSweep* KORGeoFactoryTOV::CreateCircularSweepBasic(const KORMathSetOfPointsNDWithVectors* iPoints,
                                                             const double* iParameters)
{
  return CreateSurface<KORCircularSweepTOV, KORCircularSweep>(false, [&](KORCircularSweepTOV& ioSweep)
                                                              { ioSweep.Set(iPoints, iParameters, 0); });
}
