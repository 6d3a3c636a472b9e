#include "Geometry/KORCreationValues.h"
#include "KORCone.h"
#include "KORConeTOV.h"
#include "KORCylinder.h"
#include "KORCylinderTOV.h"
#include "KORGeoFactoryTOV.h"
#include "KORSphere.h"
#include "KORSphereTOV.h"

// Creators of the cylinder, the sphere and the cone: every check belongs to the class's Set.

KORCylinder* KORGeoFactoryTOV::CreateCylinderBasic(const KORMathAxis& iAxis, const double& iRadius,
                                                   const double& iStartLength, const double& iEndLength,
                                                   const double& iStartAngle, const double& iEndAngle)
{
  KORCreationValues::Require(iAxis, iRadius, iStartLength, iEndLength, iStartAngle, iEndAngle);
  return CreateSurface<KORCylinderTOV, KORCylinder>(false, [&](KORCylinderTOV& ioCylinder) {
    ioCylinder.Set(iAxis, iRadius, iStartLength, iEndLength, iStartAngle, iEndAngle, 0);
  });
}

KORSphere* KORGeoFactoryTOV::CreateSphereBasic(const KORMathAxis& iAxis, double iRadius, double iMeridianStartAngle,
                                               double iMeridianEndAngle, double iParallelStartAngle,
                                               double iParallelEndAngle)
{
  KORCreationValues::Require(iAxis, iRadius, iMeridianStartAngle, iMeridianEndAngle, iParallelStartAngle,
                            iParallelEndAngle);
  return CreateSurface<KORSphereTOV, KORSphere>(false, [&](KORSphereTOV& ioSphere) {
    ioSphere.Set(iAxis, iRadius, iMeridianStartAngle, iMeridianEndAngle, iParallelStartAngle, iParallelEndAngle, 0);
  });
}

KORCone* KORGeoFactoryTOV::CreateConeBasic(const KORMathAxis& iAxis, double iStartRadius, double iConeAngle,
                                           double iStartAngle, double iEndAngle, double iStartRuleLength,
                                           double iEndRuleLength)
{
  KORCreationValues::Require(iAxis, iStartRadius, iConeAngle, iStartAngle, iEndAngle, iStartRuleLength, iEndRuleLength);
  return CreateSurface<KORConeTOV, KORCone>(false, [&](KORConeTOV& ioCone) {
    ioCone.Set(iAxis, iStartRadius, iConeAngle, iStartAngle, iEndAngle, iStartRuleLength, iEndRuleLength, 0);
  });
}
