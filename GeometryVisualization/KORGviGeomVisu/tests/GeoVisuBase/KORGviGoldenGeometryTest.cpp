#include "Support/KORGviGeomVisuTestSupport.h"
#include "Support/KORGviGoldenRoot.h"

#include "KOR3DArcCircleGP.h"
#include "KOR3DArcEllipseGP.h"
#include "KOR3DEdgeGP.h"
#include "KOR3DFaceGP.h"
#include "KOR3DFixedPlanGP.h"
#include "KOR3DLineGP.h"
#include "KOR3DMarkerGP.h"
#include "KORCldGenEntity.h"
#include "KORCloudOfPoints.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORError.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathPlane.h"
#include "KORMetaClass.h"
#include "KORPlane.h"
#include "KORPoint.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
using GoldenGeoPoint = std::array<double, 3>;

GoldenGeoPoint GoldenGeoSub(const GoldenGeoPoint& a, const GoldenGeoPoint& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double GoldenGeoDot(const GoldenGeoPoint& a, const GoldenGeoPoint& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double GoldenGeoNorm(const GoldenGeoPoint& a) { return std::sqrt(GoldenGeoDot(a, a)); }
GoldenGeoPoint GoldenGeoAlong(const GoldenGeoPoint& a, double t, const GoldenGeoPoint& d)
{
  return {a[0] + t * d[0], a[1] + t * d[1], a[2] + t * d[2]};
}
GoldenGeoPoint GoldenGeoFrom(const KORMathPoint& p) { return {p.GetX(), p.GetY(), p.GetZ()}; }
GoldenGeoPoint GoldenGeoFrom(const float* f) { return {f[0], f[1], f[2]}; }

double GoldenGeoDistanceToSegment(const GoldenGeoPoint& p, const GoldenGeoPoint& a, const GoldenGeoPoint& b)
{
  const GoldenGeoPoint ab = GoldenGeoSub(b, a);
  const double length2 = GoldenGeoDot(ab, ab);
  const double t = length2 > 0. ? std::clamp(GoldenGeoDot(GoldenGeoSub(p, a), ab) / length2, 0., 1.) : 0.;
  return GoldenGeoNorm(GoldenGeoSub(p, GoldenGeoAlong(a, t, ab)));
}

// The distance from p to the triangle abc: to its plane when p falls inside it, else to its nearest side.
double GoldenGeoDistanceToTriangle(const GoldenGeoPoint& p, const GoldenGeoPoint& a, const GoldenGeoPoint& b,
                                   const GoldenGeoPoint& c)
{
  const GoldenGeoPoint ab = GoldenGeoSub(b, a), ac = GoldenGeoSub(c, a);
  const GoldenGeoPoint n = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2], ab[0] * ac[1] - ab[1] * ac[0]};
  const double n2 = GoldenGeoDot(n, n);
  if (n2 > 0.)
  {
    const GoldenGeoPoint ap = GoldenGeoSub(p, a);
    const double height = GoldenGeoDot(ap, n) / n2;
    const GoldenGeoPoint foot = GoldenGeoAlong(p, -height, n);
    // Barycentric coordinates of the foot.
    const GoldenGeoPoint af = GoldenGeoSub(foot, a);
    const double d00 = GoldenGeoDot(ab, ab), d01 = GoldenGeoDot(ab, ac), d11 = GoldenGeoDot(ac, ac);
    const double d20 = GoldenGeoDot(af, ab), d21 = GoldenGeoDot(af, ac);
    const double det = d00 * d11 - d01 * d01;
    const double v = (d11 * d20 - d01 * d21) / det, w = (d00 * d21 - d01 * d20) / det;
    if (v >= 0. && w >= 0. && v + w <= 1.)
      return std::fabs(height) * std::sqrt(n2);
  }
  return std::min({GoldenGeoDistanceToSegment(p, a, b), GoldenGeoDistanceToSegment(p, b, c),
                   GoldenGeoDistanceToSegment(p, c, a)});
}

