#ifndef KORCCVCleaner_h
#define KORCCVCleaner_h

#include "KORSkillValue.h"

class KORFrFCompositeCurve;
class KORGeoFactory;

// Repairs the near-joints of a composite curve: the curves on both sides of a joint are bent on their
// end third so that they meet at one point and leave it with one direction.
class KORCCVCleaner
{
public:
  KORCCVCleaner() = default;
  virtual ~KORCCVCleaner() = default;
  virtual void Run() = 0;
  // The cleaned chain, owned by the caller; the input chain itself when nothing needed cleaning.
  virtual KORFrFCompositeCurve* GetCleanedCCV() = 0;
  // Per curve of the cleaned chain, 1 for a curve the cleaner made; null when nothing was cleaned.
  virtual const long* IsANewCurve() const = 0;

protected:
  KORCCVCleaner(const KORCCVCleaner&) = default;
  KORCCVCleaner& operator=(const KORCCVCleaner&) = default;
};

// Runs the cleaner at once with BASIC; raises 0x20002 ("KORCCVCleaner") when it cannot be made and
// 0x20003 for a null factory or chain.
KORCCVCleaner* CreateCCVCleaner(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv, KORSkillValue iMode);
void Remove(KORCCVCleaner*& ioCleaner);

#endif
