#include "KORSweepSegmentMakers.h"

#include "KORSweepSegmentCrvSurComputer.h"
#include "KORSweepSegmentPieceCrvSurMk2.h"

KORConnectComputer* KORMakeSweepSegmentComputer(const KORCrvCrvSurComputerArgs& iArgs)
{
  return new KORSweepSegmentCrvSurComputer(iArgs);
}

KORConnectPieceMk2* KORMakeSweepSegmentPiece(const KORConnectPieceArgs& iArgs)
{
  return new KORSweepSegmentPieceCrvSurMk2(iArgs.factory, *iArgs.supports[0], *iArgs.supports[1], *iArgs.supports[2],
                                           *iArgs.track, static_cast<KORSweepSegmentCrvSurComputer*>(iArgs.computer),
                                           iArgs.tool);
}
