#ifndef KORPCurveTestGeometry_h
#define KORPCurveTestGeometry_h

#include "KORCanonicalPCurveTOV.h"
#include "KORCurveTestSupport.h"
#include "KORCrvParamRefToCurveTOV.h"
#include "KORGeometryTOV.h"
#include "KORKnotVector.h"
#include "KORManagerTestDefaults.h"
#include "KORMathFunctionXY.h"
#include "KORMathPoint.h"
#include "KORMathPoint2D.h"
#include "KORMathVector.h"
#include "KORPCurveTOV.h"
#include "KORPlane.h"
#include "KORStrictEquationsScope.h"
#include "KORSurParamRefMonoPatch.h"
#include "KORTOVTestGeometry.h"

#include <memory>
#include <vector>

// Supports and curves of a parameter plane for the tests of the p-curve base: they keep the contracts
// that the base needs of the concrete p-curves and of the surfaces, in closed form.

// A surface of one patch given in closed form: point and derivatives up to the third order. It counts
// its locks and the evaluations the p-curve base asks of it.
class KORPCurveTestSurface : public KORGeometryTOV, public KORManagerTestSurfaceDefaults
{
public:
  // The point and the derivatives at (u, v) in the order of KORSurEvalCommand::Evaluations (the
  // normal left null).
  virtual void Local(double iU, double iV, KORMathVector oValues[11]) const = 0;
  KORSurface* Itf() const { return static_cast<KORSurface*>(GetInterface()); }

  const KORSurParamReference* GetParamReference() const { return &_reference; }
  void CreateParam(const double& iU, const double& iV, KORSurParam& oParam) const;
  using KORManagerTestSurfaceDefaults::CreateParam;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const;
  using KORManagerTestSurfaceDefaults::EvalPoint;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const;
  void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand, KORSurEvalLocal& oResult) const;
  void GetGlobalEquation(const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                         const KORMathFunctionXY*& oZ) const;
  void GetMaxLimits(KORSurLimits& oLimits) const;
  using KORManagerTestSurfaceDefaults::GetMaxLimits;
  unsigned char Compare(const KORSurParam& iFirst, const KORSurParam& iSecond) const;
  // The surface is its own representation.
  const KORSurface* GetGeometricRep() const { return Itf(); }
  void Lock() { ++_locks; }
  void Unlock() { --_locks; }
  void GetBoundingBox(KORMathBox&) const { KORManagerTestUnused("GetBoundingBox"); }
  KORMathBox GetBoundingBox() const { KORManagerTestUnused("GetBoundingBox"); }

  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}

  int _locks = 0;
  mutable int _firstDerivCalls = 0;
  mutable int _localCalls = 0;
  mutable long _lastLocalMask = 0;

protected:
  KORPCurveTestSurface(double iUMin, double iUMax);

private:
  KORSurParamRefMonoPatch _reference;
  double _uMin;
  double _uMax;
  std::unique_ptr<KORMathFunctionXY> _coordinates[3];
};

// The plane O + u U + v V, parameters in [-1000, 1000] each way.
class KORPCurveTestPlane : public KORPCurveTestSurface
{
  KORDeclareClass

public:
  KORPCurveTestPlane(const KORMathPoint& iOrigin, const KORMathVector& iU, const KORMathVector& iV);
  KORPlane* Itf() const { return static_cast<KORPlane*>(GetInterface()); }
  void Local(double iU, double iV, KORMathVector oValues[11]) const override;

  int IsATypeOf(unsigned int iTypeCode) const override;
  int GetType() const override { return 200; }
  unsigned char IsClosedU() const { return 0; }
  unsigned char IsClosedV() const { return 0; }
  void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const;
  // The parameters of the orthogonal projection.
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const;
  using KORPCurveTestSurface::GetParam;
  // Onto another test plane: the map of the parameter planes when the images of three points lie on it.
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                           KORMathTransformation2D* oMapping) const;
  // Onto itself.
  unsigned char IsInvariant(const KORMathTransformation& iTransformation, KORMathTransformation2D* oMapping) const
  {
    return IsConfused(iTransformation, Itf(), oMapping);
  }
  KORMathPlane GetAxis() const;
  void GetAxis(KORMathPoint& oOrigin, KORMathDirection& oFirst, KORMathDirection& oSecond) const;
  void GetAxis(KORMathPlane& oPlane) const;
  void GetNormal(KORMathPoint& oPoint, KORMathVector& oNormal) const;
  void SetAxis(const KORMathPlane&) { KORManagerTestUnused("SetAxis"); }

private:
  KORMathPoint _origin;
  KORMathVector _u;
  KORMathVector _v;
};

