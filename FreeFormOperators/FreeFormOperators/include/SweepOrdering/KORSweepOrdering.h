#ifndef KORSweepOrdering_h
#define KORSweepOrdering_h

#include "KORSkillValue.h"

class KORFrFCCvParam;
class KORFrFCompositeCurve;
class KORGeoFactory;

// The order and orientation of the guides and profiles of a sweep, from their mutual minimum distances.
class KORSweepOrdering
{
public:
  virtual ~KORSweepOrdering() = default;
  virtual void Run() = 0;
  virtual long GetGuideOrder(long iGuide) const = 0;
  virtual long GetProfileOrder(long iProfile) const = 0;
  // +1, -1, or 0 when it cannot be told.
  virtual long GetGuideOrientation(long iGuide) const = 0;
  virtual long GetProfileOrientation(long iProfile) const = 0;
  // Copies the G*P parameters on the profiles, guide g and profile k at g + k*G.
  virtual void GetDistMinCCvParamsOnProfiles(KORFrFCCvParam* oParams) const = 0;
  virtual double GetMaxDistance() const = 0;
};

// Builds the ordering (curves not owned) and runs it at once.
KORSweepOrdering* CreateSweepOrdering(KORGeoFactory* iFactory, long iNbGuides, KORFrFCompositeCurve** iGuides,
                                      long iNbProfiles, KORFrFCompositeCurve** iProfiles, KORSkillValue iSkill);
void Remove(KORSweepOrdering*& ioOrdering);

#endif
