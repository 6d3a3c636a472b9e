#ifndef KORMergedCurve_h
#define KORMergedCurve_h

#include "KOREdgeCurve.h"

class KORCrvLimits;
class KORMathSetOfPointsND;

extern const IID IID_KORMergedCurve;

// An edge curve merging two confused curves.
class KORMergedCurve : public KOREdgeCurve
{
  KORDeclareInterface(KORMergedCurve)

public:
  // Merge along a set of corresponding parameters.
  virtual void Set(const KORCurve* iCurve1, const KORCrvLimits& iLimits1, const KORCurve* iCurve2,
                   const KORCrvLimits& iLimits2, const KORMathSetOfPointsND& iParams, double iMaxGap) = 0;
  // Linear merge.
  virtual void Set(const KORCurve* iCurve1, const KORCrvLimits& iLimits1, const KORCurve* iCurve2,
                   const KORCrvLimits& iLimits2) = 0;
};

KORDeclareHandler(KORMergedCurve, KOREdgeCurve);

#endif