// What a representation draws, in double: polylines (arcs sampled at 100 chords a radian, which stay
// within 1.25e-5 r of the exact arc: under a hundredth of its display sag), lone points (markers, the
// corners of a plane symbol) and triangles.
struct GoldenGeoDrawn
{
  std::vector<std::vector<GoldenGeoPoint>> polylines;
  std::vector<GoldenGeoPoint> points;
  std::vector<std::array<GoldenGeoPoint, 3>> triangles;
  std::vector<std::string> unknown;
};

void GoldenGeoArc(const std::array<float, 3>& iCentre, const std::array<float, 3>& iNormal,
                  const std::array<float, 3>& iAxis, double iMajor, double iMinor, double iStart, double iEnd,
                  GoldenGeoDrawn& ioDrawn)
{
  const GoldenGeoPoint c = GoldenGeoFrom(iCentre.data()), n = GoldenGeoFrom(iNormal.data()),
                       x = GoldenGeoFrom(iAxis.data());
  const GoldenGeoPoint y = {n[1] * x[2] - n[2] * x[1], n[2] * x[0] - n[0] * x[2], n[0] * x[1] - n[1] * x[0]};
  const int chords = std::clamp(static_cast<int>(std::ceil(std::fabs(iEnd - iStart) * 100.)), 1, 20000);
  std::vector<GoldenGeoPoint> arc;
  for (int i = 0; i <= chords; ++i)
  {
    const double t = iStart + (iEnd - iStart) * i / chords;
    arc.push_back(GoldenGeoAlong(GoldenGeoAlong(c, iMajor * std::cos(t), x), iMinor * std::sin(t), y));
  }
  ioDrawn.polylines.push_back(std::move(arc));
}

void GoldenGeoCollect(const KORGraphicPrimitive& iPrimitive, GoldenGeoDrawn& ioDrawn)
{
  using Type = KORGraphicPrimitive::Type;
  const auto polyline = [&](const std::vector<float>& iFloats) {
    std::vector<GoldenGeoPoint> points;
    for (size_t k = 0; k + 2 < iFloats.size(); k += 3)
      points.push_back(GoldenGeoFrom(&iFloats[k]));
    ioDrawn.polylines.push_back(std::move(points));
  };
  switch (iPrimitive.GetType())
  {
  case Type::Line3D:
    polyline(static_cast<const KOR3DLineGP&>(iPrimitive).GetPoints());
    return;
  case Type::Edge3D:
    polyline(static_cast<const KOR3DEdgeGP&>(iPrimitive).GetPoints());
    return;
  case Type::Marker3D:
  {
    const std::vector<float>& floats = static_cast<const KOR3DMarkerGP&>(iPrimitive).GetPoints();
    for (size_t k = 0; k + 2 < floats.size(); k += 3)
      ioDrawn.points.push_back(GoldenGeoFrom(&floats[k]));
    return;
  }
  case Type::ArcCircle3D:
  {
    const auto& arc = static_cast<const KOR3DArcCircleGP&>(iPrimitive);
    GoldenGeoArc(arc.GetCentre(), arc.GetNormal(), arc.GetAxis(), arc.GetRadius(), arc.GetRadius(),
                 arc.GetStartAngle(), arc.GetEndAngle(), ioDrawn);
    return;
  }
  case Type::ArcEllipse3D:
  {
    const auto& arc = static_cast<const KOR3DArcEllipseGP&>(iPrimitive);
    GoldenGeoArc(arc.GetCentre(), arc.GetNormal(), arc.GetAxis(), arc.GetMajorRadius(), arc.GetMinorRadius(),
                 arc.GetStartAngle(), arc.GetEndAngle(), ioDrawn);
    return;
  }
  case Type::FixedPlane3D:
  {
    // The symbol's corners lie in the plane shown, whatever its size.
    const auto& symbol = static_cast<const KOR3DFixedPlanGP&>(iPrimitive);
    const GoldenGeoPoint origin = GoldenGeoFrom(symbol.GetOrigin().data());
    ioDrawn.points.push_back(origin);
    ioDrawn.points.push_back(GoldenGeoAlong(origin, symbol.GetSize(), GoldenGeoFrom(symbol.GetFirstDirection().data())));
    ioDrawn.points.push_back(GoldenGeoAlong(origin, symbol.GetSize(), GoldenGeoFrom(symbol.GetSecondDirection().data())));
    return;
  }
  case Type::Face3D:
  case Type::PlanarFace3D:
  {
    std::vector<float> corners;
    iPrimitive.GetPickTriangles(corners);
    for (size_t k = 0; k + 8 < corners.size(); k += 9)
      ioDrawn.triangles.push_back({GoldenGeoFrom(&corners[k]), GoldenGeoFrom(&corners[k + 3]), GoldenGeoFrom(&corners[k + 6])});
    return;
  }
  default:
    ioDrawn.unknown.push_back("a 2D primitive of type " + std::to_string(static_cast<int>(iPrimitive.GetType())));
  }
}

