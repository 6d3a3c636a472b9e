#include "KORCurveMappingMakers.h"

#include "KORCurveMappingOpe.h"
#include "KORCurveMappingOpePieceMk2.h"
#include "KORCurveMappingOpeTool.h"

KORConnectComputer* KORMakeCurveMappingComputer(const KORCrvSurComputerArgs& iArgs)
{
  return new KORCurveMappingOpe(iArgs);
}

KORConnectPieceMk2* KORMakeCurveMappingPiece(const KORConnectPieceArgs& iArgs)
{
  return new KORCurveMappingOpePieceMk2(iArgs.factory, *iArgs.supports[0], *iArgs.supports[1], *iArgs.track,
                                        iArgs.computer, static_cast<const KORCurveMappingOpeTool*>(iArgs.tool));
}
