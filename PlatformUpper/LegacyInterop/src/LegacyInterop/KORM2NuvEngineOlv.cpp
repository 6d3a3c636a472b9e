#include "KORM2NuvEngineOlv.h"

#include "KOROlvConicFrame.h"
#include "KOROlvCurrentModelScope.h"
#include "KOROlvTransfertCurve.h"

#include "KORBRepBody.h"
#include "KORBRepCurve.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepShell.h"
#include "KORBRepSurface.h"
#include "KORBRepVertex.h"
#include "KORBRepVolume.h"
#include "KORBRepWire.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORListPtrKORCurve.h"
#include "KORMathConstants.h"
#include "KOROlvElement.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"

#include <cmath>
#include <map>
#include <memory>
#include <new>
#include <optional>

namespace
{
// Block of a face's loop sizes.
constexpr int kLoopSizes = 70;
// Canonical surface block and its cylinder kind: axis start, axis end, radius at each end.
constexpr int kCanonicalBlock = 51;
constexpr double kCylinderKind = 7.0;

struct BodyRelease
{
  void operator()(KORBRepBody* iBody) const
  {
    if (iBody)
      iBody->Release();
  }
};
using BodyHolder = std::unique_ptr<KORBRepBody, BodyRelease>;

bool Finite(const KORMathPoint& iP)
{
  return std::isfinite(iP.GetX()) && std::isfinite(iP.GetY()) && std::isfinite(iP.GetZ());
}

int EffectiveType(const KOROlvElement& iElement) { return iElement.type == 232 ? iElement.subtype : iElement.type; }

std::optional<KORBRepSurface> SurfaceOf(const KOROlvElement& iSurface)
{
  KORBRepSurface surface;
  const int type = EffectiveType(iSurface);
  const auto block = iSurface.blocks.find(type == 4 ? 2 : kCanonicalBlock);
  if (block == iSurface.blocks.end())
    return std::nullopt;
  const std::vector<double>& b = block->second;
  for (double value : b)
  {
    if (!std::isfinite(value))
      return std::nullopt;
  }
  if (type == 4 && b.size() >= 9)
  {
    const KORMathVector normal = KORMathVector(b[3], b[4], b[5]) ^ KORMathVector(b[6], b[7], b[8]);
    if (!(normal.Norm() > 0.0))
      return std::nullopt;
    surface.kind = KORBRepSurface::Plane;
    surface.origin = KORMathPoint(b[0], b[1], b[2]);
    surface.direction = normal * (1.0 / normal.Norm());
    return surface;
  }
  // A cylinder: kind 7, axis start (3), axis end (3), equal radii at both ends.
  if (type == 5 && iSurface.subtype == 1 && b.size() >= 9 && b[0] == kCylinderKind)
  {
    const KORMathPoint start(b[1], b[2], b[3]), end(b[4], b[5], b[6]);
    const KORMathVector axis = end - start;
    if (!(axis.Norm() > 0.0) || !(b[7] > 0.0) || b[7] != b[8])
      return std::nullopt;
    surface.kind = KORBRepSurface::Cylinder;
    surface.origin = start;
    surface.direction = axis * (1.0 / axis.Norm());
    surface.radius = b[7];
    return surface;
  }
  return std::nullopt;
}

// A legacy edge as the B-rep sees it: its curve and its two ends (equal for a whole circle).
struct EdgeShape
{
  KORBRepCurve curve;
  KORMathPoint start, end;
  bool closed = false;
};

bool EndPoints(int iCurve, KORMathPoint& oStart, KORMathPoint& oEnd)
{
  int firstArc = 0, lastArc = 0, code = 0;
  double start = 0.0, end = 0.0;
  yprlel(iCurve, firstArc, start, lastArc, end, code);
  if (code)
    return false;
  double p[3] = {}, q[3] = {};
  ypreva(iCurve, firstArc, 1, start, 1, p, code);
  if (code)
    return false;
  ypreva(iCurve, lastArc, 1, end, 1, q, code);
  if (code)
    return false;
  oStart = KORMathPoint(p[0], p[1], p[2]);
  oEnd = KORMathPoint(q[0], q[1], q[2]);
  return Finite(oStart) && Finite(oEnd);
}

// Lines and circles, or a curve on a surface whose 3D curve is one.
std::optional<EdgeShape> EdgeOf(int iModel, int iEdge)
{
  int type = 0, subtype = 0, third = 0, code = 0;
  girtps(iModel, iEdge, type, subtype, third, code);
  if (code)
    return std::nullopt;
  int curve = iEdge;
  if (type == 12)
  {
    int further = 0;
    gscted(iModel, iEdge, curve, further, code);
    if (code)
      return std::nullopt;
    girtps(iModel, curve, type, subtype, third, code);
    if (code)
      return std::nullopt;
  }
  EdgeShape shape;
  if (!EndPoints(curve, shape.start, shape.end))
    return std::nullopt;
  if (type == 2)
  {
    shape.curve.kind = KORBRepCurve::Line;
    return shape;
  }
  KOROlvConicFrame frame;
  if (type != 20 || !KOROlvReadConicFrame(curve, type, frame))
    return std::nullopt;
  shape.curve.kind = KORBRepCurve::Circle;
  shape.curve.center = frame.centre;
  shape.curve.axis = frame.e1 ^ frame.e2;
  shape.curve.radius = frame.a;
  int firstArc = 0, lastArc = 0;
  double start = 0.0, end = 0.0;
  yprlel(curve, firstArc, start, lastArc, end, code);
  shape.closed = !code && std::fabs(end - start - KOR2PI) < 1e-12;
  return shape;
}

// A free curve made for an edge that was not made leaves the factory.
void DropFreeCurve(KORGeoFactory* iFactory, EdgeShape& ioShape)
{
  if (ioShape.curve.kind != KORBRepCurve::Free || !iFactory)
    return;
  KORCurve* curve = ioShape.curve.curve;
  ioShape.curve = KORBRepCurve();
  if (curve)
    iFactory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
}

// Any other curve, or a curve on a surface on one: the modeler curve of the element made in the factory,
// an edge on it from its start to its end. Nothing stays in the factory when it gives no edge.
std::optional<EdgeShape> FreeEdgeOf(KORGeoFactory* iFactory, int iModel, int iElement, double iTolerance)
{
  if (!iFactory)
    return std::nullopt;
  int type = 0, subtype = 0, third = 0, code = 0, curveElement = iElement;
  girtps(iModel, iElement, type, subtype, third, code);
  if (!code && type == 12)
  {
    int further = 0;
    gscted(iModel, iElement, curveElement, further, code);
  }
  if (code)
    return std::nullopt;
  KORListPtrKORCurve curves = KOROlvTransfertCurve(iFactory, iModel, {curveElement});
  KORCurve* curve = curves.Size() == 1 ? curves[1] : nullptr;
  if (!curve)
    return std::nullopt;
  EdgeShape shape;
  try
  {
    KORCrvLimits limits;
    curve->GetLimits(limits);
    KORCrvParam low, high;
    limits.GetExtremities(low, high);
    shape.curve = KORBRepFreeCurve(curve, low.GetParam(), high.GetParam());
    shape.start = KORBRepFreeCurvePoint(shape.curve, 0.);
    shape.end = KORBRepFreeCurvePoint(shape.curve, 1.);
    // Back at its start, a curve that goes somewhere is closed on one vertex (a whole ellipse).
    shape.closed = shape.start.DistanceTo(shape.end) <= iTolerance &&
                   shape.start.DistanceTo(KORBRepFreeCurvePoint(shape.curve, 0.5)) > iTolerance;
  }
  catch (const KORError&)
  {
    shape.curve = KORBRepCurve();
    iFactory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
    return std::nullopt;
  }
  if (!Finite(shape.start) || !Finite(shape.end))
  {
    DropFreeCurve(iFactory, shape);
    return std::nullopt;
  }
  return shape;
}

// A bounded cylinder of the legacy model: its block 51 (kind 7, axis start, axis end, equal radii,
// reference direction) and its angle range (block 52; a whole turn without it). Its height runs along
// the axis from start to end.
struct CylinderPatch
{
  KORBRepSurface surface;
  KORMathVector reference, side;
  double height = 0.0, start = 0.0, end = KOR2PI;
};

std::optional<CylinderPatch> CylinderPatchOf(const KOROlvElement& iSurface)
{
  const std::optional<KORBRepSurface> surface = SurfaceOf(iSurface);
  const auto block = iSurface.blocks.find(kCanonicalBlock);
  if (!surface || surface->kind != KORBRepSurface::Cylinder || block == iSurface.blocks.end() ||
      block->second.size() < 12)
    return std::nullopt;
  const std::vector<double>& b = block->second;
  CylinderPatch patch;
  patch.surface = *surface;
  const KORMathVector axis = surface->direction;
  const KORMathVector given(b[9], b[10], b[11]);
  patch.reference = given - (given * axis) * axis;
  if (!(patch.reference.Norm() > 1e-12 * given.Norm()))
    return std::nullopt;
  patch.reference = patch.reference * (1.0 / patch.reference.Norm());
  patch.side = axis ^ patch.reference;
  patch.height = (KORMathPoint(b[4], b[5], b[6]) - surface->origin).Norm();
  const auto range = iSurface.blocks.find(52);
  if (range != iSurface.blocks.end())
  {
    if (range->second.size() < 2 || !std::isfinite(range->second[0]) || !std::isfinite(range->second[1]))
      return std::nullopt;
    patch.start = range->second[0];
    patch.end = range->second[1];
  }
  const double sweep = patch.end - patch.start;
  if (!(sweep > 0.0) || sweep > KOR2PI + 1e-12)
    return std::nullopt;
  return patch;
}

// The face of a bounded cylinder: a whole turn between two closed circles joined by a seam, or a patch
// between two arcs and two rules.
void MakeCylinderFace(KORBRepBody& ioBody, const CylinderPatch& iPatch)
{
  const KORBRepSurface& surface = iPatch.surface;
  const KORMathVector up = iPatch.height * surface.direction;
  auto at = [&](double iAngle) {
    return surface.origin + surface.radius * (std::cos(iAngle) * iPatch.reference + std::sin(iAngle) * iPatch.side);
  };
  KORBRepCurve low;
  low.kind = KORBRepCurve::Circle;
  low.center = surface.origin;
  low.axis = surface.direction;
  low.radius = surface.radius;
  KORBRepCurve high = low;
  high.center = surface.origin + up;
  KORBRepFace* face = ioBody.CreateFace(surface, 1);
  if (iPatch.end - iPatch.start > KOR2PI - 1e-12)
  {
    KORBRepVertex* bottom = ioBody.CreateVertex(at(iPatch.start));
    KORBRepVertex* top = ioBody.CreateVertex(at(iPatch.start) + up);
    KORBRepEdge* lowCircle = ioBody.CreateEdge(bottom, bottom, low);
    KORBRepEdge* highCircle = ioBody.CreateEdge(top, top, high);
    KORBRepEdge* seam = ioBody.CreateEdge(bottom, top, KORBRepCurve());
    face->AddLoop({{lowCircle, 1}, {seam, 1}, {highCircle, -1}, {seam, -1}});
    return;
  }
  KORBRepVertex* a = ioBody.CreateVertex(at(iPatch.start));
  KORBRepVertex* b = ioBody.CreateVertex(at(iPatch.end));
  KORBRepVertex* c = ioBody.CreateVertex(at(iPatch.end) + up);
  KORBRepVertex* d = ioBody.CreateVertex(at(iPatch.start) + up);
  face->AddLoop({{ioBody.CreateEdge(a, b, low), 1},
                 {ioBody.CreateEdge(b, c, KORBRepCurve()), 1},
                 {ioBody.CreateEdge(d, c, high), -1},
                 {ioBody.CreateEdge(a, d, KORBRepCurve()), -1}});
}

// Builds the cells of one body, sharing vertices by position and edges by legacy element.
class BodyBuilder
{
public:
  BodyBuilder(KORBRepBody& ioBody, int iModel, double iTolerance)
    : _body(ioBody), _model(iModel), _tolerance(iTolerance)
  {
  }

