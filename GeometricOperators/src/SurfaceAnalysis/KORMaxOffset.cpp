#include "KORMaxOffset.h"

#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCone.h"
#include "KORCylinder.h"
#include "KORElementarySurface.h"
#include "KORFilletSurface.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDifferentialGeometry.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORMathInterval2D.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation1D.h"
#include "KORProcOffsetSurface.h"
#include "KORSphere.h"
#include "KORSurface.h"
#include "KORSurfaceCurvatureFunction.h"
#include "KORTorus.h"
#include "ReflectLines/KORLockScope.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
using namespace KORSurfaceTypeCode;

// The kinds in the order they are tested: a cylinder is tested before a cone, and so on.
constexpr unsigned int kMaxOffsetKinds[] = {Plane, Sphere, Cylinder, Cone, Torus, ProcOffset, TabulatedCylinder,
                                            Revolution, GenericFillet};

// The sign of (d1 x d2) . d3 of an elementary surface's frame: a left-handed frame turns its normal.
bool MaxOffsetFrameIsLeftHanded(const KORElementarySurface* iSurface)
{
  KORMathAxis axis;
  iSurface->GetAxis(axis);
  return ((axis.GetFirstDirection() ^ axis.GetSecondDirection()) * axis.GetThirdDirection()) < 0.;
}
} // namespace

KORMaxOffset::KORMaxOffset(KORGeoFactory* iFactory, KORSurface* iSurface, KORSkillValue iSkill)
  : _factory(iFactory)
  , _surface(iSurface)
  , _rep(iSurface->GetGeometricRep())
  , _kind(OtherKind)
  , _inset(std::pow(KOREpsilon, 0.25))
{
  _surface->GetLimits(_domain);
  for (long k = 0; k < static_cast<long>(std::size(kMaxOffsetKinds)); ++k)
    if (_rep->IsATypeOf(kMaxOffsetKinds[k]))
    {
      _kind = static_cast<Kind>(k);
      break;
    }
  if (iSkill == BASIC)
    Run(KORMaxOffsetBoth);
}

void KORMaxOffset::HoldDomain(const KORSurLimits* iDomain)
{
  KORSurLimits maximal;
  _surface->GetMaxLimits(maximal);
  double u0, v0, u1, v1;
  maximal.GetExtremities(u0, v0, u1, v1);
  const double tolerance = ((u1 - u0) + (v1 - v0) + 1.) * KOREpsg;
  if (!iDomain || !maximal.IsContaining(*iDomain, tolerance))
    KORGeoOpeThrowInputError(0x20004, " ");
  _domain = *iDomain;
  _positiveFlag = _negativeFlag = KORThresholdNotComputed;
}

double KORMaxOffset::Resolution() const
{
  return _factory->GetResolution(KORResolutionC0);
}

double KORMaxOffset::Radius() const
{
  return _kind == SphereKind ? static_cast<const KORSphere*>(_rep)->GetRadius()
                             : static_cast<const KORCylinder*>(_rep)->GetRadius();
}

void KORMaxOffset::Run(KORMaxOffsetRunOption iOption)
{
  switch (_kind)
  {
  case PlaneKind:
    _positiveFlag = _negativeFlag = KORThresholdUnlimited;
    return;
  case SphereKind:
  case CylinderKind:
    _positiveFlag = KORThresholdUnlimited;
    _negativeFlag = KORThresholdLimited;
    _negativeThreshold = -Radius();
    return;
  case ConeKind:
    RunCone();
    return;
  case TorusKind:
    RunTorus();
    return;
  case ProcOffsetKind:
    RunProcOffset(iOption);
    return;
  case TabulatedCylinderKind:
  case RevolutionKind:
    ProfileDataCalc(KORProfileAlongU, KORMaxOffsetBoth);
    return;
  case GenericFilletKind:
    if (IsConstantRadiusFillet())
    {
      RunConstantFillet(iOption);
      return;
    }
    break;
  default:
    break;
  }
  SearchCurvature(iOption);
}

void KORMaxOffset::SwapSidesOfLeftHandedFrame()
{
  if (!MaxOffsetFrameIsLeftHanded(static_cast<const KORElementarySurface*>(_rep)))
    return;
  std::swap(_positiveFlag, _negativeFlag);
  std::swap(_positiveThreshold, _negativeThreshold);
  _positiveThreshold = -_positiveThreshold;
  _negativeThreshold = -_negativeThreshold;
}

