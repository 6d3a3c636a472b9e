#ifndef KORBiRailSweep_h
#define KORBiRailSweep_h

#include "KORGeneralizedSweepSurface.h"

class KORMathDirection;

// A profile slid along two rails: the first rail (the master guide) carries the moving frame and the
// profile is stretched between both rails. The operator assembles the sweep definition and forwards
// every result query to an inner generalized sweep.
class KORBiRailSweep : public KORGeneralizedSweepSurface
{
public:
  ~KORBiRailSweep() override = default;

  // Accepted and ignored.
  virtual void SetMovingFrameType(int iType, const KORMathDirection* iDirection) = 0;
  // 0 the caller's place or axis, 1 the frame at the rails' start, 2 the profile plane's meeting with the
  // master guide, 3 the profile's own axis, 4 as 2, 5 as 2 with the profile ends snapped onto the rails.
  // Other values and the current one are ignored.
  virtual void SetProfilePositionType(long iType) = 0;

protected:
  KORBiRailSweep() = default;
};

// iGuides holds the two rails, the master guide first; the profile is placed by type 1. With BASIC the
// operator runs at once. A null factory, guide array or profile raises 0x20003 and returns null.
KORBiRailSweep* CreateBiRailSweep(KORGeoFactory* iFactory, KORFrFCompositeCurve** iGuides,
                                  KORFrFCompositeCurve* iProfile, KORSkillValue iMode);
// A copy of the rails, profile and frame of iSource, placed by type 0 (as the source's profile lies).
KORBiRailSweep* CreateBiRailSweep(KORBiRailSweep* iSource, KORSkillValue iMode);
// Deletes the operator (the result surfaces stay in the factory) and nulls the pointer.
void Remove(KORBiRailSweep*& ioOperator);

#endif
