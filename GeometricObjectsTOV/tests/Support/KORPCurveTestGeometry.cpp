#include "KORPCurveTestGeometry.h"

#include "KORAngleWindow.h"
#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORGeoFactory.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathLinearX.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORMathTrigonometricX.h"
#include "KORMathVector2D.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORTOVTypeCodes.h"
#include "TIE_KORPCurve.h"
#include "TIE_KORPlane.h"
#include "TIE_KORSurface.h"

#include <cmath>

KORImplementClass(KORPCurveTestPlane, DataExtension, KORGeometryTOV, GeometricObjectsTOVTests)
KORImplementTIE(KORPlane, KORPCurveTestPlane)
KORImplementClass(KORPCurveTestCylinder, DataExtension, KORGeometryTOV, GeometricObjectsTOVTests)
KORImplementTIE(KORSurface, KORPCurveTestCylinder)
KORImplementClass(KORPCurveTestArc, DataExtension, KORCanonicalPCurveTOV, GeometricObjectsTOVTests)
KORImplementTIE(KORPCurve, KORPCurveTestArc)
KORImplementClass(KORPCurveTestPolygon, DataExtension, KORPCurveTOV, GeometricObjectsTOVTests)
KORImplementTIE(KORPCurve, KORPCurveTestPolygon)

namespace
{
using E = KORSurEvalCommand;

// Coordinate iIndex of a test surface as a function of (u, v), with its closed-form partials.
class SurfaceCoordinate : public KORMathFunctionXY
{
public:
  SurfaceCoordinate(const KORPCurveTestSurface& iSurface, int iIndex) : _surface(iSurface), _index(iIndex) {}

  using KORMathFunctionXY::Eval;
  double Eval(const double& iX, const double& iY) const override { return At(iX, iY, E::Point); }
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override
  {
    KORMathVector values[11];
    _surface.Local(iX, iY, values);
    const auto put = [this, &values](double* oValue, E::Evaluations iEvaluation)
    {
      if (oValue)
        *oValue = Of(values[iEvaluation]);
    };
    if (iMask & 1)
      put(oF, E::Point);
    if (iMask & 2)
    {
      put(oFx, E::FirstDerivU);
      put(oFy, E::FirstDerivV);
    }
    if (iMask & 4)
    {
      put(oFxx, E::SecondDerivU2);
      put(oFxy, E::SecondDerivUV);
      put(oFyy, E::SecondDerivV2);
    }
  }
  double EvalFirstDerivX(const double& iX, const double& iY) const override { return At(iX, iY, E::FirstDerivU); }
  double EvalFirstDerivY(const double& iX, const double& iY) const override { return At(iX, iY, E::FirstDerivV); }
  double EvalSecondDerivX2(const double& iX, const double& iY) const override { return At(iX, iY, E::SecondDerivU2); }
  double EvalSecondDerivXY(const double& iX, const double& iY) const override { return At(iX, iY, E::SecondDerivUV); }
  double EvalSecondDerivY2(const double& iX, const double& iY) const override { return At(iX, iY, E::SecondDerivV2); }
  double EvalThirdDerivX3(const double& iX, const double& iY) const override { return At(iX, iY, E::ThirdDerivU3); }
  double EvalThirdDerivX2Y(const double& iX, const double& iY) const override { return At(iX, iY, E::ThirdDerivU2V); }
  double EvalThirdDerivXY2(const double& iX, const double& iY) const override { return At(iX, iY, E::ThirdDerivUV2); }
  double EvalThirdDerivY3(const double& iX, const double& iY) const override { return At(iX, iY, E::ThirdDerivV3); }
  KORMathFunctionXY* Duplicate() const override { return new SurfaceCoordinate(_surface, _index); }

private:
  double Of(const KORMathVector& iVector) const
  {
    return _index == 0 ? iVector.GetX() : (_index == 1 ? iVector.GetY() : iVector.GetZ());
  }
  double At(double iU, double iV, E::Evaluations iEvaluation) const
  {
    KORMathVector values[11];
    _surface.Local(iU, iV, values);
    return Of(values[iEvaluation]);
  }

