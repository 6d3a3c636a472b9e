#ifndef KORMathFunctionMapX_h
#define KORMathFunctionMapX_h

#include "KORIdentityMapX.h"

#include <memory>

// A mapping given by two functions of one variable: f1 from reference-curve parameters to curve
// parameters over its domain [a1, b1], f2 back over [a2, b2]. The mapping owns both.
// Record: the identity record; function record of f1; a1; b1; function record of f2; a2; b2.
class KORMathFunctionMapX : public KORIdentityMapX
{
public:
  // With iDuplicate non-zero the mapping keeps deep duplicates of the functions, otherwise it takes
  // the given ones over.
  KORMathFunctionMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits, const KORCurve* iCurve,
                      const KORCrvLimits& iCurveLimits, double iMaxGap, const KORMathFunctionX* iF1, double iA1,
                      double iB1, const KORMathFunctionX* iF2, double iA2, double iB2, short iDuplicate);
  KORMathFunctionMapX(const KORCurve* iRefCurve, double iRefLow, double iRefHigh, const KORCurve* iCurve, double iLow,
                      double iHigh, double iMaxGap, const KORMathFunctionX* iF1, double iA1, double iB1,
                      const KORMathFunctionX* iF2, double iA2, double iB2, short iDuplicate);
  explicit KORMathFunctionMapX(const KORMathFunctionMapX* iOther);
  ~KORMathFunctionMapX() override;

  // f1 for the reference curve, f2 for the curve.
  const KORMathFunctionX* GetFunction(const KORCurve* iCurve) const;
  // (a1, b1) for the reference curve, (a2, b2) for the curve.
  void GetMappingLimits(const KORCurve* iCurve, double& oLow, double& oHigh) const override;
  KORMathFunctionX* CreateFunctionX(short iOrientation) const override;
  short GetOrientation() const override;
  KORMapX::Type GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Both functions must be present: a function record that reads as none is a damaged record.
  void UnStream(KORTOVStream& ioStream) override;
  KORMapX* SetCurve(const KORCurve* iOld, const KORCurve* iNew, const KORMathTransformation1D* iChange) override;
  void Invert() override;
  KORMapX* Duplicate() const override;
  KORMapX* Simplify() override;
  void Dump(KORTOVOutput& ioOutput) const override;
  void AdjustLimits() override;

protected:
  void Compose(const KORMapX* iOther, const KORCurve* iShared) override;
  double GetEquivalentParamOnRefCurve(double iValue, short iOrientation) const override;
  double GetEquivalentParamOnCurve(double iValue, short iOrientation) const override;

private:
  using Function = std::unique_ptr<const KORMathFunctionX>;

  Function _f1;
  double _a1;
  double _b1;
  Function _f2;
  double _a2;
  double _b2;
};

#endif
