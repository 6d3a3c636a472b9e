#ifndef KOREdgeCurveComputation_h
#define KOREdgeCurveComputation_h

#include "KORTOVOperator.h"

class KORCrvLimits;
class KORCrvParam;
class KOREdgeCurve;

// The edge curve that merges two confused curves.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KOREdgeCurveComputation : public KORTOVOperator
{
public:
  ~KOREdgeCurveComputation() override = default;

  // The merged curve of the last Run (it belongs to the factory's container), or null.
  virtual KOREdgeCurve* GetEdgeCurve() const = 0;
  // Fixes the arcs' ends and their pairing: start1 with start2, end1 with end2.
  virtual void SetParameters(const KORCrvParam& iStart1, const KORCrvParam& iEnd1, const KORCrvParam& iStart2,
                             const KORCrvParam& iEnd2) = 0;
  // Takes the arcs from the limits and frees the pairing again.
  virtual void SetLimits(const KORCrvLimits& iLimits1, const KORCrvLimits& iLimits2) = 0;
  // The only tolerance tried (at least KOREpsg); otherwise growing multiples of the resolution are.
  virtual void SetTolerance(double iTolerance) = 0;

protected:
  explicit KOREdgeCurveComputation(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KOREdgeCurveComputation* iOperator);

#endif