  const KORPCurveTestSurface& _surface;
  int _index;
};

KORSurParam UVParam(const KORSurface* iSupport, double iU, double iV)
{
  KORSurParam param;
  if (iSupport)
    iSupport->CreateParam(iU, iV, param);
  else
    param.SetParam(iU, iV);
  return param;
}
} // namespace

// --- Surfaces ----------------------------------------------------------------------------------

KORPCurveTestSurface::KORPCurveTestSurface(double iUMin, double iUMax) : _uMin(iUMin), _uMax(iUMax)
{
  for (int c = 0; c < 3; ++c)
    _coordinates[c] = std::make_unique<SurfaceCoordinate>(*this, c);
}

void KORPCurveTestSurface::CreateParam(const double& iU, const double& iV, KORSurParam& oParam) const
{
  oParam.SetParam(iU, iV, &_reference);
}

void KORPCurveTestSurface::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  KORMathVector values[11];
  Local(iParam.GetParamU(), iParam.GetParamV(), values);
  oPoint = KORMathO + values[E::Point];
}

void KORPCurveTestSurface::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  ++_firstDerivCalls;
  KORMathVector values[11];
  Local(iParam.GetParamU(), iParam.GetParamV(), values);
  oDu = values[E::FirstDerivU];
  oDv = values[E::FirstDerivV];
}

void KORPCurveTestSurface::EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                                     KORSurEvalLocal& oResult) const
{
  ++_localCalls;
  _lastLocalMask = iCommand.GetMask();
  oResult.SetCommand(iCommand);
  KORMathVector values[11];
  Local(iParam.GetParamU(), iParam.GetParamV(), values);
  for (int e = 0; e < E::NumberOfEvaluations; ++e)
  {
    const auto evaluation = static_cast<E::Evaluations>(e);
    if (evaluation == E::Normal || !iCommand.IsSetToEval(evaluation))
      continue;
    double xyz[3];
    values[e].GetCoord(xyz);
    oResult.SetValue(evaluation, xyz);
  }
}

void KORPCurveTestSurface::GetGlobalEquation(const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                                             const KORMathFunctionXY*& oZ) const
{
  oX = _coordinates[0].get();
  oY = _coordinates[1].get();
  oZ = _coordinates[2].get();
}

void KORPCurveTestSurface::GetMaxLimits(KORSurLimits& oLimits) const
{
  oLimits.SetExtremities(_uMin, -1000.0, _uMax, 1000.0, &_reference);
}

unsigned char KORPCurveTestSurface::Compare(const KORSurParam& iFirst, const KORSurParam& iSecond) const
{
  KORMathPoint first;
  KORMathPoint second;
  EvalPoint(iFirst, first);
  EvalPoint(iSecond, second);
  return first.DistanceTo(second) > GetResolution() ? 1 : 0;
}

KORPCurveTestPlane::KORPCurveTestPlane(const KORMathPoint& iOrigin, const KORMathVector& iU, const KORMathVector& iV)
  : KORPCurveTestSurface(-1000.0, 1000.0), _origin(iOrigin), _u(iU), _v(iV)
{
  SetInterface(CreateTIEKORPlaneKORPCurveTestPlane(this));
}

void KORPCurveTestPlane::Local(double iU, double iV, KORMathVector oValues[11]) const
{
  oValues[E::Point] = (_origin - KORMathO) + iU * _u + iV * _v;
  oValues[E::FirstDerivU] = _u;
  oValues[E::FirstDerivV] = _v;
}

int KORPCurveTestPlane::IsATypeOf(unsigned int iTypeCode) const { return KORTOVIsATypeOf(0x06090004u, iTypeCode); }

void KORPCurveTestPlane::GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  double u[2];
  double v[2];
  iLimits.GetExtremities(u[0], v[0], u[1], v[1]);
  oBox.SetToEmpty();
  for (double uc : u)
    for (double vc : v)
      oBox.AddInside(_origin + uc * _u + vc * _v);
}

