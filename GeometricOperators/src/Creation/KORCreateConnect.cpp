#include "KORCreateConnect.h"

#include "Connect/Connects/KORConnectCrvCrvMk2.h"
#include "Connect/Connects/KORConnectCrvCrvSurMk2.h"
#include "Connect/Connects/KORConnectCrvSurMk2.h"
#include "Connect/Connects/KORConnectPtSurMk2.h"
#include "Connect/Connects/KORConnectSurSurMk2.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "Connect/Connects/KORConnectTriSurMk2.h"
#include "Frame/KOROperatorCreation.h"
#include "KORConnectCone.h"
#include "KORConnectStartHomotopy.h"
#include "KORConnectTool.h"
#include "KOREdgeCurve.h"
#include "KORPCurve.h"
#include "KORTriTangentFilletInit.h"

#include <initializer_list>
#include <memory>

// The connects refuse what their tools do not serve: which kinds of supports a tool serves, and so
// which kinds of connect can be made, is the tool kit's (Connect/KORConnectBuiltInToolKit.cpp).
namespace
{
constexpr const char* kConnectName = "KORConnect";

void CheckConnectInputs(const KORGeoFactory* iFactory, std::initializer_list<const void*> iSupports,
                        const char* iSupportType)
{
  KORCheckInput(iFactory, kConnectName, "KORGeoFactory");
  for (const void* support : iSupports)
    KORCheckInput(support, kConnectName, iSupportType);
}

// The tool's functions for a kind of supports (iComputer, iPiece members of the tool's row), or 0x20001.
template <class Computer>
void CheckServed(const KORConnectTool* iTool, Computer KORConnectToolMakers::*iComputer,
                 KORConnectPieceMaker KORConnectToolMakers::*iPiece)
{
  KORCheckInput(iTool, kConnectName, "KORConnectTool");
  const KORConnectToolMakers* makers = KORConnectBuiltInToolKit().Find(iTool);
  if (!makers || !(makers->*iComputer) || !(makers->*iPiece))
    KORFailingCreation(kConnectName);
}

} // namespace

KORConnect* CreateConnect(KORGeoFactory* iFactory, KORSurface* iSurface1, long iOrientation1, KORSurface* iSurface2,
                          long iOrientation2, const KORConnectTool* iTool, KORSkillValue iSkill)
{
  CheckConnectInputs(iFactory, {iSurface1, iSurface2}, "KORSurface");
  CheckServed(iTool, &KORConnectToolMakers::surSurComputer, &KORConnectToolMakers::surSurPiece);
  return KORRunAndReturn<KORConnect>(KORNewOperator<KORConnectSurSurMk2>(iFactory, KORConnectBuiltInToolKit(),
                                                                         iSurface1, iOrientation1, iSurface2,
                                                                         iOrientation2, iTool),
                                     iSkill, kConnectName);
}

KORConnect* CreateConnect(KORGeoFactory* iFactory, KORSurface* iSurface1, long iOrientation1, KORSurface* iSurface2,
                          long iOrientation2, KORSurface* iSurface3, long iOrientation3, KORSkillValue iSkill)
{
  CheckConnectInputs(iFactory, {iSurface1, iSurface2, iSurface3}, "KORSurface");
  const KORConnectToolKit& kit = KORConnectBuiltInToolKit();
  if (!kit.triSurComputer || !kit.triSurPiece)
    KORFailingCreation(kConnectName);
  return KORRunAndReturn<KORConnect>(KORNewOperator<KORConnectTriSurMk2>(iFactory, kit, iSurface1, iOrientation1,
                                                                         iSurface2, iOrientation2, iSurface3,
                                                                         iOrientation3),
                                     iSkill, kConnectName);
}

KORConnect* CreateConnect(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                          const KORConnectTool* iTool, KORSkillValue iSkill)
{
  return CreateConnect(iFactory, iSurface1, 1, iSurface2, 1, iTool, iSkill);
}

