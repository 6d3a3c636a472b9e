#ifndef KORExtrudeDefMatrix_h
#define KORExtrudeDefMatrix_h

#include "KORExtrudeDef.h"

class KORMathTransformation;

// The extrusion definition whose center points place the profile by a rigid transformation: moving a
// profile element to a center point applies the transformation of that point.
class KORExtrudeDefMatrix : public KORExtrudeDef
{
public:
  explicit KORExtrudeDefMatrix(KORGeoFactory* iFactory);
  ~KORExtrudeDefMatrix() override;

  // A moved copy of a point, macro point or surface; null for curves and points lying on geometry.
  KORGeometry* Move(KORGeometry* iProfile, KORPoint* iCenter) override;
  // The profile line moved to the center point, as a p-line of the plane.
  KORPCurve* PMove(KORCurve* iProfile, KORPointOnCurve* iCenter, KORPlane* iPlane) override;

  // The transformation that brings the profile to the center point.
  virtual void GetParams(KORPoint* iCenter, KORMathTransformation& oTransformation) = 0;
};

#endif
