#ifndef KORExtractTangentAlongDir_h
#define KORExtractTangentAlongDir_h

#include "KORTOVOperator.h"

// Points of a curve arc whose tangent is along a direction.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORExtractTangentAlongDir : public KORTOVOperator
{
public:
  ~KORExtractTangentAlongDir() override = default;

protected:
  explicit KORExtractTangentAlongDir(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORExtractTangentAlongDir*& ioOperator);

#endif
