#ifndef KORMatchDeviationReport_h
#define KORMatchDeviationReport_h

struct KORTransitionDeviationResult;

// The "MAX DEVIATION" block of the matches, on the modeler's standard output.
void KORMatchPrintDeviation(long iRequested, const KORTransitionDeviationResult& iResult);

#endif
