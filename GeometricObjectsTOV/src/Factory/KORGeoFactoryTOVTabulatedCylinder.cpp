#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "Factory/KORCreationReplay.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORMathDirection.h"
#include "KORTOVLogItems.h"
#include "KORTOVOutput.h"
#include "KORTabulatedCylinder.h"
#include "KORTabulatedCylinderTOV.h"

#include <cstdio>

// The tabulated cylinder's creator and its replay text.

namespace
{
// A value of the replay call, written with "%e".
KORString TabulatedCylinderReplayValue(double iValue)
{
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%e", iValue);
  return KORString(buffer);
}

void WriteTabulatedCylinderReplay(KORBaseUnknown* iFactory, KORTabulatedCylinder* iCylinder, KORCurve* iProfile,
                                  const KORCrvLimits& iLimits, const KORMathDirection& iDirection, double iStart,
                                  double iEnd)
{
  KORString curve;
  KORString direction;
  KORCreationReplay::Block block;
  block.kind = "TabulatedCylinder";
  block.interfaceName = "KORTabulatedCylinder";
  block.afterFactory = [&] { curve = KORTOVInitItem(iProfile, nullptr); };
  block.declare = [&] {
    KORMathLogItem("Parameter", iLimits, iProfile);
    direction = KORTOVInitItem(iDirection);
  };
  block.call = [&](KORTOVOutput& ioOut) {
    ioOut << "CreateTabulatedCylinder(" << curve.CastToCharPtr() << ",Parameter," << direction.CastToCharPtr() << ","
          << TabulatedCylinderReplayValue(iStart).CastToCharPtr() << ","
          << TabulatedCylinderReplayValue(iEnd).CastToCharPtr() << ");";
  };
  KORCreationReplay::Write(iFactory, iCylinder, block);
}
} // namespace

KORTabulatedCylinder* KORGeoFactoryTOV::CreateTabulatedCylinderBasic(KORCurve* iProfile, const KORCrvLimits& iLimits,
                                                                     const KORMathDirection& iDirection,
                                                                     const double& iStart, const double& iEnd)
{
  KORCreationValues::Require(iLimits, iDirection, iStart, iEnd);
  KORTabulatedCylinder* cylinder = CreateSurface<KORTabulatedCylinderTOV, KORTabulatedCylinder>(
    false, [&](KORTabulatedCylinderTOV& ioCylinder) {
      ioCylinder.Set(iProfile, iLimits, iDirection, iStart, iEnd, 0);
    });
  WriteTabulatedCylinderReplay(this, cylinder, iProfile, iLimits, iDirection, iStart, iEnd);
  return cylinder;
}
