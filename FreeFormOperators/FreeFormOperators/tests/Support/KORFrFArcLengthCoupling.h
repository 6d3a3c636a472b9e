#ifndef KORFrFArcLengthCoupling_h
#define KORFrFArcLengthCoupling_h

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCouplingMk2.h"
#include "KORMathInterval.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFOperatorSeam.h"

#include <memory>
#include <vector>

// A test double of the imposed-points coupling: w in [0, 1] is the normalised arc length of every
// chain (1 - w for a chain turned over).
class KORFrFArcLengthCoupling : public KORFrFCouplingMk2
{
public:
  KORFrFArcLengthCoupling(long iCount, KORFrFCompositeCurve** iCurves)
  {
    for (long c = 0; c < iCount; ++c)
      _mappings.emplace_back(CreateCompositeCurveMapping(iCurves[c]));
    ResetOrientations(iCount);
  }
  static KORFrFCoupling* Create(KORGeoFactory*, long iCount, KORFrFCompositeCurve** iCurves, KORFrFCCvLimits*,
                                KORFrFCompositeCurveMapping**)
  {
    return new KORFrFArcLengthCoupling(iCount, iCurves);
  }
  void GetType(KORCouplingType& oType) const override { oType = KORImposedPointsCoupling; }
  const KORMathInterval* GetCouplingDomain() const override { return &_domain; }
  long GetNumberOfCurve() const override { return static_cast<long>(_mappings.size()); }
  using KORFrFCouplingMk2::EvalCouplingParameters;
  void EvalCouplingParameters(double iW, KORFrFCCvParam* oParams) const override
  {
    for (std::size_t c = 0; c < _mappings.size(); ++c)
    {
      const double s = GetCurveOrientation(static_cast<long>(c)) == -1 ? 1.0 - iW : iW;
      long index = 0;
      const KORCrvParam param = _mappings[c]->Eval(s, index);
      oParams[c] = KORFrFCCvParam(index, param, s);
    }
  }

private:
  std::vector<std::unique_ptr<KORFrFCompositeCurveMapping>> _mappings;
  KORMathInterval _domain{0.0, 1.0};
};

// Fills the operator seam with the arc-length coupling for the life of a test.
class KORFrFArcLengthCouplingScope
{
public:
  KORFrFArcLengthCouplingScope()
  {
    KORFrFOperatorSeam seam = KORFrFGetOperatorSeam();
    seam.createCoupling = &KORFrFArcLengthCoupling::Create;
    _previous = KORFrFSetOperatorSeam(seam);
  }
  ~KORFrFArcLengthCouplingScope() { KORFrFSetOperatorSeam(_previous); }
  KORFrFArcLengthCouplingScope(const KORFrFArcLengthCouplingScope&) = delete;
  KORFrFArcLengthCouplingScope& operator=(const KORFrFArcLengthCouplingScope&) = delete;

private:
  KORFrFOperatorSeam _previous;
};

#endif
