#ifndef KORFFitMarking_h
#define KORFFitMarking_h

struct KORFFitKnotData;
struct KORFFitRangeList;

// Where the fit must change, from the per-point error ratios (1 at the tolerance).

// Marks, within the listed ranges, every span one of whose points has a ratio above iThreshold; a
// marked span whose points span no more than iPopulation positions also marks its neighbour(s) inside
// the range (the next one for the range's first span, the previous one for its last, both for an inner
// span when neither is marked). The list becomes the runs of marked spans (left as it was when none
// is marked). Error 36.
int FRFWLKMRK(double iPopulation, const KORFFitKnotData& iData, long iPoints, const double* iRatios,
              double iThreshold, KORFFitRangeList& ioRanges, int& oError);

// Divides the smoothing weights of the spans of the flagged ranges whose ratio (iSpanRatios, one per
// span) exceeds 1 by f = min(2 r^2 - 1, 10) (at least 2 when the range is the whole curve): lighter
// smoothing where the curve stays too far from the points. oWorstFactor receives 1 / f of the span of
// the largest ratio (1 when no span changes). iWeightsPerSpan weights per span.
int FRFWLWUPD(const KORFFitKnotData& iData, const double* iSpanRatios, const KORFFitRangeList& iRanges,
              long iWeightsPerSpan, double& oWorstFactor, int& oError);

// Compares the ratios before (iBefore) and after (iAfter) a change of the weights over each range: a
// range whose largest ratio dropped by more than iShare of its excess over 1 keeps its flag; another
// one keeps it only while it holds at least as many points as whole steps of iStep positions between
// its interpolated breakpoints, and otherwise loses it and takes back the weights of iBackup into
// ioWeights over its points. oGlobal is set when the overall largest ratio dropped by more than iShare
// of its excess, or when the worst range is still flagged.
int FRFWLVAWP(long iPoints, const KORFFitKnotData& iData, double iStep, double iShare, const double* iBefore,
              const double* iBackup, const double* iAfter, KORFFitRangeList& ioRanges, double* ioWeights,
              bool& oGlobal, int& oError);

#endif
