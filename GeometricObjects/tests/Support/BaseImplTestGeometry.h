#ifndef BaseImplTestGeometry_h
#define BaseImplTestGeometry_h

#include "KORCurveImpl.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvParamRefMonoArc.h"
#include "KORExpectNear.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORGeometryImpl.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSurParam.h"
#include "KORSurParamRefMonoPatch.h"
#include "KORSurfaceImpl.h"

#include <gtest/gtest.h>

#include <string>

// Test-only canonical geometry built on the base implementations: each replaces only what its tests
// use and leaves the rest to the unavailable-method defaults. Each counts its live instances.

// The point O + t D on the mono-arc reference, limits [0, 1].
class BaseImplLine : public KORCurveImpl
{
  KORDeclareClass

public:
  static int alive;
  BaseImplLine(const KORMathPoint& iOrigin, const KORMathVector& iDirection);
  ~BaseImplLine() override;

  int IsATypeOf(unsigned int iTypeCode) const override;
  using KORCurveImpl::Eval;
  using KORCurveImpl::GetLimits;
  using KORCurveImpl::GetParam;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const;
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const override;
  const KORCrvParamReference* GetParamReference() const override;
  void GetLimits(KORCrvLimits& oLimits) const;

  KORMathPoint GetOrigin() const { return _origin; }
  void GetOrigin(KORMathPoint& oOrigin) const { oOrigin = _origin; }
  KORMathDirection GetDirection() const { return KORMathDirection(_direction); }
  void GetDirection(KORMathDirection& oDirection) const { oDirection = KORMathDirection(_direction); }
  void Set(const KORMathPoint& iOrigin, const KORMathDirection& iDirection);
  void Set(const KORMathPoint& iStart, const KORMathPoint& iEnd);
  void SetOrigin(const KORMathPoint& iOrigin) { _origin = iOrigin; }
  void SetDirection(const KORMathDirection& iDirection) { _direction = iDirection; }

private:
  KORMathPoint _origin;
  KORMathVector _direction;
};

// The circle C + R (cos t e1 + sin t e2), t in [a0, a1].
class BaseImplCircle : public KORCurveImpl
{
  KORDeclareClass

public:
  BaseImplCircle(const KORMathPlane& iPlane, double iRadius, double iStart, double iEnd);

  using KORCurveImpl::Eval;
  using KORCurveImpl::GetLimits;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const;
  // Limits [start angle, end angle] on the mono-arc reference.
  void GetLimits(KORCrvLimits& oLimits) const;
  KORMathPoint PointAt(double iAngle) const;

  void GetSupport(KORMathPlane& oPlane) const { oPlane = _plane; }
  double GetEccentricity() const { return 0.0; }
  void GetOrigin(KORMathPoint& oOrigin) const { oOrigin = _plane.GetOrigin(); }
  KORMathPoint GetOrigin() const { return _plane.GetOrigin(); }
  void SetOrigin(const KORMathPoint& iOrigin) { _plane.SetOrigin(iOrigin); }
  KORMathPlane GetAxis() const { return _plane; }
  double GetRadius() const { return _radius; }
  double GetStartAngle() const { return _start; }
  double GetEndAngle() const { return _end; }
  void Set(double iRadius, const KORMathPlane& iPlane, double iStart, double iEnd);
  void SetRadius(double iRadius) { _radius = iRadius; }

private:
  KORMathPlane _plane;
  double _radius;
  double _start;
  double _end;
};

// The plane O + u e1 + v e2 on the mono-patch reference.
class BaseImplPlane : public KORSurfaceImpl
{
  KORDeclareClass

public:
  static int alive;
  explicit BaseImplPlane(const KORMathPlane& iPlane);
  ~BaseImplPlane() override;

  int IsATypeOf(unsigned int iTypeCode) const override;
  using KORSurfaceImpl::EvalPoint;
  using KORSurfaceImpl::GetParam;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const override;
  const KORSurParamReference* GetParamReference() const override;

  KORMathPlane GetAxis() const { return _plane; }
  void GetAxis(KORMathPoint& oOrigin, KORMathDirection& oFirst, KORMathDirection& oSecond) const;
  void GetAxis(KORMathPlane& oPlane) const { oPlane = _plane; }
  void GetNormal(KORMathPoint& oPoint, KORMathVector& oNormal) const;
  void SetAxis(const KORMathPlane& iPlane) { _plane = iPlane; }

protected:
  KORMathPlane _plane;
};

// A plane that also answers as a point (its origin).
class BaseImplPlanePoint : public BaseImplPlane
{
  KORDeclareClass

public:
  using BaseImplPlane::BaseImplPlane;

  void GetCoord(double& oX, double& oY, double& oZ) const { _plane.GetOrigin().GetCoord(oX, oY, oZ); }
  double GetX() const { return _plane.GetOrigin().GetX(); }
  double GetY() const { return _plane.GetOrigin().GetY(); }
  double GetZ() const { return _plane.GetOrigin().GetZ(); }
  KORMathPoint GetMathPoint() const { return _plane.GetOrigin(); }
  void GetMathPoint(KORMathPoint& oPoint) const { oPoint = _plane.GetOrigin(); }
  void SetCoord(double, double, double) {}
  void SetX(double) {}
  void SetY(double) {}
  void SetZ(double) {}
};

// A point with settable coordinates.
class BaseImplPoint : public KORGeometryImpl
{
  KORDeclareClass

public:
  explicit BaseImplPoint(const KORMathPoint& iPoint) : _point(iPoint) {}

