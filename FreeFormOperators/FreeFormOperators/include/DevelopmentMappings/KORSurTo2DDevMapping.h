#ifndef KORSurTo2DDevMapping_h
#define KORSurTo2DDevMapping_h

#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORSurParam.h"
#include "KORSurTo2DMapping.h"

class KORCurve;
class KORSurLimits;
class KORSurface;

// The local development of one surface of revolution (or of a plane through an auxiliary disc about the
// axis): Y = rho0 (theta0 + (w - w0) / k) with w the angle parameter; X is left to the derived kinds.
class KORSurTo2DDevMapping : public KORSurTo2DMapping
{
public:
  ~KORSurTo2DDevMapping() override;

protected:
  // Raises 0x20002 with the reason when the surface cannot be developed about the axis.
  KORSurTo2DDevMapping(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurLimits& iLimits,
                       const KORMathPoint& iVertexPoint, const KORMathLine& iAxis);

  // Y of an angle parameter, and back.
  double YOf(double iW) const;
  double AngleOf(double iY) const;
  double DyDw() const { return _rho0 * _invK; }
  // The meridian through the reference at its parameter, with its tangent on demand.
  KORMathPoint MeridianPoint(double iT, KORMathVector* oTangent) const;

  KORSurface* _revolution = nullptr;
  KORSurface* _disc = nullptr;
  long _angleAlongU = 0;
  KORMathPoint _referencePoint;
  double _meridianParameter = 0.0;
  KORSurParam _referenceParam;
  double _theta0 = 0.0;
  double _w0 = 0.0;
  double _rho0 = 1.0, _invRho0 = 1.0;
  double _k = 1.0, _invK = 1.0;
  double _sense = 1.0;
  KORCurve* _meridian = nullptr;
  double _meridianOffset = 0.0;
  // Plane: the axis point in the plane's parameters, the rotation of the vertex's direction, the disc's
  // radial scale and offset, the angle-parameter scale.
  double _uc = 0.0, _vc = 0.0, _cosAlpha = 1.0, _sinAlpha = 0.0, _radialScale = 1.0, _radialOffset = 0.0;
  double _angleScale = 1.0;
};

#endif
