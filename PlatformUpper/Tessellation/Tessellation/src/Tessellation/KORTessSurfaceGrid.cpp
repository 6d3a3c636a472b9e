#include "KORTessSurfaceGrid.h"

#include "KORError.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurParam.h"
#include "KORSurLimits.h"
#include "KORSurface.h"
#include "KORTessLimits.h"
#include "KORTessMesh.h"
#include "KORTessSpans.h"
#include "KORTessVec.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The samples see a smooth deviation a little below its peak between them: they must keep this much
// below the sag.
constexpr double kSampleMargin = 1.1;

// Barycentric weights of the samples inside a triangle: the inner points of the lattice of quarters,
// its centre, and the quarter points of the side from the first corner to the third (the cell's
// diagonal, which no grid edge covers).
constexpr double kInnerSamples[][3] = {{0.5, 0.25, 0.25},     {0.25, 0.5, 0.25},  {0.25, 0.25, 0.5},
                                       {1. / 3., 1. / 3., 1. / 3.}, {0.75, 0., 0.25}, {0.5, 0., 0.5},
                                       {0.25, 0., 0.75}};

struct GridNode
{
  KORTessVec point;
  KORTessVec normal;
};

// The grid's ratios in one direction; an interval is fresh when it was made by the last split.
struct GridAxis
{
  std::vector<double> values;
  std::vector<char> fresh;
};

class SurfaceGrid
{
public:
  SurfaceGrid(const KORSurface& iSurface, const KORSurLimits& iLimits, double iSag, double iMaxAngle)
    : _surface(iSurface), _limits(iLimits), _sag(iSag), _maxAngle(iMaxAngle)
  {
  }

  int Mesh(KORTessMesh& oMesh);

private:
  // The surface's parameter at ratios (u, v) of the limits.
  KORSurParam ParamAt(double iU, double iV) const
  {
    if (!_bySpans)
      return KORSurParam(iU, iV, _limits);
    return KORSurParam(_spansU.Local(iU), _spansV.Local(iV), _limits.GetReference());
  }
  KORTessVec Point(double iU, double iV) const
  {
    KORMathPoint p;
    _surface.EvalPoint(ParamAt(iU, iV), p);
    return {p.GetX(), p.GetY(), p.GetZ()};
  }
  // The patches of the limits in each direction, read from the surface; false to walk the limits by
  // ratio.
  bool MakeSpans();
  // The normal, taken just inside the box where the surface degenerates (a pole).
  KORTessVec Normal(double iU, double iV) const;
  // Point and normal in one evaluation, the normal as Normal gives it where the surface degenerates.
  void NodeAt(double iU, double iV, GridNode& oNode) const;
  bool EvaluateNodes(const GridAxis& iOldU, const GridAxis& iOldV);
  GridNode& Node(size_t iU, size_t iV) { return _nodes[iV * _u.values.size() + iU]; }
  bool Refine(std::vector<int>& oSplitU, std::vector<int>& oSplitV);
  // The number of pieces an interval whose chord deviates by iDeviation needs (deviation falls with the
  // square of the length), 1 when it is within the sag.
  int Pieces(double iDeviation) const;
  static void Split(GridAxis& ioAxis, const std::vector<int>& iSplit);
  void Output(KORTessMesh& oMesh);

  const KORSurface& _surface;
  const KORSurLimits& _limits;
  double _sag;
  double _maxAngle;
  GridAxis _u, _v;
  std::vector<GridNode> _nodes;
  KORTessSpans _spansU, _spansV;
  bool _bySpans = false;
};

bool SurfaceGrid::MakeSpans()
{
  double lu, lv, hu, hv;
  long lowU, lowV, highU, highV;
  _limits.GetLocalExtremities(lu, lv, hu, hv, lowU, lowV, highU, highV);
  const KORSurParamReference* reference = _limits.GetReference();
  if (!reference || highU < lowU || highV < lowV || highU - lowU >= 4096 || highV - lowV >= 4096)
    return false;
  KORSurLimits patch;
  double pu0, pv0, pu1, pv1;
  long a, b, c, d;
  _spansU.Clear();
  for (long k = lowU; k <= highU; ++k)
  {
    double low = lu, high = hu;
    if (lowU != highU)
    {
      _surface.GetInternalMaxLimits(k, lowV, patch);
      patch.GetLocalExtremities(pu0, pv0, pu1, pv1, a, b, c, d);
      if (a != k || c != k)
        return false;
      low = k == lowU ? low : pu0;
      high = k == highU ? high : pu1;
    }
    _spansU.Add(k, low, high, reference->ComputeGlobalParamU(KORParamData{low, k}),
                reference->ComputeGlobalParamU(KORParamData{high, k}));
  }
  _spansV.Clear();
  for (long k = lowV; k <= highV; ++k)
  {
    double low = lv, high = hv;
    if (lowV != highV)
    {
      _surface.GetInternalMaxLimits(lowU, k, patch);
      patch.GetLocalExtremities(pu0, pv0, pu1, pv1, a, b, c, d);
      if (b != k || d != k)
        return false;
      low = k == lowV ? low : pv0;
      high = k == highV ? high : pv1;
    }
    _spansV.Add(k, low, high, reference->ComputeGlobalParamV(KORParamData{low, k}),
                reference->ComputeGlobalParamV(KORParamData{high, k}));
  }
  return _spansU.Close() && _spansV.Close();
}

