#ifndef KORMathFitting_h
#define KORMathFitting_h

class KORMathPoint;
class KORMathPoint2D;
class KORMathVector;

// Least-squares fits of lines, circles and quadrics to points. Each answers 1 when it found its shape
// and 0 when the points do not determine one (outputs then untouched).

// The line oF u + oG v + oD = 0 through the points in the least-squares sense: the coordinate that
// spreads less is regressed on the one that spreads more. With the spread in v at least that in u,
// u = um + (Suv / Svv)(v - vm), written with oF = -1; otherwise v = vm + (Suv / Suu)(u - um), with
// oG = -1 (um, vm the means, S the centred sums of products). 0 with fewer than two distinct points.
int KORMathFitLine2D(long iCount, const KORMathPoint2D* iPoints, double& oF, double& oG, double& oD);

// The algebraic least-squares circle: the centre minimises the sum of (|P - C|^2 - r^2)^2 over the
// points centred at their mean; the radius is the root of the mean squared distance to that centre.
// 0 with fewer than three points or when they are collinear.
int KORMathFitCircle2D(long iCount, const KORMathPoint2D* iPoints, KORMathPoint2D& oCentre, double& oRadius);

// The least-squares plane: through the mean of the points, its unit normal the direction along which
// they spread least. 0 with fewer than three points or when they are collinear.
int KORMathFitPlane(long iCount, const KORMathPoint* iPoints, KORMathPoint& oOrigin, KORMathVector& oNormal);

// The quadric q0 + q1 x + q2 y + q3 z + q4 xy + q5 xz + q6 yz + q7 x^2 + q8 y^2 + q9 z^2 = 0 of the
// algebraic least-squares fit: oCoefficients (q0 to q9) spans the direction of smallest singular value
// of the moment matrix of the monomials, taken on the points centred at their mean and scaled to unit
// size (so that the fit does not depend on where the points lie), then brought back to the points'
// coordinates and scaled to unit length. Points on a quadric give that quadric up to its sign. 0 with no
// point or when the decomposition fails.
int KORMathFitQuadric(long iCount, const KORMathPoint* iPoints, double oCoefficients[10]);

#endif
