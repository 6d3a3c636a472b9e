#ifndef KORCurveMappingMakers_h
#define KORCurveMappingMakers_h

#include "Connect/Framework/KORConnectToolKit.h"

// How the curve mapping (type 10, a p-curve and a surface) plugs into the connect framework.
KORConnectComputer* KORMakeCurveMappingComputer(const KORCrvSurComputerArgs& iArgs);
KORConnectPieceMk2* KORMakeCurveMappingPiece(const KORConnectPieceArgs& iArgs);

#endif
