#ifndef KORExtrudeDefLinear_h
#define KORExtrudeDefLinear_h

#include "KORExtrudeDefMatrix.h"

// The translation along a straight center line: a profile is swept by s.D for s from the signed
// distance s0 of the line's start from the origin to that s1 of its end, and placed at a center point P
// by the translation P - O.
class KORExtrudeDefLinear : public KORExtrudeDefMatrix
{
public:
  explicit KORExtrudeDefLinear(KORGeoFactory* iFactory);
  ~KORExtrudeDefLinear() override;

  KORMathDirection GetDeriv(const KORSurface* iSurface, const KORSurParam& iParam, const KORCurve* iCenter) override;
  KORSurface* Multiply(KORCurve* iProfile, KORCurve* iCenter, KORExtrudeParametrization& oParametrization) override;
  // The segment P + [s0, s1].D.
  KORCurve* Multiply(KORPoint* iProfile, KORCurve* iCenter) override;
  KORPCurve* PMultiply(KORPointOnCurve* iProfile, KORCurve* iCenter, KORPlane* iPlane) override;
  void GetParams(KORPoint* iCenter, KORMathTransformation& oTransformation) override;

  // The direction of a center line and the signed distances of its ends from the origin.
  static void GetParams(const KORCurve* iCenter, KORMathDirection& oDirection, double& oStart, double& oEnd);
};

#endif
