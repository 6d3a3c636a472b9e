#ifndef KORSurTo2DDevMapping_h
#define KORSurTo2DDevMapping_h

#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORSurParam.h"
#include "KORSurTo2DMapping.h"

class KORCurve;
class KORMathFunctionXY;
class KORSurLimits;
class KORSurface;

// The local development of one surface of revolution (or of a plane through an auxiliary disc about the
// axis): Y = rho0 (theta0 + (w - w0) / k) with w the angle parameter; X, a function of the meridian
// parameter t, is left to the derived kinds.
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
  // The meridian through the reference at a meridian parameter of R, with its tangent on demand.
  KORMathPoint MeridianPoint(double iT, KORMathVector* oTangent) const;
  // The meridian parameter t and angle parameter w on R of a parameter of the surface, with
  // oJacobian = (dt/du, dt/dv, dw/du, dw/dv); and back, with oJacobian = (du/dt, du/dw, dv/dt, dv/dw).
  void ToMeridianAndAngle(double iU, double iV, double& oT, double& oW, double* oJacobian) const;
  void FromMeridianAndAngle(double iT, double iW, double& oU, double& oV, double* oJacobian) const;
  // Y and the derivatives of (X, Y) by (u, v) from dX/dt, the angle parameter and the Jacobian of
  // ToMeridianAndAngle.
  void Compose(double iDxDt, double iW, const double* iJacobian, double& oY, double& oDxDu, double& oDxDv,
               double& oDyDu, double& oDyDv) const;
  // (u, v) and their derivatives by (X, Y) from the meridian parameter t, dt/dX and Y.
  void Decompose(double iT, double iDtDx, double iY, double& oU, double& oV, double& oDuDx, double& oDuDy,
                 double& oDvDx, double& oDvDy) const;
  // The range of the meridian parameter of R over the given limits (the disc's for a plane).
  void MeridianRange(const KORSurLimits& iLimits, double& oT0, double& oT1) const;
  // Raises 0x20002 with iText: nothing is left in the factory.
  [[noreturn]] void Refuse(const char* iText);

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
  // The equations of R (those of the surface, or of the locked disc).
  const KORMathFunctionXY* _rx = nullptr;
  const KORMathFunctionXY* _ry = nullptr;
  const KORMathFunctionXY* _rz = nullptr;

private:
  KORCurve* _discLine = nullptr;

  void MakeDisc(KORSurface* iPlane, const KORMathPoint& iVertexPoint, const KORMathLine& iAxis);
  void TakeFrame(KORSurface* iSurface, KORMathPoint& oOrigin, KORMathVector& oDirection);
  void Release();
  KORMathPoint RPoint(double iT, double iW) const;
  KORMathVector RByAngle(double iT, double iW) const;
  // The parameters of R are those of the surface, possibly exchanged.
  void Exchange(double iA, double iB, double& oA, double& oB, double* oJacobian) const;
};

#endif
