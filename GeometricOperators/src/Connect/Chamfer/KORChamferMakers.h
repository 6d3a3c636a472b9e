#ifndef KORChamferMakers_h
#define KORChamferMakers_h

#include "Connect/Framework/KORConnectToolKit.h"

// How the chamfer tools (types 3 and 4) plug into the connect framework between two surfaces: their
// computer, piece, system and start-point finder on a p-curve.
KORConnectComputer* KORMakeChamferComputer(const KORSurSurComputerArgs& iArgs);
KORConnectPieceMk2* KORMakeChamferPiece(const KORConnectPieceArgs& iArgs);
KORMathImplicitSystem* KORMakeChamferEquation(const KORConnectEquationArgs& iArgs);
KORConnectInit* KORMakeChamferFinder(const KORConnectFinderArgs& iArgs);

#endif
