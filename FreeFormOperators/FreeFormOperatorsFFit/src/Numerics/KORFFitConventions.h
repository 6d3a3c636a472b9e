#ifndef KORFFitConventions_h
#define KORFFitConventions_h

// What every routine of the fitting kernel shares. A routine returns 0 on success and 1 on failure;
// its error word (the last argument, set to 0 on entry) then holds the reason, and the routine has
// called the trace hook once with the stage at which it failed and its 11-character tag.

// Error words.
inline constexpr int KORFFitNoConvergence = 11;     // a root iteration did not converge
inline constexpr int KORFFitZeroDerivative = 12;    // zero derivative in a root iteration
inline constexpr int KORFFitRootSolverFailed = 13;  // a polynomial root solver failed
inline constexpr int KORFFitDegenerate = 23;        // degenerate geometry or input
inline constexpr int KORFFitOverflow = 33;          // overflow bound of the cubic solver
inline constexpr int KORFFitPoolExhausted = 36;     // the kernel pool refused a block
inline constexpr int KORFFitMeasureFailed = 68;     // a local parabola or polyline was not measured
inline constexpr int KORFFitNotReached = 81;        // the fit did not reach the tolerance
inline constexpr int KORFFitShortKnotInterval = 142;
inline constexpr int KORFFitTooManyCoordinates = 256;
inline constexpr int KORFFitSingularSystem = 4703;
inline constexpr int KORFFitInputTooSmall = 4712;
inline constexpr int KORFFitSystemTooLarge = 4718;
inline constexpr int KORFFitEqualEndParameters = 4812;
inline constexpr int KORFFitTooManyTangentPoints = 4818;

// Tolerances written into the routines.
inline constexpr double KORFFitEqualReals = 1e-15;   // equality of reals and point positions
inline constexpr double KORFFitBandPivot = 1e-20;    // smallest pivot of the banded factorisation
inline constexpr double KORFFitDensePivot = 1e-38;   // smallest pivot of the dense solver
inline constexpr double KORFFitFarAway = 1e60;       // starting distance of nearest searches

// The trace hook: called once by a failing routine. It keeps the last stage and tag for diagnostics.
int FRFWLTRAC(const int& iStage, const char* iTag, const int& iLength);
// The stage and tag of the last call of the trace hook in this process (0 and "" before any).
int KORFFitLastTraceStage();
const char* KORFFitLastTraceTag();

// Sets the error word, calls the trace hook and returns 1: the failure path of a routine.
inline int KORFFitFail(int& oError, int iWord, int iStage, const char* iTag)
{
  oError = iWord;
  FRFWLTRAC(iStage, iTag, 11);
  return 1;
}

#endif
