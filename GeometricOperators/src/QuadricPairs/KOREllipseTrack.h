#ifndef KOREllipseTrack_h
#define KOREllipseTrack_h

class KORCrossingCylinderPair;
class KORMathImplicitSystem;
class KORMathIntervalND;
class KORMathSetOfPointsNDWithVectors;

// How a track placed on an ellipse of crossing cylinders ends.
enum class KOREllipseTrackEnd
{
  Failed,
  // A step or an end that the marching, off the exact ellipse by rounding, could take otherwise.
  Unsure,
  Singular,
  Face
};

// The marching's step rule along an ellipse of crossing cylinders.
struct KOREllipseTrackSteps
{
  double minStep = 0.0;
  double maxStep = 0.0;
  double deflection = 0.0;
};

// The points the surface/surface marching places along ellipse iEllipse from its point iStart at the angle iTheta,
// the angle running the way of iSense (1 or -1): each step's point is the exact point of the ellipse on the
// hyperplane across the tangent at the step's length (where the marching's corrector converges), the steps chosen by
// the marching's rule (deflection, turn and the (U1, V1), (U2, V2) groups). The track ends exactly at the singular
// point at the angle iStop ahead, or where it leaves iBox, whichever comes first; the start is not added. Tie rule: a
// step passing both the singular point and a face (a singular point on a seam) ends at the singular point, as the
// marching's test of the orientation comes before its test of the box. A face exit within the system's EqualPoints of
// the last point adds no point, as in the marching. Unsure, with the track left as it is, where a test of a step or of
// its end lies so near its bound that the marching's points, off the exact ellipse by rounding, could decide it the
// other way, or where its corrector could land on the other ellipse.
KOREllipseTrackEnd KORPlaceEllipseTrack(const KORCrossingCylinderPair& iPair, const KORMathImplicitSystem& iSystem,
                                        int iEllipse, double iTheta, double iSense, double iStop,
                                        const double iStart[4], const KORMathIntervalND& iBox,
                                        const KOREllipseTrackSteps& iSteps, KORMathSetOfPointsNDWithVectors& ioTrack);

#endif