KORConnect* CreateConnect(KORGeoFactory* iFactory, KORCurve* iCurve, long iCurveOrientation, KORSurface* iSurface,
                          long iSurfaceOrientation, const KORConnectTool* iTool, KORSkillValue iSkill)
{
  CheckConnectInputs(iFactory, {iCurve}, "KORCurve");
  CheckConnectInputs(iFactory, {iSurface}, "KORSurface");
  CheckServed(iTool, &KORConnectToolMakers::crvSurComputer, &KORConnectToolMakers::crvSurPiece);
  return KORRunAndReturn<KORConnect>(KORNewOperator<KORConnectCrvSurMk2>(iFactory, KORConnectBuiltInToolKit(), iCurve,
                                                                         iCurveOrientation, iSurface,
                                                                         iSurfaceOrientation, iTool),
                                     iSkill, kConnectName);
}

KORConnect* CreateConnect(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface, long iSurfaceOrientation,
                          const KORConnectTool* iTool, KORSkillValue iSkill)
{
  CheckConnectInputs(iFactory, {iPoint}, "KORPoint");
  CheckConnectInputs(iFactory, {iSurface}, "KORSurface");
  CheckServed(iTool, &KORConnectToolMakers::ptSurComputer, &KORConnectToolMakers::ptSurPiece);
  return KORRunAndReturn<KORConnect>(KORNewOperator<KORConnectPtSurMk2>(iFactory, KORConnectBuiltInToolKit(), iPoint,
                                                                        iSurface, iSurfaceOrientation, iTool),
                                     iSkill, kConnectName);
}

KORConnect* CreateConnect(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface, long iSurfaceOrientation,
                          const KORConnectTool* iTool, KORListPtrKORSurface& iSurfaces,
                          KORListPtrKORSurParam& iParams, KORSkillValue iSkill)
{
  CheckConnectInputs(iFactory, {iPoint}, "KORPoint");
  CheckConnectInputs(iFactory, {iSurface}, "KORSurface");
  CheckServed(iTool, &KORConnectToolMakers::ptSurComputer, &KORConnectToolMakers::ptSurPiece);
  return KORRunAndReturn<KORConnect>(KORNewOperator<KORConnectPtSurMk2>(iFactory, KORConnectBuiltInToolKit(), iPoint,
                                                                        iSurface, iSurfaceOrientation, iTool,
                                                                        iSurfaces, iParams),
                                     iSkill, kConnectName);
}

KORConnect* CreateConnect(KORGeoFactory* iFactory, KOREdgeCurve* iEdge, KORPCurve* iPCurve1, long iA1,
                          KORPCurve* iPCurve2, long iA2, KORSurface* iSurface, long iSurfaceOrientation,
                          const KORConnectTool* iTool, KORSkillValue iSkill)
{
  return CreateConnect(iFactory, iEdge, iPCurve1, iA1, 0, iPCurve2, iA2, 0, iSurface, iSurfaceOrientation, iTool,
                       iSkill);
}

KORConnect* CreateConnect(KORGeoFactory* iFactory, KOREdgeCurve* iEdge, KORPCurve* iPCurve1, long iA1, long iB1,
                          KORPCurve* iPCurve2, long iA2, long iB2, KORSurface* iSurface, long iSurfaceOrientation,
                          const KORConnectTool* iTool, KORSkillValue iSkill)
{
  CheckConnectInputs(iFactory, {iEdge}, "KOREdgeCurve");
  CheckConnectInputs(iFactory, {iSurface}, "KORSurface");
  CheckServed(iTool, &KORConnectToolMakers::crvSurComputer, &KORConnectToolMakers::crvSurPiece);
  return KORRunAndReturn<KORConnect>(KORNewOperator<KORConnectCrvSurMk2>(iFactory, KORConnectBuiltInToolKit(), iEdge,
                                                                         iPCurve1, iA1, iB1, iPCurve2, iA2, iB2,
                                                                         iSurface, iSurfaceOrientation, iTool),
                                     iSkill, kConnectName);
}

