#ifndef KOREllipseArcs_h
#define KOREllipseArcs_h

class KORCrossingCylinderPair;
class KORMathSetOfPointsND;

// Whether two tracks (u1, v1, u2, v2) run along one arc of one ellipse of the crossing cylinders over the same range:
// both ends shared bit for bit (in the same order or reversed) and apart, every point on that ellipse and on no
// other to rounding, and u1 strictly monotone along each, so that both cover the same angles. The cleaning then
// knows them for one curve without interpolating either. False wherever a track was not placed on the exact ellipse
// (marched points lie off it by far more than rounding).
bool KORIsSameEllipseArc(const KORCrossingCylinderPair& iPair, const KORMathSetOfPointsND& iFirst,
                         const KORMathSetOfPointsND& iSecond);

#endif
