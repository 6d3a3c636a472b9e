#include "KORHLRComputer.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepVertex.h"
#include "KORCellTessellator.h"
#include "KORCrvParam.h"
#include "KORHLRDiscretizer.h"
#include "KORHLRExactFaces.h"
#include "KORMathBox.h"
#include "KORMathVector.h"
#include "KORTessSettings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace
{
struct Flat
{
  double x, y;
};

struct SceneTriangle
{
  KORMathPoint corner[3];
  Flat flat[3];
  Flat low, high;
};

struct SceneEdge
{
  KORCell* edge;
  std::vector<KORMathPoint> points;
};

// The view: parallel along iDirection, or central from the eye.
class HLRView
{
public:
  HLRView(const KORMathPoint& iEye, const KORMathPoint& iTarget, int iProjection) : _eye(iEye), _central(iProjection)
  {
    _direction = iTarget - iEye;
    _direction.Normalize();
    const KORMathVector seed = std::fabs(_direction.GetX()) < 0.6 ? KORMathVector(1., 0., 0.) : KORMathVector(0., 1., 0.);
    _first = seed - (seed * _direction) * _direction;
    _first.Normalize();
    _second = _direction ^ _first;
  }

  double Depth(const KORMathPoint& iPoint) const { return (iPoint - _eye) * _direction; }
  Flat Project(const KORMathPoint& iPoint) const
  {
    const KORMathVector d = iPoint - _eye;
    const double scale = _central ? 1. / Depth(iPoint) : 1.;
    return {scale * (d * _first), scale * (d * _second)};
  }
  // The parameter on the segment [iStart, iEnd] of the point seen at iFlat of the way on its view.
  double SegmentParam(const KORMathPoint& iStart, const KORMathPoint& iEnd, double iFlat) const
  {
    if (!_central)
      return iFlat;
    const double z0 = Depth(iStart), z1 = Depth(iEnd);
    return iFlat * z0 / (z1 + iFlat * (z0 - z1));
  }
  // The ray from a point to the eye, and the largest ray parameter that stays before the eye.
  KORMathVector Ray(const KORMathPoint& iPoint, double& oEnd) const
  {
    oEnd = _central ? 1. : INFINITY;
    return _central ? _eye - iPoint : -1. * _direction;
  }

private:
  KORMathPoint _eye;
  int _central;
  KORMathVector _direction, _first, _second;
};

class HLRScene
{
public:
  HLRScene(const HLRView& iView, double iScale) : _view(iView), _scale(iScale) {}

  // Tessellates a placed body into the scene (its faces also into ioExact, as body iExactBody, when
  // given); answers 0 when a cell cannot be tessellated.
  int Add(const KORBRepBody& iBody, const KORMathTransformation& iPlacement, std::vector<SceneEdge>& oEdges,
          KORHLRExactFaces* ioExact, int iExactBody, double& oSag);
  void Visible(const SceneEdge& iEdge, std::vector<std::array<double, 6>>& oSegments) const;
  void Cuts(const KORMathPoint& iStart, const KORMathPoint& iEnd, std::vector<double>& oCuts) const;
  double GetSag() const { return _sag; }

private:
  bool Hidden(const KORMathPoint& iPoint) const;

  const HLRView& _view;
  double _scale;
  double _sag = 0.;
  std::vector<SceneTriangle> _triangles;
};

int HLRScene::Add(const KORBRepBody& iBody, const KORMathTransformation& iPlacement, std::vector<SceneEdge>& oEdges,
                  KORHLRExactFaces* ioExact, int iExactBody, double& oSag)
{
  KORMathBox box;
  iBody.GetBoundingBox(box);
  const double radius = 0.5 * (box.GetHigh() - box.GetLow()).Norm();
  const double sag = KORTessSettings::ProportionalSag(KORTessSettings::DefaultProportionalAccuracy, radius, 1e-6);
  _sag = _sag > 0. ? std::min(_sag, sag) : sag;
  oSag = sag;
  for (KORBRepFace* face : iBody.GetFaces())
  {
    KORCellTessellator tessellator(face, sag, KORTessSettings::DefaultMaxAngle);
    if (!tessellator.Run())
      return 0;
    const KORTessMesh& mesh = tessellator.GetMesh();
    if (ioExact)
      ioExact->AddFace(iExactBody, *face, mesh);
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3)
    {
      SceneTriangle triangle;
      for (int k = 0; k < 3; ++k)
      {
        const double* p = mesh.points.data() + 3 * mesh.triangles[t + static_cast<size_t>(k)];
        triangle.corner[k] = iPlacement * KORMathPoint(p[0], p[1], p[2]);
        triangle.flat[k] = _view.Project(triangle.corner[k]);
      }
      triangle.low = {std::min({triangle.flat[0].x, triangle.flat[1].x, triangle.flat[2].x}),
                      std::min({triangle.flat[0].y, triangle.flat[1].y, triangle.flat[2].y})};
      triangle.high = {std::max({triangle.flat[0].x, triangle.flat[1].x, triangle.flat[2].x}),
                       std::max({triangle.flat[0].y, triangle.flat[1].y, triangle.flat[2].y})};
      _triangles.push_back(triangle);
    }
  }
  for (KORBRepEdge* edge : iBody.GetEdges())
  {
    KORCellTessellator tessellator(edge, sag, KORTessSettings::DefaultMaxAngle);
    long count = 0;
    const double* points = nullptr;
    if (!tessellator.Run())
      return 0;
    tessellator.GetEdge(edge, count, points);
    SceneEdge scene{edge, {}};
    for (long k = 0; k < count; ++k)
      scene.points.push_back(iPlacement * KORMathPoint(points[3 * k], points[3 * k + 1], points[3 * k + 2]));
    oEdges.push_back(std::move(scene));
  }
  return 1;
}

