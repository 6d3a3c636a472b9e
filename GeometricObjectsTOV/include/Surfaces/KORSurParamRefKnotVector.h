#ifndef KORSurParamRefKnotVector_h
#define KORSurParamRefKnotVector_h

#include "KORSurParamReference.h"

class KORSurfaceTOV;

// The parameter reference that a non-canonical surface embeds: in each direction a patch is an arc of
// the surface's knot vector (GetKnotVectorU / GetKnotVectorV, read at every call, so that the
// reference follows every change of the knots) and a local value is the distance from the arc's start
// knot; a direction without knot vector is one patch whose local value is the global value.
//
// The surface is not owned: its constructor binds the reference to itself, and the reference lives
// and dies with it (a copy of a surface binds its own).
class KORSurParamRefKnotVector : public KORSurParamReference
{
public:
  explicit KORSurParamRefKnotVector(const KORSurfaceTOV* iSurface) : _surface(iSurface) {}
  KORSurParamRefKnotVector(const KORSurParamRefKnotVector&) = delete;
  KORSurParamRefKnotVector& operator=(const KORSurParamRefKnotVector&) = delete;
  ~KORSurParamRefKnotVector() override;

  const KORSurfaceTOV* GetSurface() const { return _surface; }

  // 0.
  long IsMonoPatch() const override;
  double ComputeGlobalParamU(const KORParamData& iParam) const override;
  double ComputeGlobalParamV(const KORParamData& iParam) const override;
  void ComputeGlobalParams(const KORParamData& iParamU, double& oGlobalU, const KORParamData& iParamV,
                           double& oGlobalV) const override;
  // The two ends of a range, placed on the arcs inside it: when they fall on different arcs, a low
  // end on the knot that ends its arc moves to the start of the next arc, and a high end on the
  // start of its arc to the end of the previous one (tolerance KOREpsilon (|value| + 1)).
  void ComputeLocalPositionU(double iLow, KORParamData& oLow, double iHigh, KORParamData& oHigh) const override;
  void ComputeLocalPositionU(double iGlobal, KORParamData& oParam) const override;
  void ComputeLocalPositionV(double iLow, KORParamData& oLow, double iHigh, KORParamData& oHigh) const override;
  void ComputeLocalPositionV(double iGlobal, KORParamData& oParam) const override;
  void ComputeLocalPositions(double iGlobalU, KORParamData& oParamU, double iGlobalV,
                             KORParamData& oParamV) const override;

private:
  const KORSurfaceTOV* _surface;
};

#endif
