#ifndef KORBRepOperationsShared_h
#define KORBRepOperationsShared_h

#include "KORBRepBody.h"

#include <utility>
#include <vector>

class KORBRepEdge;
class KORBRepFace;
class KORBRepVertex;
class KORCell;

using KORBRepUses = std::vector<std::pair<KORBRepEdge*, short>>;

// The edge, face or vertex of the body behind a cell; raises KORInputError otherwise.
KORBRepEdge* KORBRepOperandEdge(const KORBRepBody* iBody, KORCell* iCell, const char* iOperation);
KORBRepFace* KORBRepOperandFace(const KORBRepBody* iBody, KORCell* iCell, const char* iOperation);
void KORBRepCheckBody(const KORBRepBody* iBody, const char* iOperation);

// The oriented start and end vertex of an edge use.
KORBRepVertex* KORBRepUseStart(const std::pair<KORBRepEdge*, short>& iUse);
KORBRepVertex* KORBRepUseEnd(const std::pair<KORBRepEdge*, short>& iUse);

// A new face of the same surface and orientation taking the old one's place in its shell.
KORBRepFace* KORBRepReplaceFace(KORBRepBody& ioBody, KORBRepFace* iOld, std::vector<KORBRepUses> iLoops);
std::vector<KORBRepUses> KORBRepLoopsOf(const KORBRepFace* iFace);
// The loop rotated so that its entry iIndex comes last.
KORBRepUses KORBRepRotateToEnd(const KORBRepUses& iLoop, size_t iIndex);

#endif
