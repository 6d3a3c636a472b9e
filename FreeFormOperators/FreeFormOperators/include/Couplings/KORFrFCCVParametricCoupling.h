#ifndef KORFrFCCVParametricCoupling_h
#define KORFrFCCVParametricCoupling_h

#include "KORFrFCCvLimits.h"
#include "KORFrFCouplingMk2.h"

#include <vector>

// Couples composite curves of the same arc count arc by arc: x locates one arc (by the breaks, or by
// equal shares of [0, 1]) and a ratio on it, read on that arc of every curve. The curves and breaks
// stay the caller's for the coupling's life.
class KORFrFCCVParametricCoupling : public KORFrFCouplingMk2
{
public:
  KORFrFCCVParametricCoupling(KORFrFCompositeCurve** iCurves, long iCurveCount, long iArcCount, double* iBreaks);
  ~KORFrFCCVParametricCoupling() override = default;

  void GetType(KORCouplingType& oType) const override { oType = KORCCVParametricCoupling; }
  const KORMathInterval* GetCouplingDomain() const override { return GetDomain(); }
  long GetNumberOfCurve() const override { return _curveCount; }
  const KORFrFCompositeCurve* GetOneCompositeCurve(long iIndex) const override;

  using KORFrFCouplingMk2::EvalCouplingParameters;
  // x farther than KOREpsg from the domain raises 0x20002.
  unsigned char EvalCouplingParameters(double iX, long iIndex, long& oArc, KORCrvParam& oParam) const override;
  void EvalCouplingParameters(double iX, long* oArcs, KORCrvParam* oParams) const override;
  using KORFrFCouplingMk2::InvEvalCouplingParameters;
  // Writes the curve parameter's own value into x and answers 0: this kind cannot be inverted.
  unsigned char InvEvalCouplingParameters(long iIndex, long iArc, const KORCrvParam* iParam,
                                          double& oX) const override;
  KORFrFCCvLimits* GetLimits() const override { return const_cast<KORFrFCCvLimits*>(_limits.data()); }

private:
  void Locate(double iX, long& oArc, double& oRatio) const;
  KORCrvParam ParamOnArc(long iCurve, long iArc, double iRatio) const;

  KORFrFCompositeCurve** _curves = nullptr;
  long _curveCount = 0;
  long _arcCount = 0;
  const double* _breaks = nullptr;
  std::vector<KORFrFCCvLimits> _limits;
};

#endif
