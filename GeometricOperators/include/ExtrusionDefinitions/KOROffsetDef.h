#ifndef KOROffsetDef_h
#define KOROffsetDef_h

#include "KORExtrudeDef.h"

class KORMathPoint;

// The extrusion definition that thickens surfaces: a surface placed at a center point becomes its offset
// by the point's third coordinate. Products along center curves are refused.
class KOROffsetDef : public KORExtrudeDef
{
public:
  KOROffsetDef();
  explicit KOROffsetDef(KORGeoFactory* iFactory);
  ~KOROffsetDef() override;

  // The surface's unit normal.
  KORMathDirection GetDeriv(const KORSurface* iSurface, const KORSurParam& iParam, const KORCurve* iCenter) override;
  KORSurface* Multiply(KORCurve* iProfile, KORCurve* iCenter, KORExtrudeParametrization& oParametrization) override;
  KORCurve* Multiply(KORPoint* iProfile, KORCurve* iCenter) override;
  KORGeometry* Move(KORGeometry* iProfile, KORPoint* iCenter) override;
  KORPCurve* PMultiply(KORPointOnCurve* iProfile, KORCurve* iCenter, KORPlane* iPlane) override;
  KORPCurve* PMove(KORCurve* iProfile, KORPointOnCurve* iCenter, KORPlane* iPlane) override;

private:
  static double GetOffset(const KORMathPoint& iPoint);
};

#endif
