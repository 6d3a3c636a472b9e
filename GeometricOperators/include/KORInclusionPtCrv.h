#ifndef KORInclusionPtCrv_h
#define KORInclusionPtCrv_h

#include "KORTOVOperator.h"

class KORCrvLimits;
class KORCrvParam;

// Parameters of a curve where a point lies within a tolerance.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORInclusionPtCrv : public KORTOVOperator
{
public:
  ~KORInclusionPtCrv() override = default;

  // Restricts the next Run to those limits of the curve.
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;
  // The parameters where the point lies on the curve within the tolerance: NextPoint advances, true
  // while one is current; GetCrvParam gives it.
  virtual unsigned char NextPoint() = 0;
  virtual void GetCrvParam(KORCrvParam& oParam) = 0;

protected:
  explicit KORInclusionPtCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORInclusionPtCrv* iOperator);

#endif
