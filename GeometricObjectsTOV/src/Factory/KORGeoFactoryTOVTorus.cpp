#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "KORTorus.h"
#include "KORTorusTOV.h"

// Basic creator of the torus. The torus checks its own data; a refused Set leaves nothing behind.

KORTorus* KORGeoFactoryTOV::CreateTorusBasic(const KORMathAxis& iAxis, double iMajorRadius, double iMajorStartAngle,
                                             double iMajorEndAngle, double iMinorRadius, double iMinorStartAngle,
                                             double iMinorEndAngle)
{
  KORCreationValues::Require(iAxis, iMajorRadius, iMajorStartAngle, iMajorEndAngle, iMinorRadius, iMinorStartAngle,
                            iMinorEndAngle);
  return CreateSurface<KORTorusTOV, KORTorus>(false,
                                              [&](KORTorusTOV& ioTorus)
                                              {
                                                ioTorus.Set(iAxis, iMajorRadius, iMajorStartAngle, iMajorEndAngle,
                                                            iMinorRadius, iMinorStartAngle, iMinorEndAngle, 0);
                                              });
}
