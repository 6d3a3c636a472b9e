#ifndef KORCrvLimits_h
#define KORCrvLimits_h

#include "KORCrvParam.h"
#include "KORCrvParamReference.h"
#include "KORIsoParameter.h"
#include "KORParamData.h"
#include "KORVerificationMode.h"

#include <iosfwd>

class KORMathTransformation1D;
class KORSurLimits;
class KORSurParam;
class KORTOVOutput;

// A piece of a curve: two ends stored as (local value, arc number) relative to one reference, or
// nothing when empty. Ends are ordered by arc then local value; reading an end of empty limits raises
// GetLimitsOnEmptyBox.
class KORCrvLimits
{
public:
  KORCrvLimits() = default;
  // Empty limits copy with both ends at (0.0, arc 1).
  KORCrvLimits(const KORCrvLimits& iSource);
  KORCrvLimits& operator=(const KORCrvLimits&) = default;
  KORCrvLimits(const KORCrvParam& iParam1, const KORCrvParam& iParam2, KORVerificationMode iMode);
  KORCrvLimits(const KORParamData& iData1, const KORParamData& iData2, const KORCrvParamReference* iReference,
               KORVerificationMode iMode);
  KORCrvLimits(double iGlobal1, double iGlobal2, const KORCrvParamReference* iReference);

  // Ordered ends from two global values, each located by itself.
  void SetExtremities(double iGlobal1, double iGlobal2, const KORCrvParamReference* iReference);
  void SetExtremities(const KORParamData& iLow, const KORParamData& iHigh, const KORCrvParamReference* iReference);
  void SetLow(const KORCrvParam& iParam);
  void SetHigh(const KORCrvParam& iParam);
  void SetStartParam(const KORCrvParam& iParam);
  void SetEndParam(const KORCrvParam& iParam);
  void SetToEmpty() { _empty = 1; }
  long IsEmpty() const { return _empty; }

  long GetLowArcNumber() const { return _low.arcNumber; }
  long GetHighArcNumber() const { return _high.arcNumber; }
  double GetLowLocalParam() const { return _low.localParam; }
  double GetHighLocalParam() const { return _high.localParam; }
  const KORCrvParamReference* GetReference() const { return _reference; }
  void SetReference(const KORCrvParamReference* iReference) { _reference = iReference; }

  void GetLow(KORCrvParam& oLow) const;
  void GetHigh(KORCrvParam& oHigh) const;
  KORCrvParam GetStartParam() const;
  KORCrvParam GetEndParam() const;
  void GetExtremities(KORCrvParam& oLow, KORCrvParam& oHigh) const;
  double GetLowParam() const;
  double GetHighParam() const;
  void GetExtremities(double& oLow, double& oHigh) const;
  void GetLocalExtremities(double& oLowLocal, double& oHighLocal, long& oLowArc, long& oHighArc) const;

  // Distance in global parameter from the limits to a parameter, 0 inside.
  double DistanceTo(const KORCrvParam& iParam) const;
  // Smallest limits holding the images of both ends.
  void ApplyTransformation1D(const KORMathTransformation1D& iTransformation, KORCrvLimits& oLimits) const;

  // Both empty, or same ends exactly; the references are not compared.
  long operator==(const KORCrvLimits& iOther) const;
  long operator!=(const KORCrvLimits& iOther) const;

  void SetToIntersection(const KORCrvLimits& iLimits1, const KORCrvLimits& iLimits2);
  void SetToUnion(const KORCrvLimits& iLimits1, const KORCrvLimits& iLimits2);
  void AddInside(const KORCrvParam& iParam);
  void AddInside(double iGlobal);
  void AddInside(const KORCrvLimits& iOther);

  long IsIntersecting(const KORCrvLimits& iOther) const;
  long IsContaining(const KORCrvParam& iParam) const;
  long IsContaining(const KORCrvParam& iParam, double iTolerance) const;
  long IsContaining(const KORCrvLimits& iOther) const;
  long IsContaining(const KORCrvLimits& iOther, double iTolerance) const;
  // Containment of the image of iOther, shifted by whole periods when needed; on success ioTransformation
  // keeps the shift that matched.
  long IsContaining(const KORCrvLimits& iOther, KORMathTransformation1D& ioTransformation, double iPeriod,
                    double iTolerance) const;

  // These limits correspond to iLimitsA of another parameter space: the image of iLimitsB, and of a
  // parameter, by the affine map taking iLimitsA onto these limits.
  void GetEquivalentLimits(const KORCrvLimits& iLimitsA, const KORCrvLimits& iLimitsB, KORCrvLimits& oLimits) const;
  void GetEquivalentParam(const KORCrvLimits& iLimitsA, const KORCrvParam& iParam, KORCrvParam& oParam) const;
  // These limits are those of an iso-parametric curve of a surface with limits iSurLimits.
  void GetEquivalentParam(const KORSurLimits& iSurLimits, const KORSurParam& iSurParam, KORIsoParameter iIso,
                          KORCrvParam& oParam) const;
  void GetEquivalentLimits(const KORSurLimits& iSurLimits1, const KORSurLimits& iSurLimits2, KORIsoParameter iIso,
                           KORCrvLimits& oLimits) const;

private:
  KORParamData _low{0.0, 0};
  KORParamData _high{0.0, 0};
  long _empty = 1;
  const KORCrvParamReference* _reference = &KORDefaultCrvParamReference;
};

std::ostream& operator<<(std::ostream& ioStream, const KORCrvLimits& iLimits);
KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORCrvLimits& iLimits);

#endif
