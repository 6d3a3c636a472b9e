#ifndef KORSetOfPointsMapX_h
#define KORSetOfPointsMapX_h

#include "KORIdentityMapX.h"

#include <vector>

class KORMathSetOfPointsND;

// A mapping given by couples (reference value i, curve value i), each sequence monotone, with linear
// interpolation between couples and, on request, a refinement of the interpolated parameter so that
// the two points correspond. Without couples the raw maps are the identity's.
// Record: the identity record; Long n; then n times reference value, curve value (Doubles).
class KORSetOfPointsMapX : public KORIdentityMapX
{
public:
  // Set (iCount, ...) when iCount > 0.
  KORSetOfPointsMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits, const KORCurve* iCurve,
                     const KORCrvLimits& iCurveLimits, double iMaxGap, long iCount, const double* iRefValues,
                     const double* iCurveValues, short iDuplicate);
  KORSetOfPointsMapX(const KORCurve* iRefCurve, double iRefLow, double iRefHigh, const KORCurve* iCurve, double iLow,
                     double iHigh, double iMaxGap, long iCount, const double* iRefValues, const double* iCurveValues,
                     short iDuplicate);
  // Set (iPoints, iOrder).
  KORSetOfPointsMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits, const KORCurve* iCurve,
                     const KORCrvLimits& iCurveLimits, double iMaxGap, const KORMathSetOfPointsND& iPoints,
                     short iOrder);
  KORSetOfPointsMapX(const KORCurve* iRefCurve, double iRefLow, double iRefHigh, const KORCurve* iCurve, double iLow,
                     double iHigh, double iMaxGap, const KORMathSetOfPointsND& iPoints, short iOrder);
  explicit KORSetOfPointsMapX(const KORSetOfPointsMapX* iOther);
  ~KORSetOfPointsMapX() override;

  // One couple per point of a set of two-dimensional points (input error 0x2000c for fewer
  // coordinates): (reference value, curve value) when iOrder is non-zero, (curve value, reference
  // value) otherwise.
  virtual void Set(const KORMathSetOfPointsND& iPoints, short iOrder);
  // The couples held are replaced. With iDuplicate non-zero the arrays are copied; otherwise the
  // mapping takes them over (arrays made with new[]) when iCount > 0.
  virtual void Set(long iCount, const double* iRefValues, const double* iCurveValues, short iDuplicate);
  // The value of iOthers interpolated at iValue along the monotone iValues (the couples' count).
  virtual double GetEquivalent(const double* iValues, double iValue, const double* iOthers) const;
  // Refines ioT2 so that c2(ioT2) corresponds to c1(iT1), staying in [iLow, iHigh].
  virtual void Reconverge(const KORCurve* iC1, double iT1, const KORCurve* iC2, double& ioT2, double iLow,
                          double iHigh) const;

  // A new two-dimensional set of the couples (reference value, curve value), owned by the caller.
  KORMathSetOfPointsND* CreateMathSetOfPointsND() const;
  long GetNbPoints() const;
  // Couple iIndex (from 0); nothing outside the couples.
  void GetCouple(long iIndex, double& oRefValue, double& oCurveValue) const;

  // The first and last values of the curve's sequence, in increasing order.
  void GetMappingLimits(const KORCurve* iCurve, double& oLow, double& oHigh) const override;
  KORMathFunctionX* CreateFunctionX(short iOrientation) const override;
  short GetOrientation() const override;
  KORMapX::Type GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
  KORMapX* SetCurve(const KORCurve* iOld, const KORCurve* iNew, const KORMathTransformation1D* iChange) override;
  void Invert() override;
  KORMapX* Duplicate() const override;
  // With two couples, a linear mapping when the curves agree at six samples of their limits.
  KORMapX* Simplify() override;
  void Dump(KORTOVOutput& ioOutput) const override;
  void AdjustLimits() override;

protected:
  void Compose(const KORMapX* iOther, const KORCurve* iShared) override;
  double GetEquivalentParamOnRefCurve(double iValue, short iOrientation) const override;
  double GetEquivalentParamOnCurve(double iValue, short iOrientation) const override;

private:
  // Rebuilds the couples over iOther, a set-of-points mapping that shares iShared with this one.
  void ComposeCouples(const KORSetOfPointsMapX& iOther, const KORCurve* iShared);

  std::vector<double> _refValues;
  std::vector<double> _curveValues;
};

#endif