// The cylinder (R cos u, R sin u, v) about the z axis, closed in u over [0, 2 pi].
class KORPCurveTestCylinder : public KORPCurveTestSurface
{
  KORDeclareClass

public:
  explicit KORPCurveTestCylinder(double iRadius);
  void Local(double iU, double iV, KORMathVector oValues[11]) const override;

  int IsATypeOf(unsigned int iTypeCode) const override;
  int GetType() const override { return 201; }
  unsigned char IsClosedU() const { return 1; }
  unsigned char IsClosedV() const { return 0; }
  void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const;
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const;
  using KORPCurveTestSurface::GetParam;

private:
  double _radius;
};

// A segment A + t (B - A) or a circle C + r (cos t, sin t) of the parameter plane, one arc. The
// segment's maximum limits are [-5, 5] and its limits [0, 1]; the circle's maximum limits are one
// turn, [0, 2 pi], its limits any part of them. The support is given by SetSurface once the curve is
// in its container.
class KORPCurveTestArc : public KORCanonicalPCurveTOV
{
  KORDeclareClass

public:
  static KORPCurveTestArc* Segment(const KORMathPoint2D& iA, const KORMathPoint2D& iB);
  static KORPCurveTestArc* Circle(const KORMathPoint2D& iCentre, double iRadius, double iStart = 0.0,
                                  double iEnd = 6.283185307179586);
  ~KORPCurveTestArc() override;
  KORPCurve* Itf() const { return static_cast<KORPCurve*>(GetInterface()); }
  // The point of the parameter plane at t, from the closed form.
  KORMathPoint2D UV(double iT) const;

  KORSurface* GetSurface() const override { return _support; }
  void SetSurface(KORSurface* iSurface) override;
  using KORPCurveTOV::EvalUV;
  void EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams, KORSurParam* oPoints,
              KORMathVector2D* oVectors) const override;
  void EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
              KORMathVector2D* oFirst, KORMathVector2D* oSecond, KORMathVector2D* oThird) const override;
  void CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const override;
  // Affine maps of the segment, similitudes of the circle.
  void ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                             KORMathTransformation1D* oParamMapping) override;
  double GetPrecisionUV(const KORCrvLimits&) const override { return 0.0; }
  KORCurve::KORSolutionDiagnostic GetParamFromUV(const KORSurParam& iUV, KORCrvParam& oParam) const override;

  KORCrvLimits GetMaxLimits() const override { return MakeLimits(_maxLow, _maxHigh); }
  void GetMaxLimits(KORCrvLimits& oLimits) const override { oLimits = GetMaxLimits(); }
  KORCrvLimits GetLimits() const override { return MakeLimits(_start, _end); }
  void GetLimits(KORCrvLimits& oLimits) const override { oLimits = GetLimits(); }
  KORCrvParam GetStartLimit() const override { return MakeParam(_start); }
  void GetStartLimit(KORCrvParam& oParam) const override { oParam = GetStartLimit(); }
  KORCrvParam GetEndLimit() const override { return MakeParam(_end); }
  void GetEndLimit(KORCrvParam& oParam) const override { oParam = GetEndLimit(); }
  void SetLimits(const KORCrvLimits& iLimits);
  unsigned char IsClosed() const override { return _circle ? 1 : 0; }
  void Clear() override;

  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int iTypeCode) const override;
  int GetType() const override { return _circle ? 151 : 150; }
  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}

  using KORPCurveTOV::GetBoxesUVCache;
  using KORPCurveTOV::GetPEquationsManager;
  int _equationsBuilt = 0;

private:
  explicit KORPCurveTestArc(bool iCircle);

  bool _circle;
  KORSurface* _support = nullptr;
  KORMathPoint2D _a;
  KORMathPoint2D _b;
  double _radius = 0.0;
  double _start = 0.0;
  double _end = 1.0;
  double _maxLow = -5.0;
  double _maxHigh = 5.0;
};

// A polygon of the parameter plane with a knot vector of degree 1 (knots 0, 1, 2, ...; arc a runs
// from vertex a - 1 to vertex a, local parameter in [0, 1]), periodic when closed. The support is given
// by SetSurface once the curve is in its container.
class KORPCurveTestPolygon : public KORPCurveTOV
{
  KORDeclareClass

public:
  KORPCurveTestPolygon(std::vector<KORMathPoint2D> iVertices, bool iClosed);
  // With a knot vector of degree 1 of one arc per side (knots spaced by 1; any index offset and
  // multiplicities), periodic for a closed polygon.
  KORPCurveTestPolygon(std::vector<KORMathPoint2D> iVertices, const KORKnotVector& iKnots);
  ~KORPCurveTestPolygon() override;
  KORPCurve* Itf() const { return static_cast<KORPCurve*>(GetInterface()); }
  // Adds vertices after the last one (or before the first) as new arcs, keeping the caches.
  void AddArcs(const std::vector<KORMathPoint2D>& iVertices, bool iBefore);

