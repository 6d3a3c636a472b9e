#ifndef KORFrFCurvilinearCoupling_h
#define KORFrFCurvilinearCoupling_h

#include "KORFrFCouplingMk2.h"

#include <vector>

// Couples composite curves by normalised arc length: x in [0, 1] is the global parameter of every
// curve's mapping (1 - x for a curve turned over). The curves stay the caller's.
class KORFrFCurvilinearCoupling : public KORFrFCouplingMk2
{
public:
  KORFrFCurvilinearCoupling();
  KORFrFCurvilinearCoupling(long iCurveCount, KORFrFCompositeCurve** iCurves);
  ~KORFrFCurvilinearCoupling() override;

  void GetType(KORCouplingType& oType) const override { oType = KORCurvilinearCoupling; }
  const KORMathInterval* GetCouplingDomain() const override { return GetDomain(); }
  long GetNumberOfCurve() const override { return _curveCount; }
  const KORFrFCompositeCurve* GetOneCompositeCurve(long iIndex) const override;

  using KORFrFCouplingMk2::EvalCouplingParameters;
  void EvalCouplingParameters(double iX, KORFrFCCvParam* oParams) const override;
  void EvalCouplingParameters(double iX, long* oArcs, KORCrvParam* oParams) const override;
  using KORFrFCouplingMk2::InvEvalCouplingParameters;
  unsigned char InvEvalCouplingParameters(long iIndex, KORFrFCCvParam& ioParam) const override;
  unsigned char InvEvalCouplingParameters(long iIndex, long iArc, const KORCrvParam* iParam,
                                          double& oX) const override;

private:
  long _curveCount = 0;
  KORFrFCompositeCurve** _curves = nullptr;
  // Owned, one per curve.
  std::vector<KORFrFCompositeCurveMapping*> _mappings;
};

#endif
