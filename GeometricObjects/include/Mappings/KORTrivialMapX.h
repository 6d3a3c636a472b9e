#ifndef KORTrivialMapX_h
#define KORTrivialMapX_h

#include "KORMapX.h"

// Two curves with the same parameter and the same limits [low, high] (low <= high).
// Record: low, high, max gap (Doubles).
class KORTrivialMapX : public KORMapX
{
public:
  // Ends given in decreasing order are swapped.
  KORTrivialMapX(const KORCurve* iRefCurve, const KORCrvLimits& iLimits, const KORCurve* iCurve, double iMaxGap);
  KORTrivialMapX(const KORCurve* iRefCurve, double iLow, double iHigh, const KORCurve* iCurve, double iMaxGap);
  explicit KORTrivialMapX(const KORTrivialMapX* iOther);
  ~KORTrivialMapX() override;

  void SetLimits(const KORCurve* iCurve, const KORCrvLimits& iLimits) override;
  void GetLimits(const KORCurve* iCurve, KORCrvParam& oLow, KORCrvParam& oHigh) const override;
  void GetLimits(const KORCurve* iCurve, KORCrvLimits& oLimits) const override;
  double GetMaxGap() const override;
  // Largest distance between equivalent points at eleven samples of the reference limits, plus the
  // max gap of each curve that is an edge curve.
  double ComputeMaxGap() override;
  KORMapX::Type GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
  void GetEquivalentParam(const KORCurve* iCurve, const KORCrvParam& iParam, KORCrvParam& oParam,
                          short iOrientation) const override;
  const KORCurve* GetCurve() const override;
  KORMapX* SetCurve(const KORCurve* iOld, const KORCurve* iNew, const KORMathTransformation1D* iChange) override;
  void SetCurves(const KORCurve* iRefCurve, const KORCurve* iCurve) override;
  void Invert() override;
  KORMapX* Duplicate() const override;
  KORMapX* Clone(KORCloneManager& ioManager) const override;
  short IsContaining(const KORCurve* iCurve) const override;
  void Dump(KORTOVOutput& ioOutput) const override;

protected:
  void Compose(const KORMapX* iOther, const KORCurve* iShared) override;
  double GetEquivalentDouble(const KORCurve* iCurve, double iValue, short iOrientation) const override;

  // The global limits kept for a curve of either side (input error 0x20019 for another curve).
  virtual void GetRange(const KORCurve* iCurve, double& oLow, double& oHigh) const;
  virtual void SetRange(const KORCurve* iCurve, double iLow, double iHigh);
  // Replaces iOld (the reference curve or the curve) by iNew.
  void ReplaceCurve(const KORCurve* iOld, const KORCurve* iNew);

  const KORCurve* _curve;
  double _maxGap;
  double _low;
  double _high;
};

#endif
