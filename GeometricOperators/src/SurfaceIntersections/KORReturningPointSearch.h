#ifndef KORReturningPointSearch_h
#define KORReturningPointSearch_h

class KORMathBox;
class KORMathSetOfPointsND;
class KORSurLimits;
class KORSurface;

// The search for returning points: points of the closed loops of the intersection of two surfaces
// that touch no border of the working domains, so that the marching has a start on each loop.

// 0 when the kinds and axes of the two representations already rule out such a loop (a plane against
// a surface ruled along one direction, parallel ruled surfaces, quadrics on one axis), else 1.
long KORReturningPointsMayExist(const KORSurface& iRep1, const KORSurface& iRep2, double iResolution);

// The returning points of patch (iPatchU1, iPatchV1) of iRep1 within its local box iBox1 (u low, u high,
// v low, v high) against patch (iPatchU2, iPatchV2) of iRep2 within iBox2, as local values (u1, v1, u2,
// v2) on the two patches, into oPoints (of dimension 4, emptied first).
void KORLocalReturningPoints(const KORSurface& iRep1, long iPatchU1, long iPatchV1, const double* iBox1,
                             const KORSurface& iRep2, long iPatchU2, long iPatchV2, const double* iBox2,
                             KORMathSetOfPointsND& oPoints);

// The returning points of the pairs of patches of the two working domains whose boxes meet each other
// and, when it is given and not empty, the search box: their global parameters (U1, V1, U2, V2)
// appended to ioPoints (of dimension 4), pairs taken with the first surface's patches outermost. The
// search keeps a margin of max(r, 1 %) of a patch's width from the borders of the working domains, where
// the border points start the marching, but none from the borders between patches; a point on such a
// border may come twice.
void KORSearchReturningPoints(const KORSurface& iRep1, const KORSurLimits& iDomain1, const KORSurface& iRep2,
                              const KORSurLimits& iDomain2, const KORMathBox* iSearchBox, double iResolution,
                              KORMathSetOfPointsND& ioPoints);

#endif