void KORMaxOffset::RunCone()
{
  const KORCone* cone = static_cast<const KORCone*>(_rep);
  const double angle = cone->GetConeAngle();
  _positiveFlag = KORThresholdUnlimited;
  KORSurParam low, high;
  _domain.GetExtremities(low, high);
  KORMathPoint corner, apex;
  _surface->EvalPoint(low, corner);
  cone->GetApex(apex);
  if ((corner - apex).SquareNorm() >= KOREpsg * KOREpsg)
  {
    _negativeFlag = KORThresholdLimited;
    _negativeThreshold = -(cone->GetStartRadius() +
                           std::cos(angle) * (low.GetParamV() - cone->GetVShift()) / cone->GetVScale()) /
                         std::sin(angle);
  }
  else
    _negativeFlag = KORThresholdNoOffset;
  if (MaxOffsetFrameIsLeftHanded(cone))
  {
    _positiveFlag = _negativeFlag;
    _positiveThreshold = _negativeFlag == KORThresholdLimited ? -_negativeThreshold : 0.;
    _negativeFlag = KORThresholdUnlimited;
    _negativeThreshold = 0.;
  }
}

void KORMaxOffset::RunTorus()
{
  const KORTorus* torus = static_cast<const KORTorus*>(_rep);
  const double major = torus->GetMajorRadius(), minor = torus->GetMinorRadius();
  _negativeFlag = KORThresholdLimited;
  _negativeThreshold = -minor;
  double u0, v0, u1, v1;
  _domain.GetExtremities(u0, v0, u1, v1);
  KORSurLimits maximal;
  _surface->GetMaxLimits(maximal);
  double mu0, mv0, mu1, mv1;
  maximal.GetExtremities(mu0, mv0, mu1, mv1);
  const KORSurParam low(u0, v0, maximal.GetStartParam()), high(u1, v1, maximal.GetStartParam());
  KORMathPoint corners[4];
  _surface->EvalPoint(low, corners[0]);
  _surface->EvalPoint(high, corners[1]);
  _surface->EvalPoint(maximal.GetStartParam(), corners[2]);
  _surface->EvalPoint(maximal.GetEndParam(), corners[3]);
  const double far = KOREpsg * KOREpsg;
  const bool awayFromPoles = (corners[0] - corners[2]).SquareNorm() >= far && (corners[1] - corners[3]).SquareNorm() >= far;
  if (minor >= major && !awayFromPoles)
    _positiveFlag = KORThresholdNoOffset;
  else
  {
    // Minor angles of the domain; the inner equator is at pi (mod 2 pi).
    const double a0 = v0 / torus->GetVScale() + torus->GetPhiShift();
    const double a1 = v1 / torus->GetVScale() + torus->GetPhiShift();
    const double firstInner = M_PI + 2. * M_PI * std::ceil((a0 - M_PI) / (2. * M_PI));
    if (firstInner <= a1)
    {
      _positiveFlag = KORThresholdLimited;
      _positiveThreshold = major - minor;
    }
    else
    {
      // The end nearest the inner equator; on the inner half the parallel's circle limits the offset
      // where it reaches the axis, on the outer half nothing does.
      const double gap0 = std::fabs(std::remainder(a0 - M_PI, 2. * M_PI));
      const double gap1 = std::fabs(std::remainder(a1 - M_PI, 2. * M_PI));
      const double c = std::cos(gap0 < gap1 ? a0 : a1);
      _positiveFlag = c < -KOREpsilon ? KORThresholdLimited : KORThresholdUnlimited;
      _positiveThreshold = c < -KOREpsilon ? -major / c - minor : 0.;
    }
  }
  SwapSidesOfLeftHandedFrame();
}

const KORSurface* KORMaxOffset::OffsetBase(double& oTotal) const
{
  oTotal = 0.;
  const KORSurface* base = _rep;
  while (base->IsATypeOf(ProcOffset))
  {
    const KORProcOffsetSurface* offset = static_cast<const KORProcOffsetSurface*>(base);
    oTotal += offset->GetOffset();
    base = offset->GetReference()->GetGeometricRep();
  }
  return base;
}

