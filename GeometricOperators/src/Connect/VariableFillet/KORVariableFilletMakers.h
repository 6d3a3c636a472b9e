#ifndef KORVariableFilletMakers_h
#define KORVariableFilletMakers_h

#include "Connect/Framework/KORConnectToolKit.h"

// How the variable fillet tool (type 2) plugs into the connect framework: its computer and piece
// between two surfaces, its system and start-point finder on a p-curve, its spine, its radius
// function and the spine limits its connect hands the computer.
KORConnectComputer* KORMakeVariableFilletComputer(const KORSurSurComputerArgs& iArgs);
KORConnectPieceMk2* KORMakeVariableFilletPiece(const KORConnectPieceArgs& iArgs);
KORMathImplicitSystem* KORMakeVariableFilletEquation(const KORConnectEquationArgs& iArgs);
KORConnectInit* KORMakeVariableFilletFinder(const KORConnectFinderArgs& iArgs);
KORCurve* KORVariableFilletSpineOf(const KORConnectTool* iTool);
const KORMathFunctionX* KORVariableFilletRadiusOf(const KORConnectTool* iTool);
void KORSetVariableFilletSpineLimit(KORConnectComputer& ioComputer, const KORCrvParam* iParam, long iWhich);

#endif