  // The face of a legacy face element, or null (nothing of it stays in the body) when it does not transfer.
  KORBRepFace* Face(const KOROlvElement& iFace, std::map<int, std::vector<KORCell*>>& ioResults)
  {
    if (EffectiveType(iFace) != 6 || iFace.parents.empty())
      return nullptr;
    const KOROlvElement* support = KOROlvModel::Instance().FindElement(_model, iFace.parents[0]);
    const std::optional<KORBRepSurface> surface = support ? SurfaceOf(*support) : std::nullopt;
    const std::vector<std::vector<int>> loops = Loops(iFace);
    if (!surface || loops.empty())
      return nullptr;
    // Every edge is read before any cell is made, so that a refused face leaves nothing.
    std::vector<std::vector<std::pair<int, EdgeShape>>> shapes;
    for (const std::vector<int>& loop : loops)
    {
      shapes.emplace_back();
      for (int edge : loop)
      {
        std::optional<EdgeShape> shape = EdgeOf(_model, edge);
        if (!shape)
          return nullptr;
        shapes.back().emplace_back(edge, *shape);
      }
      if (!Chained(shapes.back()))
        return nullptr;
    }
    KORBRepFace* face = _body.CreateFace(*surface, 1);
    ioResults[iFace.number].push_back(face);
    for (const auto& loop : shapes)
    {
      std::vector<std::pair<KORBRepEdge*, short>> uses;
      for (size_t i = 0; i < loop.size(); ++i)
        uses.emplace_back(Edge(loop[i].first, loop[i].second, ioResults), Sense(loop, i));
      face->AddLoop(std::move(uses));
    }
    return face;
  }

private:
  // The face's edges by loop: block 70 counts them; without it, one loop of all.
  static std::vector<std::vector<int>> Loops(const KOROlvElement& iFace)
  {
    std::vector<std::vector<int>> loops;
    const auto sizes = iFace.blocks.find(kLoopSizes);
    if (sizes == iFace.blocks.end())
    {
      if (!iFace.members.empty())
        loops.push_back(iFace.members);
      return loops;
    }
    size_t next = 0;
    for (double size : sizes->second)
    {
      if (!(size >= 1.0) || size != std::floor(size) || size > double(iFace.members.size() - next))
        return {};
      const size_t count = static_cast<size_t>(size);
      loops.emplace_back(iFace.members.begin() + next, iFace.members.begin() + next + count);
      next += count;
    }
    return next == iFace.members.size() ? loops : std::vector<std::vector<int>>{};
  }