KORMaxOffset KORMaxOffset::RunOnBase(KORMaxOffsetRunOption iOption, double& oTotal) const
{
  KORSurface* base = const_cast<KORSurface*>(OffsetBase(oTotal));
  if ((oTotal >= 0. && iOption == KORMaxOffsetNegative) || (oTotal <= 0. && iOption == KORMaxOffsetPositive))
    iOption = KORMaxOffsetBoth;
  KORMaxOffset nested(_factory, base, ADVANCED);
  nested.HoldDomain(&_domain);
  nested.Run(iOption);
  return nested;
}

void KORMaxOffset::RunProcOffset(KORMaxOffsetRunOption iOption)
{
  double total;
  KORMaxOffset nested = RunOnBase(iOption, total);
  _positiveFlag = nested._positiveFlag;
  _negativeFlag = nested._negativeFlag;
  double shifted = total;
  if (nested.CheckOffset(shifted))
  {
    if (_positiveFlag == KORThresholdLimited)
      _positiveThreshold = nested._positiveThreshold - total;
    if (_negativeFlag == KORThresholdLimited)
      _negativeThreshold = nested._negativeThreshold - total;
    return;
  }
  if (_positiveFlag == KORThresholdLimited)
  {
    _positiveThreshold = nested._positiveThreshold - total;
    if (_positiveThreshold <= KOREpsg)
      _positiveFlag = KORThresholdNoOffset;
  }
  if (_negativeFlag == KORThresholdLimited)
  {
    _negativeThreshold = nested._negativeThreshold - total;
    if (_negativeThreshold >= -KOREpsg)
      _negativeFlag = KORThresholdNoOffset;
  }
}

bool KORMaxOffset::IsConstantRadiusFillet() const
{
  return _surface->IsATypeOf(Fillet) && static_cast<const KORFilletSurface*>(_surface)->HasAConstantRadius();
}

void KORMaxOffset::RunConstantFillet(KORMaxOffsetRunOption iOption)
{
  const KORFilletSurface* fillet = static_cast<const KORFilletSurface*>(_surface);
  const double radius = fillet->GetRadiusAtPoint(KORSurParam(0.5, 0.5, _domain));
  const bool convex = fillet->GetSurfaceOrientation() < 1;
  // The side across the fillet's circle is limited by its radius; the other needs the search.
  if (convex)
  {
    if (iOption & KORMaxOffsetNegative)
      _negativeFlag = KORThresholdLimited, _negativeThreshold = -radius;
    if (iOption & KORMaxOffsetPositive)
      SearchCurvature(KORMaxOffsetPositive);
    return;
  }
  if (iOption & KORMaxOffsetPositive)
    _positiveFlag = KORThresholdLimited, _positiveThreshold = radius;
  if (iOption & KORMaxOffsetNegative)
    SearchCurvature(KORMaxOffsetNegative);
}

bool KORMaxOffset::SideCollapsed(double iUa, double iVa, double iUb, double iVb, KORMathPoint& oCorner) const
{
  const double r = Resolution();
  const KORSurParam& reference = _domain.GetStartParam();
  KORMathPoint other, middle;
  _surface->EvalPoint(KORSurParam(iUa, iVa, reference), oCorner);
  _surface->EvalPoint(KORSurParam(iUb, iVb, reference), other);
  if ((oCorner - other).SquareNorm() >= r * r)
    return false;
  // The corners of a side that closes a full turn meet too; a collapsed side keeps its middle there.
  _surface->EvalPoint(KORSurParam(0.5 * (iUa + iUb), 0.5 * (iVa + iVb), reference), middle);
  return (oCorner - middle).SquareNorm() < r * r;
}

void KORMaxOffset::InsetDomain(double& ioU0, double& ioV0, double& ioU1, double& ioV1) const
{
  const double u0 = ioU0, v0 = ioV0, u1 = ioU1, v1 = ioV1;
  KORMathPoint corner;
  if (SideCollapsed(u0, v0, u0, v1, corner))
    ioU0 += _inset;
  if (SideCollapsed(u1, v0, u1, v1, corner))
    ioU1 -= _inset;
  if (SideCollapsed(u0, v0, u1, v0, corner))
    ioV0 += _inset;
  if (SideCollapsed(u0, v1, u1, v1, corner))
    ioV1 -= _inset;
}

