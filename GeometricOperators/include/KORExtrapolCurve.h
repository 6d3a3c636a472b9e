#ifndef KORExtrapolCurve_h
#define KORExtrapolCurve_h

#include "KORTOVOperator.h"

// Extension of a curve beyond one of its ends by a length; the curve is changed in place. Run raises an
// error of the KORError family when the curve cannot be extended.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORExtrapolCurve : public KORTOVOperator
{
public:
  ~KORExtrapolCurve() override = default;

protected:
  explicit KORExtrapolCurve(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORExtrapolCurve* iOperator);

#endif
