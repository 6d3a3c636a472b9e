#include "KORConstantFilletInit.h"

#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORConstantFilletTool.h"
#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORMathIntervalND.h"
#include "KORMathNxNFullMatrix.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystem3x3s.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// An affine init function: its middle value within this share of its end values of their mean, and
// its values or its zero this share of the values (of the interval) away from 0 (from the ends).
constexpr double kFilletAffineResidual = 1e-12;
constexpr double kFilletAffineClear = 1e-9;
} // namespace

// The p-curve of a finder in its carrier's parameters, iso p-lines held at their constant value.
struct KORFilletCarrierPath
{
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  long isoKind = 0;
  double isoValue = 0.0;

  // (u, v) and their derivatives at t.
  void Eval(double iT, double& oU, double& oV, double& oDu, double& oDv) const
  {
    oU = isoKind == 1 ? isoValue : u->Eval(iT);
    oV = isoKind == 2 ? isoValue : v->Eval(iT);
    oDu = isoKind == 1 ? 0.0 : u->EvalFirstDeriv(iT);
    oDv = isoKind == 2 ? 0.0 : v->EvalFirstDeriv(iT);
  }
};

// Where, along the p-curve, the ball's centre seen from the carrier lies on the plane's offset
// plane n.X + d = 0.
class KORConstantFilletInitFunctionX : public KORMathFunctionX
{
public:
  KORConstantFilletInitFunctionX(const KORFilletSupportEquation& iCarrier, const KORFilletCarrierPath& iPath,
                                 const KORMathVector& iNormal, double iConstant, double iCarrierOffset)
    : _carrier(iCarrier), _path(iPath), _normal(iNormal), _constant(iConstant), _offset(iCarrierOffset)
  {
  }

  const char* IsA() const override { return "KORConstantFilletInitFunctionX"; }
  int IsAKindOf(const char* iName) const override
  {
    return std::strcmp(iName, "KORConstantFilletInitFunctionX") == 0 || KORMathFunctionX::IsAKindOf(iName);
  }
  int IsOption(long iMask) const override { return (iMask & ~OptionFirstDeriv) == 0 ? 1 : 0; }
  KORMathFunctionX* Duplicate() const override { return nullptr; }

  double Eval(const double& iT) const override
  {
    double f = 0.0;
    double d = 0.0;
    Evaluate(iT, false, f, d);
    return f;
  }
  double EvalFirstDeriv(const double& iT) const override
  {
    double f = 0.0;
    double d = 0.0;
    Evaluate(iT, true, f, d);
    return d;
  }
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override
  {
    double f = 0.0;
    double d = 0.0;
    Evaluate(iT, (iMask & OptionFirstDeriv) != 0, f, d);
    if ((iMask & OptionValue) && oF)
      *oF = f;
    if ((iMask & OptionFirstDeriv) && oD1)
      *oD1 = d;
    if ((iMask & OptionSecondDeriv) && oD2)
      *oD2 = EvalSecondDeriv(iT);
  }

  // Along an iso-u p-line (straight in t) of a carrier ruled along v (a line of a cylinder) the
  // centre moves linearly: f is affine in t.
  bool IsAffine() const { return _path.isoKind == 1 && _carrier.IsRuledAlongV(); }

  void SetCarrierOffset(double iOffset) { _offset = iOffset; }
  void SetPath(const KORFilletCarrierPath& iPath) { _path = iPath; }
  void SetPlane(const KORMathVector& iNormal, double iConstant)
  {
    _normal = iNormal;
    _constant = iConstant;
  }

private:
  void Evaluate(double iT, bool iDerivative, double& oF, double& oD) const
  {
    double u = 0.0;
    double v = 0.0;
    double du = 0.0;
    double dv = 0.0;
    _path.Eval(iT, u, v, du, dv);
    KORFilletSupportEquation::Jet jet;
    _carrier.Eval(u, v, iDerivative ? 1 : 0, jet);
    const KORMathPoint centre = jet.point + _offset * jet.normal;
    oF = _normal * KORMathVector(centre.GetX(), centre.GetY(), centre.GetZ()) + _constant;
    if (iDerivative)
      oD = _normal * ((jet.su + _offset * jet.nu) * du + (jet.sv + _offset * jet.nv) * dv);
  }

  const KORFilletSupportEquation& _carrier;
  KORFilletCarrierPath _path;
  KORMathVector _normal;
  double _constant;
  double _offset;
};

