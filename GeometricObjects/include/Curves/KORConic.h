#ifndef KORConic_h
#define KORConic_h

#include "KORCurve.h"

class KORMathPlane;
class KORMathPoint;

extern const IID IID_KORConic;

// A plane conic.
class KORConic : public KORCurve
{
  KORDeclareInterface(KORConic)

public:
  virtual void GetSupport(KORMathPlane& oPlane) const = 0;
  virtual double GetEccentricity() const = 0;
  virtual void GetOrigin(KORMathPoint& oOrigin) const = 0;
  virtual KORMathPoint GetOrigin() const = 0;
  virtual void SetOrigin(const KORMathPoint& iOrigin) = 0;
  // Deprecated: use GetSupport.
  virtual KORMathPlane GetAxis() const = 0;
};

KORDeclareHandler(KORConic, KORCurve);

#endif
