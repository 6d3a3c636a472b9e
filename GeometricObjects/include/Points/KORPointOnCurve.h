#ifndef KORPointOnCurve_h
#define KORPointOnCurve_h

#include "KORPoint.h"

class KORCrvParam;
class KORCurve;

extern const IID IID_KORPointOnCurve;

// A point given by a curve and a parameter on it.
class KORPointOnCurve : public KORPoint
{
  KORDeclareInterface(KORPointOnCurve)

public:
  // Deprecated: use GetParam(KORCrvParam&).
  virtual KORCrvParam GetParam() const = 0;
  virtual void GetParam(KORCrvParam& oParam) const = 0;
  virtual void SetParam(const KORCrvParam& iParam) = 0;
  virtual KORCurve* GetCurve() const = 0;
  virtual void SetCurve(KORCurve* iCurve) = 0;
};

KORDeclareHandler(KORPointOnCurve, KORPoint);

#endif
