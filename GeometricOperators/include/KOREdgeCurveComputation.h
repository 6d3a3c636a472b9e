#ifndef KOREdgeCurveComputation_h
#define KOREdgeCurveComputation_h

#include "KORTOVOperator.h"

// The edge curve that merges two confused curves.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KOREdgeCurveComputation : public KORTOVOperator
{
public:
  ~KOREdgeCurveComputation() override = default;

protected:
  explicit KOREdgeCurveComputation(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KOREdgeCurveComputation* iOperator);

#endif