KORTessVec SurfaceGrid::Normal(double iU, double iV) const
{
  const auto tryAt = [&](double iAtU, double iAtV, KORTessVec& oNormal) {
    try
    {
      KORMathDirection n;
      _surface.EvalNormal(ParamAt(iAtU, iAtV), n);
      oNormal = {n.GetX(), n.GetY(), n.GetZ()};
      return IsFinite(oNormal) && Norm(oNormal) > 0.5;
    }
    catch (const KORError&)
    {
      return false;
    }
  };
  KORTessVec normal;
  for (double step : {0., 1e-7, 1e-5, 1e-3})
    if (tryAt(iU + (iU < 0.5 ? step : -step), iV + (iV < 0.5 ? step : -step), normal))
      return normal;
  return {NAN, NAN, NAN};
}

void SurfaceGrid::NodeAt(double iU, double iV, GridNode& oNode) const
{
  KORSurEvalCommand command;
  command.OrderEvalPoint();
  command.OrderEvalNormal();
  KORSurEvalLocal local(command);
  _surface.EvalLocal(ParamAt(iU, iV), command, local);
  KORMathPoint p;
  KORMathVector n;
  local.GetPoint(p);
  local.GetNormal(n);
  oNode.point = {p.GetX(), p.GetY(), p.GetZ()};
  oNode.normal = {n.GetX(), n.GetY(), n.GetZ()};
  const double length = Norm(oNode.normal);
  if (IsFinite(oNode.normal) && length > 1e-12)
    oNode.normal = (1. / length) * oNode.normal;
  else
    oNode.normal = Normal(iU, iV);
}

bool SurfaceGrid::EvaluateNodes(const GridAxis& iOldU, const GridAxis& iOldV)
{
  const size_t nu = _u.values.size();
  const size_t nv = _v.values.size();
  if (static_cast<double>(nu) * static_cast<double>(nv) > static_cast<double>(KORTessMaxPoints))
    return false;
  std::vector<GridNode> old;
  old.swap(_nodes);
  _nodes.resize(nu * nv);
  // Nodes on old values in both directions are kept.
  std::vector<long> fromU(nu, -1), fromV(nv, -1);
  for (size_t i = 0, k = 0; i < nu && !old.empty(); ++i)
  {
    while (k < iOldU.values.size() && iOldU.values[k] < _u.values[i])
      ++k;
    if (k < iOldU.values.size() && iOldU.values[k] == _u.values[i])
      fromU[i] = static_cast<long>(k);
  }
  for (size_t j = 0, k = 0; j < nv && !old.empty(); ++j)
  {
    while (k < iOldV.values.size() && iOldV.values[k] < _v.values[j])
      ++k;
    if (k < iOldV.values.size() && iOldV.values[k] == _v.values[j])
      fromV[j] = static_cast<long>(k);
  }
  for (size_t j = 0; j < nv; ++j)
    for (size_t i = 0; i < nu; ++i)
    {
      GridNode& node = Node(i, j);
      if (fromU[i] >= 0 && fromV[j] >= 0)
      {
        node = old[static_cast<size_t>(fromV[j]) * iOldU.values.size() + static_cast<size_t>(fromU[i])];
        continue;
      }
      NodeAt(_u.values[i], _v.values[j], node);
      if (!IsFinite(node.point) || !IsFinite(node.normal))
        return false;
    }
  return true;
}

int SurfaceGrid::Pieces(double iDeviation) const
{
  if (!(iDeviation <= _sag))
    return !std::isfinite(iDeviation) ? 2 : static_cast<int>(std::clamp(std::ceil(1.1 * std::sqrt(iDeviation / _sag)), 2., 64.));
  return 1;
}

