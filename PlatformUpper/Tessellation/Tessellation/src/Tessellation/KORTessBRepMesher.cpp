#include "KORTessBRepMesher.h"

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORCurveTessellator.h"

#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepVertex.h"
#include "KORTessLimits.h"
#include "KORTessMesh.h"
#include "KORTessVec.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
KORTessVec BRepVec(const KORMathPoint& iPoint) { return {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()}; }
KORTessVec BRepVec(const KORMathVector& iVector) { return {iVector.GetX(), iVector.GetY(), iVector.GetZ()}; }
KORTessVec RingPoint(const std::vector<double>& iRing, size_t iIndex)
{
  return {iRing[3 * iIndex], iRing[3 * iIndex + 1], iRing[3 * iIndex + 2]};
}

KORTessVec Unit(const KORTessVec& iVector)
{
  const double length = Norm(iVector);
  return length > 0. ? (1. / length) * iVector : KORTessVec{NAN, NAN, NAN};
}

// A unit vector perpendicular to iNormal.
KORTessVec Perpendicular(const KORTessVec& iNormal)
{
  const KORTessVec seed = std::fabs(iNormal.x) < 0.6 ? KORTessVec{1., 0., 0.} : KORTessVec{0., 1., 0.};
  return Unit(seed - Dot(seed, iNormal) * iNormal);
}

struct Planar2D
{
  double x, y;
};

