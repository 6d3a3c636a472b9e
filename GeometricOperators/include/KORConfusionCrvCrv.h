#ifndef KORConfusionCrvCrv_h
#define KORConfusionCrvCrv_h

#include "KORTOVOperator.h"

// Confusion of two curve arcs within a tolerance.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORConfusionCrvCrv : public KORTOVOperator
{
public:
  ~KORConfusionCrvCrv() override = default;

protected:
  explicit KORConfusionCrvCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORConfusionCrvCrv* iOperator);

#endif