KORSurface::KORSolutionDiagnostic KORPCurveTestPlane::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const
{
  const KORMathVector d = iPoint - _origin;
  const double uu = _u * _u;
  const double uv = _u * _v;
  const double vv = _v * _v;
  const double determinant = uu * vv - uv * uv;
  const double du = d * _u;
  const double dv = d * _v;
  CreateParam((du * vv - dv * uv) / determinant, (dv * uu - du * uv) / determinant, oParam);
  return KORSurface::KOROneSolution;
}

unsigned char KORPCurveTestPlane::IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                                             KORMathTransformation2D* oMapping) const
{
  const auto* other = dynamic_cast<const KORPCurveTestPlane*>(GetImpl(iOther));
  if (!other)
    return 0;
  const KORMathPoint images[3] = {iTransformation.Apply(_origin), iTransformation.Apply(_origin + _u),
                                  iTransformation.Apply(_origin + _v)};
  double q[3][2];
  for (int i = 0; i < 3; ++i)
  {
    KORSurParam param;
    other->GetParam(images[i], param);
    KORMathPoint onOther;
    other->EvalPoint(param, onOther);
    if (onOther.DistanceTo(images[i]) > 1e-9 * ((images[i] - KORMathO).Norm() + 1.0))
      return 0;
    param.GetParams(q[i][0], q[i][1]);
  }
  if (oMapping)
    *oMapping = KORMathTransformation2D(q[1][0] - q[0][0], q[1][1] - q[0][1], q[2][0] - q[0][0], q[2][1] - q[0][1],
                                        q[0][0], q[0][1]);
  return 1;
}

KORMathPlane KORPCurveTestPlane::GetAxis() const { return KORMathPlane(_origin, _u, _v); }

void KORPCurveTestPlane::GetAxis(KORMathPoint& oOrigin, KORMathDirection& oFirst, KORMathDirection& oSecond) const
{
  oOrigin = _origin;
  oFirst = KORMathDirection(_u);
  oSecond = KORMathDirection(_v);
}

void KORPCurveTestPlane::GetAxis(KORMathPlane& oPlane) const { oPlane = GetAxis(); }

void KORPCurveTestPlane::GetNormal(KORMathPoint& oPoint, KORMathVector& oNormal) const
{
  oPoint = _origin;
  oNormal = KORMathVector(KORMathDirection(_u ^ _v));
}

KORPCurveTestCylinder::KORPCurveTestCylinder(double iRadius) : KORPCurveTestSurface(0.0, KOR2PI), _radius(iRadius)
{
  SetInterface(CreateTIEKORSurfaceKORPCurveTestCylinder(this));
}

void KORPCurveTestCylinder::Local(double iU, double iV, KORMathVector oValues[11]) const
{
  const double c = _radius * std::cos(iU);
  const double s = _radius * std::sin(iU);
  oValues[E::Point] = KORMathVector(c, s, iV);
  oValues[E::FirstDerivU] = KORMathVector(-s, c, 0.0);
  oValues[E::FirstDerivV] = KORMathVector(0.0, 0.0, 1.0);
  oValues[E::SecondDerivU2] = KORMathVector(-c, -s, 0.0);
  oValues[E::ThirdDerivU3] = KORMathVector(s, -c, 0.0);
}

int KORPCurveTestCylinder::IsATypeOf(unsigned int iTypeCode) const { return KORTOVIsATypeOf(0x06020004u, iTypeCode); }

void KORPCurveTestCylinder::GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  double u[2];
  double v[2];
  iLimits.GetExtremities(u[0], v[0], u[1], v[1]);
  oBox.SetExtremities(-_radius, -_radius, v[0], _radius, _radius, v[1]);
}

KORSurface::KORSolutionDiagnostic KORPCurveTestCylinder::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const
{
  double u = std::atan2(iPoint.GetY(), iPoint.GetX());
  if (u < 0.0)
    u += KOR2PI;
  CreateParam(u, iPoint.GetZ(), oParam);
  return KORSurface::KOROneSolution;
}

