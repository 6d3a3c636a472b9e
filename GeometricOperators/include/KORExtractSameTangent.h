#ifndef KORExtractSameTangent_h
#define KORExtractSameTangent_h

#include "KORTOVOperator.h"

// Points of a curve whose tangent is parallel to a direction.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORExtractSameTangent : public KORTOVOperator
{
public:
  ~KORExtractSameTangent() override = default;

protected:
  explicit KORExtractSameTangent(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORExtractSameTangent* iOperator);

#endif