KORSurParam KORMaxOffset::OffDegenerateSides(const KORSurParam& iParam) const
{
  double u0, v0, u1, v1;
  _domain.GetExtremities(u0, v0, u1, v1);
  const double r = Resolution();
  KORMathPoint image;
  _surface->EvalPoint(iParam, image);
  const auto near = [&](double iUa, double iVa, double iUb, double iVb) {
    KORMathPoint corner;
    return SideCollapsed(iUa, iVa, iUb, iVb, corner) && (image - corner).SquareNorm() < r * r;
  };
  double u = iParam.GetParamU(), v = iParam.GetParamV();
  if (near(u0, v0, u0, v1))
    u += _inset;
  if (near(u1, v0, u1, v1))
    u -= _inset;
  if (near(u0, v0, u1, v0))
    v += _inset;
  if (near(u0, v1, u1, v1))
    v -= _inset;
  return KORSurParam(u, v, iParam);
}

void KORMaxOffset::SearchCurvature(KORMaxOffsetRunOption iOption)
{
  double u0, v0, u1, v1;
  _domain.GetExtremities(u0, v0, u1, v1);
  InsetDomain(u0, v0, u1, v1);
  double lu0, lv0, lu1, lv1;
  long ku0, kv0, ku1, kv1;
  _domain.GetLocalExtremities(lu0, lv0, lu1, lv1, ku0, kv0, ku1, kv1);
  const KORMathAttrString grid(AttrGridGlobalOptimum, 1);
  const KORMathAttrIntegerValue samplesX(AttrSamplingPointsX, 3 * (ku1 - ku0 + 1));
  const KORMathAttrIntegerValue samplesY(AttrSamplingPointsY, 3 * (kv1 - kv0 + 1));
  const KORMathAttrDoubleValue constant(AttrTolForCst, Resolution());
  KORMathAttrList options(grid);
  options.AddAttribute(samplesX);
  options.AddAttribute(samplesY);
  options.AddAttribute(constant);
  const KORMathInterval2D box(u0, u1, v0, v1);
  KORLockScope<KORSurface> lock(_surface);
  const KORMathFunctionXY *x, *y, *z;
  _surface->GetGlobalEquation(x, y, z);
  KORSurfaceCurvatureFunction curvature(x, y, z, KORLargerPrincipalCurvature);
  KORMathSetOfPointsND found(2);
  if (iOption & KORMaxOffsetPositive)
  {
    _maximumDiagnostic = curvature.Maximize(box, found, &options);
    if (found.GetNumberOfPoints() > 0)
      SetSideFromCurvature(true, curvature.Eval(found.GetPoint(0)[0], found.GetPoint(0)[1]));
  }
  if (iOption & KORMaxOffsetNegative)
  {
    curvature.SetType(KORSmallerPrincipalCurvature);
    found.Reset();
    _minimumDiagnostic = curvature.Minimize(box, found, &options);
    if (found.GetNumberOfPoints() > 0)
      SetSideFromCurvature(false, curvature.Eval(found.GetPoint(0)[0], found.GetPoint(0)[1]));
  }
}

void KORMaxOffset::SetSideFromCurvature(bool iPositive, double iCurvature)
{
  if (iPositive)
  {
    _positiveFlag = iCurvature > 0. ? KORThresholdLimited : KORThresholdUnlimited;
    _positiveThreshold = iCurvature > 0. ? 1. / iCurvature : 0.;
    return;
  }
  _negativeFlag = iCurvature >= 0. ? KORThresholdUnlimited : KORThresholdLimited;
  _negativeThreshold = iCurvature >= 0. ? 0. : 1. / iCurvature;
}

// The curvature of a surface along its profile (u, or v), the other parameter at the middle of the
// domain, on the profile's interval; the surface's equations are held meanwhile.
class KORMaxOffsetProfile
{
public:
  KORMaxOffsetProfile(KORSurface* iSurface, KORProfileType iProfile, double iU0, double iV0, double iU1, double iV1,
                      double iMiddleU, double iMiddleV)
    : _lock(iSurface)
    , interval(iProfile == KORProfileAlongU ? KORMathInterval(iU0, iU1) : KORMathInterval(iV0, iV1))
  {
    const KORMathFunctionXY *x, *y, *z;
    iSurface->GetGlobalEquation(x, y, z);
    curvature = std::make_unique<KORSurfaceCurvatureFunction>(x, y, z, KORLargerPrincipalCurvature);
    profile.reset(iProfile == KORProfileAlongU ? curvature->CreateIsoparY(iMiddleV) : curvature->CreateIsoparX(iMiddleU));
  }

private:
  KORLockScope<KORSurface> _lock;

public:
  const KORMathInterval interval;
  std::unique_ptr<KORSurfaceCurvatureFunction> curvature;
  std::unique_ptr<KORMathFunctionX> profile;
};