// The ball's centre seen from the surface at (u, v) and from the carrier at t is one point:
// S(u, v) + rs N(u, v) = S'(u(t), v(t)) + rc N'(u(t), v(t)).
class KORConstantFilletInitSystem : public KORMathSystem3x3s
{
public:
  KORConstantFilletInitSystem(const KORFilletSupportEquation& iSurface, const KORFilletSupportEquation& iCarrier,
                              const KORFilletCarrierPath& iPath, double iSurfaceOffset, double iCarrierOffset)
    : _surface(iSurface), _carrier(iCarrier), _path(iPath), _surfaceOffset(iSurfaceOffset),
      _carrierOffset(iCarrierOffset)
  {
  }

  const char* IsA() const override { return "KORConstantFilletInitSystem"; }

  void SetOffsets(double iSurfaceOffset, double iCarrierOffset)
  {
    _surfaceOffset = iSurfaceOffset;
    _carrierOffset = iCarrierOffset;
  }
  void SetPath(const KORFilletCarrierPath& iPath) { _path = iPath; }

  double EvalEquationF(long iCoordinate, const double& iU, const double& iV) const override
  {
    double f[3];
    EvalF(iU, iV, 1, f, nullptr, nullptr, nullptr, nullptr, nullptr);
    return f[iCoordinate];
  }
  double EvalFirstDerivUEquationF(long iCoordinate, const double& iU, const double& iV) const override
  {
    double fu[3];
    double fv[3];
    EvalF(iU, iV, 2, nullptr, fu, fv, nullptr, nullptr, nullptr);
    return fu[iCoordinate];
  }
  double EvalFirstDerivVEquationF(long iCoordinate, const double& iU, const double& iV) const override
  {
    double fu[3];
    double fv[3];
    EvalF(iU, iV, 2, nullptr, fu, fv, nullptr, nullptr, nullptr);
    return fv[iCoordinate];
  }
  double EvalEquationG(long iCoordinate, const double& iT) const override
  {
    double g[3];
    EvalG(iT, 1, g, nullptr, nullptr);
    return g[iCoordinate];
  }
  double EvalFirstDerivEquationG(long iCoordinate, const double& iT) const override
  {
    double gt[3];
    EvalG(iT, 2, nullptr, gt, nullptr);
    return gt[iCoordinate];
  }
  void EvalF(const double& iU, const double& iV, long iOptions, double* oF, double* oFu, double* oFv, double* oFuu,
             double* oFuv, double* oFvv) const override
  {
    if (iOptions & 4)
      KORMathSystem3x3s::EvalF(iU, iV, 4, nullptr, nullptr, nullptr, oFuu, oFuv, oFvv);
    if (!(iOptions & 3))
      return;
    KORFilletSupportEquation::Jet jet;
    _surface.Eval(iU, iV, (iOptions & 2) ? 1 : 0, jet);
    if ((iOptions & 1) && oF)
      Store(jet.point + _surfaceOffset * jet.normal, oF);
    if ((iOptions & 2) && oFu && oFv)
    {
      Store(jet.su + _surfaceOffset * jet.nu, oFu);
      Store(jet.sv + _surfaceOffset * jet.nv, oFv);
    }
  }
  void EvalG(const double& iT, long iOptions, double* oG, double* oGt, double* oGtt) const override
  {
    if (iOptions & 4)
      KORMathSystem3x3s::EvalG(iT, 4, nullptr, nullptr, oGtt);
    if (!(iOptions & 3))
      return;
    double u = 0.0;
    double v = 0.0;
    double du = 0.0;
    double dv = 0.0;
    _path.Eval(iT, u, v, du, dv);
    KORFilletSupportEquation::Jet jet;
    _carrier.Eval(u, v, (iOptions & 2) ? 1 : 0, jet);
    if ((iOptions & 1) && oG)
      Store(jet.point + _carrierOffset * jet.normal, oG);
    if ((iOptions & 2) && oGt)
      Store((jet.su + _carrierOffset * jet.nu) * du + (jet.sv + _carrierOffset * jet.nv) * dv, oGt);
  }

private:
  static void Store(const KORMathPoint& iPoint, double* oValues)
  {
    oValues[0] = iPoint.GetX();
    oValues[1] = iPoint.GetY();
    oValues[2] = iPoint.GetZ();
  }
  static void Store(const KORMathVector& iVector, double* oValues)
  {
    oValues[0] = iVector.GetX();
    oValues[1] = iVector.GetY();
    oValues[2] = iVector.GetZ();
  }