double Cross2D(const Planar2D& o, const Planar2D& a, const Planar2D& b)
{
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double SignedArea(const std::vector<Planar2D>& iPoints, const std::vector<int>& iRing)
{
  double area = 0.;
  for (size_t i = 0; i < iRing.size(); ++i)
  {
    const Planar2D& a = iPoints[static_cast<size_t>(iRing[i])];
    const Planar2D& b = iPoints[static_cast<size_t>(iRing[(i + 1) % iRing.size()])];
    area += a.x * b.y - a.y * b.x;
  }
  return 0.5 * area;
}

// Whether the open segments (a, b) and (c, d) cross.
bool SegmentsCross(const Planar2D& a, const Planar2D& b, const Planar2D& c, const Planar2D& d)
{
  const double d1 = Cross2D(a, b, c), d2 = Cross2D(a, b, d), d3 = Cross2D(c, d, a), d4 = Cross2D(c, d, b);
  return ((d1 > 0. && d2 < 0.) || (d1 < 0. && d2 > 0.)) && ((d3 > 0. && d4 < 0.) || (d3 < 0. && d4 > 0.));
}

// Joins each hole (clockwise) to the outer ring (counterclockwise) by a bridge to its rightmost point,
// giving one ring whose bridges are walked both ways.
bool BridgeHoles(const std::vector<Planar2D>& iPoints, std::vector<int>& ioOuter, std::vector<std::vector<int>> iHoles)
{
  const auto right = [&](const std::vector<int>& iHole) {
    return std::max_element(iHole.begin(), iHole.end(), [&](int a, int b) {
      return iPoints[static_cast<size_t>(a)].x < iPoints[static_cast<size_t>(b)].x;
    });
  };
  std::sort(iHoles.begin(), iHoles.end(), [&](const auto& a, const auto& b) {
    return iPoints[static_cast<size_t>(*right(a))].x > iPoints[static_cast<size_t>(*right(b))].x;
  });
  for (size_t h = 0; h < iHoles.size(); ++h)
  {
    std::vector<int>& hole = iHoles[h];
    std::rotate(hole.begin(), hole.begin() + (right(hole) - hole.begin()), hole.end());
    const Planar2D& from = iPoints[static_cast<size_t>(hole.front())];
    const auto blocked = [&](const Planar2D& to) {
      const auto crosses = [&](const std::vector<int>& iRing) {
        for (size_t i = 0; i < iRing.size(); ++i)
          if (SegmentsCross(from, to, iPoints[static_cast<size_t>(iRing[i])],
                            iPoints[static_cast<size_t>(iRing[(i + 1) % iRing.size()])]))
            return true;
        return false;
      };
      if (crosses(ioOuter))
        return true;
      for (size_t k = h; k < iHoles.size(); ++k)
        if (crosses(iHoles[k]))
          return true;
      return false;
    };
    long best = -1;
    double bestDistance = INFINITY;
    for (size_t i = 0; i < ioOuter.size(); ++i)
    {
      const Planar2D& to = iPoints[static_cast<size_t>(ioOuter[i])];
      const double distance = std::hypot(to.x - from.x, to.y - from.y);
      if (distance < bestDistance && !blocked(to))
      {
        best = static_cast<long>(i);
        bestDistance = distance;
      }
    }
    if (best < 0)
      return false;
    std::vector<int> splice(hole);
    splice.push_back(hole.front());
    splice.push_back(ioOuter[static_cast<size_t>(best)]);
    ioOuter.insert(ioOuter.begin() + best + 1, splice.begin(), splice.end());
  }
  return true;
}

// Whether a counterclockwise ring is strictly convex: every turn to the left beyond the tolerance
// and one turn in all (a star turns left everywhere too, but more than once).
bool StrictlyConvex(const std::vector<Planar2D>& iPoints, const std::vector<int>& iRing, double iArea2)
{
  const size_t n = iRing.size();
  if (n < 3)
    return false;
  double turning = 0.;
  for (size_t i = 0; i < n; ++i)
  {
    const Planar2D& a = iPoints[static_cast<size_t>(iRing[(i + n - 1) % n])];
    const Planar2D& b = iPoints[static_cast<size_t>(iRing[i])];
    const Planar2D& c = iPoints[static_cast<size_t>(iRing[(i + 1) % n])];
    const double turn = Cross2D(a, b, c);
    if (!(turn > iArea2))
      return false;
    turning += std::atan2(turn, (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y));
  }
  return std::fabs(turning - 2. * std::numbers::pi) < 1e-6;
}

// Ear clipping of a counterclockwise ring; triangles counterclockwise. A strictly convex ring is cut
// as the clipping would cut it (each ear at the first vertex left, a fan from the last one) without
// its search.
bool EarClip(const std::vector<Planar2D>& iPoints, std::vector<int> iRing, double iTolerance, std::vector<int>& oTriangles)
{
  const auto at = [&](int i) -> const Planar2D& { return iPoints[static_cast<size_t>(i)]; };
  const auto same = [&](const Planar2D& a, const Planar2D& b) {
    return std::fabs(a.x - b.x) <= iTolerance && std::fabs(a.y - b.y) <= iTolerance;
  };
  const double area2 = iTolerance * iTolerance;
  if (iRing.size() > 3 && StrictlyConvex(iPoints, iRing, area2))
  {
    const size_t n = iRing.size();
    oTriangles.reserve(oTriangles.size() + 3 * (n - 2));
    for (size_t i = 0; i + 2 < n; ++i)
      oTriangles.insert(oTriangles.end(), {iRing[n - 1], iRing[i], iRing[i + 1]});
    return true;
  }
  while (iRing.size() > 3)
  {
    const size_t n = iRing.size();
    long ear = -1, flat = -1;
    for (size_t i = 0; i < n && ear < 0; ++i)
    {
      const Planar2D& a = at(iRing[(i + n - 1) % n]);
      const Planar2D& b = at(iRing[i]);
      const Planar2D& c = at(iRing[(i + 1) % n]);
      const double turn = Cross2D(a, b, c);
      if (turn <= area2)
      {
        if (std::fabs(turn) <= area2 && flat < 0)
          flat = static_cast<long>(i);
        continue;
      }
      bool empty = true;
      for (size_t k = 0; k < n && empty; ++k)
      {
        const Planar2D& p = at(iRing[k]);
        if (same(p, a) || same(p, b) || same(p, c))
          continue;
        empty = !(Cross2D(a, b, p) >= -area2 && Cross2D(b, c, p) >= -area2 && Cross2D(c, a, p) >= -area2);
      }
      if (empty)
        ear = static_cast<long>(i);
    }
    if (ear < 0 && flat < 0)
      return false;
    const size_t i = static_cast<size_t>(ear >= 0 ? ear : flat);
    if (ear >= 0)
      oTriangles.insert(oTriangles.end(), {iRing[(i + n - 1) % n], iRing[i], iRing[(i + 1) % n]});
    iRing.erase(iRing.begin() + static_cast<long>(i));
  }
  if (iRing.size() == 3 && Cross2D(at(iRing[0]), at(iRing[1]), at(iRing[2])) > area2)
    oTriangles.insert(oTriangles.end(), iRing.begin(), iRing.end());
  return true;
}
} // namespace