// --- Segment and circle ------------------------------------------------------------------------

KORPCurveTestArc::KORPCurveTestArc(bool iCircle) : _circle(iCircle)
{
  SetInterface(CreateTIEKORPCurveKORPCurveTestArc(this));
}

KORPCurveTestArc::~KORPCurveTestArc() = default;

KORPCurveTestArc* KORPCurveTestArc::Segment(const KORMathPoint2D& iA, const KORMathPoint2D& iB)
{
  auto* segment = new KORPCurveTestArc(false);
  segment->_a = iA;
  segment->_b = iB;
  return segment;
}

KORPCurveTestArc* KORPCurveTestArc::Circle(const KORMathPoint2D& iCentre, double iRadius, double iStart, double iEnd)
{
  auto* circle = new KORPCurveTestArc(true);
  circle->_a = iCentre;
  circle->_radius = iRadius;
  circle->_start = iStart;
  circle->_end = iEnd;
  circle->_maxLow = 0.0;
  circle->_maxHigh = KOR2PI;
  return circle;
}

KORMathPoint2D KORPCurveTestArc::UV(double iT) const
{
  if (_circle)
    return _a + KORMathVector2D(_radius * std::cos(iT), _radius * std::sin(iT));
  return _a + iT * (_b - _a);
}

void KORPCurveTestArc::SetSurface(KORSurface* iSurface)
{
  if (iSurface == _support)
    return;
  CheckSupport(iSurface, 1);
  SubscribeTo(iSurface, _support, KORFullSubscription);
  _support = iSurface;
  IsModified();
}

void KORPCurveTestArc::Clear()
{
  KORPCurveTOV::Clear();
  SubscribeTo(nullptr, _support, KORFullSubscription);
  _support = nullptr;
}

void KORPCurveTestArc::EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
                              KORMathVector2D* oFirst, KORMathVector2D* oSecond, KORMathVector2D* oThird) const
{
  const double t = iParam.GetParam();
  const double c = std::cos(t);
  const double s = std::sin(t);
  if (iCommand.IsSetToEvalPoint() && oPoint)
  {
    const KORMathPoint2D uv = UV(t);
    *oPoint = UVParam(_support, uv.GetX(), uv.GetY());
  }
  if (iCommand.IsSetToEvalFirstDeriv() && oFirst)
    *oFirst = _circle ? KORMathVector2D(-_radius * s, _radius * c) : _b - _a;
  if (iCommand.IsSetToEvalSecondDeriv() && oSecond)
    *oSecond = _circle ? KORMathVector2D(-_radius * c, -_radius * s) : KORMathVector2D();
  if (iCommand.IsSetToEvalThirdDeriv() && oThird)
    *oThird = _circle ? KORMathVector2D(_radius * s, -_radius * c) : KORMathVector2D();
}

void KORPCurveTestArc::EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams,
                              KORSurParam* oPoints, KORMathVector2D* oVectors) const
{
  for (int i = 0; i < iCount; ++i)
    EvalUV(iParams[i], iCommand, oPoints + i, oVectors + 3 * i, oVectors + 3 * i + 1, oVectors + 3 * i + 2);
}

void KORPCurveTestArc::CreateLocalPEquation(long, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const
{
  ++const_cast<KORPCurveTestArc*>(this)->_equationsBuilt;
  if (_circle)
  {
    oU = new KORMathTrigonometricX(_radius, 0.0, _a.GetX(), 1.0);
    oV = new KORMathTrigonometricX(0.0, _radius, _a.GetY(), 1.0);
    return;
  }
  oU = new KORMathLinearX(_a.GetX(), _b.GetX() - _a.GetX());
  oV = new KORMathLinearX(_a.GetY(), _b.GetY() - _a.GetY());
}

void KORPCurveTestArc::ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                                             KORMathTransformation1D* oParamMapping)
{
  double turn = 0.0;
  if (_circle)
  {
    double ratio = 1.0;
    if (!iTransformation.IsSimilitude(ratio) || ratio < 0.0)
      KORManagerTestUnused("ApplyTransformation2D of a circle under this map");
    double c[6];
    iTransformation.GetCoef(c);
    turn = std::atan2(c[1], c[0]);
    _radius *= ratio;
    _start += turn;
    _end += turn;
    _maxLow += turn;
    _maxHigh += turn;
  }
  else
    _b = iTransformation.Apply(_b);
  _a = iTransformation.Apply(_a);
  if (oParamMapping)
    oParamMapping->SetCoef(1.0, turn);
  IsModified();
}

