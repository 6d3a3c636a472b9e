#ifndef KORInclusionPtSur_h
#define KORInclusionPtSur_h

#include "KORTOVOperator.h"

// Parameters of a surface where a point lies within a tolerance.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORInclusionPtSur : public KORTOVOperator
{
public:
  ~KORInclusionPtSur() override = default;

  // 1: the search also covers the surface's boundary.
  virtual void SetSearchOnBoundary(unsigned char iOnBoundary) = 0;

protected:
  explicit KORInclusionPtSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORInclusionPtSur* iOperator);

#endif