  void GetCoord(double& oX, double& oY, double& oZ) const { _point.GetCoord(oX, oY, oZ); }
  double GetX() const { return _point.GetX(); }
  double GetY() const { return _point.GetY(); }
  double GetZ() const { return _point.GetZ(); }
  KORMathPoint GetMathPoint() const { return _point; }
  void GetMathPoint(KORMathPoint& oPoint) const { oPoint = _point; }
  void SetCoord(double iX, double iY, double iZ) { _point.SetCoord(iX, iY, iZ); }
  void SetX(double iX) { _point.SetX(iX); }
  void SetY(double iY) { _point.SetY(iY); }
  void SetZ(double iZ) { _point.SetZ(iZ); }

private:
  KORMathPoint _point;
};

// A cylinder of radius R about the third direction of an axis system.
class BaseImplCylinder : public KORSurfaceImpl
{
  KORDeclareClass

public:
  BaseImplCylinder(const KORMathAxis& iAxis, double iRadius) : _axis(iAxis), _radius(iRadius) {}

  void GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond, KORMathVector& oThird) const;
  void GetAxis(KORMathAxis& oAxis) const { oAxis = _axis; }
  KORMathAxis GetAxis() const { return _axis; }
  void SetOrigin(const KORMathPoint& iOrigin) { _axis.SetOrigin(iOrigin); }
  double GetRadius() const { return _radius; }
  double GetStartLength() const { return -1.0; }
  double GetEndLength() const { return 2.0; }
  double GetStartAngle() const { return 0.0; }
  double GetEndAngle() const { return 3.0; }
  void SetRadius(double iRadius) { _radius = iRadius; }
  void SetLength(double, double) {}
  void SetAngle(double, double) {}

private:
  KORMathAxis _axis;
  double _radius;
};

// A cone of start radius R and semi-angle A about the third direction of an axis system, its apex on
// that direction below the origin.
class BaseImplCone : public KORSurfaceImpl
{
  KORDeclareClass

public:
  BaseImplCone(const KORMathAxis& iAxis, double iStartRadius, double iSemiAngle)
    : _axis(iAxis), _startRadius(iStartRadius), _semiAngle(iSemiAngle)
  {
  }

  void GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond, KORMathVector& oThird) const;
  void GetAxis(KORMathAxis& oAxis) const { oAxis = _axis; }
  KORMathAxis GetAxis() const { return _axis; }
  void SetOrigin(const KORMathPoint& iOrigin) { _axis.SetOrigin(iOrigin); }
  double GetConeAngle() const { return 2.0 * _semiAngle; }
  double GetStartRadius() const { return _startRadius; }
  double GetStartAngle() const { return 0.5; }
  double GetEndAngle() const { return 2.5; }
  double GetStartRuleLength() const { return -1.0; }
  double GetEndRuleLength() const { return 3.0; }
  double GetUScale() const { return _uScale; }
  void SetUScale(double iScale) { _uScale = iScale; }
  double GetVScale() const { return 4.0; }
  void SetVScale(double) {}
  double GetVShift() const { return 0.25; }
  void SetVShift(double) {}
  double GetSemiAngle() const { return _semiAngle; }
  KORMathPoint GetApex() const;
  void GetApex(KORMathPoint& oApex) const { oApex = GetApex(); }
  double GetRadiusAtV(double iV) const { return _startRadius + iV; }

private:
  KORMathAxis _axis;
  double _startRadius;
  double _semiAngle;
  double _uScale = 2.0;
};

// Queries iIID on a new implementation object and gives the implementation's creation reference
// to the interface, which then holds the only reference.
template <class Itf>
Itf* BaseImplInterfaceOf(KORBaseUnknown* iImplementation)
{
  void* found = nullptr;
  const HRESULT result = iImplementation->QueryInterface(Itf::ClassId(), &found);
  iImplementation->Release();
  if (result != S_OK)
    return nullptr;
  return static_cast<Itf*>(static_cast<KORBaseUnknown*>(found));
}

// What a raised internal error carried.
struct BaseImplRaised
{
  bool raised = false;
  unsigned int id = 0;
  int textCount = 0;
  std::string text;
  std::string file;
};

template <class Call>
BaseImplRaised BaseImplCatchInternal(Call iCall)
{
  BaseImplRaised result;
  try
  {
    iCall();
  }
  catch (const KORGeometricObjectsInternalError& iError)
  {
    result.raised = true;
    result.id = iError.GetId();
    result.textCount = iError.GetStringParameterCount();
    result.text = iError.GetStringParameterCount() > 0 ? iError.GetStringParameter(1) : "";
    result.file = iError.GetFile();
  }
  return result;
}

// Expects the unavailable-method error with "iClass::iOperation" from iClass's source.
inline void BaseImplExpectUnavailable(const BaseImplRaised& iRaised, const std::string& iClass, const std::string& iOperation)
{
  EXPECT_TRUE(iRaised.raised) << iClass << "::" << iOperation;
  EXPECT_EQ(iRaised.id, 0x20001u) << iOperation;
  EXPECT_EQ(iRaised.textCount, 1) << iOperation;
  EXPECT_EQ(iRaised.text, iClass + "::" + iOperation);
  EXPECT_EQ(iRaised.file, "GeometricObjects\\GeometricImpl.m\\src\\" + iClass) << iOperation;
}

// Points and vectors of the base implementations agree to 1e-12 unless a test says otherwise.
inline void BaseImplExpectNear(const KORMathPoint& iActual, const KORMathPoint& iExpected, double iTolerance = 1e-12)
{
  KORExpectNearPoint(iActual, iExpected, iTolerance);
}

inline void BaseImplExpectNear(const KORMathVector& iActual, const KORMathVector& iExpected, double iTolerance = 1e-12)
{
  KORExpectNearVector(iActual, iExpected, iTolerance);
}

#endif
