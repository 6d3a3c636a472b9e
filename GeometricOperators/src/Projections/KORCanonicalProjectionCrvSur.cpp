#include "KORCanonicalProjectionCrvSur.h"

#include "Frame/KORCurveKinds.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCircle.h"
#include "KORCone.h"
#include "KORCrvEvalCommand.h"
#include "KORCylinder.h"
#include "KOREdgeCurve.h"
#include "KOREdgeCurveIterator.h"
#include "KOREllipse.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathTransformation1D.h"
#include "KORPCircle.h"
#include "KORPEllipse.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORRevolutionSurface.h"
#include "KORSphere.h"
#include "KORSurParam.h"
#include "KORTabulatedCylinder.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace
{
// The supports met, one slot per kind of geometric representation (a later one of a kind replaces an
// earlier one): the surface itself and its representation.
struct KORSupportKinds
{
  enum Kind
  {
    Plane,
    Cylinder,
    Cone,
    Sphere,
    Revolution,
    Tabulated,
    KindCount
  };
  const KORSurface* surface[KindCount] = {};
  const KORSurface* representation[KindCount] = {};

  void Add(const KORSurface* iSurface)
  {
    const KORSurface* rep = iSurface ? iSurface->GetGeometricRep() : nullptr;
    if (!rep)
      return;
    constexpr unsigned int codes[KindCount] = {KORSurfaceTypeCode::Plane,  KORSurfaceTypeCode::Cylinder,
                                               KORSurfaceTypeCode::Cone,   KORSurfaceTypeCode::Sphere,
                                               KORSurfaceTypeCode::Revolution, KORSurfaceTypeCode::TabulatedCylinder};
    for (int kind = 0; kind < KindCount; ++kind)
      if (rep->IsATypeOf(codes[kind]))
      {
        surface[kind] = iSurface;
        representation[kind] = rep;
        return;
      }
  }
  // A plane together with one of the other kinds: a plane section can be read.
  bool HasSection() const
  {
    if (!representation[Plane])
      return false;
    for (int kind = Cylinder; kind < KindCount; ++kind)
      if (representation[kind])
        return true;
    return false;
  }
  template <class Interface>
  const Interface* As(Kind iKind) const
  {
    return dynamic_cast<const Interface*>(representation[iKind]);
  }
};

// A conic of semi-axes r1, r2 in a frame (origin at its centre, directions along its axes).
struct KORConicSection
{
  bool found = false;
  double r1 = 0.;
  double r2 = 0.;
  KORMathPlane frame;
};

KORMathPlane FrameAt(const KORMathPlane& iPlane, const KORMathPoint& iOrigin)
{
  KORMathPlane frame = iPlane;
  frame.SetOrigin(iOrigin);
  return frame;
}

// Where the line through iOrigin along iDirection meets the plane; false when parallel.
bool MeetPlane(const KORMathPlane& iPlane, const KORMathPoint& iOrigin, const KORMathVector& iDirection,
               KORMathPoint& oPoint)
{
  const KORMathLine line(iOrigin, iDirection);
  double t = 0.;
  double u = 0.;
  double v = 0.;
  if (!Intersect(iPlane, line, t, u, v))
    return false;
  oPoint = iPlane.EvalPoint(u, v);
  return true;
}

KORConicSection CylinderSection(const KORMathPlane& iPlane, const KORCylinder& iCylinder, double iTolerance)
{
  KORConicSection section;
  KORMathAxis axis;
  iCylinder.GetAxis(axis);
  const KORMathVector z = axis.GetThirdDirection();
  const KORMathVector n = iPlane.GetNormal();
  const double r = iCylinder.GetRadius();
  KORMathPoint i;
  if (!MeetPlane(iPlane, axis.GetOrigin(), z, i))
    return section;
  const KORMathVector q = iPlane.Project(i + r * z) - i;
  section.found = true;
  if (q.Norm() < iTolerance)
  {
    section.r1 = section.r2 = r;
    section.frame = FrameAt(iPlane, i);
    return section;
  }
  const double c = std::fabs(n * z) / (n.Norm() * z.Norm());
  if (c < KOREpsg)
    return KORConicSection{};
  section.r1 = r / c;
  section.r2 = r;
  section.frame = KORMathPlane(i, q, n ^ q);
  return section;
}

KORConicSection ConeSection(const KORMathPlane& iPlane, const KORCone& iCone, double iTolerance)
{
  KORMathAxis axis;
  iCone.GetAxis(axis);
  KORMathPoint apex;
  iCone.GetApex(apex);
  const KORMathVector z = axis.GetThirdDirection();
  const KORMathVector n = iPlane.GetNormal();
  KORMathPoint i;
  if (!MeetPlane(iPlane, apex, z, i))
    return {};
  const double h = apex.DistanceTo(i);
  const double d = std::fabs(n * z);
  if (d == 0.)
    return {};
  const double s = (n ^ z).Norm();
  const double alpha = std::atan2(s, d);
  const double theta = KORPIBY2 - iCone.GetConeAngle();
  const double t = std::tan(theta);
  const double rho = std::fabs(t) * h;
  const KORMathVector q = iPlane.Project(i + rho * z) - i;
  KORConicSection section;
  if (q.Norm() < iTolerance)
  {
    section.found = true;
    section.r1 = section.r2 = rho;
    section.frame = FrameAt(iPlane, i);
    return section;
  }
  const double e = 1. - t * t * (s / d) * (s / d);
  if (e < KOREpsg)
    return section;
  const KORMathPoint foot = iPlane.Project(apex);
  const double g = apex.DistanceTo(foot);
  KORMathVector u = i - foot;
  u.Normalize();
  const KORMathPoint v1 = foot + std::tan(alpha - theta) * g * u;
  const KORMathPoint v2 = foot + std::tan(theta + alpha) * g * u;
  section.found = true;
  section.r1 = v1.DistanceTo(v2) / 2.;
  section.r2 = std::fabs(t * h) / std::sqrt(e);
  section.frame = KORMathPlane(KORMathO + 0.5 * ((v1 - KORMathO) + (v2 - KORMathO)), v2 - v1, n ^ (v2 - v1));
  return section;
}

KORConicSection SphereSection(const KORMathPlane& iPlane, const KORSphere& iSphere, double iResolution)
{
  KORConicSection section;
  KORMathAxis axis;
  iSphere.GetAxis(axis);
  const KORMathPoint foot = iPlane.Project(axis.GetOrigin());
  const double r = iSphere.GetRadius();
  const double squareDistance = foot.SquareDistanceTo(axis.GetOrigin());
  if (squareDistance < r * r && std::sqrt(r * r - squareDistance) > iResolution)
  {
    section.found = true;
    section.r1 = section.r2 = std::sqrt(r * r - squareDistance);
    section.frame = FrameAt(iPlane, foot);
  }
  return section;
}

// A plane across the axis of a surface of revolution cuts it along circles; the one the curve follows
// goes through the start of the curve's piece on that surface.
KORConicSection RevolutionSection(const KORMathPlane& iPlane, const KORRevolutionSurface& iSurface,
                                  const KORSurface* iSupport, const KORCurve* iCurve)
{
  KORConicSection section;
  KORMathAxis axis;
  iSurface.GetAxis(axis);
  const KORMathVector z = axis.GetThirdDirection();
  KORMathPoint i;
  if (!KORMathVector(iPlane.GetNormal()).IsParallel(z) || !MeetPlane(iPlane, axis.GetOrigin(), z, i))
    return section;
  const KOREdgeCurve* edge = KORAsEdgeCurve(iCurve);
  const KORPCurve* piece = edge ? edge->NextOnSupport(nullptr, iSupport) : nullptr;
  if (!piece)
    return section;
  KORCrvParam start;
  piece->GetStartLimit(start);
  section.found = true;
  section.r1 = section.r2 = KORPointAt(piece, start).DistanceTo(i);
  section.frame = FrameAt(iPlane, i);
  return section;
}

// A plane across the direction of a tabulated cylinder on an ellipse cuts it along that ellipse.
KORConicSection TabulatedSection(const KORMathPlane& iPlane, const KORTabulatedCylinder& iSurface, double iTolerance)
{
  KORConicSection section;
  const KORCurve* profile = iSurface.GetProfile();
  if (const auto* edge = profile && profile->IsATypeOf(KORCurveTypeCode::EdgeCurve)
                           ? dynamic_cast<const KOREdgeCurve*>(profile)
                           : nullptr)
    profile = edge->GetRefCurve();
  if (!profile)
    return section;
  const auto* ellipse =
    profile->IsATypeOf(KORCurveTypeCode::Ellipse) ? dynamic_cast<const KOREllipse*>(profile) : nullptr;
  if (ellipse)
  {
    section.r1 = ellipse->GetMajorAxis();
    section.r2 = ellipse->GetMinorAxis();
    ellipse->GetSupport(section.frame);
    section.found = true;
  }
  else if (const auto* pellipse = dynamic_cast<const KORPEllipse*>(profile))
  {
    const KORSurface* support = pellipse->GetSurface();
    const auto* plane = support ? dynamic_cast<const KORPlane*>(support->GetGeometricRep()) : nullptr;
    if (!plane)
      return section;
    KORMathPlane axes;
    plane->GetAxis(axes);
    KORSurParam centre;
    pellipse->GetCenter(centre);
    KORMathPoint origin;
    plane->EvalPoint(centre, origin);
    KORMathTransformation1D mapping;
    plane->GetMappingU(mapping);
    const double k = std::fabs(mapping.GetMatrix1D());
    const double angle = pellipse->GetOffsetAngle();
    const KORMathVector u = axes.GetFirstDirection();
    const KORMathVector v = axes.GetSecondDirection();
    section.frame = KORMathPlane(origin, std::cos(angle) * u + std::sin(angle) * v, -std::sin(angle) * u + std::cos(angle) * v);
    section.r1 = pellipse->GetMajorAxis() * k;
    section.r2 = pellipse->GetMinorAxis() * k;
    section.found = true;
  }
  if (!section.found)
    return section;
  KORMathDirection direction;
  iSurface.GetDirection(direction);
  if (iTolerance * iTolerance < (KORMathVector(iPlane.GetNormal()) ^ direction).SquareNorm() * section.r1 * section.r1)
    return KORConicSection{};
  return section;
}
} // namespace

