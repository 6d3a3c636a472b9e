#ifndef KORDistanceMinPtSur_h
#define KORDistanceMinPtSur_h

#include "KORTOVOperator.h"

// Minimum distance from a point to a surface.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORDistanceMinPtSur : public KORTOVOperator
{
public:
  ~KORDistanceMinPtSur() override = default;

  // 1: the search also covers the surface's boundary.
  virtual void SetSearchOnBoundary(unsigned char iOnBoundary) = 0;

protected:
  explicit KORDistanceMinPtSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORDistanceMinPtSur* iOperator);

#endif