// Marks the intervals to split, with the number of pieces each needs; answers whether any is.
bool SurfaceGrid::Refine(std::vector<int>& oSplitU, std::vector<int>& oSplitV)
{
  const size_t nu = _u.values.size() - 1;
  const size_t nv = _v.values.size() - 1;
  oSplitU.assign(nu, 1);
  oSplitV.assign(nv, 1);
  // The pieces a grid edge needs for the deviation of its quarter points and the turn of its normals.
  const auto edgePieces = [&](const GridNode& a, const GridNode& b, double iU0, double iV0, double iU1, double iV1) {
    const double turn = AngleBetween(a.normal, b.normal);
    const int byTurn = turn > _maxAngle ? static_cast<int>(std::clamp(std::ceil(turn / _maxAngle), 2., 64.)) : 1;
    double deviation = 0.;
    for (const double t : {0.25, 0.5, 0.75})
    {
      const KORTessVec on = Point(iU0 + t * (iU1 - iU0), iV0 + t * (iV1 - iV0));
      deviation = std::max(deviation, IsFinite(on) ? DistanceToSegment(on, a.point, b.point) : NAN);
    }
    return std::max(byTurn, Pieces(kSampleMargin * deviation));
  };
  // How far the surface lies from a triangle at the inner points of a lattice of quarters and at its
  // centre, and along its diagonal: a triangle's deviation peaks inside it, where the grid edges'
  // samples do not see it.
  const auto triangleDeviation = [&](const GridNode* iCorners[3], const double iUV[3][2]) -> double {
    double deviation = 0.;
    for (const auto& weights : kInnerSamples)
    {
      double u = 0., v = 0.;
      KORTessVec flat{0., 0., 0.};
      for (int k = 0; k < 3; ++k)
      {
        u += weights[k] * iUV[k][0];
        v += weights[k] * iUV[k][1];
        flat = flat + weights[k] * iCorners[k]->point;
      }
      const KORTessVec on = Point(u, v);
      if (!IsFinite(on))
        return NAN;
      deviation = std::max(deviation, Norm(on - flat));
    }
    return deviation;
  };
  bool any = false;
  for (size_t j = 0; j < nv; ++j)
    for (size_t i = 0; i < nu; ++i)
    {
      if (!_u.fresh[i] && !_v.fresh[j])
        continue;
      const double u0 = _u.values[i], u1 = _u.values[i + 1], v0 = _v.values[j], v1 = _v.values[j + 1];
      const GridNode& a = Node(i, j);
      const GridNode& b = Node(i + 1, j);
      const GridNode& c = Node(i + 1, j + 1);
      const GridNode& d = Node(i, j + 1);
      int splitU = edgePieces(a, b, u0, v0, u1, v0);
      if (j + 1 == nv)
        splitU = std::max(splitU, edgePieces(d, c, u0, v1, u1, v1));
      int splitV = edgePieces(a, d, u0, v0, u0, v1);
      if (i + 1 == nu)
        splitV = std::max(splitV, edgePieces(b, c, u1, v0, u1, v1));
      if (splitU == 1 && splitV == 1)
      {
        // Edges within the sag: the triangles' insides decide, and the longer side of the cell is cut.
        const GridNode* first[3] = {&a, &b, &c};
        const GridNode* second[3] = {&a, &c, &d};
        const double firstUV[3][2] = {{u0, v0}, {u1, v0}, {u1, v1}};
        const double secondUV[3][2] = {{u0, v0}, {u1, v1}, {u0, v1}};
        const double deviation = std::max(triangleDeviation(first, firstUV), triangleDeviation(second, secondUV));
        const int pieces =
          std::max(Pieces(kSampleMargin * deviation), AngleBetween(a.normal, c.normal) > _maxAngle ? 2 : 1);
        if (pieces > 1)
        {
          const bool longU = Norm(b.point - a.point) >= Norm(d.point - a.point);
          (longU ? splitU : splitV) = pieces;
        }
      }
      oSplitU[i] = std::max(oSplitU[i], splitU);
      oSplitV[j] = std::max(oSplitV[j], splitV);
      any = any || splitU > 1 || splitV > 1;
    }
  return any;
}

void SurfaceGrid::Split(GridAxis& ioAxis, const std::vector<int>& iSplit)
{
  GridAxis next;
  next.values.push_back(ioAxis.values.front());
  for (size_t i = 0; i + 1 < ioAxis.values.size(); ++i)
  {
    const int pieces = iSplit[i];
    for (int k = 1; k < pieces; ++k)
    {
      next.values.push_back(ioAxis.values[i] + (ioAxis.values[i + 1] - ioAxis.values[i]) * k / pieces);
      next.fresh.push_back(1);
    }
    next.values.push_back(ioAxis.values[i + 1]);
    next.fresh.push_back(pieces > 1 ? 1 : 0);
  }
  ioAxis = std::move(next);
}