  bool Near(const KORMathPoint& iA, const KORMathPoint& iB) const { return iA.DistanceTo(iB) <= _tolerance; }

  // The sense (1 along the curve, -1 against) of use i in a chained loop.
  short Sense(const std::vector<std::pair<int, EdgeShape>>& iLoop, size_t i) const
  {
    if (iLoop.size() == 1)
      return 1;
    const EdgeShape& edge = iLoop[i].second;
    const EdgeShape& next = iLoop[(i + 1) % iLoop.size()].second;
    return Near(edge.end, next.start) || Near(edge.end, next.end) ? 1 : -1;
  }

  // Each use's head meets the next use's tail; a loop of one edge is a closed curve.
  bool Chained(const std::vector<std::pair<int, EdgeShape>>& iLoop) const
  {
    if (iLoop.size() == 1)
      return iLoop[0].second.closed || Near(iLoop[0].second.start, iLoop[0].second.end);
    for (size_t i = 0; i < iLoop.size(); ++i)
    {
      const EdgeShape& edge = iLoop[i].second;
      const EdgeShape& next = iLoop[(i + 1) % iLoop.size()].second;
      const KORMathPoint& head = Sense(iLoop, i) == 1 ? edge.end : edge.start;
      const KORMathPoint& nextTail = Sense(iLoop, (i + 1) % iLoop.size()) == 1 ? next.start : next.end;
      if (!Near(head, nextTail))
        return false;
    }
    return true;
  }

