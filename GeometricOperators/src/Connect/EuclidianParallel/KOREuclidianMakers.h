#ifndef KOREuclidianMakers_h
#define KOREuclidianMakers_h

#include "Connect/Framework/KORConnectToolKit.h"

// How the Euclidian parallel (type 8, a curve and a surface) and the corner (type 9, a point and a
// surface) plug into the connect framework: their computers and pieces.
KORConnectComputer* KORMakeEuclidianParallelComputer(const KORCrvSurComputerArgs& iArgs);
KORConnectPieceMk2* KORMakeEuclidianParallelPiece(const KORConnectPieceArgs& iArgs);
KORConnectComputer* KORMakeEuclidianCornerComputer(const KORPtSurComputerArgs& iArgs);
KORConnectPieceMk2* KORMakeEuclidianCornerPiece(const KORConnectPieceArgs& iArgs);

#endif
