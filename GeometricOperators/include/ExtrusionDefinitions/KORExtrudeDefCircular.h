#ifndef KORExtrudeDefCircular_h
#define KORExtrudeDefCircular_h

#include "KORExtrudeDefMatrix.h"
#include "KORMathAxis.h"

class KORMathPlane;
class KORMathPoint;

// The rotation about a fixed axis: a center circle about the axis is reduced to its start and end
// angles, a center point to the rotation bringing angle 0 to its angle. A point traces a circle, a
// curve a surface of revolution, made as a plane, cylinder, cone, torus or sphere when the profile
// allows. Angles are measured about the third direction from the first towards the second.
class KORExtrudeDefCircular : public KORExtrudeDefMatrix
{
public:
  KORExtrudeDefCircular(KORGeoFactory* iFactory, const KORMathAxis& iAxis);
  ~KORExtrudeDefCircular() override;

  // The direction of Z x (S(param) - O).
  KORMathDirection GetDeriv(const KORSurface* iSurface, const KORSurParam& iParam, const KORCurve* iCenter) override;
  KORSurface* Multiply(KORCurve* iProfile, KORCurve* iCenter, KORExtrudeParametrization& oParametrization) override;
  // The circle the point traces; null for a point on the axis.
  KORCurve* Multiply(KORPoint* iProfile, KORCurve* iCenter) override;
  KORPCurve* PMultiply(KORPointOnCurve* iProfile, KORCurve* iCenter, KORPlane* iPlane) override;
  void GetParams(KORPoint* iCenter, KORMathTransformation& oTransformation) override;

  // The angle of a point about the axis, in (-pi, pi]; 0 on the axis.
  double GetAngleFromPoint(const KORMathPoint& iPoint) const;
  // The start angle (>= 0) and end angle (<= start + 2 pi) of a center circle.
  void GetParams(const KORCurve* iCenter, double& oStart, double& oEnd) const;
  // The circle a point traces along a center circle.
  void ComputeCircle(KORPoint* iPoint, KORCurve* iCenter, KORMathPlane& oPlane, double& oRadius, double& oStart,
                     double& oEnd) const;
  const KORMathAxis& GetAxis() const { return _axis; }

private:
  // Raises input error 0x20008 when both ends of a straight profile lie on the axis.
  void CheckOffTheAxis(const KORCurve* iLine, const KORCrvLimits& iLimits) const;
  // The canonical surfaces of a straight or round profile; null when none applies.
  KORSurface* MultiplyStraight(const KORCurve* iRep, const KORCrvLimits& iLimits, double iA0, double iA1,
                               KORExtrudeParametrization& ioParametrization);
  KORSurface* MultiplyRound(const KORCurve* iRep, const KORCrvLimits& iLimits, double iA0, double iA1,
                            KORExtrudeParametrization& ioParametrization);

  KORMathAxis _axis;
};

#endif