void SurfaceGrid::Output(KORTessMesh& oMesh)
{
  const size_t nu = _u.values.size();
  const size_t nv = _v.values.size();
  double u0, v0, u1, v1;
  _limits.GetExtremities(u0, v0, u1, v1);
  oMesh.points.reserve(3 * nu * nv);
  oMesh.normals.reserve(3 * nu * nv);
  oMesh.uv.reserve(2 * nu * nv);
  oMesh.planar = 1;
  const KORTessVec first = _nodes.front().normal;
  std::vector<double> globalU(nu), globalV(nv);
  for (size_t i = 0; i < nu; ++i)
    globalU[i] = _bySpans ? _spansU.Global(_u.values[i]) : u0 + _u.values[i] * (u1 - u0);
  for (size_t j = 0; j < nv; ++j)
    globalV[j] = _bySpans ? _spansV.Global(_v.values[j]) : v0 + _v.values[j] * (v1 - v0);
  for (size_t j = 0; j < nv; ++j)
    for (size_t i = 0; i < nu; ++i)
    {
      const GridNode& node = Node(i, j);
      oMesh.points.insert(oMesh.points.end(), {node.point.x, node.point.y, node.point.z});
      oMesh.normals.insert(oMesh.normals.end(), {node.normal.x, node.normal.y, node.normal.z});
      oMesh.uv.insert(oMesh.uv.end(), {globalU[i], globalV[j]});
      if (Dot(node.normal, first) < 1. - 1e-12)
        oMesh.planar = 0;
    }
  oMesh.triangles.reserve(6 * (nu - 1) * (nv - 1));
  for (size_t j = 0; j + 1 < nv; ++j)
    for (size_t i = 0; i + 1 < nu; ++i)
    {
      const int a = static_cast<int>(j * nu + i);
      const int b = a + 1;
      const int d = a + static_cast<int>(nu);
      const int c = d + 1;
      oMesh.triangles.insert(oMesh.triangles.end(), {a, b, c, a, c, d});
    }
}

GridAxis InitialAxis(long iPatches)
{
  const long count = std::clamp(iPatches, 2L, 4096L);
  GridAxis axis;
  for (long i = 0; i <= count; ++i)
    axis.values.push_back(static_cast<double>(i) / static_cast<double>(count));
  axis.fresh.assign(static_cast<size_t>(count), 1);
  return axis;
}

int SurfaceGrid::Mesh(KORTessMesh& oMesh)
{
  double lu, lv, hu, hv;
  long lowU, lowV, highU, highV;
  _limits.GetLocalExtremities(lu, lv, hu, hv, lowU, lowV, highU, highV);
  try
  {
    _bySpans = MakeSpans();
  }
  catch (const KORError&)
  {
    _bySpans = false;
  }
  _u = InitialAxis(highU - lowU + 1);
  _v = InitialAxis(highV - lowV + 1);
  GridAxis oldU, oldV;
  std::vector<int> splitU, splitV;
  for (int pass = 0; pass < 64; ++pass)
  {
    if (!EvaluateNodes(oldU, oldV))
      return 0;
    if (!Refine(splitU, splitV))
    {
      Output(oMesh);
      return 1;
    }
    oldU = _u;
    oldV = _v;
    Split(_u, splitU);
    Split(_v, splitV);
  }
  return 0;
}
} // namespace

int KORTessMeshSurface(const KORSurface& iSurface, const KORSurLimits& iLimits, double iSag, double iMaxAngle,
                       KORTessMesh& oMesh)
{
  oMesh.Clear();
  if (!KORTessIsPositiveFinite(iSag) || !KORTessIsPositiveFinite(iMaxAngle) || iLimits.IsEmpty())
    return 0;
  try
  {
    KORMathBox box;
    iSurface.GetBox(iLimits, box);
    const KORMathPoint low = box.GetLow(), high = box.GetHigh();
    const double lows[3] = {low.GetX(), low.GetY(), low.GetZ()}, highs[3] = {high.GetX(), high.GetY(), high.GetZ()};
    if (!(iSag >= KORTessPrecisionFloor(lows, highs)))
      return 0;
    SurfaceGrid grid(iSurface, iLimits, iSag, iMaxAngle);
    if (grid.Mesh(oMesh))
      return 1;
  }
  catch (const KORError&)
  {
  }
  oMesh.Clear();
  return 0;
}
