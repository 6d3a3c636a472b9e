#ifndef KORExtrapolC2Rules_h
#define KORExtrapolC2Rules_h

class KORKnotVector;
class KORMathPoint;

// What the NURBS curve and surface extensions share: the length rules and the C2 start of the
// quintic piece, on homogeneous poles (w x, w y, w z, w).

inline constexpr long KORExtrapolQuinticDegree = 5;
// The shortest extension, in resolutions.
inline constexpr double KORExtrapolMinimumResolutions = 15.0;

// ioLength capped at a twentieth of the room that the model size leaves beyond iRange; false when
// there is no room, or when the cap falls under iMinimum.
bool KORExtrapolCapToModelSize(double iRange, double iModelSize, double iMinimum, double& ioLength);

// The distinct knots t0 (the end), t1, t2 inwards from the low or the high end whose spans give the
// end derivatives of a clamped B-spline: t2 is t1 unless t1 is a simple knot.
void KORExtrapolKnotTriple(const KORKnotVector& iKnots, bool iHighEnd, double oTriple[3]);

// The first three poles P0 = Q0, P1, P2 of a quintic over [0, iQuinticLength] that leaves the end Q0
// of a strand of degree iDegree with its first and second derivatives (outwards); Q1, Q2 are the next
// poles inwards. Four homogeneous coordinates each.
void KORExtrapolQuinticStart(long iDegree, const double iTriple[3], double iQuinticLength, const double iQ0[4],
                             const double iQ1[4], const double iQ2[4], double oP1[4], double oP2[4]);

// iQuinticLength, halved until the first poles P1 and P2 of KORExtrapolQuinticStart keep at least half
// the end weight: on steep end weights the homogeneous continuation over the full length gives them a
// weight of zero or below, which no Cartesian pole nor a positive rational strip can have, while over a
// shorter quintic their weights tend to the end weight and the junction stays C2 in homogeneous
// coordinates (its knot still reduces exactly).
double KORExtrapolPositiveQuinticLength(long iDegree, const double iTriple[3], double iQuinticLength,
                                        const double iQ0[4], const double iQ1[4], const double iQ2[4]);

// The Cartesian point of a homogeneous pole (w x, w y, w z, w).
KORMathPoint KORExtrapolCartesian(const double iPole[4]);

#endif