  KORSurface* GetSurface() const override { return _support; }
  void SetSurface(KORSurface* iSurface) override;
  using KORPCurveTOV::EvalUV;
  void EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams, KORSurParam* oPoints,
              KORMathVector2D* oVectors) const override;
  void EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
              KORMathVector2D* oFirst, KORMathVector2D* oSecond, KORMathVector2D* oThird) const override;
  void GetPEquationsSize(int& oOffset, int& oMaxCount, int& oFunctions) const override;
  void CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const override;
  void ApplyTransformation2D(const KORMathTransformation2D&, KORMathTransformation1D*) override
  {
    KORManagerTestUnused("ApplyTransformation2D");
  }
  double GetPrecisionUV(const KORCrvLimits&) const override { return 0.0; }

  const KORCrvParamReference* GetParamReference() const override { return &_reference; }
  long GetNumberOfComponent() const override { return _knots.GetNumberOfArcs(); }
  const KORKnotVector* GetKnotVector() const override { return &_knots; }
  KORCrvLimits GetLimits() const override;
  void GetLimits(KORCrvLimits& oLimits) const override { oLimits = GetLimits(); }
  KORCrvLimits GetMaxLimits() const override;
  void GetMaxLimits(KORCrvLimits& oLimits) const override { oLimits = GetMaxLimits(); }
  KORCrvLimits GetInternalMaxLimits(long iArc) const override;
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const override { oLimits = GetInternalMaxLimits(iArc); }
  KORCrvParam GetStartLimit() const override { return GetLimits().GetStartParam(); }
  void GetStartLimit(KORCrvParam& oParam) const override { oParam = GetStartLimit(); }
  KORCrvParam GetEndLimit() const override { return GetLimits().GetEndParam(); }
  void GetEndLimit(KORCrvParam& oParam) const override { oParam = GetEndLimit(); }
  void SetLimits(const KORCrvLimits& iLimits);
  unsigned char IsClosed() const override { return _knots.IsPeriodic(); }
  void Clear() override;

  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int iTypeCode) const override;
  int GetType() const override { return 157; }
  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}

  using KORPCurveTOV::GetBoxesUVCache;
  using KORPCurveTOV::GetPEquationsManager;
  int _equationsBuilt = 0;

private:
  // The two vertices of an arc (caller numbering, wrapped on a closed polygon).
  void Ends(long iArc, KORMathPoint2D& oStart, KORMathPoint2D& oEnd) const;

  KORSurface* _support = nullptr;
  std::vector<KORMathPoint2D> _vertices;
  KORKnotVector _knots;
  KORCrvParamRefToCurveTOV _reference;
  double _start;
  double _end;
};

// A factory root with test supports and curves of their parameter planes in its working container.
class KORPCurveTest : public KORCurveTest
{
protected:
  template <class Object>
  Object* Add(Object* iObject)
  {
    KORTOVAddToContainer(_working, iObject, KORTOVExplicit);
    return iObject;
  }
  // A curve added, then put on its support.
  template <class Curve>
  Curve* On(KORPCurveTestSurface* iSupport, Curve* iCurve)
  {
    Add(iCurve)->SetSurface(iSupport->Itf());
    return iCurve;
  }
  KORPCurveTestPlane* Plane(const KORMathPoint& iOrigin, const KORMathVector& iU, const KORMathVector& iV)
  {
    return Add(new KORPCurveTestPlane(iOrigin, iU, iV));
  }
  // The plane z = 0 with its usual parameters.
  KORPCurveTestPlane* PlaneXY()
  {
    return Plane(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0));
  }
  // The square of side 1 from (0, 0), counter-clockwise, four arcs.
  KORPCurveTestPolygon* Square(KORPCurveTestSurface* iSupport, bool iClosed)
  {
    std::vector<KORMathPoint2D> vertices = {KORMathPoint2D(0, 0), KORMathPoint2D(1, 0), KORMathPoint2D(1, 1),
                                            KORMathPoint2D(0, 1)};
    if (!iClosed)
      vertices.push_back(KORMathPoint2D(0, 0));
    return On(iSupport, new KORPCurveTestPolygon(vertices, iClosed));
  }
};

// A parameter of a curve from its global value.
KORCrvParam KORParamAt(const KORCurve* iCurve, double iGlobal);

#endif