// Where the view of [iStart, iEnd] crosses the view of a triangle's side, as parameters in (0, 1).
void HLRScene::Cuts(const KORMathPoint& iStart, const KORMathPoint& iEnd, std::vector<double>& oCuts) const
{
  const Flat a = _view.Project(iStart), b = _view.Project(iEnd);
  const Flat low{std::min(a.x, b.x), std::min(a.y, b.y)}, high{std::max(a.x, b.x), std::max(a.y, b.y)};
  const Flat ab{b.x - a.x, b.y - a.y};
  for (const SceneTriangle& triangle : _triangles)
  {
    if (triangle.high.x < low.x || triangle.low.x > high.x || triangle.high.y < low.y || triangle.low.y > high.y)
      continue;
    for (int k = 0; k < 3; ++k)
    {
      const Flat& c = triangle.flat[k];
      const Flat& d = triangle.flat[(k + 1) % 3];
      const Flat cd{d.x - c.x, d.y - c.y};
      const double denominator = ab.x * cd.y - ab.y * cd.x;
      if (denominator == 0.)
        continue;
      const Flat ac{c.x - a.x, c.y - a.y};
      const double t = (ac.x * cd.y - ac.y * cd.x) / denominator;
      const double s = (ac.x * ab.y - ac.y * ab.x) / denominator;
      if (t > 0. && t < 1. && s >= 0. && s <= 1.)
        oCuts.push_back(_view.SegmentParam(iStart, iEnd, t));
    }
  }
}

bool HLRScene::Hidden(const KORMathPoint& iPoint) const
{
  double end = 0.;
  const KORMathVector ray = _view.Ray(iPoint, end);
  const double start = 1e-9 * _scale / ray.Norm();
  const Flat flat = _view.Project(iPoint);
  for (const SceneTriangle& triangle : _triangles)
  {
    if (triangle.high.x < flat.x || triangle.low.x > flat.x || triangle.high.y < flat.y || triangle.low.y > flat.y)
      continue;
    const KORMathVector e1 = triangle.corner[1] - triangle.corner[0];
    const KORMathVector e2 = triangle.corner[2] - triangle.corner[0];
    const KORMathVector p = ray ^ e2;
    const double determinant = e1 * p;
    if (std::fabs(determinant) <= 1e-14 * e1.Norm() * e2.Norm() * ray.Norm())
      continue;
    const double inverse = 1. / determinant;
    const KORMathVector s = iPoint - triangle.corner[0];
    const double u = (s * p) * inverse;
    if (u < 0. || u > 1.)
      continue;
    const KORMathVector q = s ^ e1;
    const double v = (ray * q) * inverse;
    if (v < 0. || u + v > 1.)
      continue;
    const double hit = (e2 * q) * inverse;
    if (hit > start && hit < end)
      return true;
  }
  return false;
}

