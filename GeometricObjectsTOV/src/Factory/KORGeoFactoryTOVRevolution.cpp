#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "KORRevolutionSurface.h"
#include "KORRevolutionSurfaceTOV.h"

// Creator of the surface of revolution: every check belongs to the class's Set.

KORRevolutionSurface* KORGeoFactoryTOV::CreateRevolutionSurfaceBasic(KORCurve* iProfile,
                                                                     const KORCrvLimits& iProfileLimits,
                                                                     const KORMathAxis& iAxis, const double& iStart,
                                                                     const double& iEnd)
{
  KORCreationValues::Require(iProfileLimits, iAxis, iStart, iEnd);
  return CreateSurface<KORRevolutionSurfaceTOV, KORRevolutionSurface>(false, [&](KORRevolutionSurfaceTOV& ioSurface) {
    ioSurface.Set(iProfile, iProfileLimits, iAxis, iStart, iEnd, 0);
  });
}
