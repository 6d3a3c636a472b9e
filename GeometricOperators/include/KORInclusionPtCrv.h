#ifndef KORInclusionPtCrv_h
#define KORInclusionPtCrv_h

#include "KORTOVOperator.h"

// Parameters of a curve where a point lies within a tolerance.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORInclusionPtCrv : public KORTOVOperator
{
public:
  ~KORInclusionPtCrv() override = default;

protected:
  explicit KORInclusionPtCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORInclusionPtCrv* iOperator);

#endif
