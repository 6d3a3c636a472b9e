#include "KORTessellate.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepVertex.h"
#include "KORBody.h"
#include "KORISavedMesh.h"
#include "KORTessBRepMesher.h"
#include "KORTessEdgeIter.h"
#include "KORTessIsoparIter.h"
#include "KORTessMesh.h"
#include "KORTessPointIter.h"
#include "KORTessStore.h"
#include "KORTessStripeIter.h"
#include "KORTessTrianIter.h"

#include <algorithm>

namespace
{
// The face's orientation in the volume it bounds; 0 when it bounds none.
short OrientationInVolume(const KORBRepBody& iBody, const KORBRepFace& iFace)
{
  for (const auto& [cell, orientation] : iBody.GetUpward(&iFace))
    if (cell && cell->GetDimension() == 3)
      return orientation;
  return 0;
}

// The side key of a face's saved mesh: minus the product of its orientations in its volume and its own.
int SideKey(short iInVolume, const KORBRepFace& iFace) { return -(iInVolume * iFace.GetOrientation()); }
int SideKey(const KORBRepBody& iBody, const KORBRepFace& iFace)
{
  return SideKey(OrientationInVolume(iBody, iFace), iFace);
}

// Whether the cell holds a mesh saved for these settings and side key.
bool HasSavedMesh(KORBaseUnknown* iCell, const KORTessSettings& iSettings, int iSide)
{
  void* answer = nullptr;
  if (iCell->QueryInterface(KORISavedMesh::ClassId(), &answer) != S_OK || !answer)
    return false;
  auto* saved = static_cast<KORISavedMesh*>(answer);
  const bool found =
    saved->GetMesh(iSettings.GetSag(), iSettings.GetStep(), iSettings.GetMaxAngle(), iSide) != nullptr;
  saved->Release();
  return found;
}
} // namespace

KORTessellate::KORTessellate(const KORBaseUnknown* iBody, const KORTessSettings& iSettings)
  : _body(KORBRepBody::From(iBody)), _settings(iSettings)
{
}

KORTessellate::~KORTessellate() = default;

int KORTessellate::Run(KORTessStore& ioStore)
{
  _done = 0;
  _facesDelivered = 0;
  _edges.clear();
  _faces.clear();
  _meshes.clear();
  if (!_body || !_settings.IsValid())
    return 0;
  const KORTessBRepMesher mesher(std::min(_settings.GetSag(), _settings.GetSag1D()), _settings.GetMaxAngle());
  const auto& edges = _body->GetEdges();
  _edges.resize(edges.size());
  for (size_t i = 0; i < edges.size(); ++i)
  {
    Cell& cell = _edges[i];
    cell.needed = ioStore.DoYouNeed(edges[i]) && !HasSavedMesh(edges[i], _settings, 0) ? 1 : 0;
    if (cell.needed && mesher.EdgePolyline(*edges[i], cell.points))
      cell.floats.assign(cell.points.begin(), cell.points.end());
  }
  const int calIsopare = _settings.GetCalIsopare();
  const bool isopars = calIsopare == 1 || calIsopare == 2;
  const auto& faces = _body->GetFaces();
  _faces.resize(faces.size());
  _meshes.resize(faces.size());
  for (size_t i = 0; i < faces.size(); ++i)
  {
    _faces[i].needed =
      ioStore.DoYouNeed(faces[i]) && !HasSavedMesh(faces[i], _settings, SideKey(*_body, *faces[i])) ? 1 : 0;
    if (_faces[i].needed && mesher.FaceMesh(*faces[i], _meshes[i]) && isopars)
      mesher.FaceIsoLines(*faces[i], _settings.GetNbIsoU(), _settings.GetNbIsoV(), _meshes[i]);
  }
  _done = 1;
  return 1;
}

void KORTessellate::GetVertices(KORTessStore& ioStore) const
{
  if (!_done)
    return;
  for (KORBRepVertex* vertex : _body->GetVertices())
  {
    const KORMathPoint& p = vertex->GetPoint();
    const double coordinates[3] = {p.GetX(), p.GetY(), p.GetZ()};
    ioStore.StoreVertex(vertex, coordinates, 1, nullptr);
  }
}

