#include "Connect/Framework/KORConnectComputerFactories.h"

#include "Frame/KORCurveTypeCodes.h"
#include "Connect/Connects/KORConnectSupport.h"
#include "KORConnectTool.h"
#include "KORCurve.h"
#include "KORGeoOpeThrow.h"
#include "KORSurface.h"

namespace
{
// The functions of the tool in the kit; a null tool raises 0x2000b.
const KORConnectToolMakers* ToolMakersOf(const KORConnectToolKit& iKit, const KORConnectTool* iTool)
{
  if (!iTool)
    KORGeoOpeThrowInputError(0x2000b, "KORConnectComputer", "KORConnectTool");
  return iKit.Find(iTool->GetType());
}

// The maker of a served tool type, else 0x20002 (iFactoryName).
template <class Maker>
Maker ServedMaker(Maker iMaker, const char* iFactoryName)
{
  if (!iMaker)
    KORGeoOpeThrowInputError(0x20002, "KORConnectTool", iFactoryName);
  return iMaker;
}

// A maker that could not build its computer: 0x20001.
KORConnectComputer* Built(KORConnectComputer* iComputer)
{
  if (!iComputer)
    KORGeoOpeThrowInputError(0x20001, "KORConnectComputer");
  return iComputer;
}
} // namespace

const KORConnectToolMakers* KORConnectToolKit::Find(const KORConnectTool* iTool) const
{
  return iTool ? Find(iTool->GetType()) : nullptr;
}

KORSurLimits KORConnectSurfaceLimits(const KORConnectSupport& iSupport)
{
  // Limits given for the other kind of support leave these empty: the support's own are taken.
  if (!iSupport.surface || (iSupport.limitsSet == 1 && !iSupport.surfaceLimits.IsEmpty()))
    return iSupport.surfaceLimits;
  KORSurLimits limits;
  iSupport.surface->GetLimits(limits);
  return limits;
}

KORCrvLimits KORConnectCurveLimits(const KORConnectSupport& iSupport)
{
  if (!iSupport.curve || (iSupport.limitsSet == 1 && !iSupport.curveLimits.IsEmpty()))
    return iSupport.curveLimits;
  KORCrvLimits limits;
  iSupport.curve->GetLimits(limits);
  return limits;
}

KORConnectComputer* CreateSurSurComputer(const KORConnectToolKit& iKit, KORGeoFactory* iFactory,
                                         const KORConnectSupport& iSupport0, const KORConnectSupport& iSupport1,
                                         const KORConnectTool* iTool, KORMathSetOfPointsND* iStartPoints,
                                         const long& iStartValue, KORCurve* iCommonCurve, KORCrvParam* iCommonParam,
                                         short iFlag1, short iFlag2, unsigned char iStartFlag)
{
  const KORConnectToolMakers* makers = ToolMakersOf(iKit, iTool);
  const KORSurSurComputerMaker maker = ServedMaker(makers ? makers->surSurComputer : nullptr, "CreateSurSurComputer");
  KORSurSurComputerArgs args;
  args.factory = iFactory;
  const KORConnectSupport* supports[2] = {&iSupport0, &iSupport1};
  for (int i = 0; i < 2; ++i)
  {
    args.surface[i] = supports[i]->surface;
    args.limits[i] = KORConnectSurfaceLimits(*supports[i]);
    args.orientation[i] = supports[i]->orientation;
    args.extrapolation[i] = supports[i]->extrapolation;
  }
  args.tool = iTool;
  args.startPoints = iStartPoints;
  args.startValue = iStartValue;
  args.commonCurve = iCommonCurve;
  args.commonParam = iCommonParam;
  args.commonFlag1 = iFlag1;
  args.commonFlag2 = iFlag2;
  args.startFlag = iStartFlag;
  return Built(maker(args));
}

KORConnectComputer* CreateTriSurComputer(const KORConnectToolKit& iKit, KORGeoFactory* iFactory,
                                         const KORConnectSupport iSupports[3], KORMathSetOfPointsND* iStartPoints,
                                         const long& iStartValue, KORCurve** iCurves1, KORCurve** iCurves2,
                                         KORCrvParam* iParams1, KORCrvParam* iParams2, unsigned char iStartFlag)
{
  const KORTriSurComputerMaker maker = ServedMaker(iKit.triSurComputer, "CreateTriSurComputer");
  KORTriSurComputerArgs args;
  args.factory = iFactory;
  for (int i = 0; i < 3; ++i)
  {
    args.surface[i] = iSupports[i].surface;
    args.limits[i] = KORConnectSurfaceLimits(iSupports[i]);
    args.orientation[i] = iSupports[i].orientation;
    args.extrapolation[i] = iSupports[i].extrapolation;
  }
  args.startPoints = iStartPoints;
  args.startValue = iStartValue;
  args.curves1 = iCurves1;
  args.curves2 = iCurves2;
  args.params1 = iParams1;
  args.params2 = iParams2;
  args.startFlag = iStartFlag;
  return Built(maker(args));
}

