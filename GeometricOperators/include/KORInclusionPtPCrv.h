#ifndef KORInclusionPtPCrv_h
#define KORInclusionPtPCrv_h

#include "KORTOVOperator.h"

// Parameters of a p-curve where a surface point lies within a tolerance.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORInclusionPtPCrv : public KORTOVOperator
{
public:
  ~KORInclusionPtPCrv() override = default;

protected:
  explicit KORInclusionPtPCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORInclusionPtPCrv* iOperator);

#endif
