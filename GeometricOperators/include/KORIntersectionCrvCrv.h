#ifndef KORIntersectionCrvCrv_h
#define KORIntersectionCrvCrv_h

#include "KORTOVOperator.h"

class KORCrvLimits;
class KORCrvParam;
class KORCurve;

// Intersection of two curves.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORIntersectionCrvCrv : public KORTOVOperator
{
public:
  ~KORIntersectionCrvCrv() override = default;

  // Point results: Beginning goes back before the first, Next advances, true while one is current.
  virtual void BeginningPoint() = 0;
  virtual unsigned char NextPoint() = 0;
  // The current point's parameter on one of the two curves.
  virtual void GetCurveParam(const KORCurve* iCurve, KORCrvParam& oParam) const = 0;
  // Restricts the search to limits of the first and of the second curve (null: the curve's own).
  virtual void UseLimits(const KORCrvLimits* iLimits1, const KORCrvLimits* iLimits2) = 0;

protected:
  explicit KORIntersectionCrvCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORIntersectionCrvCrv*& ioOperator);

#endif
