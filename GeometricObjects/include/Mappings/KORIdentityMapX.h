#ifndef KORIdentityMapX_h
#define KORIdentityMapX_h

#include "KORTrivialMapX.h"

// Two curves with the same parameter and limits of their own: the trivial part's low and high are
// the reference curve's, the curve keeps its own. The kinds derived from it re-define the two raw
// maps; equivalents are a raw map clamped into the target curve's limits.
// Record: low, high (reference curve), max gap, low, high (curve) (Doubles).
class KORIdentityMapX : public KORTrivialMapX
{
public:
  // Each pair of ends is ordered.
  KORIdentityMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits, const KORCurve* iCurve,
                  const KORCrvLimits& iCurveLimits, double iMaxGap);
  KORIdentityMapX(const KORCurve* iRefCurve, double iRefLow, double iRefHigh, const KORCurve* iCurve, double iLow,
                  double iHigh, double iMaxGap);
  explicit KORIdentityMapX(const KORIdentityMapX* iOther);
  ~KORIdentityMapX() override;

  KORMapX::Type GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
  // Without a parameter change the curve is replaced. With one, an identity mapping gives a new
  // linear mapping (simplified); a derived kind is updated in place (limits of the replaced curve
  // transformed, curve replaced) and then simplified.
  KORMapX* SetCurve(const KORCurve* iOld, const KORCurve* iNew, const KORMathTransformation1D* iChange) override;
  void Invert() override;
  KORMapX* Duplicate() const override;
  // A trivial mapping when both limit pairs agree within KOREpsg.
  KORMapX* Simplify() override;
  void Dump(KORTOVOutput& ioOutput) const override;
  void AdjustLimits() override;

protected:
  // The record's fields, read before any of them is kept.
  struct IdentityRecord
  {
    double low = 0.0;
    double high = 0.0;
    double maxGap = 0.0;
    double curveLow = 0.0;
    double curveHigh = 0.0;
  };
  static IdentityRecord ReadIdentityRecord(KORTOVStream& ioStream);
  void SetIdentityRecord(const IdentityRecord& iRecord);

  void Compose(const KORMapX* iOther, const KORCurve* iShared) override;
  double GetEquivalentDouble(const KORCurve* iCurve, double iValue, short iOrientation) const override;
  void GetRange(const KORCurve* iCurve, double& oLow, double& oHigh) const override;
  void SetRange(const KORCurve* iCurve, double iLow, double iHigh) override;
  // Raw maps, without clamping: from a curve parameter to the reference curve, and back.
  virtual double GetEquivalentParamOnRefCurve(double iValue, short iOrientation) const;
  virtual double GetEquivalentParamOnCurve(double iValue, short iOrientation) const;
  // The in-place form of SetCurve with a parameter change.
  KORMapX* SetCurveInPlace(const KORCurve* iOld, const KORCurve* iNew, const KORMathTransformation1D& iChange);
  // Exchanges the curves and their limits.
  void InvertIdentity();

  double _curveLow;
  double _curveHigh;
};

#endif
