#include "KORManagerTestGeometry.h"

#include "KORCloneManager.h"
#include "KORCrvParamRefMonoArc.h"
#include "KORGeoFactory.h"
#include "KORListPtrKORITOVObject.h"
#include "KORMathConstants.h"
#include "KORMathNonLinearTransformation.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORRawCollint.h"
#include "KORTOVTypeCodes.h"
#include "KORTransfoManager.h"
#include "TIE_KORCurve.h"
#include "TIE_KORGeometry.h"
#include "TIE_KORPointOnCurve.h"
#include "TIE_KORSurface.h"

#include <cmath>
#include <stdexcept>
#include <string>

KORImplementClass(KORManagerTestNode, DataExtension, KORGeometryTOV, GeometricObjectsTOVTests)
KORImplementTIE(KORGeometry, KORManagerTestNode)
KORImplementClass(KORManagerTestCurve, DataExtension, KORGeometryTOV, GeometricObjectsTOVTests)
KORImplementTIE(KORCurve, KORManagerTestCurve)
KORImplementClass(KORManagerTestPlane, DataExtension, KORGeometryTOV, GeometricObjectsTOVTests)
KORImplementTIE(KORSurface, KORManagerTestPlane)
KORImplementClass(KORManagerTestPointOnCurve, DataExtension, KORGeometryTOV, GeometricObjectsTOVTests)
KORImplementTIE(KORPointOnCurve, KORManagerTestPointOnCurve)

namespace
{
constexpr double Tolerance = 1e-9;
const KORCrvParamRefMonoArc OneArc;

bool IsSmall(const KORMathVector& iVector, double iScale) { return iVector.Norm() <= Tolerance * (1. + iScale); }

// The image of a link through the manager, and the parameter transformation of a curve link.
KORGeometry* ImageOfLink(KORTransfoManager& iManager, KORGeometry* iLink, KORMathTransformation1D*& oOnCurve)
{
  if (auto* surface = dynamic_cast<KORSurface*>(iLink))
  {
    KORSurface* image = nullptr;
    KORMathTransformation2D* onSurface = nullptr;
    iManager.ComputeUV(surface, image, onSurface);
    return image;
  }
  if (auto* curve = dynamic_cast<KORCurve*>(iLink))
  {
    KORCurve* image = nullptr;
    iManager.ComputeW(curve, image, oOnCurve);
    return image;
  }
  KORGeometry* image = nullptr;
  iManager.Compute(iLink, image);
  return image;
}
} // namespace

void KORManagerTestUnused(const char* iName) { throw std::logic_error(std::string("unexpected call of ") + iName); }

// ---- Links and protocol ----

void KORManagerTestGeometry::Link(KORGeometry* iSupport, int iFlag)
{
  GetImpl(iSupport)->AddReference(GetInterface());
  _links.push_back(iSupport);
  _flags.push_back(iFlag);
}

void KORManagerTestGeometry::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType,
                                         KORRawCollint* oTypes, KORListValKORString* oNames) const
{
  KORGeometryTOV::GetLinksTOV(oLinks, iLinkType, oTypes, oNames);
  for (size_t rank = 0; rank < _links.size(); ++rank)
  {
    oLinks.Append(_links[rank]);
    if (oTypes)
      oTypes->Append(_flags[rank]);
  }
}

void KORManagerTestGeometry::Clear()
{
  std::vector<KORGeometry*> links;
  links.swap(_links);
  _flags.clear();
  for (KORGeometry* link : links)
    GetImpl(link)->ReleaseReference(GetInterface());
  KORGeometryTOV::Clear();
}

KORManagerTestGeometry* KORManagerTestGeometry::Adopted(KORGeoFactory* iFactory) const
{
  KORManagerTestGeometry* copy = NewCopy();
  iFactory->Drop(copy->GetInterface());
  if (IsExplicit())
    copy->SetMode(KORTOVExplicit);
  return copy;
}

