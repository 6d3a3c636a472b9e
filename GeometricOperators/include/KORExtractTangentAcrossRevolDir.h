#ifndef KORExtractTangentAcrossRevolDir_h
#define KORExtractTangentAcrossRevolDir_h

#include "KORTOVOperator.h"

// Points of a curve arc whose tangent crosses a revolution direction.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORExtractTangentAcrossRevolDir : public KORTOVOperator
{
public:
  ~KORExtractTangentAcrossRevolDir() override = default;

protected:
  explicit KORExtractTangentAcrossRevolDir(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORExtractTangentAcrossRevolDir*& ioOperator);

#endif
