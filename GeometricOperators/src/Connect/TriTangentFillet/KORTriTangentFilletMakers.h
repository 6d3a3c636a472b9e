#ifndef KORTriTangentFilletMakers_h
#define KORTriTangentFilletMakers_h

#include "Connect/Framework/KORConnectToolKit.h"

// The three-surface fillet's functions in the tool kit.
KORConnectComputer* KORMakeTriTangentFilletComputer(const KORTriSurComputerArgs& iArgs);
KORConnectPieceMk2* KORMakeTriTangentFilletPiece(const KORConnectPieceArgs& iArgs);
KORConnectInit* KORMakeTriTangentFilletInitSystem(const KORTriSurInitArgs& iArgs);

#endif