KORITOVObject* KORManagerTestGeometry::Clone(KORCloneManager& iManager) const
{
  KORManagerTestGeometry* copy = Adopted(iManager.GetFactory());
  for (size_t rank = 0; rank < _links.size(); ++rank)
    copy->Link(dynamic_cast<KORGeometry*>(iManager.ComputeImage(_links[rank])), _flags[rank]);
  return copy->Interface();
}

void KORManagerTestGeometry::Move3D(KORTransfoManager& iManager)
{
  KORMathTransformation1D* onCurve = nullptr;
  for (KORGeometry*& link : _links)
  {
    KORMathTransformation1D* onLink = nullptr;
    KORGeometry* image = ImageOfLink(iManager, link, onLink);
    if (!onCurve)
      onCurve = onLink;
    if (image == link)
      continue;
    GetImpl(image)->AddReference(GetInterface());
    GetImpl(link)->ReleaseReference(GetInterface());
    link = image;
  }
  MoveSelfBy(iManager, onCurve);
  IsModified();
}

KORGeometry* KORManagerTestGeometry::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORManagerTestGeometry* copy = Adopted(iManager.GetFactory());
  KORMathTransformation1D* onCurve = nullptr;
  for (size_t rank = 0; rank < _links.size(); ++rank)
  {
    KORMathTransformation1D* onLink = nullptr;
    copy->Link(ImageOfLink(iManager, _links[rank], onLink), _flags[rank]);
    if (!onCurve)
      onCurve = onLink;
  }
  copy->MoveSelfBy(iManager, onCurve);
  return copy->Interface();
}

void KORManagerTestGeometry::MoveSelfBy(const KORTransfoManager& iManager, const KORMathTransformation1D* iOnCurve)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (transformation)
  {
    MoveSelf(*transformation, iOnCurve);
    return;
  }
  KORMathNonLinearTransformation* nonLinear = nullptr;
  iManager.GetMathNonLinearTransformation(nonLinear);
  if (!nonLinear)
    throw std::logic_error("a transformation manager without transformation");
  MoveSelfNonLinear(*nonLinear, iOnCurve);
}

void KORManagerTestGeometry::MoveSelfNonLinear(const KORMathNonLinearTransformation&, const KORMathTransformation1D*)
{
  throw std::logic_error(std::string(IsA()) + " cannot follow a non-linear transformation");
}

void KORManagerTestGeometry::GetBoundingBox(KORMathBox& oBox) const { oBox.SetToEmpty(); }

KORMathBox KORManagerTestGeometry::GetBoundingBox() const { return KORMathBox(); }

// ---- Node ----

KORManagerTestNode::KORManagerTestNode(const KORMathPoint& iPosition, unsigned int iType)
  : _position(iPosition), _type(iType)
{
  SetInterface(CreateTIEKORGeometryKORManagerTestNode(this));
}

int KORManagerTestNode::IsATypeOf(unsigned int iTypeCode) const { return KORTOVIsATypeOf(_type, iTypeCode); }

KORManagerTestGeometry* KORManagerTestNode::NewCopy() const { return new KORManagerTestNode(_position, _type); }

void KORManagerTestNode::MoveSelf(const KORMathTransformation& iTransformation, const KORMathTransformation1D*)
{
  _position = iTransformation * _position;
}

void KORManagerTestNode::MoveSelfNonLinear(const KORMathNonLinearTransformation& iTransformation,
                                           const KORMathTransformation1D*)
{
  _position = iTransformation.Apply(_position);
}

// ---- Curve ----

KORManagerTestCurve::KORManagerTestCurve(bool iCircle, const KORMathPoint& iOrigin, const KORMathVector& iU,
                                         const KORMathVector& iV)
  : _circle(iCircle), _origin(iOrigin), _u(iU), _v(iV)
{
  SetInterface(CreateTIEKORCurveKORManagerTestCurve(this));
}

KORManagerTestCurve* KORManagerTestCurve::Line(const KORMathPoint& iOrigin, const KORMathVector& iDirection)
{
  return new KORManagerTestCurve(false, iOrigin, iDirection, KORMathVector());
}

