#ifndef KORPointOnEdgeCurve_h
#define KORPointOnEdgeCurve_h

#include "KORPointOnCurve.h"

class KOREdgeCurve;
class KORMK_CHECKUP;

extern const IID IID_KORPointOnEdgeCurve;

// A point on an edge curve, given by its parameters on several of the edge curve's curves.
class KORPointOnEdgeCurve : public KORPointOnCurve
{
  KORDeclareInterface(KORPointOnEdgeCurve)

public:
  virtual void Set(long iNbCurves, const KORCurve** const iCurves, const KORCrvParam* const iParams,
                   const KOREdgeCurve* iEdgeCurve) = 0;
  virtual void CheckPointOnEdgeCurve(double iTolerance, KORMK_CHECKUP* ioCheckUp) = 0;
  virtual void SetParamOn(const KORCurve* iCurve, const KORCrvParam& iParam) = 0;
  virtual long GetSpecsCount() const = 0;
  virtual void GetSpec(long iIndex, const KORCurve*& oCurve, KORCrvParam& oParam) const = 0;
  // Deprecated: use GetParamOn(const KORCurve*, KORCrvParam&).
  virtual KORCrvParam GetParamOn(const KORCurve* iCurve) const = 0;
  virtual unsigned char GetParamOn(const KORCurve* iCurve, KORCrvParam& oParam) const = 0;
};

KORDeclareHandler(KORPointOnEdgeCurve, KORPointOnCurve);

#endif