void GoldenGeoCollect(const KORRep& iRep, GoldenGeoDrawn& ioDrawn)
{
  for (int i = 0; i < iRep.GetGraphicPrimitiveCount(); ++i)
    if (const KORGraphicPrimitive* primitive = iRep.GetGraphicPrimitive(i))
      GoldenGeoCollect(*primitive, ioDrawn);
  for (const KORRep::Primitive& primitive : iRep.GetPrimitives())
  {
    std::vector<GoldenGeoPoint> points;
    for (size_t k = 0; k + 2 < primitive.coordinates.size(); k += 3)
      points.push_back({primitive.coordinates[k], primitive.coordinates[k + 1], primitive.coordinates[k + 2]});
    if (primitive.kind == KORRep::Kind::Points)
      ioDrawn.points.insert(ioDrawn.points.end(), points.begin(), points.end());
    else if (primitive.kind == KORRep::Kind::Polyline)
      ioDrawn.polylines.push_back(std::move(points));
    else
      for (size_t k = 0; k + 2 < points.size(); k += 3)
        ioDrawn.triangles.push_back({points[k], points[k + 1], points[k + 2]});
  }
  std::vector<const KORRep*> children;
  iRep.ListChildren(children);
  for (const KORRep* child : children)
    if (child)
      GoldenGeoCollect(*child, ioDrawn);
}

// The truth a representation is measured against: the distance from a point to the object, from its
// own evaluators, and dense samples of it (none for a plane, which is shown by a symbol). A point set
// has no sag: only its points are measured.
class GoldenGeoTruth
{
public:
  virtual ~GoldenGeoTruth() = default;
  enum class Kind
  {
    Points,
    Curve,
    Surface
  };
  virtual double Distance(const GoldenGeoPoint& iPoint) const = 0;
  virtual Kind GetKind() const = 0;
  const std::vector<GoldenGeoPoint>& Samples() const { return _samples; }

protected:
  std::vector<GoldenGeoPoint> _samples;
};

class GoldenGeoPoints final : public GoldenGeoTruth
{
public:
  explicit GoldenGeoPoints(std::vector<GoldenGeoPoint> iPoints) : _points(std::move(iPoints)) {}
  double Distance(const GoldenGeoPoint& iPoint) const override
  {
    double best = INFINITY;
    for (const GoldenGeoPoint& p : _points)
      best = std::min(best, GoldenGeoNorm(GoldenGeoSub(p, iPoint)));
    return best;
  }
  Kind GetKind() const override { return Kind::Points; }

private:
  std::vector<GoldenGeoPoint> _points;
};

class GoldenGeoPlane final : public GoldenGeoTruth
{
public:
  explicit GoldenGeoPlane(const KORPlane& iPlane)
  {
    KORMathPlane plane;
    iPlane.GetAxis(plane);
    _origin = GoldenGeoFrom(plane.GetOrigin());
    const KORMathVector normal = KORMathVector(plane.GetFirstDirection()) ^ KORMathVector(plane.GetSecondDirection());
    _normal = {normal.GetX() / normal.Norm(), normal.GetY() / normal.Norm(), normal.GetZ() / normal.Norm()};
  }
  double Distance(const GoldenGeoPoint& iPoint) const override
  {
    return std::fabs(GoldenGeoDot(GoldenGeoSub(iPoint, _origin), _normal));
  }
  Kind GetKind() const override { return Kind::Surface; }

private:
  GoldenGeoPoint _origin, _normal;
};

