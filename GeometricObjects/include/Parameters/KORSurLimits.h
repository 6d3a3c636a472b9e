#ifndef KORSurLimits_h
#define KORSurLimits_h

#include "KORParamData.h"
#include "KORSurParam.h"
#include "KORSurParamReference.h"
#include "KORVerificationMode.h"
#include "KORIsoParameter.h"

#include <iosfwd>

class KORCrvLimits;
class KORCrvParam;
class KORMathBox2D;
class KORMathPoint2D;
class KORMathTransformation2D;
class KORTOVOutput;

// A piece of a surface's parameter plane, kept as its four global values umin, umax, vmin, vmax, or
// nothing when empty. Corners are turned into parameters through the reference only when asked for;
// reading them from empty limits raises GetLimitsOnEmptyBox.
class KORSurLimits
{
public:
  KORSurLimits() = default;
  // Empty limits copy with their four values at 0.0.
  KORSurLimits(const KORSurLimits& iSource);
  KORSurLimits& operator=(const KORSurLimits&) = default;
  KORSurLimits(const KORSurParam& iLow, const KORSurParam& iHigh, KORVerificationMode iMode);
  KORSurLimits(const KORParamData& iLowU, const KORParamData& iLowV, const KORParamData& iHighU,
               const KORParamData& iHighV, const KORSurParamReference* iReference, KORVerificationMode iMode);
  KORSurLimits(const KORMathPoint2D& iLow, const KORMathPoint2D& iHigh, const KORSurParamReference* iReference,
               KORVerificationMode iMode);

  void SetExtremities(const KORParamData& iLowU, const KORParamData& iLowV, const KORParamData& iHighU,
                      const KORParamData& iHighV, const KORSurParamReference* iReference);
  void SetExtremities(double iUMin, double iVMin, double iUMax, double iVMax, const KORSurParamReference* iReference);
  void SetLow(const KORSurParam& iParam);
  void SetHigh(const KORSurParam& iParam);
  void SetStartParam(const KORSurParam& iParam);
  void SetEndParam(const KORSurParam& iParam);
  void SetToEmpty() { _empty = 1; }
  long IsEmpty() const { return _empty; }
  const KORSurParamReference* GetReference() const { return _reference; }
  void SetReference(const KORSurParamReference* iReference) { _reference = iReference; }

  // Corners located as the two ends of an interval: a low corner on a knot goes to the start of the
  // following patch, a high corner to the end of the preceding one.
  void GetLow(KORSurParam& oLow) const;
  void GetHigh(KORSurParam& oHigh) const;
  void GetExtremities(KORSurParam& oLow, KORSurParam& oHigh) const;
  // Corners with each value located by itself.
  KORSurParam GetStartParam() const;
  KORSurParam GetEndParam() const;
  void GetExtremities(double& oUMin, double& oVMin, double& oUMax, double& oVMax) const;
  void GetLocalExtremities(double& oLowU, double& oLowV, double& oHighU, double& oHighV, long& oLowPatchU,
                           long& oLowPatchV, long& oHighPatchU, long& oHighPatchV) const;
  void GetMiddle(double& oU, double& oV) const;
  void Get2DBox(KORMathBox2D& oBox) const;
  // Smallest limits holding the images of the four corners.
  void ApplyTransformation2D(const KORMathTransformation2D& iTransformation, KORSurLimits& oLimits) const;

  void SetToIntersection(const KORSurLimits& iLimits1, const KORSurLimits& iLimits2);
  void SetToUnion(const KORSurLimits& iLimits1, const KORSurLimits& iLimits2);
  void AddInside(const KORSurParam& iParam);
  void AddInside(const KORMathPoint2D& iPoint);
  void AddInside(const KORSurLimits& iOther);

  long IsIntersecting(const KORSurLimits& iOther) const;
  // A gap up to twice the tolerance still intersects.
  long IsIntersecting(const KORSurLimits& iOther, double iTolerance) const;
  long IsContaining(const KORSurParam& iParam) const;
  long Contains(const KORSurParam& iParam) const;
  long IsContaining(const KORSurParam& iParam, double iTolerance) const;
  long IsContaining(const KORSurLimits& iOther) const;
  long IsContaining(const KORSurLimits& iOther, double iTolerance) const;
  // Containment of the image of iOther, shifted by whole periods in u or v when needed; on success
  // ioTransformation keeps the shift that matched.
  long IsContaining(const KORSurLimits& iOther, KORMathTransformation2D& ioTransformation, double iPeriodU,
                    double iPeriodV, double iTolerance) const;
  unsigned char IsEqualU(const KORSurLimits& iOther) const;
  unsigned char IsEqualV(const KORSurLimits& iOther) const;
  long operator==(const KORSurLimits& iOther) const;
  long operator!=(const KORSurLimits& iOther) const;

  // These limits correspond to iLimits of another parameter plane: the image of a parameter by the
  // affine map taking iLimits onto these limits.
  void GetEquivalentParam(const KORSurLimits& iLimits, const KORSurParam& iParam, KORSurParam& oParam) const;
  // The surface parameter of an iso-parametric curve's parameter; iBase gives the fixed direction.
  void GetEquivalentParam(const KORCrvLimits& iCrvLimits, const KORCrvParam& iCrvParam, KORIsoParameter iIso,
                          const KORSurParam& iBase, KORSurParam& oParam) const;

private:
  void OrderValues();

  double _umin = 0.0;
  double _umax = 0.0;
  double _vmin = 0.0;
  double _vmax = 0.0;
  long _empty = 1;
  const KORSurParamReference* _reference = &KORDefaultSurParamReference;
};

std::ostream& operator<<(std::ostream& ioStream, const KORSurLimits& iLimits);
KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORSurLimits& iLimits);

#endif
