#include "KORChamferMakers.h"

#include "KORChamferDistAngleEquation.h"
#include "KORChamferDistDistEquation.h"
#include "KORChamferGeneralComputer.h"
#include "KORChamferInit.h"
#include "Connect/Chamfer/KORChamferPieceSurSurMk2.h"
#include "KORChamferTool.h"

KORConnectComputer* KORMakeChamferComputer(const KORSurSurComputerArgs& iArgs)
{
  return new KORChamferGeneralComputer(iArgs);
}

KORConnectPieceMk2* KORMakeChamferPiece(const KORConnectPieceArgs& iArgs)
{
  return new KORChamferPieceSurSurMk2(iArgs.factory, *iArgs.supports[0], *iArgs.supports[1], *iArgs.track,
                                      iArgs.computer, static_cast<const KORChamferTool*>(iArgs.tool));
}

KORMathImplicitSystem* KORMakeChamferEquation(const KORConnectEquationArgs& iArgs)
{
  const auto* tool = static_cast<const KORChamferTool*>(iArgs.tool);
  if (tool->GetType() == KORConnectToolType::ChamferDistances)
    return new KORChamferDistDistEquation(iArgs.surface[0], iArgs.orientation[0], iArgs.surface[1],
                                          iArgs.orientation[1], tool->GetFirstValue(), tool->GetSecondValue());
  return new KORChamferDistAngleEquation(iArgs.surface[0], iArgs.orientation[0], iArgs.surface[1], iArgs.orientation[1],
                                         tool->GetFirstValue(), tool->GetSecondValue());
}

KORConnectInit* KORMakeChamferFinder(const KORConnectFinderArgs& iArgs)
{
  // The point layout of the kit: (u, v, t) when the curve lies on the second surface.
  const long side = iArgs.carrier == 1 ? 2 : 1;
  return new KORChamferInit(iArgs.surface[0], iArgs.limits[0], iArgs.orientation[0], iArgs.surface[1], iArgs.limits[1],
                            iArgs.orientation[1], iArgs.pcurve, iArgs.curveLimits, side, iArgs.tool);
}
