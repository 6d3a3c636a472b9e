#ifndef KORDistanceMinCrvCrv_h
#define KORDistanceMinCrvCrv_h

#include "KORTOVOperator.h"

// Minimum distance between two curves.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORDistanceMinCrvCrv : public KORTOVOperator
{
public:
  ~KORDistanceMinCrvCrv() override = default;

protected:
  explicit KORDistanceMinCrvCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORDistanceMinCrvCrv* iOperator);

#endif
