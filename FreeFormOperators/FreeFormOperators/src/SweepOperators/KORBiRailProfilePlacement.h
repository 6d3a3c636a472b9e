#ifndef KORBiRailProfilePlacement_h
#define KORBiRailProfilePlacement_h

class KORFrFCompositeCurve;
class KORFrFMovingFrame;
class KORFrFProfile;
class KORFrFSetOfBaseCurves;
class KORFrFSweepShape;
class KORGeoFactory;

// What the placement of a bi-rail profile reads and refreshes: base curve 0 of the set is the profile,
// the shape gives the local frame, the multi-domain shape (may be null) follows the shape's orientation.
struct KORBiRailPlacement
{
  KORGeoFactory* factory = nullptr;
  KORFrFSetOfBaseCurves* baseCurves = nullptr;
  KORFrFSweepShape* shape = nullptr;
  KORFrFSweepShape* multiShape = nullptr;
  KORFrFCompositeCurve* masterGuide = nullptr;
  KORFrFMovingFrame* frame = nullptr;
};

// Places the profile by position type and answers the master profile orientation: +1, or -1 when its
// chord runs against the local frame's first direction (the axis then starts at its end point). Type 0
// answers iOrientation unchanged; type 3 takes the profile's own axis and answers iOrientation too.
// Raises 0x20018 when the profile plane misses the master guide (types 2, 4, 5) or the chord lies along
// the frame's normal, and "GeoOpInSweepClosedProfile_ERR_3006" when the profile's ends coincide within
// the resolution (types 1, 2, 4, 5).
long KORBiRailPlaceProfile(const KORBiRailPlacement& iPlacement, long iType, long iOrientation);

// Moves the ends of base curve 0 onto the profile's points closest to each rail; raises
// "GeoOpInSweepClosedProfile_ERR_3010" when the profile stays farther than the resolution from a rail.
void KORBiRailSnapProfileEnds(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile,
                              KORFrFCompositeCurve* iMasterGuide, KORFrFCompositeCurve* iSecondGuide,
                              KORFrFProfile* ioBaseCurve);

// The shapes share the frame and the coupling, which a multi-domain shape narrows to the domain it works
// on: the frame at t needs the domain of t (the nearest end's domain when none holds it). Null accepted.
void KORBiRailWorkOnDomainOf(KORFrFSweepShape* ioMultiShape, double iT);

// The row of the profile for the checker: the first domain of the multi-domain shape that holds t, or -1
// when t < 0, when no domain holds it or when there is no multi-domain shape.
long KORBiRailProfileRow(const KORFrFSweepShape* iMultiShape, double iT);

#endif
