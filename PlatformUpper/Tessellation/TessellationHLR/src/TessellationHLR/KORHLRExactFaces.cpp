#include "KORHLRExactFaces.h"

#include "KORBRepFace.h"
#include "KORTessMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
KORMathPoint ExactMeshPoint(const KORTessMesh& iMesh, size_t iIndex)
{
  return KORMathPoint(iMesh.points[3 * iIndex], iMesh.points[3 * iIndex + 1], iMesh.points[3 * iIndex + 2]);
}

KORMathVector ExactUnit(KORMathVector iVector)
{
  iVector.Normalize();
  return iVector;
}
} // namespace

int KORHLRExactFaces::AddBody(const KORMathTransformation& iPlacement)
{
  KORMathTransformation inverse;
  iPlacement.Inverse(inverse);
  _inverses.push_back(inverse);
  return static_cast<int>(_inverses.size()) - 1;
}

void KORHLRExactFaces::AddFace(int iBody, const KORBRepFace& iFace, const KORTessMesh& iMesh)
{
  const KORBRepSurface& surface = iFace.GetSurface();
  const size_t count = static_cast<size_t>(iMesh.GetNumberOfPoints());
  if (count == 0 || iMesh.uv.size() != 2 * count)
    return;
  if (surface.kind == KORBRepSurface::Plane)
  {
    PlaneFace face{iBody, surface.origin, ExactUnit(surface.direction), {}, {}, {INFINITY, INFINITY},
                   {-INFINITY, -INFINITY}, {}};
    const KORMathVector seed =
      std::fabs(face.normal.GetX()) < 0.6 ? KORMathVector(1., 0., 0.) : KORMathVector(0., 1., 0.);
    face.first = ExactUnit(seed - (seed * face.normal) * face.normal);
    face.second = face.normal ^ face.first;
    for (int corner : iMesh.triangles)
    {
      const KORMathVector d = ExactMeshPoint(iMesh, static_cast<size_t>(corner)) - face.origin;
      const double flat[2] = {d * face.first, d * face.second};
      for (int k = 0; k < 2; ++k)
      {
        face.low[k] = std::min(face.low[k], flat[k]);
        face.high[k] = std::max(face.high[k], flat[k]);
        face.triangles.push_back(flat[k]);
      }
    }
    _planes.push_back(std::move(face));
    return;
  }
  CylinderFace face{iBody, surface.origin, ExactUnit(surface.direction), {}, {}, surface.radius, iMesh.uv[0],
                    INFINITY, -INFINITY, INFINITY, -INFINITY};
  const KORMathVector first = ExactMeshPoint(iMesh, 0) - face.origin;
  face.reference = ExactUnit(first - (first * face.axis) * face.axis);
  face.side = face.axis ^ face.reference;
  for (size_t k = 0; k < count; ++k)
  {
    face.lowAngle = std::min(face.lowAngle, iMesh.uv[2 * k]);
    face.highAngle = std::max(face.highAngle, iMesh.uv[2 * k]);
    face.lowHeight = std::min(face.lowHeight, iMesh.uv[2 * k + 1]);
    face.highHeight = std::max(face.highHeight, iMesh.uv[2 * k + 1]);
  }
  _cylinders.push_back(face);
}

bool KORHLRExactFaces::HitsPlane(const PlaneFace& iFace, const KORMathPoint& iPoint, const KORMathVector& iRay,
                                 double iFrom, double iTo) const
{
  const double denominator = iRay * iFace.normal;
  if (std::fabs(denominator) <= 1e-14 * iRay.Norm())
    return false;
  const double t = ((iFace.origin - iPoint) * iFace.normal) / denominator;
  if (!(t > iFrom && t < iTo))
    return false;
  const KORMathVector d = (iPoint + t * iRay) - iFace.origin;
  const double x = d * iFace.first, y = d * iFace.second;
  const double slack = 1e-10 * _scale;
  if (x < iFace.low[0] - slack || x > iFace.high[0] + slack || y < iFace.low[1] - slack || y > iFace.high[1] + slack)
    return false;
  const std::vector<double>& flat = iFace.triangles;
  for (size_t t6 = 0; t6 + 5 < flat.size(); t6 += 6)
  {
    const double ax = flat[t6], ay = flat[t6 + 1], bx = flat[t6 + 2], by = flat[t6 + 3], cx = flat[t6 + 4],
                 cy = flat[t6 + 5];
    const double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (area == 0.)
      continue;
    const double wa = ((bx - x) * (cy - y) - (by - y) * (cx - x)) / area;
    const double wb = ((cx - x) * (ay - y) - (cy - y) * (ax - x)) / area;
    const double wc = 1. - wa - wb;
    if (wa >= -1e-10 && wb >= -1e-10 && wc >= -1e-10)
      return true;
  }
  return false;
}

bool KORHLRExactFaces::HitsCylinder(const CylinderFace& iFace, const KORMathPoint& iPoint, const KORMathVector& iRay,
                                    double iFrom, double iTo) const
{
  const KORMathVector w = iPoint - iFace.origin;
  const KORMathVector across = w - (w * iFace.axis) * iFace.axis;
  const KORMathVector rayAcross = iRay - (iRay * iFace.axis) * iFace.axis;
  const double a = rayAcross * rayAcross;
  if (a <= 1e-28 * (iRay * iRay))
    return false;
  const double b = 2. * (across * rayAcross);
  const double c = across * across - iFace.radius * iFace.radius;
  const double discriminant = b * b - 4. * a * c;
  if (discriminant < 0.)
    return false;
  // The stable pair of roots: one of them is about 0 when the point lies on the cylinder.
  const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
  const double roots[2] = {q / a, q != 0. ? c / q : q / a};
  const double slack = 1e-10 * _scale;
  for (double t : roots)
  {
    if (!(t > iFrom && t < iTo))
      continue;
    const KORMathVector d = (iPoint + t * iRay) - iFace.origin;
    const double height = d * iFace.axis;
    if (height < iFace.lowHeight - slack || height > iFace.highHeight + slack)
      continue;
    constexpr double turn = 2. * std::numbers::pi;
    double angle = iFace.angle + std::atan2(d * iFace.side, d * iFace.reference) - iFace.lowAngle;
    angle -= turn * std::floor(angle / turn);
    if (angle > turn - 1e-10)
      angle -= turn;
    if (angle >= -1e-10 && angle <= iFace.highAngle - iFace.lowAngle + 1e-10)
      return true;
  }
  return false;
}

bool KORHLRExactFaces::Hidden(const KORMathPoint& iPoint) const
{
  const KORMathVector ray = _central ? _eye - iPoint : -1. * _direction;
  const double to = _central ? 1. : INFINITY;
  const double from = 1e-9 * _scale / ray.Norm();
  for (const PlaneFace& face : _planes)
  {
    const KORMathTransformation& inverse = _inverses[static_cast<size_t>(face.body)];
    if (HitsPlane(face, inverse * iPoint, inverse * ray, from, to))
      return true;
  }
  for (const CylinderFace& face : _cylinders)
  {
    const KORMathTransformation& inverse = _inverses[static_cast<size_t>(face.body)];
    if (HitsCylinder(face, inverse * iPoint, inverse * ray, from, to))
      return true;
  }
  return false;
}
