#ifndef KORFrFIntersectionCCvCCv_h
#define KORFrFIntersectionCCvCCv_h

#include "KORSkillValue.h"

class KORFrFCCvLimits;
class KORFrFCCvParam;
class KORFrFCompositeCurve;
class KORGeoFactory;

// The crossings of two composite curves, as pairs of composite-curve parameters.
class KORFrFIntersectionCCvCCv
{
public:
  virtual ~KORFrFIntersectionCCvCCv() = default;
  virtual void Run() = 0;
  virtual void SetTolerance(double iTolerance) = 0;
  virtual long GetNumberOfPoints() const = 0;
  // Hands the result array of the first (0) or second (1) chain to the caller (delete[]).
  virtual void GetCCvParams(KORFrFCCvParam*& oParams, long iWhich) = 0;
  virtual long GetNumberOfCCv() const = 0;
  virtual void GetCCvLimits(KORFrFCCvLimits*& oLimits, long iWhich) = 0;
};

// Builds the operator on the two chains and runs it with BASIC; raises 0x20003 for a null chain.
KORFrFIntersectionCCvCCv* CreateFrFIntersectionCCvCCv(KORGeoFactory* iFactory, KORFrFCompositeCurve* iFirst,
                                                      KORFrFCompositeCurve* iSecond, KORSkillValue iSkill);
void Remove(KORFrFIntersectionCCvCCv*& ioOperator);

#endif
