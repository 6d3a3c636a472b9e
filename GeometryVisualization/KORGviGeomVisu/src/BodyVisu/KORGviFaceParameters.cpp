#include "BodyVisu/KORGviFaceParameters.h"

#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepLoop.h"
#include "KORBRepVertex.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// Points along an edge as the loop walks it: a line by its ends, an arc or a closed circle finely
// enough that the box of a face holds its boundary within the display's precision.
void FaceParamEdgePoints(const KORBRepEdge& iEdge, short iOrientation, std::vector<KORMathPoint>& ioPoints)
{
  const KORBRepVertex* start = iEdge.GetBRepVertex(1);
  const KORBRepVertex* end = iEdge.GetBRepVertex(-1);
  if (!start || !end)
    return;
  std::vector<KORMathPoint> points;
  const KORBRepCurve& curve = iEdge.GetCurve();
  constexpr int pieces = 256;
  if (curve.kind == KORBRepCurve::Line)
    points = {start->GetPoint(), end->GetPoint()};
  else if (curve.kind == KORBRepCurve::Free)
  {
    for (int k = 0; k <= pieces; ++k)
      points.push_back(KORBRepFreeCurvePoint(curve, static_cast<double>(k) / pieces));
  }
  else
  {
    KORMathVector axis = curve.axis;
    KORMathVector ref = start->GetPoint() - curve.center;
    ref = ref - (ref * axis) * axis;
    if (!(axis.Normalize() > 0.) || !(ref.Normalize() > 0.))
      return;
    const KORMathVector side = axis ^ ref;
    const KORMathVector toEnd = end->GetPoint() - curve.center;
    // A closed circle turns once; an arc goes the shorter way.
    const double sweep = iEdge.IsClosed() ? 2. * std::numbers::pi : std::atan2(toEnd * side, toEnd * ref);
    for (int k = 0; k <= pieces; ++k)
    {
      const double angle = sweep * k / pieces;
      points.push_back(curve.center + curve.radius * (std::cos(angle) * ref + std::sin(angle) * side));
    }
  }
  if (iOrientation < 0)
    std::reverse(points.begin(), points.end());
  ioPoints.insert(ioPoints.end(), points.begin(), points.end());
}

bool FaceParamFinite(const KORMathVector& iVector)
{
  return std::isfinite(iVector.GetX()) && std::isfinite(iVector.GetY()) && std::isfinite(iVector.GetZ());
}
} // namespace

bool KORGviFaceParameters::Compute(const KORBRepFace& iFace)
{
  const KORBRepSurface& surface = iFace.GetSurface();
  std::vector<std::vector<KORMathPoint>> rings;
  for (int l = 0; l < iFace.GetNumberOfLoops(); ++l)
  {
    rings.emplace_back();
    for (const auto& [edge, orientation] : iFace.GetLoop(l)->GetEdges())
    {
      if (edge)
        FaceParamEdgePoints(*edge, orientation, rings.back());
    }
  }
  if (rings.empty() || rings.front().size() < 2)
    return false;
  _origin = surface.origin;
  _axis = surface.direction;
  if (!(_axis.Normalize() > 0.) || !FaceParamFinite(_axis))
    return false;
  const KORMathPoint& first = rings.front().front();
  _cylinder = surface.kind == KORBRepSurface::Cylinder;
  if (_cylinder)
  {
    _radius = surface.radius;
    _first = first - _origin;
    _first = _first - (_first * _axis) * _axis;
    if (!(_radius > 0.) || !std::isfinite(_radius) || !(_first.Normalize() > 0.))
      return false;
  }
  else
  {
    // Along the first chord of the outer loop that is not a point.
    const auto far = std::find_if(rings.front().begin(), rings.front().end(), [&](const KORMathPoint& iPoint) {
      const KORMathVector d = iPoint - first;
      return (d - (d * _axis) * _axis).Norm() > 1e-9 * (1. + (first - _origin).Norm());
    });
    if (far == rings.front().end())
      return false;
    _first = *far - first;
    _first = _first - (_first * _axis) * _axis;
    if (!(_first.Normalize() > 0.))
      return false;
  }
  _second = _axis ^ _first;
  bool started = false;
  for (const auto& ring : rings)
  {
    double previous = 0.;
    for (size_t k = 0; k < ring.size(); ++k)
    {
      const KORMathVector d = ring[k] - _origin;
      double u = d * _first, v = d * _second;
      if (_cylinder)
      {
        // Angles unwrapped along the ring, heights along the axis.
        u = std::atan2(d * _second, d * _first);
        if (k > 0)
          u = previous + std::remainder(u - previous, 2. * std::numbers::pi);
        previous = u;
        v = d * _axis;
      }
      uMin = started ? std::min(uMin, u) : u;
      uMax = started ? std::max(uMax, u) : u;
      vMin = started ? std::min(vMin, v) : v;
      vMax = started ? std::max(vMax, v) : v;
      started = true;
    }
  }
  if (_cylinder && uMax - uMin > 2. * std::numbers::pi)
    uMax = uMin + 2. * std::numbers::pi;
  return std::isfinite(uMin) && std::isfinite(uMax) && std::isfinite(vMin) && std::isfinite(vMax) && uMax > uMin &&
         vMax > vMin;
}

KORMathPoint KORGviFaceParameters::Eval(double iU, double iV) const
{
  const double u = uMin + iU * (uMax - uMin);
  const double v = vMin + iV * (vMax - vMin);
  if (_cylinder)
    return _origin + v * _axis + _radius * (std::cos(u) * _first + std::sin(u) * _second);
  return _origin + u * _first + v * _second;
}
