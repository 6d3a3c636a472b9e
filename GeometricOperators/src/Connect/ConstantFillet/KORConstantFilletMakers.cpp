#include "KORConstantFilletMakers.h"

#include "Connect/Connects/KORConnectSupport.h"
#include "Connect/RollingEdge/KORRollingEdgeComputer.h"
#include "Connect/RollingEdge/KORRollingEdgePieceCrvSurMk2.h"
#include "KORConnectTool.h"
#include "KORConstantFilletComputer.h"
#include "KORConstantFilletCrvCrvComputer.h"
#include "KORConstantFilletEquation.h"
#include "KORConstantFilletInit.h"
#include "KORConstantFilletPieceCrvCrvMk2.h"
#include "KORConstantFilletPiecePtSurMk2.h"
#include "KORConstantFilletPieceSurSurMk2.h"
#include "KORConstantFilletPtSurComputer.h"
#include "KORConstantFilletTool.h"
#include "KORMathSetOfPointsNDWithVectors.h"

namespace
{
const KORConstantFilletTool* FilletToolOf(const KORConnectTool* iTool)
{
  return static_cast<const KORConstantFilletTool*>(iTool);
}
} // namespace

KORConnectComputer* KORMakeConstantFilletComputer(const KORSurSurComputerArgs& iArgs)
{
  return new KORConstantFilletComputer(iArgs);
}

KORConnectPieceMk2* KORMakeConstantFilletPiece(const KORConnectPieceArgs& iArgs)
{
  return new KORConstantFilletPieceSurSurMk2(iArgs.factory, *iArgs.supports[0], *iArgs.supports[1], iArgs.track,
                                             iArgs.computer, FilletToolOf(iArgs.tool), iArgs.startPoint,
                                             iArgs.imposedPoint);
}

KORConnectComputer* KORMakeConstantFilletPtSurComputer(const KORPtSurComputerArgs& iArgs)
{
  return new KORConstantFilletPtSurComputer(iArgs);
}

KORConnectPieceMk2* KORMakeConstantFilletPtSurPiece(const KORConnectPieceArgs& iArgs)
{
  return new KORConstantFilletPiecePtSurMk2(iArgs.factory, *iArgs.supports[0], *iArgs.supports[1], iArgs.track,
                                            iArgs.computer, FilletToolOf(iArgs.tool));
}

KORConnectComputer* KORMakeConstantFilletCrvCrvComputer(const KORCrvCrvComputerArgs& iArgs)
{
  return new KORConstantFilletCrvCrvComputer(iArgs);
}

KORConnectPieceMk2* KORMakeConstantFilletCrvCrvPiece(const KORConnectPieceArgs& iArgs)
{
  return new KORConstantFilletPieceCrvCrvMk2(iArgs.factory, *iArgs.supports[0], *iArgs.supports[1], iArgs.track,
                                             iArgs.computer, FilletToolOf(iArgs.tool));
}

KORConnectComputer* KORMakeRollingEdgeComputer(const KORCrvSurComputerArgs& iArgs)
{
  return new KORRollingEdgeComputer(iArgs);
}

KORConnectPieceMk2* KORMakeRollingEdgePiece(const KORConnectPieceArgs& iArgs)
{
  return new KORRollingEdgePieceCrvSurMk2(iArgs.factory, *iArgs.supports[0], *iArgs.supports[1], iArgs.track,
                                          iArgs.computer, FilletToolOf(iArgs.tool));
}

void KORSetRollingEdgePCurves(KORConnectComputer& ioComputer, KORPCurve* iPCurve1, long iA1, long iB1,
                              KORPCurve* iPCurve2, long iA2, long iB2)
{
  static_cast<KORRollingEdgeComputer&>(ioComputer).SetEdgePCurves(iPCurve1, iA1, iB1, iPCurve2, iA2, iB2);
}

KORMathImplicitSystem* KORMakeConstantFilletEquation(const KORConnectEquationArgs& iArgs)
{
  return new KORConstantFilletEquation(iArgs.surface[0], &iArgs.orientation[0], iArgs.surface[1],
                                       &iArgs.orientation[1], &iArgs.radius);
}

KORConnectInit* KORMakeConstantFilletFinder(const KORConnectFinderArgs& iArgs)
{
  const long carrier = iArgs.carrier == 0 ? 0 : 1;
  const long other = 1 - carrier;
  return new KORConstantFilletInit(iArgs.surface[other], iArgs.limits[other], &iArgs.orientation[other], iArgs.pcurve,
                                   iArgs.curveLimits, &iArgs.orientation[carrier], FilletToolOf(iArgs.tool));
}