  KORBRepVertex* Vertex(const KORMathPoint& iPoint)
  {
    for (KORBRepVertex* vertex : _vertices)
    {
      if (Near(vertex->GetPoint(), iPoint))
        return vertex;
    }
    _vertices.push_back(_body.CreateVertex(iPoint));
    return _vertices.back();
  }

  KORBRepEdge* Edge(int iElement, const EdgeShape& iShape, std::map<int, std::vector<KORCell*>>& ioResults)
  {
    const auto known = _edges.find(iElement);
    if (known != _edges.end())
      return known->second;
    KORBRepVertex* start = Vertex(iShape.start);
    KORBRepVertex* end = iShape.closed ? start : Vertex(iShape.end);
    KORBRepEdge* edge = _body.CreateEdge(start, end, iShape.curve);
    _edges[iElement] = edge;
    ioResults[iElement].push_back(edge);
    return edge;
  }

  KORBRepBody& _body;
  int _model;
  double _tolerance;
  std::vector<KORBRepVertex*> _vertices;
  std::map<int, KORBRepEdge*> _edges;
};

// One shell of the faces; a solid when every edge bounds exactly two uses.
void CloseBody(KORBRepBody& ioBody)
{
  KORBRepShell* shell = ioBody.CreateShell();
  std::map<const KORBRepEdge*, int> uses;
  for (KORBRepFace* face : ioBody.GetFaces())
  {
    shell->Faces().emplace_back(face, 1);
    face->SetShell(shell);
    for (int l = 0; l < face->GetNumberOfLoops(); ++l)
      for (const auto& use : face->GetLoop(l)->GetEdges())
        ++uses[use.first];
  }
  bool closed = !uses.empty();
  for (const auto& [edge, count] : uses)
    closed = closed && count == 2;
  if (closed)
  {
    KORBRepVolume* volume = ioBody.CreateVolume();
    volume->AddShell(shell);
    shell->SetVolume(volume);
  }
  ioBody.TopologyChanged();
}
} // namespace