KORConnectComputer* CreateCrvSurComputer(const KORConnectToolKit& iKit, KORGeoFactory* iFactory,
                                         const KORConnectSupport& iCurveSupport,
                                         const KORConnectSupport& iSurfaceSupport, const KORConnectTool* iTool,
                                         KORMathSetOfPointsND* iStartPoints, unsigned char iStartFlag)
{
  const KORConnectToolMakers* makers = ToolMakersOf(iKit, iTool);
  const KORCrvSurComputerMaker maker = ServedMaker(makers ? makers->crvSurComputer : nullptr, "CreateCrvSurComputer");
  // A curve mapping follows a curve in the surface's parameter plane.
  if (iTool->GetType() == KORConnectToolType::CurveMapping &&
      (!iCurveSupport.curve || !iCurveSupport.curve->IsATypeOf(KORCurveTypeCode::PCurve)))
    KORGeoOpeThrowInputError(0x20001, "KORCurveMappingOpe");
  KORCrvSurComputerArgs args;
  args.factory = iFactory;
  args.curve = iCurveSupport.curve;
  args.curveLimits = KORConnectCurveLimits(iCurveSupport);
  args.curveOrientation = iCurveSupport.orientation;
  args.curveExtrapolation = iCurveSupport.extrapolation;
  args.surface = iSurfaceSupport.surface;
  args.surfaceLimits = KORConnectSurfaceLimits(iSurfaceSupport);
  args.surfaceOrientation = iSurfaceSupport.orientation;
  args.surfaceExtrapolation = iSurfaceSupport.extrapolation;
  args.tool = iTool;
  args.startPoints = iStartPoints;
  args.startFlag = iStartFlag;
  return Built(maker(args));
}

KORConnectComputer* CreatePtSurComputer(const KORConnectToolKit& iKit, KORGeoFactory* iFactory,
                                        const KORConnectSupport& iPointSupport,
                                        const KORConnectSupport& iSurfaceSupport, const KORConnectTool* iTool,
                                        KORMathSetOfPointsND* iStartPoints, long iCornerOption,
                                        KORListPtrKORSurface* iSurfaces, KORListPtrKORSurParam* iParams,
                                        unsigned char iStartFlag)
{
  const KORConnectToolMakers* makers = ToolMakersOf(iKit, iTool);
  const KORPtSurComputerMaker maker = ServedMaker(makers ? makers->ptSurComputer : nullptr, "CreatePtSurComputer");
  KORPtSurComputerArgs args;
  args.factory = iFactory;
  args.point = iPointSupport.point;
  args.surface = iSurfaceSupport.surface;
  args.surfaceLimits = KORConnectSurfaceLimits(iSurfaceSupport);
  args.surfaceOrientation = iSurfaceSupport.orientation;
  args.surfaceExtrapolation = iSurfaceSupport.extrapolation;
  args.tool = iTool;
  args.startPoints = iStartPoints;
  args.cornerOption = iCornerOption;
  args.surfaces = iSurfaces;
  args.params = iParams;
  args.startFlag = iStartFlag;
  return Built(maker(args));
}

KORConnectComputer* CreateCrvCrvSurComputer(const KORConnectToolKit& iKit, KORGeoFactory* iFactory,
                                            const KORConnectSupport iSupports[3], const KORConnectTool* iTool,
                                            KORMathSetOfPointsND* iStartPoints, unsigned char iStartFlag)
{
  const KORConnectToolMakers* makers = ToolMakersOf(iKit, iTool);
  const KORCrvCrvSurComputerMaker maker =
    ServedMaker(makers ? makers->crvCrvSurComputer : nullptr, "CreateCrvCrvSurComputer");
  KORCrvCrvSurComputerArgs args;
  args.factory = iFactory;
  args.surface = iSupports[0].surface;
  args.surfaceLimits = KORConnectSurfaceLimits(iSupports[0]);
  args.surfaceOrientation = iSupports[0].orientation;
  args.surfaceExtrapolation = iSupports[0].extrapolation;
  for (int i = 0; i < 2; ++i)
  {
    args.curve[i] = iSupports[i + 1].curve;
    args.curveLimits[i] = KORConnectCurveLimits(iSupports[i + 1]);
    args.curveExtrapolation[i] = iSupports[i + 1].extrapolation;
  }
  args.tool = iTool;
  args.startPoints = iStartPoints;
  args.startFlag = iStartFlag;
  return Built(maker(args));
}

KORConnectComputer* CreateCrvCrvComputer(const KORConnectToolKit& iKit, KORGeoFactory* iFactory,
                                         const KORConnectSupport& iSupport0, const KORConnectSupport& iSupport1,
                                         const KORConnectTool* iTool, KORMathSetOfPointsND* iStartPoints,
                                         unsigned char iStartFlag)
{
  const KORConnectToolMakers* makers = ToolMakersOf(iKit, iTool);
  const KORCrvCrvComputerMaker maker = ServedMaker(makers ? makers->crvCrvComputer : nullptr, "CreateCrvCrvComputer");
  KORCrvCrvComputerArgs args;
  args.factory = iFactory;
  const KORConnectSupport* supports[2] = {&iSupport0, &iSupport1};
  for (int i = 0; i < 2; ++i)
  {
    args.curve[i] = supports[i]->curve;
    args.limits[i] = KORConnectCurveLimits(*supports[i]);
    args.extrapolation[i] = supports[i]->extrapolation;
  }
  args.tool = iTool;
  args.startPoints = iStartPoints;
  args.startFlag = iStartFlag;
  return Built(maker(args));
}
