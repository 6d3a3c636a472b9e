#ifndef KORSurSurMarchingSteps_h
#define KORSurSurMarchingSteps_h

#include <vector>

class KORFunctionIntersectionSurSur;
class KORMathFunctionXY;
class KORMathImplicitSystem;
class KORMathIntervalND;
class KORMathPoint;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;
class KORSurface;

// What the steps of a surface/surface marching read: the operands and their representations, the
// coordinate functions of both representations, the system S1 - S2 = 0 on them, its 4-dimensional
// domain and the resolution r. A point x is (U1, V1, U2, V2).
struct KORSurSurMarchingSupport
{
  const KORSurface* operands[2] = {nullptr, nullptr};
  const KORSurface* representations[2] = {nullptr, nullptr};
  const KORMathFunctionXY* equations[2][3] = {{nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}};
  KORFunctionIntersectionSurSur* system = nullptr;
  const KORMathIntervalND* domain = nullptr;
  double resolution = 0.0;
};

// The middle of S1(U1, V1) and S2(U2, V2).
void KOREvalSurSurPoint(const KORSurSurMarchingSupport& iSupport, const double* iX, KORMathPoint& oPoint);
// |S1(U1, V1) - S2(U2, V2)|^2.
double KORSurSurSquareGap(const KORSurSurMarchingSupport& iSupport, const double* iX);
// S1(U1, V1) and S2(U2, V2) within r.
bool KORIsSurSurPointValid(const KORSurSurMarchingSupport& iSupport, const double* iX);
// Two intersection points are one: their parameters within the tolerance of their size, or their 3D
// points (iP, iQ) within r and their parameters confused on the operands iMode selects (-1 both, 0 the
// first, 1 the second).
bool KORIsIdenticalSurSurPoint(const KORSurSurMarchingSupport& iSupport, const double* iX, const KORMathPoint& iP,
                               const double* iY, const KORMathPoint& iQ, long iMode);

// Where a tangent at x points with respect to the domain's faces within r: 1 inward, -1 outward, 0
// when x lies on no face (the coordinate deciding last wins).
int KORTangentSenseAtBorder(const KORMathIntervalND& iDomain, const double* iX, const double* iTangent,
                            double iResolution);
// The squared sine of the angle between the two normals at x, KORMathInfinite where a normal vanishes.
double KORSurSurNormalsSquareSine(const KORSurSurMarchingSupport& iSupport, const double* iX);
// Divides the entropy by 100 when x lies on a face of one surface's domain (within r) and away from its
// other faces while the tangent runs along that face: such a point is marched first.
void KORFavourTangentAlongBorder(const KORMathIntervalND& iDomain, const double* iX, const double* iTangent,
                                 double iResolution, double& ioEntropy);
// The largest 3D speed per unit of parameter of both surfaces at x.
double KORSurSurRatioLength(const KORSurSurMarchingSupport& iSupport, const double* iX);

// The intersection as a straight segment in the parameters from x0 along ioTangent to the border of
// the domain, where the surfaces touch along it: true with the segment's two points (each with the
// tangent) in oSegment (of dimension 4, emptied first). ioTangent is turned inward, or cleared where it barely leaves, as the segment
// needs; iMode is the starting-points mode (2: no tangent asked at the ends).
bool KORTangentSolve(const KORSurSurMarchingSupport& iSupport, const double* iX0, double* ioTangent,
                     unsigned char iMode, bool iKeepDirection, KORMathSetOfPointsNDWithVectors& oSegment);
// Both surfaces bend alike (within 0.1 %) across the tangent t at x.
bool KORSameNormalCurvature(const KORSurSurMarchingSupport& iSupport, const double* iX, const double* iTangent);

// Whether a marched set becomes a result curve: two points at least, not a pair of singular ends of a
// march in progress (iMarching), valid on both surfaces, not closed by coming back on itself and, with
// several sets, not made of singular points alone.
bool KORIsSurSurCurveValid(const KORSurSurMarchingSupport& iSupport, const KORMathSetOfPointsNDWithVectors& iSet,
                           bool iSeveral, bool iMarching);
// Whether a set is acceptable on surface iSurface: oClosed tells whether it closes there; a closed set
// must leave its first point on that surface.
bool KORIsSurSurPCurveValid(const KORSurSurMarchingSupport& iSupport, const KORMathSetOfPointsND& iSet,
                            long iSurface, bool& oClosed);

// The solver marches both ways from an interior start, into two tracks leaving x0: they are joined into
// one track through x0 (the backward one reversed, then the forward one), so the component through x0
// is one curve and not two meeting there. Tracks that close on x0 stay as they are.
void KORJoinTracksThroughStart(const KORMathImplicitSystem& iSystem, const double* iX0,
                               std::vector<KORMathSetOfPointsNDWithVectors>& ioTracks);

#endif
