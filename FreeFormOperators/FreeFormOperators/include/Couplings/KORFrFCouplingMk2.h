#ifndef KORFrFCouplingMk2_h
#define KORFrFCouplingMk2_h

#include "KORFrFCCvParam.h"
#include "KORFrFCoupling.h"

#include <vector>

// The base of the couplings: every operation a kind does not answer gets a neutral default.
class KORFrFCouplingMk2 : public KORFrFCoupling
{
public:
  KORFrFCouplingMk2() = default;
  ~KORFrFCouplingMk2() override;
  KORFrFCouplingMk2(const KORFrFCouplingMk2&) = delete;
  KORFrFCouplingMk2& operator=(const KORFrFCouplingMk2&) = delete;

  const KORListPtrKORCurve* GetCurves() const override { return nullptr; }
  void SetCurves(const KORListPtrKORCurve*) override {}
  const KORFrFCompositeCurve* GetOneCompositeCurve(long) const override { return nullptr; }
  long GetCurveOrientation(long iIndex) const override;
  void SetCurveOrientation(long iIndex, long iOrientation) override;

  unsigned char EvalCouplingParameters(const KORFrFCCvParam&, KORFrFCCvParam*) const override { return 0; }
  unsigned char EvalCouplingParameters(double, long, KORFrFCCvParam&, KORMathVector*,
                                       KORMathVector*) const override
  {
    return 0;
  }
  unsigned char EvalCouplingParameters(double, KORFrFCCvParam*, KORMathVector*, KORMathVector*) const override
  {
    return 0;
  }
  unsigned char EvalCouplingParameters(double, long, KORFrFCCvParam&, KORMathPoint*) const override { return 0; }
  unsigned char EvalCouplingParameters(const KORFrFCCvParam&, long, KORFrFCCvParam&) const override { return 0; }
  void EvalCouplingParameters(double, KORFrFCCvParam*) const override {}
  unsigned char EvalCouplingParameters(double, long, long&, KORCrvParam&) const override { return 0; }
  void EvalCouplingParameters(double, long*, KORCrvParam*) const override {}
  void EvalCouplingParameters(double, KORCrvParam*) const override {}
  unsigned char InvEvalCouplingParameters(long, KORFrFCCvParam&) const override { return 0; }
  unsigned char InvEvalCouplingParameters(long, long, const KORCrvParam*, double&) const override { return 0; }

  void SetPreviousPointMemorization(unsigned char) override {}
  void AddImposedPoints(long, const KORFrFCCvParam**) override {}
  void AddImposedPoints(long, const long**, const KORCrvParam**) override {}
  void AddOneImposedPoint(const KORFrFCCvParam*) override {}
  KORFrFCCvParam* GetOneCouplingPoint(long) const override { return nullptr; }
  KORFrFCCvParam** GetCouplingPoints() const override { return nullptr; }
  void RemoveCouplingPoints() override {}
  void RemoveOneCouplingPoint(long) override {}
  void ReplaceCouplingPoint(long, const KORFrFCCvParam*) override {}
  long GetNumberOfCouplingPoints() const override { return 0; }
  KORFrFCompositeCurveMapping** GetMappings() const override { return nullptr; }
  KORFrFCCvLimits* GetLimits() const override { return nullptr; }
  void SetLimits(const KORFrFCCvLimits*) override {}
  void SetOneLimit(long, long, KORFrFCCvParam) override {}

  // The mean length of the guides through their mappings; 1 without mappings.
  double GetTotalLength() const override;

  virtual void SubEvalCouplingParameters(double, KORFrFCCvParam*) const {}
  virtual void SubEvalCouplingParameters(double, long*, KORCrvParam*) const {}

protected:
  void SetCouplingType(long iType) override { _couplingType = iType; }
  long GetCouplingType() override { return _couplingType; }

  // Every curve starts with orientation +1.
  void ResetOrientations(long iCount);
  // Replaces the stored domain (null clears it).
  void SetDomain(const KORMathInterval* iDomain);
  const KORMathInterval* GetDomain() const { return _domain; }

private:
  KORMathInterval* _domain = nullptr;
  std::vector<long> _orientations;
  long _couplingType = 0;
};

#endif
