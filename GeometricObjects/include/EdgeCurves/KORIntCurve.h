#ifndef KORIntCurve_h
#define KORIntCurve_h

#include "KOREdgeCurve.h"

class KORPCurve;

extern const IID IID_KORIntCurve;

// An edge curve of an intersection of two parameter-plane curves.
class KORIntCurve : public KOREdgeCurve
{
  KORDeclareInterface(KORIntCurve)

public:
  virtual void Set(KORPCurve* iPCurve1, KORPCurve* iPCurve2) = 0;
  // The other parameter-plane curve of the intersection.
  virtual const KORPCurve* GetCoPCurve(const KORPCurve* iPCurve) const = 0;
};

KORDeclareHandler(KORIntCurve, KOREdgeCurve);

#endif
