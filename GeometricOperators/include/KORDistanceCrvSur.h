#ifndef KORDistanceCrvSur_h
#define KORDistanceCrvSur_h

#include "KORTOVOperator.h"

// Extremal distances between a curve and a surface.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORDistanceCrvSur : public KORTOVOperator
{
public:
  ~KORDistanceCrvSur() override = default;

protected:
  explicit KORDistanceCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORDistanceCrvSur* iOperator);

#endif