long KORTessBRepMesher::ArcPieces(double iAngle, double iRadius) const
{
  double pieces = std::ceil(iAngle / _maxAngle);
  if (_sag < iRadius)
    pieces = std::max(pieces, std::ceil(iAngle / (2. * std::acos(1. - _sag / iRadius))));
  if (!(pieces < static_cast<double>(KORTessMaxPoints)))
    return -1;
  return std::max(1L, static_cast<long>(pieces));
}

int KORTessBRepMesher::EdgePolyline(const KORBRepEdge& iEdge, std::vector<double>& oPoints) const
{
  oPoints.clear();
  const KORBRepVertex* start = iEdge.GetBRepVertex(1);
  const KORBRepVertex* end = iEdge.GetBRepVertex(-1);
  if (!start || !end || !KORTessIsPositiveFinite(_sag) || !KORTessIsPositiveFinite(_maxAngle))
    return 0;
  const KORTessVec a = BRepVec(start->GetPoint());
  const KORTessVec b = BRepVec(end->GetPoint());
  const KORBRepCurve& curve = iEdge.GetCurve();
  if (curve.kind == KORBRepCurve::Line)
  {
    oPoints = {a.x, a.y, a.z, b.x, b.y, b.z};
    return 1;
  }
  if (curve.kind == KORBRepCurve::Free)
    return FreePolyline(curve, a, b, oPoints);
  const KORTessVec centre = BRepVec(curve.center);
  const KORTessVec axis = Unit(BRepVec(curve.axis));
  const KORTessVec x = a - centre - Dot(a - centre, axis) * axis;
  const KORTessVec y = Cross(axis, x);
  const KORTessVec e = b - centre;
  double sweep = iEdge.IsClosed() ? 2. * std::numbers::pi : std::atan2(Dot(e, y), Dot(e, x));
  const long pieces = ArcPieces(std::fabs(sweep), curve.radius);
  if (pieces < 0 || !IsFinite(x) || !std::isfinite(sweep))
    return 0;
  const long count = iEdge.IsClosed() ? std::max(pieces, 3L) : pieces;
  oPoints.reserve(3 * static_cast<size_t>(count + 1));
  const KORTessVec lift = a - centre - x;
  for (long k = 0; k <= count; ++k)
  {
    const double angle = sweep * static_cast<double>(k) / static_cast<double>(count);
    const KORTessVec p = k == 0 ? a : k == count ? b : centre + lift + std::cos(angle) * x + std::sin(angle) * y;
    oPoints.insert(oPoints.end(), {p.x, p.y, p.z});
  }
  return 1;
}

int KORTessBRepMesher::FreePolyline(const KORBRepCurve& iCurve, const KORTessVec& iStart, const KORTessVec& iEnd,
                                    std::vector<double>& oPoints) const
{
  KORCurveTessellator tessellator(_sag, _maxAngle);
  tessellator.AddCurve(iCurve.curve, KORCrvLimits(iCurve.start, iCurve.end, iCurve.curve->GetParamReference()));
  long count = 0;
  const double* points = nullptr;
  const double* params = nullptr;
  if (tessellator.Run() != 1)
    return 0;
  tessellator.GetCurve(iCurve.curve, count, points, params);
  if (count < 2)
    return 0;
  oPoints.assign(points, points + 3 * count);
  // The polyline ends on the edge's vertices, not a rounding away from them.
  oPoints[0] = iStart.x, oPoints[1] = iStart.y, oPoints[2] = iStart.z;
  const size_t last = 3 * static_cast<size_t>(count - 1);
  oPoints[last] = iEnd.x, oPoints[last + 1] = iEnd.y, oPoints[last + 2] = iEnd.z;
  return 1;
}