KORCanonicalProjectionCrvSur::KORCanonicalProjectionCrvSur(KORGeoFactory* iFactory, KORCurve* iCurve)
  : KORTOVOperator(iFactory), _curve(iCurve), _tolerance(iFactory->GetResolution() * 0.01)
{
  _curve->GetLimits(_limits);
}

KORCanonicalProjectionCrvSur::KORCanonicalProjectionCrvSur(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                           KORSurface* iSurface)
  : KORCanonicalProjectionCrvSur(iFactory, iCurve)
{
  _surface = iSurface;
  ComputeMathPlaneFromSurface();
}

KORCanonicalProjectionCrvSur::KORCanonicalProjectionCrvSur(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                           const KORMathPlane& iPlane)
  : KORCanonicalProjectionCrvSur(iFactory, iCurve)
{
  _plane = iPlane;
}

void KORCanonicalProjectionCrvSur::ComputeMathPlaneFromSurface()
{
  const KORSurface* rep = _surface ? _surface->GetGeometricRep() : nullptr;
  const auto* plane = rep && rep->IsATypeOf(KORSurfaceTypeCode::Plane) ? dynamic_cast<const KORPlane*>(rep) : nullptr;
  if (plane)
    plane->GetAxis(_plane);
}

void KORCanonicalProjectionCrvSur::SetSupports(KORSurface* iSurface1, KORSurface* iSurface2)
{
  _supports[0] = iSurface1;
  _supports[1] = iSurface2;
}

