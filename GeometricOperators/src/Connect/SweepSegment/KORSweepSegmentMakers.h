#ifndef KORSweepSegmentMakers_h
#define KORSweepSegmentMakers_h

#include "Connect/Framework/KORConnectToolKit.h"

// How the sweep segment (type 0, a surface and two curves) plugs into the connect framework.
KORConnectComputer* KORMakeSweepSegmentComputer(const KORCrvCrvSurComputerArgs& iArgs);
KORConnectPieceMk2* KORMakeSweepSegmentPiece(const KORConnectPieceArgs& iArgs);

#endif