void HLRScene::Visible(const SceneEdge& iEdge, std::vector<std::array<double, 6>>& oSegments) const
{
  std::vector<double> cuts;
  for (size_t k = 0; k + 1 < iEdge.points.size(); ++k)
  {
    const KORMathPoint& p0 = iEdge.points[k];
    const KORMathPoint& p1 = iEdge.points[k + 1];
    cuts.assign({0., 1.});
    Cuts(p0, p1, cuts);
    std::sort(cuts.begin(), cuts.end());
    const KORMathVector along = p1 - p0;
    const double length = along.Norm();
    double open = -1.;
    for (size_t c = 0; c + 1 < cuts.size(); ++c)
    {
      const double t0 = cuts[c], t1 = cuts[c + 1];
      if ((t1 - t0) * length <= 1e-12 * _scale)
        continue;
      const bool hidden = Hidden(p0 + (0.5 * (t0 + t1)) * along);
      if (!hidden && open < 0.)
        open = t0;
      if (hidden && open >= 0.)
      {
        const KORMathPoint a = p0 + open * along, b = p0 + t0 * along;
        oSegments.push_back({a.GetX(), a.GetY(), a.GetZ(), b.GetX(), b.GetY(), b.GetZ()});
        open = -1.;
      }
    }
    if (open >= 0.)
    {
      const KORMathPoint a = p0 + open * along;
      oSegments.push_back({a.GetX(), a.GetY(), a.GetZ(), p1.GetX(), p1.GetY(), p1.GetZ()});
    }
  }
}
// The placed curve of an edge, parameterised as the edge's polyline: a line from 0 to 1, a circle by
// the angle from the start vertex, turning from it towards the end vertex.
std::optional<KORHLRCurve> HLREdgeCurve(KORBRepEdge& iEdge, const KORMathTransformation& iPlacement)
{
  const KORBRepVertex* start = iEdge.GetBRepVertex(1);
  const KORBRepVertex* end = iEdge.GetBRepVertex(-1);
  if (!start || !end)
    return std::nullopt;
  const KORMathPoint a = start->GetPoint(), b = end->GetPoint();
  const KORBRepCurve& curve = iEdge.GetCurve();
  // The hidden lines follow lines and circles; a free curve's edge is left out of them.
  if (curve.kind == KORBRepCurve::Free)
    return std::nullopt;
  if (curve.kind == KORBRepCurve::Line)
    return KORHLRCurve(&iEdge, KORHLRCurve::Line, iPlacement * a, iPlacement * (b - a), KORMathVector(0., 0., 0.), 1.);
  KORMathVector axis = curve.axis;
  axis.Normalize();
  const KORMathVector toStart = a - curve.center;
  const KORMathPoint centre = curve.center + (toStart * axis) * axis;
  const KORMathVector x = a - centre;
  KORMathVector y = axis ^ x;
  const KORMathVector toEnd = b - curve.center;
  double sweep = iEdge.IsClosed() ? 2. * std::numbers::pi : std::atan2(toEnd * y, toEnd * x);
  if (sweep < 0.)
  {
    y = -y;
    sweep = -sweep;
  }
  if (!std::isfinite(sweep) || !(x.Norm() > 0.))
    return std::nullopt;
  return KORHLRCurve(&iEdge, KORHLRCurve::Circle, iPlacement * centre, iPlacement * x, iPlacement * y, sweep);
}

// The visible and hidden parts of a curve: the curve is sampled at its polyline's points and where
// the views of its chords cross the meshes' triangle sides; each sample interval takes the exact
// visibility of its middle, and where neighbouring intervals differ, the change is found by
// bisection. Pieces shorter than the resolution are given to their neighbours.
void HLRCurveParts(const HLRScene& iScene, const KORHLRExactFaces& iExact, const KORHLRCurve& iCurve, double iSag,
                   double iScale, std::vector<KORHLRResult::Part>& oParts)
{
  const double end = iCurve.GetEnd();
  KORHLRDiscretizer discretizer(iSag, KORTessSettings::DefaultMaxAngle);
  const long count = discretizer.Discretize(&iCurve, iCurve.CreateParam(0.), iCurve.CreateParam(end));
  if (count < 2)
    return;
  std::vector<double> samples;
  std::vector<double> cuts;
  for (long k = 0; k + 1 < count; ++k)
  {
    const double t0 = end * static_cast<double>(k) / static_cast<double>(count - 1);
    const double t1 = end * static_cast<double>(k + 1) / static_cast<double>(count - 1);
    samples.push_back(t0);
    cuts.clear();
    iScene.Cuts(iCurve.Evaluate(t0), iCurve.Evaluate(t1), cuts);
    for (double cut : cuts)
      samples.push_back(t0 + cut * (t1 - t0));
  }
  samples.push_back(end);
  std::sort(samples.begin(), samples.end());
  const double gap = 1e-12 * std::max(1., end);
  std::vector<double> middles;
  for (size_t k = 0; k + 1 < samples.size(); ++k)
    if (samples[k + 1] - samples[k] > gap)
      middles.push_back(0.5 * (samples[k] + samples[k + 1]));
  if (middles.empty())
    return;
  const auto hidden = [&](double iParam) { return iExact.Hidden(iCurve.Evaluate(iParam)) ? 1 : 0; };
  std::vector<KORHLRResult::Part> parts;
  parts.push_back({0., end, hidden(middles.front())});
  for (size_t k = 0; k + 1 < middles.size(); ++k)
  {
    const int next = hidden(middles[k + 1]);
    if (next == parts.back().hidden)
      continue;
    double low = middles[k], high = middles[k + 1];
    for (int step = 0; step < 100 && high - low > gap; ++step)
    {
      const double middle = 0.5 * (low + high);
      (hidden(middle) == parts.back().hidden ? low : high) = middle;
    }
    const double change = 0.5 * (low + high);
    parts.back().end = change;
    parts.push_back({change, end, next});
  }
  const double resolution = 1e-9 * iScale;
  const auto length = [&](const KORHLRResult::Part& iPart) {
    const KORMathPoint middle = iCurve.Evaluate(0.5 * (iPart.start + iPart.end));
    return (middle - iCurve.Evaluate(iPart.start)).Norm() + (iCurve.Evaluate(iPart.end) - middle).Norm();
  };
  for (const KORHLRResult::Part& part : parts)
  {
    if (oParts.empty())
      oParts.push_back(part);
    else if (part.hidden == oParts.back().hidden || length(part) <= resolution)
      oParts.back().end = part.end;
    else if (length(oParts.back()) <= resolution)
      oParts.back() = {oParts.back().start, part.end, part.hidden};
    else
      oParts.push_back(part);
  }
}

