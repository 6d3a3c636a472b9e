#ifndef KORBezierEndConditions_h
#define KORBezierEndConditions_h

// Bezier end constructions for tangent and curvature (G1 and G2) conditions between pieces, and the
// least-squares placement of the poles next to the ends of a Bezier curve that keeps G2 end conditions
// while minimising a bending energy. Nothing here raises; zero lengths and zero vectors are the
// caller's to avoid.

class KORKnotVector;
class KORMathDirection;
class KORMathNxNFullSymMatrix;
class KORMathPoint;
class KORMathVector;

// A pole for curvature continuity between cubic pieces: with rho = |e - b| / |c - b|,
// (1 - rho) ((1 - rho) a + rho b) + rho e; the reflection 2c - a when b and c coincide within KOREpsg.
void C2BezPt(const KORMathPoint& iA, const KORMathPoint& iB, const KORMathPoint& iC, const KORMathPoint& iE,
             KORMathPoint& oPoint);

// Tangent length of an arc joining iA[0] to iB[0] whose tangents point to iA[1] and iB[1]:
// 2 |chord| / (1 + cos of the mean angle between the chord and the tangents), cosines clamped to [0, 1].
double CalculNormTg(const KORMathPoint* iA, const KORMathPoint* iB);

// The poles after the end point iStart of a Bezier curve of degree iDegree: with iCount >= 1, oPoles[0]
// gives the first derivative lambda T; with iCount >= 2, oPoles[1] gives the second derivative
// mu n (n - 1) T + curvature lambda^2 N, plus w (N x T) / |N x T| when w is not 0.
// iScales = (lambda, mu, w); iFrame = (T, N).
void BezierExtremite(long iDegree, long iCount, const double* iScales, double iCurvature, const KORMathPoint& iStart,
                     const KORMathDirection* iFrame, KORMathPoint* oPoles);

// The second pole B2 after a junction J for curvature continuity. ioPoles holds A0, A1, J, B1 (piece A
// of degree iDegrees[0] ends with A0, A1, J; piece B of degree iDegrees[1] starts with J, B1, B2) and
// receives B2 at index 4. iLengths: the parameter lengths of A's interval at J and of its one or two
// intervals at J (the first again when the knot after it is multiple), then the same for B.
void BezierExtremite2(KORMathPoint* ioPoles, const long* iDegrees, const double* iLengths);
// Generalised rule with two weight arrays of 4 and 6 values, each all ones when null.
void BezierExtremite2(KORMathPoint* ioPoles, const long* iDegrees, const double* iWeights4, const double* iWeights6);
// The lengths and degrees taken from the two pieces' knot vectors (both measured from their first knot).
void BezierExtremite2(KORMathPoint* ioPoles, const KORKnotVector* iKnotVectors);

// Energy E = sum_ij H_ij P'_i . P'_j of a Bezier polygon of iCount poles, minimised over the moves
// P'_2 = P_2 + sum lambda_k V_k (when iStartOrder is 2, iNbStartVectors = 1 or 2 vectors) and
// P'_q = P_q + sum mu_k W_k (when iEndOrder is 2, iNbEndVectors = 1 or 2 vectors), where q is 3 when
// both ends are G2, 1 when iStartOrder is 0 and 2 otherwise. oLambdas receives the start coefficients
// then the end ones; it is left untouched when no end is G2 or the counts do not fit, and set to zero
// when the system is singular.
void ComputeG2Optimisation(const KORMathNxNFullSymMatrix* iEnergy, long iCount, const KORMathPoint* iPoles,
                           long iStartOrder, long iEndOrder, long iNbStartVectors, const KORMathVector* iStartVectors,
                           long iNbEndVectors, const KORMathVector* iEndVectors, double* oLambdas);
// The same with H = G1 + G2 + 0.1 G3 of the Bezier basis of degree iStartOrder + iEndOrder + 1 on
// [0, 1], whose iStartOrder + iEndOrder + 2 poles iPoles holds.
void ComputeG2Optimisation(const KORMathPoint* iPoles, long iStartOrder, long iEndOrder, long iNbStartVectors,
                           const KORMathVector* iStartVectors, long iNbEndVectors, const KORMathVector* iEndVectors,
                           double* oLambdas);
// The same system on raw arrays (3 doubles per pole and per vector); ioLambdas holds a right-hand side
// on entry, from which the pole terms are subtracted before the solve in place.
void FastComputeG2Optimisation(const KORMathNxNFullSymMatrix* iEnergy, long iCount, const double* iPoles,
                               long iStartOrder, long iEndOrder, long iNbStartVectors, const double* iStartVectors,
                               long iNbEndVectors, const double* iEndVectors, double* ioLambdas);

#endif