KORManagerTestCurve* KORManagerTestCurve::Circle(const KORMathPoint& iCenter, const KORMathVector& iU,
                                                 const KORMathVector& iV)
{
  return new KORManagerTestCurve(true, iCenter, iU, iV);
}

int KORManagerTestCurve::IsATypeOf(unsigned int iTypeCode) const
{
  return KORTOVIsATypeOf(_circle ? 0x03310004u : 0x03500003u, iTypeCode);
}

KORMathPoint KORManagerTestCurve::PointAt(double iT) const
{
  if (!_circle)
    return _origin + iT * _u;
  return _origin + std::cos(iT) * _u + std::sin(iT) * _v;
}

const KORCrvParamReference* KORManagerTestCurve::GetParamReference() const { return &OneArc; }

void KORManagerTestCurve::GetMaxLimits(KORCrvLimits& oLimits) const
{
  oLimits = _circle ? KORCrvLimits(0., KOR2PI, &OneArc) : KORCrvLimits(-1e3, 1e3, &OneArc);
}

unsigned char KORManagerTestCurve::IsInvariant(const KORMathTransformation& iTransformation,
                                               KORMathTransformation1D* oMapping) const
{
  return IsConfused(iTransformation, Itf(), oMapping);
}

unsigned char KORManagerTestCurve::IsConfused(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                                              KORMathTransformation1D* oMapping) const
{
  const auto* other = KORImplOf<const KORManagerTestCurve>(iOther);
  if (!other || other->_circle != _circle)
    return 0;
  // The moved curve A against the other curve B: A(t) = B(a t + b).
  const KORMathPoint origin = iTransformation * _origin;
  const KORMathVector u = iTransformation * _u;
  const KORMathVector v = iTransformation * _v;
  const double scale = other->_u.Norm();
  double a = 0.;
  double b = 0.;
  if (!_circle)
  {
    if (!IsSmall(u ^ other->_u, scale * u.Norm()) || !IsSmall((origin - other->_origin) ^ other->_u, scale * scale))
      return 0;
    const double square = other->_u * other->_u;
    a = (u * other->_u) / square;
    b = ((origin - other->_origin) * other->_u) / square;
  }
  else
  {
    const double square = other->_u * other->_u;
    if (!IsSmall(origin - other->_origin, scale) || std::fabs(u * u - square) > Tolerance * square ||
        std::fabs(v * v - square) > Tolerance * square || std::fabs(u * v) > Tolerance * square ||
        !IsSmall((u ^ v) ^ (other->_u ^ other->_v), square * square))
      return 0;
    const double angle = std::atan2(u * other->_v, u * other->_u);
    const double orientation = (u ^ v) * (other->_u ^ other->_v) > 0. ? 1. : -1.;
    a = orientation;
    b = angle < 0. ? angle + KOR2PI : angle;
  }
  if (oMapping)
    *oMapping = KORMathTransformation1D(a, b);
  return 1;
}

KORManagerTestGeometry* KORManagerTestCurve::NewCopy() const
{
  return new KORManagerTestCurve(_circle, _origin, _u, _v);
}

void KORManagerTestCurve::MoveSelf(const KORMathTransformation& iTransformation, const KORMathTransformation1D*)
{
  _origin = iTransformation * _origin;
  _u = iTransformation * _u;
  _v = iTransformation * _v;
}

// ---- Plane ----

KORManagerTestPlane::KORManagerTestPlane(const KORMathPoint& iOrigin, const KORMathVector& iU, const KORMathVector& iV)
  : _origin(iOrigin), _u(iU), _v(iV)
{
  SetInterface(CreateTIEKORSurfaceKORManagerTestPlane(this));
}

int KORManagerTestPlane::IsATypeOf(unsigned int iTypeCode) const { return KORTOVIsATypeOf(0x06090004u, iTypeCode); }

KORMathPoint KORManagerTestPlane::PointAt(double iU, double iV) const { return _origin + iU * _u + iV * _v; }

void KORManagerTestPlane::GetMaxLimits(KORSurLimits& oLimits) const
{
  oLimits.SetExtremities(-1e3, -1e3, 1e3, 1e3, &KORDefaultSurParamReference);
}

