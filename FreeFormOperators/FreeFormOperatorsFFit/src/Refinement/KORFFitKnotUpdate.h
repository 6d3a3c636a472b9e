#ifndef KORFFitKnotUpdate_h
#define KORFFitKnotUpdate_h

struct KORFFitKnotData;
struct KORFFitKnotDensity;
struct KORFFitPointSet;
struct KORFFitRangeList;

// Moves the fit onto a new knot vector: new breakpoints on the listed ranges (FRFWLDNLA in iMode),
// work arrays for the new spans (iExtraUnits beyond them), the span weights carried over, and the span
// data recomputed at the points (their span coordinates and basis values). Error words of the steps:
// stage 1 (36), 5 (knot placement), 10 (arrays), 15 (weights), 20 (span data).
int FRFWLMEVT(long iMode, KORFFitKnotData& ioData, const KORFFitRangeList& iRanges, const KORFFitKnotDensity& iDensity,
              double iMinimum, int iContinuity, long iExtraUnits, long iWeightsPerSpan, const KORFFitPointSet& ioPoints,
              int& oError);

// Carries the span weights over: each new span takes the weights (iWeightsPerSpan) of the old span that
// holds it (iOldSpans, from 1); error 68 for an old span out of range.
int FRFWLSDON(KORFFitKnotData& ioData, const double* iOldWeights, long iOldSpans, const int* iOldSpanOfNew,
              long iWeightsPerSpan, int& oError);

#endif