KORMaxOffsetProfile* KORMaxOffset::OpenProfile(KORProfileType iProfile) const
{
  double u0, v0, u1, v1;
  _domain.GetExtremities(u0, v0, u1, v1);
  const double middleU = 0.5 * (u0 + u1), middleV = 0.5 * (v0 + v1);
  InsetDomain(u0, v0, u1, v1);
  return new KORMaxOffsetProfile(_surface, iProfile, u0, v0, u1, v1, middleU, middleV);
}

void KORMaxOffset::ProfileDataCalc(KORProfileType iProfile, KORMaxOffsetRunOption iOption)
{
  const std::unique_ptr<KORMaxOffsetProfile> opened(OpenProfile(iProfile));
  const KORMathInterval& interval = opened->interval;
  const KORMathFunctionX* profile = opened->profile.get();
  KORSurfaceCurvatureFunction& curvature = *opened->curvature;
  const KORMathAttrString absolute(AttrAbsoluteExtremum, 1);
  const KORMathAttrList options(absolute);
  KORMathSetOfPointsND found(1);
  // A constant curvature is reported without a point: its value anywhere serves.
  const auto extremum = [&](KORMathDiagnostic iDiagnostic, double& oValue) {
    if (found.GetNumberOfPoints() > 0)
      oValue = profile->Eval(found.GetPoint(0)[0]);
    else if (iDiagnostic == 2)
      oValue = profile->Eval(0.5 * (interval.GetLow() + interval.GetHigh()));
    else
      return false;
    return true;
  };
  double value = 0.;
  if (iOption & KORMaxOffsetPositive)
  {
    _maximumDiagnostic = profile->Maximize(interval, found, &options);
    if (extremum(_maximumDiagnostic, value))
      SetSideFromCurvature(true, value);
  }
  if (iOption & KORMaxOffsetNegative)
  {
    curvature.SetType(KORSmallerPrincipalCurvature);
    found.Reset();
    _minimumDiagnostic = profile->Minimize(interval, found, &options);
    if (extremum(_minimumDiagnostic, value))
      SetSideFromCurvature(false, value);
  }
}

bool KORMaxOffset::CheckOffset(double& ioDistance)
{
  const double d = ioDistance;
  const bool positive = d >= KOREpsilon, negative = d <= -KOREpsilon;
  if (!positive && !negative)
    return true;
  const KORThresholdType flag = positive ? _positiveFlag : _negativeFlag;
  if (flag == KORThresholdNotComputed)
    KORGeoOpeThrowInputError(0x20005, "Run", "CheckOffset");
  if (flag != KORThresholdLimited)
    return flag == KORThresholdUnlimited;
  const double t = positive ? _positiveThreshold : _negativeThreshold;
  const double r = Resolution();
  double u0, v0, u1, v1;
  _domain.GetExtremities(u0, v0, u1, v1);
  switch (_kind)
  {
  case SphereKind:
  case CylinderKind:
  {
    KORMathTransformation1D mapU, mapV;
    _surface->GetMappingU(mapU);
    _surface->GetMappingV(mapV);
    const double du = std::fabs(mapU.GetMatrix1D() * (u1 - u0));
    const double dv = std::fabs(mapV.GetMatrix1D() * (v1 - v0));
    const double extent = _kind == SphereKind ? std::max(du, dv) : du;
    return std::fabs(_negativeThreshold) - std::fabs(d) >= r / extent;
  }
  case ProcOffsetKind:
  {
    double total;
    KORMaxOffset nested = RunOnBase(KORMaxOffsetBoth, total);
    double shifted = total + d;
    return nested.CheckOffset(shifted);
  }
  case ConeKind:
  {
    const KORCone* cone = static_cast<const KORCone*>(_rep);
    const double s = MaxOffsetFrameIsLeftHanded(cone) ? -1. : 1.;
    const double x = cone->GetRadiusAtV(v0);
    const double limit = std::fabs(positive && s < 0. ? _positiveThreshold : _negativeThreshold);
    return x * (1. + s * d / limit) >= -(x + 1.) * KOREpsg;
  }
  default:
    break;
  }
  if (_kind == GenericFilletKind && IsConstantRadiusFillet())
    return std::fabs(t) - std::fabs(d) >= r;
  const long diagnostic = positive ? _maximumDiagnostic : _minimumDiagnostic;
  if (diagnostic == 2)
    return std::fabs(t) - std::fabs(d) >= r / std::max(u1 - u0, v1 - v0);
  return positive ? t - d >= -r : d - t >= -r;
}

