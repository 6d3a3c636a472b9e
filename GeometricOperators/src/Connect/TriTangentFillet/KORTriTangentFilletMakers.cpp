#include "KORTriTangentFilletMakers.h"

#include "KORTriTangentFillet.h"
#include "KORTriTangentFilletInitSystem.h"
#include "KORTriTangentFilletPieceMk2.h"

KORConnectComputer* KORMakeTriTangentFilletComputer(const KORTriSurComputerArgs& iArgs)
{
  return new KORTriTangentFillet(iArgs);
}

KORConnectPieceMk2* KORMakeTriTangentFilletPiece(const KORConnectPieceArgs& iArgs)
{
  if (!iArgs.track || !iArgs.supports[0] || !iArgs.supports[1] || !iArgs.supports[2])
    return nullptr;
  return new KORTriTangentFilletPieceMk2(iArgs.factory, iArgs.supports, *iArgs.track, iArgs.computer);
}

KORConnectInit* KORMakeTriTangentFilletInitSystem(const KORTriSurInitArgs& iArgs)
{
  return new KORTriTangentFilletInitSystem(iArgs.surface[0], iArgs.limits[0], &iArgs.orientation[0],
                                           iArgs.surface[1], iArgs.limits[1], &iArgs.orientation[1],
                                           iArgs.surface[2], iArgs.limits[2], &iArgs.orientation[2], iArgs.pcurve,
                                           iArgs.curveLimits, iArgs.which);
}
