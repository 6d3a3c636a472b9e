#ifndef KORDistanceSurSur_h
#define KORDistanceSurSur_h

#include "KORTOVOperator.h"

// Extremal distances between two surfaces, or a surface and a plane.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORDistanceSurSur : public KORTOVOperator
{
public:
  ~KORDistanceSurSur() override = default;

protected:
  explicit KORDistanceSurSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORDistanceSurSur* iOperator);

#endif