int KORCanonicalProjectionCrvSur::Run()
{
  _count = 0;
  _current = -1;
  if (_curve->IsATypeOf(KORCurveTypeCode::Circle) || _curve->IsATypeOf(KORCurveTypeCode::Ellipse))
  {
    const auto* conic = dynamic_cast<const KORConic*>(_curve);
    const auto* circle = dynamic_cast<const KORCircle*>(_curve);
    const auto* ellipse = dynamic_cast<const KOREllipse*>(_curve);
    if (!conic || (!circle && !ellipse))
      return 0;
    KORMathPlane frame;
    conic->GetSupport(frame);
    const double r1 = circle ? circle->GetRadius() : ellipse->GetMajorAxis();
    const double r2 = circle ? circle->GetRadius() : ellipse->GetMinorAxis();
    ProjectCanonical(r1, r2, frame);
    return 1;
  }

  KORSupportKinds kinds;
  if (_supports[0] && _supports[1])
  {
    kinds.Add(_supports[0]);
    kinds.Add(_supports[1]);
  }
  if (!kinds.HasSection())
  {
    const KOREdgeCurve* edge = KORAsEdgeCurve(_curve);
    if (!edge)
      return 0;
    KOREdgeCurveIterator walk(edge);
    for (KORCurve* piece = walk.Next(); piece; piece = walk.Next())
    {
      if (piece->HasMathCurve())
      {
        const std::unique_ptr<KORMathCurve> math(piece->GetMathCurve());
        if (math && std::strcmp(math->IsA(), "KORMathCircle") == 0)
        {
          const auto& circle = static_cast<const KORMathCircle&>(*math);
          ProjectCanonical(circle.GetRadius(), circle.GetRadius(),
                           KORMathPlane(circle.GetCenter(), circle.GetFirstDirection(), circle.GetSecondDirection()));
          return 1;
        }
      }
      if (const KORPCurve* pcurve = KORAsPCurve(piece))
        kinds.Add(pcurve->GetSurface());
    }
    if (!kinds.HasSection())
      return 0;
  }

  const auto* support = kinds.As<KORPlane>(KORSupportKinds::Plane);
  if (!support)
    return 0;
  KORMathPlane plane;
  support->GetAxis(plane);
  KORConicSection section;
  if (const auto* cylinder = kinds.As<KORCylinder>(KORSupportKinds::Cylinder))
    section = CylinderSection(plane, *cylinder, _tolerance);
  else if (const auto* cone = kinds.As<KORCone>(KORSupportKinds::Cone))
    section = ConeSection(plane, *cone, _tolerance);
  else if (const auto* sphere = kinds.As<KORSphere>(KORSupportKinds::Sphere))
    section = SphereSection(plane, *sphere, GetFactory()->GetResolution());
  if (const auto* revolution = kinds.As<KORRevolutionSurface>(KORSupportKinds::Revolution))
  {
    const KORConicSection around =
      RevolutionSection(plane, *revolution, kinds.surface[KORSupportKinds::Revolution], _curve);
    if (around.found)
      section = around;
  }
  if (const auto* tabulated = kinds.As<KORTabulatedCylinder>(KORSupportKinds::Tabulated))
  {
    const KORConicSection across = TabulatedSection(plane, *tabulated, _tolerance);
    if (across.found)
      section = across;
  }
  if (!section.found || (section.r1 * section.r1 < KOREpsg && section.r2 * section.r2 < KOREpsg))
    return 0;
  ProjectCanonical(section.r1, section.r2, section.frame);
  return 1;
}