KORThresholdType KORMaxOffset::LocalMaxOffset(const KORSurParam& iParam, double iDistance, double& oLimit)
{
  if ((_kind == SphereKind || _kind == CylinderKind) && iDistance < KOREpsilon)
  {
    oLimit = -Radius();
    return KORThresholdLimited;
  }
  if (_kind == GenericFilletKind && IsConstantRadiusFillet())
  {
    const KORFilletSurface* fillet = static_cast<const KORFilletSurface*>(_surface);
    const long orientation = fillet->GetSurfaceOrientation();
    if (orientation >= 1 && iDistance > KOREpsilon)
    {
      oLimit = fillet->GetRadiusAtPoint(iParam);
      return KORThresholdLimited;
    }
    if (orientation < 0 && iDistance < KOREpsilon)
    {
      oLimit = -fillet->GetRadiusAtPoint(iParam);
      return KORThresholdLimited;
    }
  }
  if (_kind != PlaneKind)
  {
    // Off a degenerate side the curvatures are defined; elsewhere the point stays where it is.
    const KORSurParam at = OffDegenerateSides(iParam);
    KORMathVector du, dv, duu, duv, dvv;
    _surface->EvalFirstDeriv(at, du, dv);
    _surface->EvalSecondDeriv(at, duu, duv, dvv);
    double smaller, larger;
    PrincipalCurvatures(du, dv, duu, duv, dvv, smaller, larger);
    if (iDistance > 0. && larger > 0.)
    {
      oLimit = 1. / larger;
      return KORThresholdLimited;
    }
    if (iDistance <= 0. && smaller < 0.)
    {
      oLimit = 1. / smaller;
      return KORThresholdLimited;
    }
  }
  oLimit = iDistance;
  return KORThresholdUnlimited;
}

long KORMaxOffset::IsoparametricPatches(double iDistance)
{
  _regions.clear();
  _region = -1;
  if (_positiveFlag == KORThresholdNotComputed || _negativeFlag == KORThresholdNotComputed)
    KORGeoOpeThrowInputError(0x20005, "Run", "IsoparametricPatches");
  switch (_kind)
  {
  case PlaneKind:
    _regions.push_back(_domain);
    break;
  case SphereKind:
  case CylinderKind:
    if (Radius() > -iDistance)
      _regions.push_back(_domain);
    break;
  case ConeKind:
    ConeRegions(iDistance);
    break;
  case TorusKind:
    TorusRegions(iDistance);
    break;
  case ProcOffsetKind:
    ProcOffsetRegions(iDistance);
    break;
  case TabulatedCylinderKind:
  case RevolutionKind:
    ProfileRegions(iDistance);
    break;
  default:
    if (CheckOffset(iDistance))
      _regions.push_back(_domain);
    break;
  }
  return GetNumberIsoparamRegions();
}

void KORMaxOffset::ProfileRegions(double iDistance)
{
  if (CheckOffset(iDistance))
  {
    _regions.push_back(_domain);
    return;
  }
  // Where 1/|d| -+ k changes sign the offset passes a centre of curvature: the profile is cut there
  // and the pieces where the offset stays regular become regions across the other parameter.
  const std::unique_ptr<KORMaxOffsetProfile> opened(OpenProfile(KORProfileAlongU));
  if (iDistance < 0.)
    opened->curvature->SetType(KORSmallerPrincipalCurvature);
  const std::unique_ptr<KORMathFunctionX> margin(
    KORMathFunctionX::CreateCombination(opened->profile.get(), iDistance > 0. ? -1. : 1., 1. / std::fabs(iDistance)));
  KORMathSetOfPointsND roots(1);
  margin->Solve(opened->interval, roots);
  double u0, v0, u1, v1;
  _domain.GetExtremities(u0, v0, u1, v1);
  const long count = roots.GetNumberOfPoints();
  double low = opened->interval.GetLow();
  for (long i = 0; i <= count; ++i)
  {
    const double high = i < count ? roots.GetPoint(i)[0] : opened->interval.GetHigh();
    if (high - low > KOREpsilon && margin->Eval(0.5 * (low + high)) > 0.)
    {
      // The search kept off degenerate ends; the regions still reach them.
      KORSurLimits region(_domain);
      region.SetExtremities(i == 0 ? u0 : low, v0, i == count ? u1 : high, v1, _domain.GetReference());
      _regions.push_back(region);
    }
    low = high;
  }
}