unsigned char KORManagerTestPlane::IsInvariant(const KORMathTransformation& iTransformation,
                                               KORMathTransformation2D* oMapping) const
{
  return IsConfused(iTransformation, Itf(), oMapping);
}

unsigned char KORManagerTestPlane::IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                                              KORMathTransformation2D* oMapping) const
{
  const auto* other = KORImplOf<const KORManagerTestPlane>(iOther);
  if (!other)
    return 0;
  const KORMathPoint origin = iTransformation * _origin;
  const KORMathVector u = iTransformation * _u;
  const KORMathVector v = iTransformation * _v;
  KORMathVector normal = other->_u ^ other->_v;
  normal = normal / normal.Norm();
  const double scale = other->_u.Norm() + other->_v.Norm();
  if (std::fabs((origin - other->_origin) * normal) > Tolerance * (1. + scale) ||
      std::fabs(u * normal) > Tolerance * scale || std::fabs(v * normal) > Tolerance * scale)
    return 0;
  // Coordinates of a vector of the plane in the other plane's directions.
  const double uu = other->_u * other->_u;
  const double uv = other->_u * other->_v;
  const double vv = other->_v * other->_v;
  const double determinant = uu * vv - uv * uv;
  auto coordinates = [&](const KORMathVector& iVector, double& oX, double& oY) {
    const double du = iVector * other->_u;
    const double dv = iVector * other->_v;
    oX = (du * vv - dv * uv) / determinant;
    oY = (dv * uu - du * uv) / determinant;
  };
  double a = 0.;
  double b = 0.;
  double c = 0.;
  double d = 0.;
  double e = 0.;
  double f = 0.;
  coordinates(u, a, b);
  coordinates(v, c, d);
  coordinates(origin - other->_origin, e, f);
  if (oMapping)
    *oMapping = KORMathTransformation2D(a, b, c, d, e, f);
  return 1;
}

KORManagerTestGeometry* KORManagerTestPlane::NewCopy() const { return new KORManagerTestPlane(_origin, _u, _v); }

void KORManagerTestPlane::MoveSelf(const KORMathTransformation& iTransformation, const KORMathTransformation1D*)
{
  _origin = iTransformation * _origin;
  _u = iTransformation * _u;
  _v = iTransformation * _v;
}

// ---- Point on a curve ----

KORManagerTestPointOnCurve::KORManagerTestPointOnCurve(double iParam) : _param(iParam)
{
  SetInterface(CreateTIEKORPointOnCurveKORManagerTestPointOnCurve(this));
}

int KORManagerTestPointOnCurve::IsATypeOf(unsigned int iTypeCode) const
{
  return KORTOVIsATypeOf(0x04300003u, iTypeCode);
}

KORCurve* KORManagerTestPointOnCurve::GetCurve() const
{
  return Links().empty() ? nullptr : dynamic_cast<KORCurve*>(Links().front());
}

KORMathPoint KORManagerTestPointOnCurve::GetMathPoint() const
{
  return KORImplOf<KORManagerTestCurve>(GetCurve())->PointAt(_param);
}

KORCrvParam KORManagerTestPointOnCurve::GetParam() const { return KORCrvParam(_param, &OneArc); }

void KORManagerTestPointOnCurve::SetParam(const KORCrvParam& iParam) { _param = iParam.GetParam(); }

KORManagerTestGeometry* KORManagerTestPointOnCurve::NewCopy() const { return new KORManagerTestPointOnCurve(_param); }

void KORManagerTestPointOnCurve::MoveSelf(const KORMathTransformation&, const KORMathTransformation1D* iOnCurve)
{
  if (iOnCurve)
    _param = iOnCurve->Apply(_param);
}

void KORManagerTestPointOnCurve::MoveSelfNonLinear(const KORMathNonLinearTransformation&,
                                                   const KORMathTransformation1D* iOnCurve)
{
  if (iOnCurve)
    _param = iOnCurve->Apply(_param);
}
