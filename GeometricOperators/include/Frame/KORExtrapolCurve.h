#ifndef KORExtrapolCurve_h
#define KORExtrapolCurve_h

#include "KORTOVOperator.h"

class KORCurve;

// Extension of a curve beyond one of its ends by a length; the curve is changed in place. Run raises an
// error of the KORError family when the curve cannot be extended; it answers 0 when the length does not
// exceed the factory's resolution (nothing done), 1 otherwise.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORExtrapolCurve : public KORTOVOperator
{
public:
  ~KORExtrapolCurve() override = default;

  // The curve given at creation, extended by Run.
  KORCurve* GetResult() const { return _curve; }

protected:
  explicit KORExtrapolCurve(KORGeoFactory* iFactory, KORCurve* iCurve = nullptr)
    : KORTOVOperator(iFactory), _curve(iCurve)
  {
  }

  KORCurve* _curve;
};

// Deletes the operator; null does nothing.
void Remove(KORExtrapolCurve* iOperator);

#endif
