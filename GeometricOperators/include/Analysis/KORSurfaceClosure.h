#ifndef KORSurfaceClosure_h
#define KORSurfaceClosure_h

#include "KORIsoParameter.h"
#include "KORSurLimits.h"
#include "KORTOVOperator.h"

class KORSurParamReport;
class KORSurface;

// Whether a surface closes on itself across u (KORIsoParameterU) or v (any other direction), within its
// limits: G0 when the opposite boundaries coincide at 11 samples within the factory's resolution, G1
// when the normals agree there too. Answers are cached until the limits or the direction change.
// The direction must be set before any question (0x20005 otherwise).
class KORSurfaceClosure : public KORTOVOperator
{
public:
  KORSurfaceClosure(KORGeoFactory* iFactory, KORSurface* iSurface);

  void SetLimits(const KORSurLimits& iLimits);
  void SetIsoparType(KORIsoParameter iDirection);
  // Computes the G0 answer: 1 closed, 0 not.
  int Run() override;
  unsigned char IsClosedG0();
  unsigned char IsClosedG1();
  // A new report from the low boundary to the high one of the direction; the caller deletes it.
  KORSurParamReport* GetParamReport() const;

private:
  void CheckDirection(const char* iAccessor) const;
  // The pair of parameters facing each other across the seam at sample i of 0..10.
  void SamplePair(int iSample, KORSurParam& oLow, KORSurParam& oHigh) const;
  // Whether every sample pair's squared gap stays within the squared resolution.
  template <class Gap>
  bool SamplesAgree(Gap iSquareGap) const;

  KORSurface* _surface;
  KORSurLimits _limits;
  KORIsoParameter _direction = KORIsoParameterNone;
  bool _directionSet = false;
  long _g0 = -1;
  long _g1 = -1;
};

#endif
