#ifndef KORReflectCurve_h
#define KORReflectCurve_h

#include "KORTOVOperator.h"

// Reflect lines of a surface for a direction and an angle.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORReflectCurve : public KORTOVOperator
{
public:
  ~KORReflectCurve() override = default;

protected:
  explicit KORReflectCurve(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORReflectCurve* iOperator);

#endif
