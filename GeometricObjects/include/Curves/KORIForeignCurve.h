#ifndef KORIForeignCurve_h
#define KORIForeignCurve_h

#include "KORCurve.h"

class KORForeignCurveData;

extern const IID IID_KORIForeignCurve;

// A curve whose evaluation is given by foreign data.
class KORIForeignCurve : public KORCurve
{
  KORDeclareInterface(KORIForeignCurve)

public:
  virtual KORForeignCurveData* GetData() const = 0;
};

KORDeclareHandler(KORIForeignCurve, KORCurve);

#endif
