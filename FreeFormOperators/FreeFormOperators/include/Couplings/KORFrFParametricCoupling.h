#ifndef KORFrFParametricCoupling_h
#define KORFrFParametricCoupling_h

#include "KORCrvLimits.h"
#include "KORFrFCouplingMk2.h"

#include <memory>
#include <vector>

// Couples plain curves by their parameters: x in [0, 1] is the barycentre of each curve's limits
// (1 - x for a curve turned over). Any x is accepted; it cannot be inverted.
class KORFrFParametricCoupling : public KORFrFCouplingMk2
{
public:
  KORFrFParametricCoupling();
  // Copies the list and one limits per listed curve.
  KORFrFParametricCoupling(KORListPtrKORCurve* iCurves, KORCrvLimits* iLimits);
  ~KORFrFParametricCoupling() override;

  void GetType(KORCouplingType& oType) const override { oType = KORParametricCoupling; }
  const KORMathInterval* GetCouplingDomain() const override { return GetDomain(); }
  const KORListPtrKORCurve* GetCurves() const override { return _curves.get(); }
  // Replaces the list and resets the orientations; more curves than limits: 0x20008, nothing changed.
  void SetCurves(const KORListPtrKORCurve* iCurves) override;
  long GetNumberOfCurve() const override;

  using KORFrFCouplingMk2::EvalCouplingParameters;
  void EvalCouplingParameters(double iX, KORCrvParam* oParams) const override;

private:
  std::unique_ptr<KORListPtrKORCurve> _curves;
  std::vector<KORCrvLimits> _limits;
};

#endif
