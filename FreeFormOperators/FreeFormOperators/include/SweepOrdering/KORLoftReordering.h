#ifndef KORLoftReordering_h
#define KORLoftReordering_h

#include "KORSkillValue.h"

class KORFrFCompositeCurve;
class KORGeoFactory;

// The order of the bases along the guides of a loft and of the guides along the bases, with the sense of
// each curve against the first of its family; raises "impossible Reordering" when no order fits.
class KORLoftReordering
{
public:
  virtual ~KORLoftReordering() = default;
  virtual void Run() = 0;
  virtual long IsOrientable() const = 0;
  virtual long GetOrderGuide(long iGuide) const = 0;
  virtual long GetOrderBase(long iBase) const = 0;
  virtual long GetSensGuide(long iGuide) const = 0;
  virtual long GetSensBase(long iBase) const = 0;
  virtual double GetMaxDistance() const = 0;
};

// Builds the reordering (curves not owned); with BASIC it runs at once.
KORLoftReordering* CreateLoftReordering(KORGeoFactory* iFactory, long iNbGuides, KORFrFCompositeCurve** iGuides,
                                        long iNbBases, KORFrFCompositeCurve** iBases, KORSkillValue iSkill);
void Remove(KORLoftReordering*& ioReordering);

#endif
