#ifndef KORTrackGroups_h
#define KORTrackGroups_h

class KORMathIntervalND;

// The surface/surface marching's test of a step on the groups of parameters (U1, V1) and (U2, V2) of the box: each
// group that moves keeps its chord within its share of the largest step and, where the track turns (iNewTangent not
// null), its turn and its chord's deflection within the marching's bounds. oNext receives the next step each group
// allows (HUGE_VAL when none moves). A track that does not turn passes a null iNewTangent. ioUnsure (when not null)
// is set when a test the step met lies so near its bound that the marching's own points, off the exact curve by
// rounding, could decide it the other way.
bool KORTrackGroupsAccept(const KORMathIntervalND& iBox, double iMaxStep, double iDeflection, const double* iFrom,
                          const double* iTo, const double* iTangent, const double* iNewTangent, double iStep,
                          double& oNext, bool* ioUnsure = nullptr);

// Whether a value compared with iLimit lies within the reach of the marching's rounding of it: a relative 1e-6 of the
// limit, and at least the 1e-8 by which a placed point may differ from a marched one.
bool KORTrackDecisionUnsure(double iValue, double iLimit);

#endif
