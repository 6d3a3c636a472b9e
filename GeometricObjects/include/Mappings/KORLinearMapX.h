#ifndef KORLinearMapX_h
#define KORLinearMapX_h

#include "KORIdentityMapX.h"

// reference parameter = scale x curve parameter + shift.
// Record: the identity record, then scale, shift (Doubles).
class KORLinearMapX : public KORIdentityMapX
{
public:
  KORLinearMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits, const KORCurve* iCurve,
                const KORCrvLimits& iCurveLimits, double iMaxGap, double iScale, double iShift);
  KORLinearMapX(const KORCurve* iRefCurve, double iRefLow, double iRefHigh, const KORCurve* iCurve, double iLow,
                double iHigh, double iMaxGap, double iScale, double iShift);
  // The mapping taking curve parameter iC1 to reference parameter iR1 and iC2 to iR2.
  KORLinearMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits, const KORCurve* iCurve,
                const KORCrvLimits& iCurveLimits, double iMaxGap, double iR1, double iC1, double iR2, double iC2);
  // The mapping of the reference limits onto the curve limits, ends to ends for an orientation of 0
  // or more, crossed for a negative one.
  KORLinearMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits, const KORCurve* iCurve,
                const KORCrvLimits& iCurveLimits, double iMaxGap, short iOrientation);
  explicit KORLinearMapX(const KORLinearMapX* iOther);
  ~KORLinearMapX() override;

  void Set(double iScale, double iShift);
  // Curve parameter iC1 goes to reference parameter iR1, iC2 to iR2; equal iC1 and iC2 raise the
  // input error 0x20019.
  void Set(double iR1, double iC1, double iR2, double iC2);
  // The scale and shift, or those of the inverse map when iInverse is non-zero.
  double GetScale(short iInverse) const;
  double GetShift(short iInverse) const;

  KORMathFunctionX* CreateFunctionX(short iOrientation) const override;
  short GetOrientation() const override;
  KORMapX::Type GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
  KORMapX* SetCurve(const KORCurve* iOld, const KORCurve* iNew, const KORMathTransformation1D* iChange) override;
  void Invert() override;
  KORMapX* Duplicate() const override;
  // An identity or trivial mapping when the scale is 1 and the shift 0 within KOREpsg.
  KORMapX* Simplify() override;
  void Dump(KORTOVOutput& ioOutput) const override;
  void AdjustLimits() override;

protected:
  void Compose(const KORMapX* iOther, const KORCurve* iShared) override;
  double GetEquivalentParamOnRefCurve(double iValue, short iOrientation) const override;
  double GetEquivalentParamOnCurve(double iValue, short iOrientation) const override;

  double _scale;
  double _shift;
};

#endif