  const KORFilletSupportEquation& _surface;
  const KORFilletSupportEquation& _carrier;
  KORFilletCarrierPath _path;
  double _surfaceOffset;
  double _carrierOffset;
};

namespace
{
KORFilletCarrierPath CarrierPathOf(const KORPCurve* iPCurve, const KORCrvLimits& iLimits)
{
  KORFilletCarrierPath path;
  iPCurve->GetGlobalEquationUV(path.u, path.v);
  if (!iPCurve->IsATypeOf(KORCurveTypeCode::PLine))
    return path;
  const auto* line = dynamic_cast<const KORPLine*>(iPCurve);
  if (!line)
    return path;
  const KORIsoParameter iso = line->IsIsoParametric();
  const double low = iLimits.GetLowParam();
  if (iso == KORIsoParameterU)
  {
    path.isoKind = 1;
    path.isoValue = path.u->Eval(low);
  }
  else if (iso == KORIsoParameterV)
  {
    path.isoKind = 2;
    path.isoValue = path.v->Eval(low);
  }
  return path;
}

// The offset plane n.X + d = 0 of a plane support on its oriented side.
void OffsetPlaneOf(const KORSurface* iPlane, double iOffset, KORMathVector& oNormal, double& oConstant)
{
  const auto* plane = dynamic_cast<const KORPlane*>(KORRepresentationOf(iPlane));
  KORMathPoint origin;
  KORMathDirection du;
  KORMathDirection dv;
  plane->GetAxis(origin, du, dv);
  oNormal = KORMathVector(KORMathDirection(KORMathVector(du) ^ KORMathVector(dv)));
  const KORMathPoint through = origin + iOffset * oNormal;
  oConstant = -(oNormal * KORMathVector(through.GetX(), through.GetY(), through.GetZ()));
}

bool InsideLimits(const KORSurLimits& iLimits, double iU, double iV, double iTolerance)
{
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  return iU >= uMin - iTolerance && iU <= uMax + iTolerance && iV >= vMin - iTolerance && iV <= vMax + iTolerance;
}
} // namespace

KORConstantFilletInit::KORConstantFilletInit(KORSurface* iSurface, const KORSurLimits& iLimits,
                                             const long* iOrientation, KORPCurve* iPCurve,
                                             const KORCrvLimits& iCurveLimits, const long* iCurveOrientation,
                                             const KORConstantFilletTool* iTool)
  : KORConnectInit(3)
{
  SetSupports(iSurface, iLimits, iOrientation, iPCurve, iCurveLimits, iCurveOrientation, iTool);
}

KORConstantFilletInit::~KORConstantFilletInit()
{
  _system.reset();
  _function.reset();
  ReleaseCurve();
}

void KORConstantFilletInit::ReleaseCurve()
{
  if (_pcurve)
    _pcurve->Unlock();
  _pcurve = nullptr;
}

void KORConstantFilletInit::SetSupports(KORSurface* iSurface, const KORSurLimits& iLimits, const long* iOrientation,
                                        KORPCurve* iPCurve, const KORCrvLimits& iCurveLimits,
                                        const long* iCurveOrientation, const KORConstantFilletTool* iTool)
{
  _system.reset();
  _function.reset();
  _surface = iSurface;
  _limits = iLimits;
  _orientation = *iOrientation;
  _radius = iTool->GetRadius();
  KORGeoFactory* factory = iSurface->GetContainer();
  _resolution = factory ? factory->GetResolution() : 0.0;
  _mode = KORRepresentationOf(iSurface)->IsATypeOf(KORSurfaceTypeCode::Plane) ? 0 : 1;
  _surfaceEquation.reset();
  if (_mode == 1)
    _surfaceEquation = std::make_unique<KORFilletSupportEquation>(iSurface);
  ReleaseCurve();
  _carrierEquation.reset();
  SetCurve(iPCurve, iCurveLimits, iCurveOrientation);
}

