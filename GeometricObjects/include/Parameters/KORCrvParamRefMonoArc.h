#ifndef KORCrvParamRefMonoArc_h
#define KORCrvParamRefMonoArc_h

#include "KORCrvParamReference.h"

// Reference of a curve made of one arc: the local value is the global value, the arc is always 1.
class KORCrvParamRefMonoArc : public KORCrvParamReference
{
public:
  constexpr KORCrvParamRefMonoArc() = default;

  double ComputeGlobalParam(const KORParamData& iParam) const override;
  void ComputeLocalPosition(double iGlobal, KORParamData& oParam) const override;
  void ComputeLocalPositions(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                             KORParamData& oParam2) const override;
  void AddGlobalToLocal(const KORParamData& iParam, double iDelta, KORParamData& oParam) const override;
  double SubstractLocalParam(const KORParamData& iParam1, const KORParamData& iParam2) const override;
  void ConvertGlobalToLocal(const double* iGlobals, long iCount, KORParamData* oParams) const override;
  void ConvertLocalToGlobal(const KORParamData* iParams, long iCount, double* oGlobals) const override;
};

#endif