bool FinitePlacement(const KORMathTransformation& iPlacement)
{
  double coefficients[12];
  iPlacement.GetCoef(coefficients);
  return std::all_of(coefficients, coefficients + 12, [](double iValue) { return std::isfinite(iValue); });
}
} // namespace

long KORHLRComputer::AddBody(const KORBaseUnknown* iObject, const KORMathTransformation& iPlacement)
{
  _inputs.push_back({iObject, iPlacement});
  return static_cast<long>(_inputs.size());
}

void KORHLRComputer::SetViewParameters(const KORMathPoint& iEye, const KORMathPoint& iTarget, int iProjection)
{
  _eye = iEye;
  _target = iTarget;
  _projection = iProjection ? 1 : 0;
}

void KORHLRComputer::Reset()
{
  _inputs.clear();
  _result.Clear();
  _sag = 0.;
}

void KORHLRComputer::Compute()
{
  _result.Clear();
  _result.SetHoldsCurves(_curves);
  _sag = 0.;
  std::vector<KORHLRResult::Body>& bodies = _result.Bodies();
  bodies.assign(_inputs.size(), {});
  const KORMathVector sight = _target - _eye;
  if (!(sight.Norm() > 0.) || !std::isfinite(sight.Norm()))
  {
    for (auto& body : bodies)
      body.status = 2;
    return;
  }
  double scale = 1.;
  for (const Input& input : _inputs)
    if (const KORBRepBody* body = KORBRepBody::From(input.object))
    {
      KORMathBox box;
      body->GetBoundingBox(box);
      scale = std::max(scale, (box.GetHigh() - box.GetLow()).Norm());
    }
  const HLRView view(_eye, _target, _projection);
  HLRScene scene(view, scale);
  KORMathVector direction = sight;
  direction.Normalize();
  KORHLRExactFaces exact(_eye, direction, _projection, scale);
  std::vector<std::vector<SceneEdge>> edges(_inputs.size());
  std::vector<double> sags(_inputs.size(), 0.);
  for (size_t i = 0; i < _inputs.size(); ++i)
  {
    // A placement that is not finite would put no-numbers into every other body's depth tests.
    const KORBRepBody* body = FinitePlacement(_inputs[i].placement) ? KORBRepBody::From(_inputs[i].object) : nullptr;
    if (!body)
    {
      bodies[i].status = 1;
      continue;
    }
    // Exact curves are tested in the body's own frame, which a singular placement does not give.
    KORMathTransformation inverse;
    if (_curves && !_inputs[i].placement.Inverse(inverse))
    {
      bodies[i].status = 2;
      continue;
    }
    const int exactBody = _curves ? exact.AddBody(_inputs[i].placement) : -1;
    bodies[i].status =
      scene.Add(*body, _inputs[i].placement, edges[i], _curves ? &exact : nullptr, exactBody, sags[i]) ? 0 : 2;
  }
  _sag = scene.GetSag();
  for (size_t i = 0; i < _inputs.size(); ++i)
  {
    if (bodies[i].status != 0)
      continue;
    for (const SceneEdge& edge : edges[i])
    {
      if (!_curves)
      {
        KORHLRResult::Group group;
        group.edge = edge.edge;
        scene.Visible(edge, group.segments);
        bodies[i].groups.push_back(std::move(group));
        continue;
      }
      std::optional<KORHLRCurve> curve = HLREdgeCurve(*static_cast<KORBRepEdge*>(edge.edge), _inputs[i].placement);
      if (!curve)
      {
        bodies[i].status = 2;
        break;
      }
      KORHLRResult::Curve record{*curve, {}};
      HLRCurveParts(scene, exact, *curve, sags[i], scale, record.parts);
      bodies[i].curves.push_back(std::move(record));
    }
  }
}

KORHLRDiscretizer* KORHLRComputer::CreateDiscretizer() const
{
  return new KORHLRDiscretizer(_sag, KORTessSettings::DefaultMaxAngle);
}
