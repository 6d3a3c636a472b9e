#ifndef KORIForeignPCurve_h
#define KORIForeignPCurve_h

#include "KORPCurve.h"

class KORForeignPCurveData;

extern const IID IID_KORIForeignPCurve;

// A p-curve whose evaluation is given by foreign data. No class serves it yet.
class KORIForeignPCurve : public KORPCurve
{
  KORDeclareInterface(KORIForeignPCurve)

public:
  virtual KORForeignPCurveData* GetData() const = 0;
};

KORDeclareHandler(KORIForeignPCurve, KORPCurve);

#endif
