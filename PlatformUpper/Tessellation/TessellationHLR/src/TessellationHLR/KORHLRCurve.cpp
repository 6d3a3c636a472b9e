#include "KORHLRCurve.h"

#include "KORCrvParamReference.h"

namespace
{
// The parameters of hidden-line curves: one arc, its local value the global one.
class HLRCurveParamReference : public KORCrvParamReference
{
public:
  constexpr HLRCurveParamReference() = default;
  double ComputeGlobalParam(const KORParamData& iParam) const override { return iParam.localParam; }
  void ComputeLocalPosition(double iGlobal, KORParamData& oParam) const override { oParam = {iGlobal, 1}; }
};

const HLRCurveParamReference hlrCurveParamReference;
} // namespace

const KORCrvParamReference* KORHLRCurve::GetParamReference() { return &hlrCurveParamReference; }