void KORCanonicalProjectionCrvSur::EvalEnd(bool iHigh, KORMathPoint& oPoint, KORMathVector& oTangent) const
{
  KORCrvParam end;
  if (iHigh)
    _limits.GetHigh(end);
  else
    _limits.GetLow(end);
  _curve->Eval(end, KORCrvEvalCommand(KORCrvEvalCommand::PointFlag | KORCrvEvalCommand::FirstDerivFlag), &oPoint,
               &oTangent, nullptr, nullptr);
}

void KORCanonicalProjectionCrvSur::ProjectCanonical(double iR1, double iR2, const KORMathPlane& iFrame)
{
  _count = 0;
  _current = -1;
  const KORMathPoint centre = _plane.Project(iFrame.GetOrigin());
  const KORMathVector a = _plane.Project(iFrame.GetOrigin() + iR1 * KORMathVector(iFrame.GetFirstDirection())) - centre;
  const KORMathVector b =
    _plane.Project(iFrame.GetOrigin() + iR2 * KORMathVector(iFrame.GetSecondDirection())) - centre;
  // The principal axes of the ellipse of conjugate semi-diameters a and b.
  const double y = a * b;
  const double x = (a.SquareNorm() - b.SquareNorm()) / 2.;
  const double phi = x == 0. && y == 0. ? 0. : std::atan2(y, x) / 2.;
  KORMathVector major = std::cos(phi) * a + std::sin(phi) * b;
  KORMathVector minor = std::cos(phi + KORPIBY2) * a + std::sin(phi + KORPIBY2) * b;
  if (major.Norm() < minor.Norm())
    std::swap(major, minor);
  if ((major ^ minor) * KORMathVector(_plane.GetNormal()) < 0.)
    minor = -minor;
  _r1 = major.Norm();
  _r2 = minor.Norm();
  if (_r2 < _tolerance)
    ProjectSegment(centre, major, _r1);
  else
    ProjectConic(centre, major, minor, _r1, _r2);
}