void KORTessellate::GetEdges(KORTessStore& ioStore) const
{
  if (!_done)
    return;
  const auto& edges = _body->GetEdges();
  for (size_t i = 0; i < edges.size(); ++i)
  {
    const Cell& cell = _edges[i];
    const long count = static_cast<long>(cell.floats.size() / 3);
    if (cell.needed && count && ioStore.IsCurveDataAsPointsFaceAsked() && GetEdgeAsPointsFace(i, ioStore))
      continue;
    ioStore.StoreEdge(edges[i], cell.needed && count ? 1 : 0, count, count ? cell.floats.data() : nullptr);
  }
}

bool KORTessellate::GetEdgeAsPointsFace(size_t iEdge, KORTessStore& ioStore) const
{
  if (!_facesDelivered)
    return false;
  KORBRepEdge* edge = _body->GetEdges()[iEdge];
  const auto& faces = _body->GetFaces();
  KORFace* found[2] = {nullptr, nullptr};
  std::vector<int> numbers[2];
  int count = 0;
  for (const auto& [cell, orientation] : _body->GetUpward(edge))
  {
    if (!cell || cell->GetDimension() != 2)
      continue;
    const auto at = std::find(faces.begin(), faces.end(), cell);
    if (count == 2 || at == faces.end())
      return false;
    const size_t f = static_cast<size_t>(at - faces.begin());
    // A face the store took from its cache has no mesh of this run to point into.
    if (!_faces[f].needed ||
        !KORTessBRepMesher::EdgePointNumbers(_edges[iEdge].points, _meshes[f], numbers[count]))
      return false;
    found[count++] = *at;
  }
  if (count == 0)
    return false;
  KORTessEdgeIter iter(found[0], std::move(numbers[0]), found[1], std::move(numbers[1]));
  ioStore.StoreEdge(edge, 1, &iter);
  return true;
}

void KORTessellate::GetFaces(KORTessStore& ioStore)
{
  if (!_done)
    return;
  const int calIsopare = _settings.GetCalIsopare();
  const auto& faces = _body->GetFaces();
  for (size_t i = 0; i < faces.size(); ++i)
  {
    KORBRepFace* face = faces[i];
    const short inVolume = OrientationInVolume(*_body, *face);
    const int side = SideKey(inVolume, *face);
    KORTessMesh& mesh = _meshes[i];
    const long points = mesh.GetNumberOfPoints();
    if (!_faces[i].needed || points == 0)
    {
      ioStore.StoreFace(face, 0, inVolume != 0, side, 0, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr);
      continue;
    }
    KORTessPointIter pointIter(mesh);
    KORTessStripeIter stripIter(mesh);
    KORTessTrianIter trianIter(mesh);
    KORTessIsoparIter isoparIter(mesh);
    if (calIsopare == 2)
      ioStore.StoreFace(face, 1, inVolume != 0, side, mesh.planar, points, &pointIter, isoparIter.GetNumberOfIsopars(),
                        &isoparIter);
    else if (calIsopare == 1)
      ioStore.StoreFace(face, 1, inVolume != 0, side, mesh.planar, points, &pointIter, stripIter.GetNumberOfStrips(),
                        &stripIter, 0, nullptr, 0, nullptr, trianIter.GetNumberOfTriangles(), &trianIter,
                        isoparIter.GetNumberOfIsopars(), &isoparIter);
    else
      ioStore.StoreFace(face, 1, inVolume != 0, side, mesh.planar, points, &pointIter, stripIter.GetNumberOfStrips(),
                        &stripIter, 0, nullptr, 0, nullptr, trianIter.GetNumberOfTriangles(), &trianIter);
  }
  // Iso polylines alone show no face mesh for an edge to point into.
  _facesDelivered = calIsopare != 2 ? 1 : 0;
}