KORM2NuvEngineOlv::KORM2NuvEngineOlv(int iModel, KORGeoFactory* iFactory, double iTolerance,
                                     KORTOVJournalList* iJournal, const KORBRepFactory* iBRepFactory)
  : _model(iModel), _factory(iFactory), _tolerance(std::isfinite(iTolerance) && iTolerance > 0.0 ? iTolerance : 1e-3),
    _journal(iJournal), _brepFactory(iBRepFactory ? *iBRepFactory : KORBRepFactory())
{
}

KORM2NuvEngineOlv::~KORM2NuvEngineOlv()
{
  for (KORBRepBody* body : _bodies)
    body->Release();
}

KORBRepBody* KORM2NuvEngineOlv::GetBody(int iIndex) const
{
  return iIndex >= 0 && iIndex < GetNumberOfBodies() ? _bodies[static_cast<size_t>(iIndex)] : nullptr;
}

KORBRepBody* KORM2NuvEngineOlv::GetBodyOf(int iElement) const
{
  const auto found = _bodyOf.find(iElement);
  return found == _bodyOf.end() ? nullptr : found->second;
}

int KORM2NuvEngineOlv::GetResult(int iElement, KORListPtrKORCell& oCells) const
{
  const auto found = _results.find(iElement);
  if (found == _results.end())
    return 0;
  for (KORCell* cell : found->second)
    oCells.Append(cell);
  return static_cast<int>(found->second.size());
}