// The conic seen edge-on: the curve runs along the segment [-1, 1] of the major axis, turning back at
// its ends; one segment per run.
void KORCanonicalProjectionCrvSur::ProjectSegment(const KORMathPoint& iCentre, const KORMathVector& iAxis, double iR1)
{
  const double resolution = GetFactory()->GetResolution();
  double s[2];
  double d[2];
  for (int end = 0; end < 2; ++end)
  {
    KORMathPoint point;
    KORMathVector tangent;
    EvalEnd(end == 1, point, tangent);
    s[end] = ((point - iCentre) * iAxis) / (iR1 * iR1);
    d[end] = tangent * iAxis > 0. ? 1. : -1.;
    if (std::fabs(s[end] - 1.) * iR1 < resolution)
    {
      s[end] = 1.;
      d[end] = end == 0 ? -1. : 1.;
    }
    else if (std::fabs(s[end] + 1.) * iR1 < resolution)
    {
      s[end] = -1.;
      d[end] = end == 0 ? 1. : -1.;
    }
  }
  double breaks[4] = {s[0]};
  int count = 1;
  double direction = d[0];
  while (count < 3 && !((s[1] - breaks[count - 1]) * direction >= 0. && direction * d[1] >= 0.))
  {
    breaks[count++] = direction;
    direction = -direction;
  }
  breaks[count++] = s[1];
  for (int j = 1; j < count; ++j)
  {
    _segment[j - 1] = true;
    _segmentStart[j - 1] = iCentre + breaks[j - 1] * iAxis;
    _segmentEnd[j - 1] = iCentre + breaks[j] * iAxis;
  }
  _count = count - 1;
}

