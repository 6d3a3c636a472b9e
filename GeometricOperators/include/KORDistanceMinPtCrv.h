#ifndef KORDistanceMinPtCrv_h
#define KORDistanceMinPtCrv_h

#include "KORTOVOperator.h"

// Minimum distance from a point to a curve.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORDistanceMinPtCrv : public KORTOVOperator
{
public:
  ~KORDistanceMinPtCrv() override = default;

protected:
  explicit KORDistanceMinPtCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORDistanceMinPtCrv* iOperator);

#endif
