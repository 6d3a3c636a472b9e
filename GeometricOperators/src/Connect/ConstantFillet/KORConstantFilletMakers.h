#ifndef KORConstantFilletMakers_h
#define KORConstantFilletMakers_h

#include "Connect/Framework/KORConnectToolKit.h"

// How the constant fillet tool (type 1) plugs into the connect framework: its computers and pieces
// between two surfaces, a point and a surface, two curves, a curve and a surface (the rolling edge,
// with the faces of the edge); its system between two surfaces and its
// start-point finder on a p-curve.
KORConnectComputer* KORMakeConstantFilletComputer(const KORSurSurComputerArgs& iArgs);
KORConnectPieceMk2* KORMakeConstantFilletPiece(const KORConnectPieceArgs& iArgs);
KORConnectComputer* KORMakeConstantFilletPtSurComputer(const KORPtSurComputerArgs& iArgs);
KORConnectPieceMk2* KORMakeConstantFilletPtSurPiece(const KORConnectPieceArgs& iArgs);
KORConnectComputer* KORMakeConstantFilletCrvCrvComputer(const KORCrvCrvComputerArgs& iArgs);
KORConnectPieceMk2* KORMakeConstantFilletCrvCrvPiece(const KORConnectPieceArgs& iArgs);
KORConnectComputer* KORMakeRollingEdgeComputer(const KORCrvSurComputerArgs& iArgs);
KORConnectPieceMk2* KORMakeRollingEdgePiece(const KORConnectPieceArgs& iArgs);
void KORSetRollingEdgePCurves(KORConnectComputer& ioComputer, KORPCurve* iPCurve1, long iA1, long iB1,
                              KORPCurve* iPCurve2, long iA2, long iB2);
KORMathImplicitSystem* KORMakeConstantFilletEquation(const KORConnectEquationArgs& iArgs);
KORConnectInit* KORMakeConstantFilletFinder(const KORConnectFinderArgs& iArgs);

#endif
