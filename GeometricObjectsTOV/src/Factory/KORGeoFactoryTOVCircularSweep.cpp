#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "KORCircularSweep.h"
#include "KORCircularSweepTOV.h"
#include "KORMathSetOfPointsNDWithVectors.h"

// Basic creator of the circular sweep. The sweep checks its own samples; a
// refused Set leaves nothing behind.

KORCircularSweep* KORGeoFactoryTOV::CreateCircularSweepBasic(const KORMathSetOfPointsNDWithVectors* iPoints,
                                                             const double* iParameters)
{
  KORCreationValues::RequireInModel(iPoints);
  KORCreationValues::RequireWithinModelArray(iParameters, iPoints ? iPoints->GetNumberOfPoints() : 0);
  return CreateSurface<KORCircularSweepTOV, KORCircularSweep>(false, [&](KORCircularSweepTOV& ioSweep)
                                                              { ioSweep.Set(iPoints, iParameters, 0); });
}
