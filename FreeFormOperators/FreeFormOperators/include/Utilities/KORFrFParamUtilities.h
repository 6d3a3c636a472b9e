#ifndef KORFrFParamUtilities_h
#define KORFrFParamUtilities_h

class KORFrFNurbsMultiForm;
class KORKnotVector;

// Stateless helpers of smoothing and segmentation: parameters fitted into arcs, speed and curvature at
// parameters, a parabola through three samples, knots distributed between break points and one step of
// a knot-spacing regularisation.

// Maps the parameters that fall in each arc of the knot vector linearly onto the whole arc. An arc
// whose parameters span less than 0.0001 raises KORFrFOpeInputError 0x20003 ("Fit", ...) with the
// parameters unchanged.
void ReframeParams(const KORKnotVector* iKnots, long& iCount, double* ioParams);

// Speed |C'| and curvature of the first form at iCount parameters (curvature 0 where the speed is 0).
void EvalParams(KORFrFNurbsMultiForm& iForm, long iCount, double* iParams, double* oSpeeds, double* oCurvatures);

// The parabola through (x0, y0), (the middle of [x0, x2], y1), (x2, y2); the x of the middle sample is
// not used. With iKeepNonNegative 1, a parabola dipping to zero or below inside is replaced by the one
// with the same end values whose minimum is 0. oCoefficients: quadratic, linear, constant (in x).
void CreateParabola(double* iP0, double* iP1, double* iP2, double* oCoefficients, long& iKeepNonNegative);

// Distributes the knots u_0..u_N of the vector (oN = N) between the iBreakCount increasing inner
// breaks: list j (at j x (2N + 2) in oLists) starts with u_0 or break j - 1 and ends with break j (the
// last list ends with u_N), the knot nearest each break being replaced by it; oArcs[j] counts the arcs
// of list j (iBreakCount + 1 counts).
void GetNumberOfSegmentsForBreakPointInterval(KORKnotVector* iKnots, double* iBreaks, long& iBreakCount, long* oArcs,
                                              long& oN, double* oLists);

// One step of the regularisation that lets the knot density change by at most the factor iRatio (> 1)
// across an arc: ioValues (iCount + 1 increasing knots) is redistributed in place, the ends staying;
// oTotal receives the integrated density (iCount when nothing moves). A ratio of 1 or less, or a level
// found in no arc, leaves the knots (or that knot) as they are.
void OneStepQB(double& iRatio, double& oTotal, long& iCount, double* ioValues);

#endif