bool KORTessBRepMesher::Rings(const KORBRepFace& iFace, std::vector<std::vector<double>>& oRings) const
{
  std::vector<double> polyline;
  for (int l = 0; l < iFace.GetNumberOfLoops(); ++l)
  {
    std::vector<double> ring;
    for (const auto& [edge, orientation] : iFace.GetLoop(l)->GetEdges())
    {
      if (!edge || !EdgePolyline(*edge, polyline))
        return false;
      const size_t count = polyline.size() / 3;
      for (size_t k = 0; k + 1 < count; ++k)
      {
        const size_t index = orientation == 1 ? k : count - 1 - k;
        ring.insert(ring.end(), polyline.begin() + static_cast<long>(3 * index),
                    polyline.begin() + static_cast<long>(3 * index + 3));
      }
    }
    if (ring.size() / 3 > static_cast<size_t>(KORTessMaxPoints))
      return false;
    oRings.push_back(std::move(ring));
  }
  return !oRings.empty() && oRings.front().size() >= 9;
}

int KORTessBRepMesher::FaceMesh(const KORBRepFace& iFace, KORTessMesh& oMesh) const
{
  oMesh.Clear();
  if (!KORTessIsPositiveFinite(_sag) || !KORTessIsPositiveFinite(_maxAngle))
    return 0;
  std::vector<std::vector<double>> rings;
  if (!Rings(iFace, rings))
    return 0;
  const int done = iFace.GetSurface().kind == KORBRepSurface::Plane ? PlaneMesh(iFace, rings, oMesh)
                                                                    : CylinderMesh(iFace, rings, oMesh);
  if (!done)
    oMesh.Clear();
  return done;
}

int KORTessBRepMesher::PlaneMesh(const KORBRepFace& iFace, const std::vector<std::vector<double>>& iRings,
                                 KORTessMesh& oMesh) const
{
  const KORTessVec normal = Unit(BRepVec(iFace.GetSurface().direction));
  const KORTessVec origin = BRepVec(iFace.GetSurface().origin);
  const KORTessVec e1 = Perpendicular(normal);
  const KORTessVec e2 = Cross(normal, e1);
  if (!IsFinite(e1))
    return 0;
  std::vector<Planar2D> planar;
  std::vector<std::vector<int>> rings;
  double extent = 0.;
  for (const auto& ring : iRings)
  {
    std::vector<int> indices;
    for (size_t k = 0; k < ring.size() / 3; ++k)
    {
      const KORTessVec p = RingPoint(ring, k);
      const KORTessVec d = p - origin;
      indices.push_back(static_cast<int>(planar.size()));
      planar.push_back({Dot(d, e1), Dot(d, e2)});
      extent = std::max({extent, std::fabs(planar.back().x), std::fabs(planar.back().y)});
      oMesh.points.insert(oMesh.points.end(), {p.x, p.y, p.z});
      oMesh.normals.insert(oMesh.normals.end(), {normal.x, normal.y, normal.z});
      oMesh.uv.insert(oMesh.uv.end(), {planar.back().x, planar.back().y});
    }
    rings.push_back(std::move(indices));
  }
  // The outer ring counterclockwise about the normal, the holes clockwise.
  for (size_t r = 0; r < rings.size(); ++r)
    if ((SignedArea(planar, rings[r]) < 0.) == (r == 0))
      std::reverse(rings[r].begin(), rings[r].end());
  std::vector<int> outer = rings.front();
  if (!BridgeHoles(planar, outer, std::vector<std::vector<int>>(rings.begin() + 1, rings.end())))
    return 0;
  if (!EarClip(planar, std::move(outer), 1e-12 * std::max(extent, 1.), oMesh.triangles))
    return 0;
  oMesh.planar = 1;
  return oMesh.triangles.empty() ? 0 : 1;
}