KORCurve::KORSolutionDiagnostic KORPCurveTestArc::GetParamFromUV(const KORSurParam& iUV, KORCrvParam& oParam) const
{
  const KORMathPoint2D uv(iUV.GetParamU(), iUV.GetParamV());
  if (!_circle)
  {
    const KORMathVector2D d = _b - _a;
    const KORMathVector2D w = uv - _a;
    oParam = MakeParam((w.GetX() * d.GetX() + w.GetY() * d.GetY()) / d.SquareNorm());
    return KORCurve::KOROneSolution;
  }
  const KORMathVector2D w = uv - _a;
  if (w.Norm() < KOREpsg)
    return KORCurve::KORInfiniteSolutions;
  double t = 0.0;
  ComputeAngle(std::atan2(w.GetY(), w.GetX()), _maxLow, KOR2PI, t);
  oParam = MakeParam(t);
  const bool seam = std::fabs(t - _maxLow) < 1e-12 || std::fabs(t - _maxHigh) < 1e-12;
  return seam ? KORCurve::KORSolutionOnSeam : KORCurve::KOROneSolution;
}

void KORPCurveTestArc::SetLimits(const KORCrvLimits& iLimits)
{
  iLimits.GetExtremities(_start, _end);
  IsTrimmed();
}

KORITOVObject* KORPCurveTestArc::Clone(KORCloneManager& iManager) const
{
  auto* copy = new KORPCurveTestArc(_circle);
  copy->_a = _a;
  copy->_b = _b;
  copy->_radius = _radius;
  copy->_start = _start;
  copy->_end = _end;
  copy->_maxLow = _maxLow;
  copy->_maxHigh = _maxHigh;
  if (KORGeoFactory* target = iManager.GetFactory())
    target->Drop(copy->GetInterface());
  copy->SetSurface(dynamic_cast<KORSurface*>(iManager.ComputeImage(_support)));
  return copy->Itf();
}

int KORPCurveTestArc::IsATypeOf(unsigned int iTypeCode) const
{
  return KORTOVIsATypeOf(_circle ? 0x03710004u : 0x03740004u, iTypeCode);
}

// --- Polygon -----------------------------------------------------------------------------------

KORPCurveTestPolygon::KORPCurveTestPolygon(std::vector<KORMathPoint2D> iVertices, bool iClosed)
  : _vertices(std::move(iVertices)),
    _knots(1, iClosed ? 1 : 0, static_cast<long>(_vertices.size()) - (iClosed ? 0 : 1), 0.0, 1.0), _reference(this),
    _start(0.0), _end(static_cast<double>(_knots.GetNumberOfArcs()))
{
  SetInterface(CreateTIEKORPCurveKORPCurveTestPolygon(this));
}

KORPCurveTestPolygon::KORPCurveTestPolygon(std::vector<KORMathPoint2D> iVertices, const KORKnotVector& iKnots)
  : _vertices(std::move(iVertices)), _knots(iKnots), _reference(this), _start(0.0),
    _end(static_cast<double>(_knots.GetNumberOfArcs()))
{
  SetInterface(CreateTIEKORPCurveKORPCurveTestPolygon(this));
}

KORPCurveTestPolygon::~KORPCurveTestPolygon() = default;

void KORPCurveTestPolygon::SetSurface(KORSurface* iSurface)
{
  CheckSupport(iSurface, 1);
  SubscribeTo(iSurface, _support, KORFullSubscription);
  _support = iSurface;
  IsModified();
}