void KORConstantFilletInit::SetCurve(KORPCurve* iPCurve, const KORCrvLimits& iCurveLimits,
                                     const long* iCurveOrientation)
{
  KORSurface* carrier = iPCurve->GetSurface();
  iPCurve->Lock();
  ReleaseCurve();
  _pcurve = iPCurve;
  _curveLimits = iCurveLimits;
  _curveOrientation = *iCurveOrientation;
  if (carrier != _carrier || !_carrierEquation)
  {
    _system.reset();
    _function.reset();
    _carrierEquation = std::make_unique<KORFilletSupportEquation>(carrier);
    _carrier = carrier;
  }
  const KORFilletCarrierPath path = CarrierPathOf(iPCurve, iCurveLimits);
  const double carrierOffset = _curveOrientation * _radius;
  if (_mode == 0)
  {
    KORMathVector normal;
    double constant = 0.0;
    OffsetPlaneOf(_surface, _orientation * _radius, normal, constant);
    if (_function)
    {
      _function->SetPath(path);
      _function->SetCarrierOffset(carrierOffset);
      _function->SetPlane(normal, constant);
    }
    else
      _function = std::make_unique<KORConstantFilletInitFunctionX>(*_carrierEquation, path, normal, constant,
                                                                    carrierOffset);
    return;
  }
  if (_system)
  {
    _system->SetPath(path);
    _system->SetOffsets(_orientation * _radius, carrierOffset);
  }
  else
    _system = std::make_unique<KORConstantFilletInitSystem>(*_surfaceEquation, *_carrierEquation, path,
                                                            _orientation * _radius, carrierOffset);
}

void KORConstantFilletInit::SetRadius(double iRadius)
{
  if (_function)
  {
    KORMathVector normal;
    double constant = 0.0;
    OffsetPlaneOf(_surface, _orientation * iRadius, normal, constant);
    _function->SetPlane(normal, constant);
    _function->SetCarrierOffset(_curveOrientation * iRadius);
  }
  if (_system)
    _system->SetOffsets(_orientation * iRadius, _curveOrientation * iRadius);
}

bool KORConstantFilletInit::ContactOnPlane(double iT, double& oU, double& oV) const
{
  double u = 0.0;
  double v = 0.0;
  double du = 0.0;
  double dv = 0.0;
  CarrierPathOf(_pcurve, _curveLimits).Eval(iT, u, v, du, dv);
  KORFilletSupportEquation::Jet jet;
  if (!_carrierEquation->Eval(u, v, 0, jet))
    return false;
  KORMathVector normal;
  double constant = 0.0;
  OffsetPlaneOf(_surface, 0.0, normal, constant);
  const KORMathPoint centre = jet.point + (_curveOrientation * _radius) * jet.normal;
  const KORMathPoint contact = centre - (_orientation * _radius) * normal;
  KORSurParam param;
  _surface->GetParam(contact, param);
  oU = param.GetParamU();
  oV = param.GetParamV();
  return InsideLimits(_limits, oU, oV, KOREpsg * (1.0 + std::abs(oU) + std::abs(oV)));
}

long KORConstantFilletInit::Run()
{
  _inits.Reset();
  double low = 0.0;
  double high = 0.0;
  _curveLimits.GetExtremities(low, high);
  if (_mode == 0)
  {
    if (!OffsetsMayMeet())
      return -1;
    KORMathSetOfPointsND zeros(1);
    if (!(_function->IsAffine() && AffineZeros(low, high, zeros)))
      _function->Solve(KORMathInterval(low, high), zeros);
    for (long k = 0; k < zeros.GetNumberOfPoints(); ++k)
    {
      const double t = zeros.GetPoint(k)[0];
      double u = 0.0;
      double v = 0.0;
      if (ContactOnPlane(t, u, v))
      {
        const double point[3] = {u, v, t};
        _inits.AddPoint(point);
      }
    }
    return -1;
  }
  if (!OffsetsMayMeet())
    return 0;
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  _limits.GetExtremities(uMin, vMin, uMax, vMax);
  const double mins[3] = {uMin, vMin, low};
  const double maxs[3] = {uMax, vMax, high};
  _system->Solve(KORMathIntervalND(3, mins, maxs), _inits);
  return 0;
}

bool KORConstantFilletInit::AffineZeros(double iLow, double iHigh, KORMathSetOfPointsND& ioZeros) const
{
  // An affine f: its values at the ends give its zero, checked at the middle and polished by one
  // Newton step. A zero near an end, or an f too flat to tell, is left to the general search.
  const double first = _function->Eval(iLow);
  const double last = _function->Eval(iHigh);
  const double scale = 1.0 + std::max(std::fabs(first), std::fabs(last));
  if (!(std::fabs(_function->Eval(0.5 * (iLow + iHigh)) - 0.5 * (first + last)) <= kFilletAffineResidual * scale))
    return false;
  const double clear = kFilletAffineClear * scale;
  if ((first > clear && last > clear) || (first < -clear && last < -clear))
    return true;
  if (!(std::fabs(first) > clear && std::fabs(last) > clear))
    return false;
  double t = iLow + (iHigh - iLow) * (first / (first - last));
  double value = 0.0;
  double slope = 0.0;
  _function->Eval(t, KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv, &value, &slope, nullptr);
  if (slope != 0.0 && std::isfinite(slope))
    t -= value / slope;
  const double margin = kFilletAffineClear * (iHigh - iLow + 1.0);
  if (!(t > iLow + margin && t < iHigh - margin))
    return false;
  ioZeros.AddPoint(&t);
  return true;
}