int KORTessBRepMesher::CylinderMesh(const KORBRepFace& iFace, const std::vector<std::vector<double>>& iRings,
                                    KORTessMesh& oMesh) const
{
  const KORBRepSurface& surface = iFace.GetSurface();
  const KORTessVec axis = Unit(BRepVec(surface.direction));
  const KORTessVec origin = BRepVec(surface.origin);
  const double radius = surface.radius;
  if (!IsFinite(axis) || !KORTessIsPositiveFinite(radius))
    return 0;
  const KORTessVec first = RingPoint(iRings.front(), 0) - origin;
  const KORTessVec ref = Unit(first - Dot(first, axis) * axis);
  const KORTessVec side = Cross(axis, ref);
  if (!IsFinite(ref))
    return 0;
  // The boundary's angles, unwrapped along each ring, and heights.
  std::vector<double> angles, heights;
  for (const auto& ring : iRings)
  {
    double previous = 0.;
    for (size_t k = 0; k < ring.size() / 3; ++k)
    {
      const KORTessVec d = RingPoint(ring, k) - origin;
      double angle = std::atan2(Dot(d, side), Dot(d, ref));
      if (k > 0)
        angle = previous + std::remainder(angle - previous, 2. * std::numbers::pi);
      previous = angle;
      angles.push_back(angle);
      heights.push_back(Dot(d, axis));
    }
  }
  const auto unique = [](std::vector<double>& ioValues, double iTolerance) {
    std::sort(ioValues.begin(), ioValues.end());
    std::vector<double> kept;
    for (double value : ioValues)
      if (kept.empty() || value - kept.back() > iTolerance)
        kept.push_back(value);
    ioValues.swap(kept);
  };
  const double extent = std::max(radius, std::fabs(heights.front()));
  unique(angles, 1e-9);
  unique(heights, 1e-9 * extent);
  if (angles.size() < 2 || heights.size() < 2 || angles.back() - angles.front() > 2. * std::numbers::pi + 1e-9)
    return 0;
  // Gaps wider than an arc within the sag and the angle are filled.
  std::vector<double> filled;
  for (size_t i = 0; i + 1 < angles.size(); ++i)
  {
    const long pieces = ArcPieces(angles[i + 1] - angles[i], radius);
    if (pieces < 0)
      return 0;
    for (long k = 0; k < pieces; ++k)
      filled.push_back(angles[i] + (angles[i + 1] - angles[i]) * static_cast<double>(k) / static_cast<double>(pieces));
  }
  filled.push_back(angles.back());
  if (static_cast<double>(filled.size()) * static_cast<double>(heights.size()) > static_cast<double>(KORTessMaxPoints))
    return 0;
  const size_t nu = filled.size();
  for (double h : heights)
    for (double angle : filled)
    {
      const KORTessVec n = std::cos(angle) * ref + std::sin(angle) * side;
      const KORTessVec p = origin + h * axis + radius * n;
      oMesh.points.insert(oMesh.points.end(), {p.x, p.y, p.z});
      oMesh.normals.insert(oMesh.normals.end(), {n.x, n.y, n.z});
      oMesh.uv.insert(oMesh.uv.end(), {angle, h});
    }
  for (size_t j = 0; j + 1 < heights.size(); ++j)
    for (size_t i = 0; i + 1 < nu; ++i)
    {
      const int a = static_cast<int>(j * nu + i);
      const int b = a + 1;
      const int d = a + static_cast<int>(nu);
      const int c = d + 1;
      oMesh.triangles.insert(oMesh.triangles.end(), {a, b, c, a, c, d});
    }
  return 1;
}