// The curve within its limits: the nearest of 1001 samples, refined by trisecting the bracket around it.
class GoldenGeoCurve final : public GoldenGeoTruth
{
public:
  explicit GoldenGeoCurve(const KORCurve& iCurve) : _curve(iCurve)
  {
    iCurve.GetLimits(_limits);
    for (int s = 0; s <= kSteps; ++s)
      _samples.push_back(At(double(s) / kSteps));
  }
  double Distance(const GoldenGeoPoint& iPoint) const override
  {
    size_t best = 0;
    double nearest = INFINITY;
    for (size_t s = 0; s < _samples.size(); ++s)
    {
      const GoldenGeoPoint d = GoldenGeoSub(_samples[s], iPoint);
      if (const double d2 = GoldenGeoDot(d, d); d2 < nearest)
        nearest = d2, best = s;
    }
    const auto gap = [&](double t) { return GoldenGeoNorm(GoldenGeoSub(At(t), iPoint)); };
    double low = std::max(0., (double(best) - 1.) / kSteps), high = std::min(1., (double(best) + 1.) / kSteps);
    for (int k = 0; k < 45; ++k)
    {
      const double a = low + (high - low) / 3., b = high - (high - low) / 3.;
      if (gap(a) < gap(b))
        high = b;
      else
        low = a;
    }
    return std::min(gap(0.5 * (low + high)), std::sqrt(nearest));
  }
  Kind GetKind() const override { return Kind::Curve; }

private:
  static constexpr int kSteps = 1000;
  GoldenGeoPoint At(double iRatio) const
  {
    KORMathPoint point;
    _curve.Eval(KORCrvParam(iRatio, _limits), KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    return GoldenGeoFrom(point);
  }
  const KORCurve& _curve;
  KORCrvLimits _limits;
};

// The surface within its limits: the nearest node of a 41 x 41 grid, refined by Gauss-Newton steps in
// (u, v).
class GoldenGeoSurface final : public GoldenGeoTruth
{
public:
  explicit GoldenGeoSurface(const KORSurface& iSurface) : _surface(iSurface)
  {
    KORSurLimits limits;
    iSurface.GetLimits(limits);
    limits.GetExtremities(_u[0], _v[0], _u[1], _v[1]);
    for (int i = 0; i <= kSteps; ++i)
      for (int j = 0; j <= kSteps; ++j)
        _grid.push_back(At(double(i) / kSteps, double(j) / kSteps));
    // Coverage is checked on a coarser grid, away from the borders by half a cell.
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j)
        _samples.push_back(At((i + 0.5) / 12., (j + 0.5) / 12.));
  }
  double Distance(const GoldenGeoPoint& iPoint) const override
  {
    size_t best = 0;
    double nearest = INFINITY;
    for (size_t n = 0; n < _grid.size(); ++n)
    {
      const GoldenGeoPoint d = GoldenGeoSub(_grid[n], iPoint);
      if (const double d2 = GoldenGeoDot(d, d); d2 < nearest)
        nearest = d2, best = n;
    }
    double s = double(best / (kSteps + 1)) / kSteps, t = double(best % (kSteps + 1)) / kSteps;
    double gap = std::sqrt(nearest);
    // Gauss-Newton on |S(s, t) - p|, the derivatives by central differences, the step halved until it
    // brings the point nearer.
    const double h = 1e-6;
    for (int iteration = 0; iteration < 20; ++iteration)
    {
      const GoldenGeoPoint r = GoldenGeoSub(At(s, t), iPoint);
      const double s0 = std::max(0., s - h), s1 = std::min(1., s + h), t0 = std::max(0., t - h), t1 = std::min(1., t + h);
      GoldenGeoPoint ds = GoldenGeoSub(At(s1, t), At(s0, t)), dt = GoldenGeoSub(At(s, t1), At(s, t0));
      for (int k = 0; k < 3; ++k)
        ds[k] /= s1 - s0, dt[k] /= t1 - t0;
      const double a = GoldenGeoDot(ds, ds), b = GoldenGeoDot(ds, dt), c = GoldenGeoDot(dt, dt);
      const double det = a * c - b * b;
      if (!(det > 0.))
        break;
      const double gs = GoldenGeoDot(ds, r), gt = GoldenGeoDot(dt, r);
      double stepS = -(c * gs - b * gt) / det, stepT = -(a * gt - b * gs) / det;
      bool nearer = false;
      for (int halving = 0; halving < 8 && !nearer; ++halving, stepS *= 0.5, stepT *= 0.5)
      {
        const double s2 = std::clamp(s + stepS, 0., 1.), t2 = std::clamp(t + stepT, 0., 1.);
        const double there = GoldenGeoNorm(GoldenGeoSub(At(s2, t2), iPoint));
        if (there < gap)
          gap = there, s = s2, t = t2, nearer = true;
      }
      if (!nearer)
        break;
    }
    // Where the parameters degenerate (a pole, an apex) Gauss-Newton stops: a pattern search in eight
    // directions finishes there.
    static constexpr int moves[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (double step = 0.5 / kSteps; step > 1e-7;)
    {
      bool moved = false;
      for (const auto& [ms, mt] : moves)
      {
        const double s2 = std::clamp(s + ms * step, 0., 1.), t2 = std::clamp(t + mt * step, 0., 1.);
        if (const double there = GoldenGeoNorm(GoldenGeoSub(At(s2, t2), iPoint)); there < gap)
        {
          gap = there, s = s2, t = t2, moved = true;
          break;
        }
      }
      if (!moved)
        step *= 0.5;
    }
    return gap;
  }
  Kind GetKind() const override { return Kind::Surface; }

private:
  static constexpr int kSteps = 40;
  GoldenGeoPoint At(double iS, double iT) const
  {
    KORSurParam param;
    _surface.CreateParam(_u[0] + iS * (_u[1] - _u[0]), _v[0] + iT * (_v[1] - _v[0]), param);
    KORMathPoint point;
    _surface.EvalPoint(param, point);
    return GoldenGeoFrom(point);
  }
  const KORSurface& _surface;
  double _u[2] = {}, _v[2] = {};
  std::vector<GoldenGeoPoint> _grid;
};

// A sphere by its closed form: its parameters degenerate at the poles, where a search in (u, v) stalls.
class GoldenGeoSphere final : public GoldenGeoTruth
{
public:
  explicit GoldenGeoSphere(const KORSphere& iSphere) : _radius(iSphere.GetRadius())
  {
    KORMathAxis axis;
    iSphere.GetAxis(axis);
    _centre = GoldenGeoFrom(axis.GetOrigin());
    const GoldenGeoSurface parameters(iSphere);
    _samples = parameters.Samples();
  }
  double Distance(const GoldenGeoPoint& iPoint) const override
  {
    return std::fabs(GoldenGeoNorm(GoldenGeoSub(iPoint, _centre)) - _radius);
  }
  Kind GetKind() const override { return Kind::Surface; }

private:
  GoldenGeoPoint _centre;
  double _radius;
};

// The truth of the object behind an interface.
std::unique_ptr<GoldenGeoTruth> GoldenGeoTruthOf(const KORBaseUnknown* iObject)
{
  if (const auto* plane = dynamic_cast<const KORPlane*>(iObject))
    return std::make_unique<GoldenGeoPlane>(*plane);
  if (const auto* sphere = dynamic_cast<const KORSphere*>(iObject))
    return std::make_unique<GoldenGeoSphere>(*sphere);
  if (const auto* surface = dynamic_cast<const KORSurface*>(iObject))
    return std::make_unique<GoldenGeoSurface>(*surface);
  if (const auto* curve = dynamic_cast<const KORCurve*>(iObject))
    return std::make_unique<GoldenGeoCurve>(*curve);
  if (const auto* point = dynamic_cast<const KORPoint*>(iObject))
  {
    KORMathPoint at;
    point->GetMathPoint(at);
    return std::make_unique<GoldenGeoPoints>(std::vector<GoldenGeoPoint>{GoldenGeoFrom(at)});
  }
  if (const auto* cloud = dynamic_cast<const KORCloudOfPoints*>(iObject))
  {
    std::vector<GoldenGeoPoint> points;
    for (long k = 0; k < cloud->GetNumberOfPoints(); ++k)
      points.push_back(GoldenGeoFrom(cloud->GetPoint(k)));
    return std::make_unique<GoldenGeoPoints>(std::move(points));
  }
  if (const auto* cloud = dynamic_cast<const KORCldGenEntity*>(iObject))
  {
    int count = 0;
    int* indices = nullptr;
    cloud->GetPoints(count, indices);
    std::vector<GoldenGeoPoint> points;
    for (int k = 0; k < count; ++k)
    {
      double xyz[3];
      if (cloud->GetIdxCoords(indices[k], xyz))
        points.push_back({xyz[0], xyz[1], xyz[2]});
    }
    delete[] indices;
    return std::make_unique<GoldenGeoPoints>(std::move(points));
  }
  return nullptr;
}

// Half the diagonal of the object's box (0 when it has none that is finite).
double GoldenGeoRadius(const KORGeometry& iGeometry)
{
  KORMathBox box;
  iGeometry.GetBoundingBox(box);
  if (box.IsEmpty())
    return 0.;
  const double radius = 0.5 * (box.GetHigh() - box.GetLow()).Norm();
  return std::isfinite(radius) ? radius : 0.;
}

// At most about iMost of the items, evenly strided: the checks stay cheap on fine meshes.
size_t GoldenGeoStride(size_t iCount, size_t iMost) { return std::max<size_t>(1, iCount / iMost); }
} // namespace

