#include "KOREuclidianMakers.h"

#include "KOREuclidianCorner.h"
#include "KOREuclidianCornerPieceMk2.h"
#include "KOREuclidianCornerTool.h"
#include "KOREuclidianParallel.h"
#include "KOREuclidianParallelPieceMk2.h"
#include "KOREuclidianParallelTool.h"

KORConnectComputer* KORMakeEuclidianCornerComputer(const KORPtSurComputerArgs& iArgs)
{
  return new KOREuclidianCorner(iArgs);
}

KORConnectPieceMk2* KORMakeEuclidianCornerPiece(const KORConnectPieceArgs& iArgs)
{
  return new KOREuclidianCornerPieceMk2(iArgs.factory, *iArgs.supports[0], *iArgs.supports[1], *iArgs.track,
                                        iArgs.computer, static_cast<const KOREuclidianCornerTool*>(iArgs.tool));
}

KORConnectComputer* KORMakeEuclidianParallelComputer(const KORCrvSurComputerArgs& iArgs)
{
  return new KOREuclidianParallel(iArgs);
}

KORConnectPieceMk2* KORMakeEuclidianParallelPiece(const KORConnectPieceArgs& iArgs)
{
  return new KOREuclidianParallelPieceMk2(iArgs.factory, *iArgs.supports[0], *iArgs.supports[1], *iArgs.track,
                                          iArgs.computer, static_cast<const KOREuclidianParallelTool*>(iArgs.tool));
}