void KORCanonicalProjectionCrvSur::ProjectConic(const KORMathPoint& iCentre, const KORMathVector& iX,
                                                const KORMathVector& iY, double iR1, double iR2)
{
  if (iR1 > 1000. * iR2 || iR1 > GetFactory()->GetModelSize())
    return;
  _centre = iCentre;
  const KORMathVector u = _plane.GetFirstDirection();
  const KORMathVector v = _plane.GetSecondDirection();
  const bool ellipse = iR1 - iR2 >= _tolerance;
  double angles[2];
  double sense = 1.;
  for (int end = 0; end < 2; ++end)
  {
    KORMathPoint point;
    KORMathVector tangent;
    EvalEnd(end == 1, point, tangent);
    const KORMathVector w = point - iCentre;
    if (end == 0)
      sense = (tangent * v) * (w * u) - (tangent * u) * (w * v) > 0. ? 1. : -1.;
    angles[end] = ellipse ? std::atan2(iR1 * iR1 * (w * iY), iR2 * iR2 * (w * iX)) : std::atan2(w * v, w * u);
  }
  double start = angles[0];
  double end = angles[1];
  while ((end - start) * sense < 0.)
    end += sense * KOR2PI;
  if (std::fabs(end - start) > KOR2PI || std::fabs(end - start) < KOREpsg)
    end = start + sense * KOR2PI;
  if (sense < 0.)
    std::swap(start, end);
  _start = start;
  _end = end;
  _axisAngle = 0.;
  if (ellipse)
  {
    _axisAngle = std::atan2(iX * v, iX * u);
    if (_axisAngle < 0.)
      _axisAngle += KOR2PI;
  }
  _segment[0] = false;
  _count = 1;
}

unsigned char KORCanonicalProjectionCrvSur::NextCurve()
{
  if (_current < _count)
    ++_current;
  return _current < _count ? 1 : 0;
}

KORPCurve* KORCanonicalProjectionCrvSur::GetPCurve()
{
  if (_current < 0 || _current >= _count || !_surface)
    return nullptr;
  const KORSurface* representation = _surface->GetGeometricRep();
  auto parameterOf = [&](const KORMathPoint& iPoint) {
    KORSurParam param;
    representation->GetParam(iPoint, param);
    return param;
  };
  KORGeoFactory* factory = GetFactory();
  if (_segment[_current])
    return factory->CreatePLine(parameterOf(_segmentStart[_current]), parameterOf(_segmentEnd[_current]), _surface);
  KORMathTransformation1D mapping;
  representation->GetMappingU(mapping);
  // A reversed mapping scales radii by its size; a negative radius would be refused.
  const double k = std::fabs(mapping.GetMatrix1D());
  if (std::fabs(_r1 - _r2) >= _tolerance)
    return factory->CreatePEllipse(_r1 / k, _r2 / k, _axisAngle, parameterOf(_centre), _start, _end, _surface);
  return factory->CreatePCircle((_r1 + _r2) / 2. / k, parameterOf(_centre), _start, _end, _surface);
}

KORCurve* KORCanonicalProjectionCrvSur::GetCurve()
{
  if (_current < 0 || _current >= _count)
    return nullptr;
  KORGeoFactory* factory = GetFactory();
  if (_segment[_current])
    return factory->CreateLine(_segmentStart[_current], _segmentEnd[_current]);
  const KORMathVector u = _plane.GetFirstDirection();
  const KORMathVector v = _plane.GetSecondDirection();
  if (std::fabs(_r1 - _r2) >= _tolerance)
  {
    const double c = std::cos(_axisAngle);
    const double s = std::sin(_axisAngle);
    return factory->CreateEllipse(_r1, _r2, KORMathPlane(_centre, c * u + s * v, -s * u + c * v), _start, _end);
  }
  return factory->CreateCircle((_r1 + _r2) / 2., KORMathPlane(_centre, u, v), _start, _end);
}

short KORCanonicalProjectionCrvSur::GetOrientation() const
{
  if (_current < 0 || _current >= _count)
    return 0;
  if (_segment[_current])
    return 1;
  KORMathPoint point;
  KORMathVector tangent;
  EvalEnd(false, point, tangent);
  return ((_plane.Project(point) - _centre) ^ tangent) * KORMathVector(_plane.GetNormal()) > 0. ? 1 : -1;
}