// Every object of the golden container (every geometry type but the foreign ones, whose data classes
// only the stream tests know) either has no 3D visualisation through the dictionary, or what its
// representation draws lies on it: every drawn point (polyline and arc points, markers, triangle
// corners, plane symbol corners) on the object up to single precision, every chord and triangle within
// the display sag (0.2 % of the bounding radius, not finer than the resolution), and a curve or surface
// sampled densely within the sag of what is drawn. Types that gain a visualisation later are checked
// here as they come.
TEST(KORGviGoldenGeometryTest, WhatEveryTypeDrawsLiesOnTheObjectWithinTheSag)
{
  KORGviGoldenRoot golden("fuzz/corpus/golden-every-type");
  ASSERT_TRUE(golden.loaded);
  const double resolution = golden.Root()->GetFactory()->GetResolution(KORResolutionC0);
  std::map<std::string, int> checked;
  for (KORTOVObject* object : golden.Objects())
  {
    const std::string type = object->GetMetaObject()->GetClassName();
    SCOPED_TRACE(type + " tag " + std::to_string(object->GetPersistentTag()));
    KORGviVisuPtr visu = KORGviVisu3D(object);
    if (!visu)
      continue;
    std::unique_ptr<KORRep> rep(visu->BuildRep());
    if (!rep)
      continue;
    GoldenGeoDrawn drawn;
    GoldenGeoCollect(*rep, drawn);
    for (const std::string& what : drawn.unknown)
      ADD_FAILURE() << "draws " << what;
    const std::unique_ptr<GoldenGeoTruth> truth = GoldenGeoTruthOf(object->GetInterface());
    const auto* geometry = dynamic_cast<const KORGeometry*>(object->GetInterface());
    if (!truth || !geometry)
    {
      ADD_FAILURE() << "is drawn but is no curve, surface, point or cloud to measure it against";
      continue;
    }
    const double radius = GoldenGeoRadius(*geometry);
    const double sag = std::max(0.002 * radius, resolution);
    const auto tolerance = [&](const GoldenGeoPoint& p) { return 1e-6 * (std::max(1., GoldenGeoNorm(p)) + radius); };

    std::vector<GoldenGeoPoint> vertices = drawn.points, middles;
    for (const auto& line : drawn.polylines)
      for (size_t k = 0; k < line.size(); ++k)
      {
        vertices.push_back(line[k]);
        if (k > 0)
          middles.push_back(GoldenGeoAlong(line[k - 1], 0.5, GoldenGeoSub(line[k], line[k - 1])));
      }
    for (const auto& triangle : drawn.triangles)
    {
      vertices.insert(vertices.end(), triangle.begin(), triangle.end());
      GoldenGeoPoint centre{};
      for (int c = 0; c < 3; ++c)
        centre = GoldenGeoAlong(centre, 1. / 3., triangle[c]);
      middles.push_back(centre);
    }
    ASSERT_FALSE(vertices.empty()) << "a representation that draws nothing";
    for (size_t k = 0; k < vertices.size(); k += GoldenGeoStride(vertices.size(), 60))
      EXPECT_LE(truth->Distance(vertices[k]), tolerance(vertices[k])) << "drawn point " << k;
    const GoldenGeoTruth::Kind kind = truth->GetKind();
    if (kind != GoldenGeoTruth::Kind::Points)
      for (size_t k = 0; k < middles.size(); k += GoldenGeoStride(middles.size(), 60))
      {
        EXPECT_LE(truth->Distance(middles[k]), sag + tolerance(middles[k])) << "chord or triangle " << k;
      }

    // Coverage: a curve sampled densely lies within the sag of the polylines, a surface within the
    // sag of the triangles (when it is meshed).
    const bool curve = kind == GoldenGeoTruth::Kind::Curve, surface = kind == GoldenGeoTruth::Kind::Surface;
    std::vector<std::pair<GoldenGeoPoint, double>> balls;
    for (const auto& triangle : drawn.triangles)
    {
      const GoldenGeoPoint centre = GoldenGeoAlong(GoldenGeoAlong(triangle[0], 1. / 3., GoldenGeoSub(triangle[1], triangle[0])),
                                                   1. / 3., GoldenGeoSub(triangle[2], triangle[0]));
      double reach = 0.;
      for (const GoldenGeoPoint& corner : triangle)
        reach = std::max(reach, GoldenGeoNorm(GoldenGeoSub(corner, centre)));
      balls.emplace_back(centre, reach);
    }
    if ((curve && !drawn.polylines.empty()) || (surface && !drawn.triangles.empty()))
      for (size_t s = 0; s < truth->Samples().size(); s += GoldenGeoStride(truth->Samples().size(), 400))
      {
        const GoldenGeoPoint& p = truth->Samples()[s];
        double best = INFINITY;
        if (curve)
          for (const auto& line : drawn.polylines)
            for (size_t k = 1; k < line.size(); ++k)
              best = std::min(best, GoldenGeoDistanceToSegment(p, line[k - 1], line[k]));
        else
          for (size_t t = 0; t < drawn.triangles.size(); ++t)
          {
            const auto& triangle = drawn.triangles[t];
            // A triangle whose bounding ball is farther than the best so far cannot be nearer.
            if (GoldenGeoNorm(GoldenGeoSub(p, balls[t].first)) - balls[t].second < best)
              best = std::min(best, GoldenGeoDistanceToTriangle(p, triangle[0], triangle[1], triangle[2]));
          }
        EXPECT_LE(best, sag + tolerance(p)) << "sample " << s << " of the object is not drawn";
      }
    ++checked[type];
  }
  // The curve and plane members were the first built: their types are measured here.
  for (const char* type : {"KORLineTOV", "KORCircleTOV", "KOREllipseTOV", "KORNurbsCurveTOV", "KORPlaneTOV",
                           "KORPLineTOV", "KORPNurbsTOV"})
    EXPECT_TRUE(checked.count(type)) << type << " is not measured";
}