void KORM2NuvEngineOlv::LeastTransferDone() { _results.clear(); }

int KORM2NuvEngineOlv::Transfer(const std::vector<int>& iElements)
{
  const KOROlvCurrentModelScope current(_model);
  int made = 0;
  for (int element : iElements)
  {
    KORBRepBody* body = current.Valid() ? TransferElement(element) : nullptr;
    if (!body)
    {
      _unsuccessful.push_back(element);
      continue;
    }
    _bodies.push_back(body);
    _bodyOf[element] = body;
    ++made;
  }
  return made;
}

KORBRepBody* KORM2NuvEngineOlv::TransferCurve(int iElement)
{
  std::optional<EdgeShape> shape = EdgeOf(_model, iElement);
  if (!shape)
    shape = FreeEdgeOf(_factory, _model, iElement, _tolerance);
  if (!shape || (!shape->closed && shape->start.DistanceTo(shape->end) <= _tolerance))
  {
    if (shape)
      DropFreeCurve(_factory, *shape);
    return nullptr;
  }
  try
  {
    BodyHolder body(new KORBRepBody(_brepFactory));
    KORBRepVertex* start = body->CreateVertex(shape->start);
    KORBRepVertex* end = shape->closed ? start : body->CreateVertex(shape->end);
    KORBRepEdge* edge = body->CreateEdge(start, end, shape->curve);
    body->CreateWire({{edge, 1}});
    body->TopologyChanged();
    _results[iElement] = {edge};
    return body.release();
  }
  catch (const KORError&)
  {
    DropFreeCurve(_factory, *shape);
    return nullptr;
  }
  catch (const std::bad_alloc&)
  {
    DropFreeCurve(_factory, *shape);
    return nullptr;
  }
}

KORBRepBody* KORM2NuvEngineOlv::TransferSurface(const KOROlvElement& iSurface)
{
  const std::optional<CylinderPatch> patch = CylinderPatchOf(iSurface);
  if (!patch || !(patch->height > _tolerance))
    return nullptr;
  try
  {
    BodyHolder body(new KORBRepBody(_brepFactory));
    MakeCylinderFace(*body, *patch);
    CloseBody(*body);
    _results[iSurface.number] = {body->GetFaces()[0]};
    return body.release();
  }
  catch (const KORError&)
  {
    return nullptr;
  }
  catch (const std::bad_alloc&)
  {
    return nullptr;
  }
}

KORBRepBody* KORM2NuvEngineOlv::TransferElement(int iElement)
{
  const KOROlvElement* element = KOROlvModel::Instance().FindElement(_model, iElement);
  if (!element)
    return nullptr;
  const int type = EffectiveType(*element);
  if (type == 2 || type == 3 || type == 12 || type == 46 || (type >= 20 && type <= 23))
    return TransferCurve(iElement);
  if (type == 5)
    return TransferSurface(*element);
  const bool holder = type == 13 || type == 7 || type == 24 || type == 253;
  if (type != 6 && !holder)
    return nullptr;
  // The results of a body that is given up are not kept.
  std::map<int, std::vector<KORCell*>> results;
  std::vector<int> failed;
  try
  {
    BodyHolder body(new KORBRepBody(_brepFactory));
    BodyBuilder builder(*body, _model, _tolerance);
    const std::vector<int> faces = holder ? element->members : std::vector<int>{iElement};
    for (int number : faces)
    {
      const KOROlvElement* face = KOROlvModel::Instance().FindElement(_model, number);
      if (!face || !builder.Face(*face, results))
        failed.push_back(number);
    }
    if (body->GetFaces().empty())
      return nullptr;
    CloseBody(*body);
    for (auto& [number, cells] : results)
      _results[number] = std::move(cells);
    if (holder)
      _unsuccessful.insert(_unsuccessful.end(), failed.begin(), failed.end());
    return body.release();
  }
  catch (const KORError&)
  {
    return nullptr;
  }
  catch (const std::bad_alloc&)
  {
    return nullptr;
  }
}