void KORMaxOffset::ConeRegions(double iDistance)
{
  if (iDistance > 0.)
  {
    _regions.push_back(_domain);
    return;
  }
  const KORCone* cone = static_cast<const KORCone*>(_rep);
  const double angle = cone->GetConeAngle();
  const double vStar = cone->GetVShift() +
                       cone->GetVScale() * ((-iDistance * std::sin(angle) - cone->GetStartRadius()) / std::cos(angle));
  double u0, v0, u1, v1;
  _domain.GetExtremities(u0, v0, u1, v1);
  if (v0 >= vStar)
    _regions.push_back(_domain);
  else if (v1 > vStar)
  {
    KORSurLimits region(_domain);
    region.SetExtremities(u0, vStar, u1, v1, _domain.GetReference());
    _regions.push_back(region);
  }
}

void KORMaxOffset::TorusRegions(double iDistance)
{
  const KORTorus* torus = static_cast<const KORTorus*>(_rep);
  const double major = torus->GetMajorRadius(), minor = torus->GetMinorRadius();
  // A left-handed frame turns the normal inwards: its sides are the right-handed ones swapped.
  if (MaxOffsetFrameIsLeftHanded(torus))
    iDistance = -iDistance;
  if (iDistance < 0.)
  {
    if (minor > -iDistance)
      _regions.push_back(_domain);
    return;
  }
  if (iDistance < major - minor)
  {
    _regions.push_back(_domain);
    return;
  }
  // The band of minor angles (-theta, theta) about the inner equator where the offset passes the axis
  // is cut out: cos theta = -R / (d + r), theta in (pi/2, pi].
  const double theta = std::acos(std::clamp(-major / (iDistance + minor), -1., 1.));
  double u0, v0, u1, v1;
  _domain.GetExtremities(u0, v0, u1, v1);
  const double scale = torus->GetVScale(), shift = torus->GetPhiShift();
  const double a0 = v0 / scale + shift, a1 = v1 / scale + shift;
  // The kept angles [-theta, theta] about 0, taken in the window that starts at a0.
  const double window = a0 - KOREpsilon;
  double keptLow = -theta + 2. * M_PI * std::ceil((window - (-theta)) / (2. * M_PI));
  double keptHigh = theta + 2. * M_PI * std::ceil((window - theta) / (2. * M_PI));
  const auto addBand = [&](double iLow, double iHigh) {
    const double low = std::max(iLow, a0), high = std::min(iHigh, a1);
    if (high - low <= KOREpsilon)
      return;
    KORSurLimits region(_domain);
    region.SetExtremities(u0, (low - shift) * scale, u1, (high - shift) * scale, _domain.GetReference());
    _regions.push_back(region);
  };
  if (keptHigh < keptLow)
    addBand(a0, keptHigh), keptHigh += 2. * M_PI;
  addBand(keptLow, keptHigh);
}

void KORMaxOffset::ProcOffsetRegions(double iDistance)
{
  double total;
  KORMaxOffset nested = RunOnBase(KORMaxOffsetBoth, total);
  double shifted = total + iDistance;
  if (nested.CheckOffset(shifted))
  {
    _regions.push_back(_domain);
    return;
  }
  nested.IsoparametricPatches(total + iDistance);
  for (KORSurLimits region : nested._regions)
  {
    region.SetReference(_domain.GetReference());
    _regions.push_back(region);
  }
}

bool KORMaxOffset::GetNextRegion(KORSurLimits** oRegion)
{
  if (_region + 1 >= GetNumberIsoparamRegions())
    return false;
  ++_region;
  *oRegion = &_regions[_region];
  return true;
}