void KORPCurveTestPolygon::Clear()
{
  KORPCurveTOV::Clear();
  SubscribeTo(nullptr, _support, KORFullSubscription);
  _support = nullptr;
}

void KORPCurveTestPolygon::Ends(long iArc, KORMathPoint2D& oStart, KORMathPoint2D& oEnd) const
{
  KORPolylineArcEnds(_knots, _vertices, iArc, oStart, oEnd);
}

void KORPCurveTestPolygon::EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
                                  KORMathVector2D* oFirst, KORMathVector2D* oSecond, KORMathVector2D* oThird) const
{
  KORParamData data;
  _reference.ComputeLocalPosition(iParam.GetParam(), data);
  KORMathPoint2D start;
  KORMathPoint2D end;
  Ends(data.arcNumber, start, end);
  if (iCommand.IsSetToEvalPoint() && oPoint)
  {
    const KORMathPoint2D uv = start + data.localParam * (end - start);
    *oPoint = UVParam(_support, uv.GetX(), uv.GetY());
  }
  if (iCommand.IsSetToEvalFirstDeriv() && oFirst)
    *oFirst = end - start;
  if (iCommand.IsSetToEvalSecondDeriv() && oSecond)
    *oSecond = KORMathVector2D();
  if (iCommand.IsSetToEvalThirdDeriv() && oThird)
    *oThird = KORMathVector2D();
}

void KORPCurveTestPolygon::EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams,
                                  KORSurParam* oPoints, KORMathVector2D* oVectors) const
{
  for (int i = 0; i < iCount; ++i)
    EvalUV(iParams[i], iCommand, oPoints + i, oVectors + 3 * i, oVectors + 3 * i + 1, oVectors + 3 * i + 2);
}

void KORPCurveTestPolygon::GetPEquationsSize(int& oOffset, int& oMaxCount, int& oFunctions) const
{
  oOffset = _knots.GetIndexOffset();
  oMaxCount = _knots.GetNumberOfArcs();
  oFunctions = 0;
}

void KORPCurveTestPolygon::CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU,
                                                const KORMathFunctionX*& oV) const
{
  KORMathPoint2D start;
  KORMathPoint2D end;
  Ends(iArc, start, end);
  oU = new KORMathLinearX(start.GetX(), end.GetX() - start.GetX());
  oV = new KORMathLinearX(start.GetY(), end.GetY() - start.GetY());
  ++const_cast<KORPCurveTestPolygon*>(this)->_equationsBuilt;
}

KORCrvLimits KORPCurveTestPolygon::GetLimits() const { return KORCrvLimits(_start, _end, &_reference); }

KORCrvLimits KORPCurveTestPolygon::GetMaxLimits() const { return KORPolylineMaxLimits(_knots, &_reference); }

KORCrvLimits KORPCurveTestPolygon::GetInternalMaxLimits(long iArc) const
{
  return KORCrvLimits(KORParamData{0.0, iArc}, KORParamData{1.0, iArc}, &_reference, KORNoVerification);
}

void KORPCurveTestPolygon::SetLimits(const KORCrvLimits& iLimits)
{
  iLimits.GetExtremities(_start, _end);
  IsTrimmed();
}

void KORPCurveTestPolygon::AddArcs(const std::vector<KORMathPoint2D>& iVertices, bool iBefore)
{
  const long oldCount = GetNumberOfComponent();
  KORPolylineAddVertices(_knots, _vertices, iVertices, iBefore);
  UpdateDataForExtrapol(oldCount, iBefore ? static_cast<long>(iVertices.size()) : 0);
}

int KORPCurveTestPolygon::IsATypeOf(unsigned int iTypeCode) const { return KORTOVIsATypeOf(0x037B0004u, iTypeCode); }

KORCrvParam KORParamAt(const KORCurve* iCurve, double iGlobal)
{
  KORCrvParam param;
  iCurve->CreateParam(iGlobal, param);
  return param;
}
