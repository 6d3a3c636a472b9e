#ifndef KORSurParamRefToSurface_h
#define KORSurParamRefToSurface_h

#include "KORSurParamReference.h"

class KORSurface;

// Reference whose patches are those of a surface's knot vectors, read from the surface at every call;
// each direction works alone, with one patch when the surface has no knot vector in it. The surface
// is not owned and must outlive the reference.
class KORSurParamRefToSurface : public KORSurParamReference
{
public:
  explicit KORSurParamRefToSurface(const KORSurface* iSurface);
  KORSurParamRefToSurface(const KORSurParamRefToSurface&) = default;
  KORSurParamRefToSurface& operator=(const KORSurParamRefToSurface&) = default;

  double ComputeGlobalParamU(const KORParamData& iParam) const override;
  double ComputeGlobalParamV(const KORParamData& iParam) const override;
  void ComputeGlobalParams(const KORParamData& iParamU, double& oGlobalU, const KORParamData& iParamV,
                           double& oGlobalV) const override;
  // Ends of an interval spanning several patches never sit on the far side of a knot.
  void ComputeLocalPositionU(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                             KORParamData& oParam2) const override;
  void ComputeLocalPositionU(double iGlobal, KORParamData& oParam) const override;
  void ComputeLocalPositionV(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                             KORParamData& oParam2) const override;
  void ComputeLocalPositionV(double iGlobal, KORParamData& oParam) const override;
  void ComputeLocalPositions(double iGlobalU, KORParamData& oParamU, double iGlobalV,
                             KORParamData& oParamV) const override;

  ~KORSurParamRefToSurface() override;

private:
  const KORSurface* _surface = nullptr;
};

#endif
