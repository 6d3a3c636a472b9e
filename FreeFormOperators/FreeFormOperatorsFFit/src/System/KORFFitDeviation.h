#ifndef KORFFitDeviation_h
#define KORFFitDeviation_h

struct KORFFitKnotData;
struct KORFFitPointSet;

// How far the fitted curves are from the points, relative to each form's tolerance (the ratio: 1 is
// exactly at the tolerance).

// The worst and largest ratios of one measure.
struct KORFFitDeviationResult
{
  double largestRatio = 0.;
  double distance = 0.; // the distance at the largest ratio
  long worstPoint = 0;  // from 1
};

// Measures every point at its parameter: oWorst (the largest ratio over the forms, the first form kept
// on ties), oMean (the mean ratio over the forms) and, with a single form, the curve's value at each
// point in oCurve (one column of N values per coordinate). In mode 1 the parameter is first moved by
// the point's correction iCorrections (second-order expansion). Never fails.
int FRFWLPERR(long iMode, const KORFFitKnotData& iData, const KORFFitPointSet& iPoints, const double* iTolerances,
              const double* iCorrections, double* oWorst, double* oMean, double* oCurve, KORFFitDeviationResult& oResult,
              int& oError);

// The nearest vertex (mode below 0x2113) or segment (0x2113 and above) of a polyline of n vertices of
// dimension b (point after point) to a point: its squared distance, the vertex or segment (from 1) and
// the parameter on the segment. Error 4712 when b <= 0 or n < 2.
int FRFWLNPOL(long iDimension, const double* iPoint, long iCount, const double* iVertices, long iMode,
              double& oSquareDistance, long& oIndex, double& oParameter, int& oError);

// Re-measures, for a single form, the candidate ranges of spans (ioCount ranges, first and last span
// from 1, shortened in place): where the worst point of a range may lie closer to the curve than its
// parameter says (a polyline of the curve values around it is within reach), every point of the range
// is projected on the polynomial pieces of its span(s) and keeps the smaller ratio. Ranges that end up
// within the tolerance are removed. oRatios receives iRatios with the new values; oResult the largest
// ratio over the ranges. Errors 256 (two forms or more), 68, 36.
int FRFWLECPR(const KORFFitKnotData& iData, const KORFFitPointSet& iPoints, double iTolerance, const double* iCurve,
              long& ioCount, int* ioFirstSpans, int* ioLastSpans, const double* iRatios, double* oRatios,
              KORFFitDeviationResult& oResult, int& oError);

#endif
