#ifndef KORSurParamRefMonoPatch_h
#define KORSurParamRefMonoPatch_h

#include "KORSurParamReference.h"

// Reference of a surface made of one patch: in each direction the local value is the global value and
// the patch is always 1.
class KORSurParamRefMonoPatch : public KORSurParamReference
{
public:
  constexpr KORSurParamRefMonoPatch() = default;

  long IsMonoPatch() const override;
  double ComputeGlobalParamU(const KORParamData& iParam) const override;
  double ComputeGlobalParamV(const KORParamData& iParam) const override;
  void ComputeGlobalParams(const KORParamData& iParamU, double& oGlobalU, const KORParamData& iParamV,
                           double& oGlobalV) const override;
  void ComputeLocalPositionU(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                             KORParamData& oParam2) const override;
  void ComputeLocalPositionU(double iGlobal, KORParamData& oParam) const override;
  void ComputeLocalPositionV(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                             KORParamData& oParam2) const override;
  void ComputeLocalPositionV(double iGlobal, KORParamData& oParam) const override;
  void ComputeLocalPositions(double iGlobalU, KORParamData& oParamU, double iGlobalV,
                             KORParamData& oParamV) const override;
  void AddGlobalToLocalU(const KORParamData& iParam, double iDelta, KORParamData& oParam) const override;
  void AddGlobalToLocalV(const KORParamData& iParam, double iDelta, KORParamData& oParam) const override;
  double SubstractLocalParamU(const KORParamData& iParam1, const KORParamData& iParam2) const override;
  double SubstractLocalParamV(const KORParamData& iParam1, const KORParamData& iParam2) const override;
  void ConvertGlobalToLocal(const KORMathPoint2D* iPoints, long iCount, KORParamData* oParamsU,
                            KORParamData* oParamsV) const override;
  void ConvertLocalToGlobal(const KORParamData* iParamsU, const KORParamData* iParamsV, long iCount,
                            KORMathPoint2D* oPoints) const override;

  ~KORSurParamRefMonoPatch() override = default;
};

#endif
