#ifndef KORCrvParamReferenceOlv_h
#define KORCrvParamReferenceOlv_h

#include "KORCrvParamReference.h"

class KORCurveOlv;

// The parameter reference of a legacy curve. A legacy NURBS curve's parameter is global already; every
// other legacy curve gives each arc one unit of global parameter whatever its local range, so the
// global value is (arc - 1) + local and a whole number other than 0 names the end of the preceding arc.
class KORCrvParamReferenceOlv : public KORCrvParamReference
{
public:
  explicit KORCrvParamReferenceOlv(const KORCurveOlv* iOwner) : _owner(iOwner) {}
  KORCrvParamReferenceOlv(const KORCrvParamReferenceOlv&) = delete;
  KORCrvParamReferenceOlv& operator=(const KORCrvParamReferenceOlv&) = delete;

  double ComputeGlobalParam(const KORParamData& iParam) const override;
  void ComputeLocalPosition(double iGlobal, KORParamData& oParam) const override;

private:
  const KORCurveOlv* _owner;
};

#endif
