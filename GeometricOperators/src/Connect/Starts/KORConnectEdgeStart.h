#ifndef KORConnectEdgeStart_h
#define KORConnectEdgeStart_h

class KORCrvParam;
class KORCurve;
class KORPCurve;
class KORSurface;

// Where the start homotopy of a surface/surface computer begins on the supports' common edge: the
// edge's p-curves on both supports and the parameters on them equivalent to iParam, and for each
// support whose side is not 0 an offset (oOffset[2i], oOffset[2i + 1], zero otherwise) of a resolution
// across its p-curve, to its left for a positive side. False when the curve is not an edge curve
// lying on both supports.
bool KORConnectEdgeStart(KORCurve* iCommon, const KORCrvParam& iParam, KORSurface* const iSurfaces[2],
                         const short iSides[2], double iResolution, KORPCurve* oPCurves[2], KORCrvParam oParams[2],
                         double* oOffset);

#endif