bool KORConstantFilletInit::OffsetsMayMeet() const
{
  // The ball's centres seen from either side lie in the boxes grown by the offsets.
  KORMathBox curveBox;
  _pcurve->GetBox(_curveLimits, curveBox);
  curveBox.Inflate(std::abs(_curveOrientation * _radius) + std::abs(_carrierEquation->GetOffset()));
  if (_mode == 0)
  {
    // Against a plane: the grown box must reach its offset plane.
    KORMathVector normal;
    double constant = 0.0;
    OffsetPlaneOf(_surface, _orientation * _radius, normal, constant);
    double low = 0.0;
    double high = 0.0;
    double coordinates[6];
    curveBox.GetExtremities(coordinates[0], coordinates[1], coordinates[2], coordinates[3], coordinates[4],
                            coordinates[5]);
    for (int corner = 0; corner < 8; ++corner)
    {
      const KORMathVector at(coordinates[(corner & 1) ? 3 : 0], coordinates[(corner & 2) ? 4 : 1],
                             coordinates[(corner & 4) ? 5 : 2]);
      const double value = normal * at + constant;
      low = corner == 0 ? value : std::min(low, value);
      high = corner == 0 ? value : std::max(high, value);
    }
    return low <= _resolution && high >= -_resolution;
  }
  KORMathBox surfaceBox;
  _surface->GetBox(_limits, surfaceBox);
  surfaceBox.Inflate(std::abs(_orientation * _radius) + std::abs(_surfaceEquation->GetOffset()));
  return surfaceBox.IsIntersecting(curveBox, _resolution);
}

KORBoolean KORConstantFilletInit::Reconverge(double* ioPoint)
{
  double low = 0.0;
  double high = 0.0;
  _curveLimits.GetExtremities(low, high);
  if (_mode == 0)
  {
    const KORMathInterval ends(_function->Eval(low), _function->Eval(high));
    double t = ioPoint[2];
    if (_function->SolveNewton(KORMathInterval(low, high), ends, 0, t) != 0)
      return 0;
    double u = 0.0;
    double v = 0.0;
    if (!ContactOnPlane(t, u, v))
      return 0;
    ioPoint[0] = u;
    ioPoint[1] = v;
    ioPoint[2] = t;
    return 1;
  }
  if (_resolution <= 0.0)
    KORGeoOpeThrowInternalError(0x20005, "KORConstantFilletInit::Reconverge");
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  _limits.GetExtremities(uMin, vMin, uMax, vMax);
  const double mins[3] = {uMin, vMin, low};
  const double maxs[3] = {uMax, vMax, high};
  const KORMathIntervalND box(3, mins, maxs);
  double x[3] = {ioPoint[0], ioPoint[1], ioPoint[2]};
  long trouble = 0;
  bool solved = _system->SolveSafeNewton(box, x, nullptr, 0, 0, &trouble);
  if (!solved && !trouble)
  {
    double f[3];
    double norm = 0.0;
    _system->Eval(x, f);
    if (_system->IsNull(x, f, norm, nullptr))
      solved = true;
    else
    {
      // A radius a hundredth of the resolution smaller may converge where the radius itself does not.
      std::copy(ioPoint, ioPoint + 3, x);
      SetRadius(_radius - 0.01 * _resolution);
      solved = _system->SolveSafeNewton(box, x);
      SetRadius(_radius);
    }
  }
  if (solved)
    std::copy(x, x + 3, ioPoint);
  return solved ? 1 : 0;
}

KORBoolean KORConstantFilletInit::RunHomotopy(const long& iSteps, double* ioPoint)
{
  if (iSteps < 1)
    return 0;
  const double step = _radius / iSteps;
  const double radius = _radius;
  KORBoolean result = 0;
  for (long k = 1; k <= iSteps; ++k)
  {
    _radius = k * step;
    SetRadius(_radius);
    result = Reconverge(ioPoint);
    if (!result)
      break;
  }
  if (result)
    _radius = radius;
  return result;
}