KORConnect* CreateConnect(KORGeoFactory* iFactory, KORSurface* iSurface, KORCurve* iCurve1, KORCurve* iCurve2,
                          const KORConnectTool* iTool, KORSkillValue iSkill)
{
  CheckConnectInputs(iFactory, {iSurface}, "KORSurface");
  CheckConnectInputs(iFactory, {iCurve1, iCurve2}, "KORCurve");
  CheckServed(iTool, &KORConnectToolMakers::crvCrvSurComputer, &KORConnectToolMakers::crvCrvSurPiece);
  return KORRunAndReturn<KORConnect>(KORNewOperator<KORConnectCrvCrvSurMk2>(iFactory, KORConnectBuiltInToolKit(),
                                                                            iSurface, iCurve1, iCurve2, iTool),
                                     iSkill, kConnectName);
}

KORConnect* CreateConnect(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2, const KORConnectTool* iTool,
                          KORSkillValue iSkill)
{
  CheckConnectInputs(iFactory, {iCurve1, iCurve2}, "KORCurve");
  CheckServed(iTool, &KORConnectToolMakers::crvCrvComputer, &KORConnectToolMakers::crvCrvPiece);
  return KORRunAndReturn<KORConnect>(KORNewOperator<KORConnectCrvCrvMk2>(iFactory, KORConnectBuiltInToolKit(), iCurve1,
                                                                         iCurve2, iTool),
                                     iSkill, kConnectName);
}

KORConnectStartHomotopy* CreateConnect(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORCrvParam iParam1,
                                       long iOrientation1, KORPCurve* iPCurve2, KORCrvParam iParam2,
                                       long iOrientation2, const KORConnectTool* iTool, KORSkillValue iSkill,
                                       double* iOffset)
{
  CheckConnectInputs(iFactory, {iPCurve1, iPCurve2}, "KORPCurve");
  KORCheckInput(iTool, "KORConnectStartHomotopy", "KORConnectTool");
  return new KORConnectStartHomotopy(iFactory, iPCurve1, iParam1, iOrientation1, iPCurve2, iParam2, iOrientation2,
                                     iTool, iSkill, iOffset);
}

KORConnectStartHomotopy* CreateConnect(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORCrvParam iParam1,
                                       long iOrientation1, KORSurLimits iLimits1, KORPCurve* iPCurve2,
                                       KORCrvParam iParam2, long iOrientation2, KORSurLimits iLimits2,
                                       const KORConnectTool* iTool, KORSkillValue iSkill, double* iOffset)
{
  CheckConnectInputs(iFactory, {iPCurve1, iPCurve2}, "KORPCurve");
  KORCheckInput(iTool, "KORConnectStartHomotopy", "KORConnectTool");
  return new KORConnectStartHomotopy(iFactory, iPCurve1, iParam1, iOrientation1, iLimits1, iPCurve2, iParam2,
                                     iOrientation2, iLimits2, iTool, iSkill, iOffset);
}

KORConnectCone* CreateConnectCone(KORGeoFactory* iFactory, const KORMathPoint& iApex, const KORMathVector& iFirst,
                                  const KORMathVector& iSecond, const KORMathVector& iAxis, short iOrientation,
                                  double iLength, KORSkillValue iSkill)
{
  KORCheckInput(iFactory, "KORConnectCone", "KORGeoFactory");
  return KORRunAndReturn<KORConnectCone>(
    KORNewOperator<KORConnectCone>(iFactory, iApex, iFirst, iSecond, iAxis, iOrientation, iLength), iSkill,
    "KORConnectCone");
}

KORTriTangentFilletInit* CreateConnectTriTangent(KORGeoFactory* iFactory, const KORPCurve* const iCurves[4],
                                                 const KORCrvParam iParams[4], const KORSurLimits iLimits[3],
                                                 const long iOrientations[3], KORSkillValue iSkill)
{
  auto owner = std::make_unique<KORTriTangentFilletInit>(iFactory, iCurves, iParams, iLimits, iOrientations);
  if (iSkill == BASIC)
    owner->Run();
  return owner.release();
}

void Remove(KORTriTangentFilletInit* iOperator) { delete iOperator; }
