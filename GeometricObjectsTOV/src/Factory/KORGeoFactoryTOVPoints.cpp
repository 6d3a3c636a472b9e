#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "Factory/KORCreationReplay.h"
#include "KORCartesianPoint.h"
#include "KORCartesianPointTOV.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORMacroPoint.h"
#include "KORMacroPointTOV.h"
#include "KORPointOnCurve.h"
#include "KORPointOnCurveTOV.h"
#include "KORPointOnEdgeCurve.h"
#include "KORPointOnEdgeCurveTOV.h"
#include "KORPointOnSurface.h"
#include "KORPointOnSurfaceTOV.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVLogItems.h"
#include "KORTOVOutput.h"

#include <vector>

// Basic creators of the points.

KORCartesianPoint* KORGeoFactoryTOV::CreateCartesianPointBasic(double iX, double iY, double iZ)
{
  KORCreationValues::Require(iX, iY, iZ);
  KORCartesianPoint* point = CreatedOrRaise(
    CreateObject<KORCartesianPointTOV, KORCartesianPoint>([&](KORCartesianPointTOV& ioPoint) {
      ioPoint.Set(iX, iY, iZ, 0);
    }),
    "KORCartesianPointTOV");
  KORCreationReplay::Block block;
  block.kind = "CartesianPoint";
  block.interfaceName = "KORCartesianPoint";
  block.call = [&](KORTOVOutput& ioOut) { ioOut << "CreateCartesianPoint(" << iX << "," << iY << "," << iZ << ");"; };
  block.journalEnding = ");\n\n";
  block.closing = "  }\n\n";
  KORCreationReplay::Write(this, point, block);
  return point;
}

KORPointOnCurve* KORGeoFactoryTOV::CreatePointOnCurveBasic(const KORCrvParam& iParam, KORCurve* iCurve)
{
  KORCreationValues::Require(iParam);
  KORPointOnCurve* point = CreatedOrRaise(
    CreateObject<KORPointOnCurveTOV, KORPointOnCurve>([&](KORPointOnCurveTOV& ioPoint) {
      ioPoint.Set(iParam, iCurve, 0);
    }),
    "KORPointOnCurveTOV");
  // The curve's own creation comes before the point's header.
  if (!KORCreationReplay::IsWanted())
    return point;
  const KORString curve = KORTOVInitItem(iCurve, nullptr);
  KORCreationReplay::Block block;
  block.kind = "PointOnCurve";
  block.interfaceName = "KORPointOnCurve";
  block.declare = [&] { KORMathLogItem("Parameter", iParam, iCurve); };
  block.call = [&](KORTOVOutput& ioOut) { ioOut << "CreatePointOnCurve(" << "Parameter," << curve.CastToCharPtr() << ");"; };
  KORCreationReplay::Write(this, point, block);
  return point;
}

KORPointOnEdgeCurve* KORGeoFactoryTOV::CreatePointOnEdgeCurveBasic(long iNbSpecs, const KORCurve** iCurves,
                                                                   const KORCrvParam* const iParams,
                                                                   const KOREdgeCurve* iEdgeCurve)
{
  for (long i = 0; iParams && i < iNbSpecs; ++i)
    KORCreationValues::Require(iParams[i]);
  KORPointOnEdgeCurve* point = CreatedOrRaise(
    CreateObject<KORPointOnEdgeCurveTOV, KORPointOnEdgeCurve>([&](KORPointOnEdgeCurveTOV& ioPoint) {
      ioPoint.Set(iNbSpecs, iCurves, iParams, iEdgeCurve, 0);
    }),
    "KORPointOnEdgeCurveTOV");
  // The edge curve and the curves are declared before the point's header.
  if (!KORCreationReplay::IsWanted())
    return point;
  const KORString edgeCurve = KORTOVInitItem(iEdgeCurve, nullptr);
  std::vector<const KORGeometry*> geometries(iCurves, iCurves + iNbSpecs);
  const KORString curves = KORTOVInitItem(geometries.data(), iNbSpecs, "const KORCurve");
  KORString params;
  KORCreationReplay::Block block;
  block.kind = "PointOnEdgeCurve";
  block.interfaceName = "KORPointOnEdgeCurve";
  block.declare = [&] { params = KORTOVInitItem(iParams, iNbSpecs, iEdgeCurve); };
  block.call = [&](KORTOVOutput& ioOut) {
    ioOut << "CreatePointOnEdgeCurve((const long)" << iNbSpecs << ", " << curves.CastToCharPtr() << ","
          << params.CastToCharPtr() << "," << edgeCurve.CastToCharPtr() << ");";
  };
  block.journalEnding = ");\n\n";
  block.closing = "  }\n";
  KORCreationReplay::Write(this, point, block);
  return point;
}

KORPointOnSurface* KORGeoFactoryTOV::CreatePointOnSurfaceBasic(const KORSurParam& iParam, KORSurface* iSurface)
{
  KORCreationValues::Require(iParam);
  KORPointOnSurface* point = CreatedOrRaise(
    CreateObject<KORPointOnSurfaceTOV, KORPointOnSurface>([&](KORPointOnSurfaceTOV& ioPoint) {
      ioPoint.Set(iParam, iSurface, 0);
    }),
    "KORPointOnSurfaceTOV");
  // The surface's own creation comes between the header and the point's declaration.
  KORString surface;
  KORCreationReplay::Block block;
  block.kind = "PointOnSurface";
  block.interfaceName = "KORPointOnSurface";
  block.afterFactory = [&] { surface = KORTOVInitItem(iSurface, nullptr); };
  block.declare = [&] { KORMathLogItem("Parameter", iParam, iSurface); };
  block.call = [&](KORTOVOutput& ioOut) {
    ioOut << "CreatePointOnSurface(" << "Parameter," << surface.CastToCharPtr() << ");";
  };
  KORCreationReplay::Write(this, point, block);
  return point;
}

KORMacroPoint* KORGeoFactoryTOV::CreateMacroPointBasic()
{
  KORMacroPoint* point =
    CreatedOrRaise(CreateObject<KORMacroPointTOV, KORMacroPoint>([](KORMacroPointTOV&) {}), "KORMacroPointTOV");
  KORCreationReplay::Block block;
  block.kind = "MacroPoint";
  block.interfaceName = "KORMacroPoint";
  block.call = [](KORTOVOutput& ioOut) { ioOut << "CreateMacroPoint();"; };
  block.closing = "  }\n";
  KORCreationReplay::Write(this, point, block);
  return point;
}
