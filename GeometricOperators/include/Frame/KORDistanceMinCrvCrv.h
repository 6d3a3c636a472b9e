#ifndef KORDistanceMinCrvCrv_h
#define KORDistanceMinCrvCrv_h

#include "KORTOVOperator.h"

class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORPointOnCurve;

// Minimum distance between two curves.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORDistanceMinCrvCrv : public KORTOVOperator
{
public:
  ~KORDistanceMinCrvCrv() override = default;

  virtual void SetLimits(const KORCrvLimits& iLimits1, const KORCrvLimits& iLimits2) = 0;
  virtual double GetDistance() const = 0;
  // A new point of the factory at the result on iCurve; null for a curve that is neither operand.
  virtual KORPointOnCurve* GetPointOnCurve(KORCurve* iCurve) = 0;
  // The result on curve 1 when iCurve is curve 1, else the one on curve 2.
  virtual void GetCurveParam(KORCurve* iCurve, KORCrvParam& oParam) const = 0;

protected:
  explicit KORDistanceMinCrvCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORDistanceMinCrvCrv* iOperator);

#endif
