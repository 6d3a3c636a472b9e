#include "KORTessStoreVisu.h"

#include "BodyVisu/KORGviLinkedExtension.h"
#include "BodyVisu/KORGviPlaneSymbol.h"
#include "KOR3DEdgeGP.h"
#include "KOR3DFaceGP.h"
#include "KOR3DFixedPlanGP.h"
#include "KOR3DLineGP.h"
#include "KOR3DMarkerGP.h"
#include "KOR3DPlanarFaceGP.h"
#include "KORBRepBody.h"
#include "KORBRepFace.h"
#include "KORBodyIdentificators.h"
#include "KORCell.h"
#include "KORExtI3DGeoVisuBody.h"
#include "KORExtISavedMesh.h"
#include "KORFace.h"
#include "KORISurfacicGraphicProperties.h"
#include "KORSurfacicRep.h"
#include "KORTessEdgeIter.h"
#include "KORTessIsoparIter.h"
#include "KORTessPointIter.h"
#include "KORTessStripeIter.h"
#include "KORTessTrianIter.h"
#include "KORTopBodyTools.h"
#include "KORTrace.h"
#include "KORVisSettings.h"

#include <cmath>
#include <utility>

namespace
{
constexpr int storeShowEdges = 0x10;
constexpr int storeShowFreeAndEnds = 0x20;
constexpr int storeShowSurfacicPoints = 0x40;
constexpr int storeShowFreePoints = 0x80;
constexpr int storeShowTextures = 0x08;

int KORGviModeOf(KORBaseUnknown* iBody)
{
  void* answer = nullptr;
  if (!iBody || iBody->QueryInterface(KORISurfacicGraphicProperties::ClassId(), &answer) != S_OK || !answer)
    return 1;
  auto* properties = static_cast<KORISurfacicGraphicProperties*>(answer);
  const int mode = properties->GetVisualizationMode();
  properties->Release();
  return mode;
}

KORTrace& StoreTrace()
{
  return KORExtI3DGeoVisuBody::BuildTrace();
}

// The cell's tag and class, when the build is traced.
void StoreTraceCell(const char* iRole, const KORCell* iCell)
{
  const KORTrace& trace = StoreTrace();
  if (!trace.IsActive() || !iCell)
    return;
  const char* name = iCell->IsA();
  trace.TraPrint("%s (%d) is a %s\n", iRole, static_cast<int>(iCell->GetPersistentTag()), name ? name : "");
}
} // namespace

KORTessStoreVisu::KORTessStoreVisu(KORSurfacicRep& ioRep, KORBodyIdentificators& ioIdentificators,
                                   const KORTessSettings& iSettings, KORBaseUnknown* iBody)
  : _rep(ioRep), _identificators(ioIdentificators), _settings(iSettings), _body(KORBRepBody::From(iBody)),
    _mode(KORGviModeOf(iBody)), _display(KORVisGetSettings()), _vadr4(KORVADR4()),
    _anyInfinite(_body && KORTopBodyTools::GetInfinite(_body)), _traced(StoreTrace().IsActive() != 0)
{
  StoreTrace().TraPrint("KORTessStoreVisu::KORTessStoreVisu\n");
}

KORTessStoreVisu::~KORTessStoreVisu()
{
  StoreTrace().TraPrint("KORTessStoreVisu::~KORTessStoreVisu\n");
}

bool KORTessStoreVisu::IsInfinite(const KORCell* iCell) const
{
  // A body without an infinite cell is asked once, not per cell.
  return _anyInfinite && KORTopBodyTools::GetInfinite(_body, iCell);
}

KORTessStoreVisu::Kind KORTessStoreVisu::ClassifyEdge(KORCell* iEdge) const
{
  if (!_body || !iEdge || IsInfinite(iEdge))
    return {};
  const auto& faces = _body->GetUpward(iEdge);
  for (const auto& [face, orientation] : faces)
  {
    if (IsInfinite(face))
      return {};
  }
  if (faces.empty())
    return _display & storeShowFreeAndEnds ? Kind{8, KORIdentFreeEdge} : Kind{};
  if (faces.size() == 1)
    return _display & storeShowEdges ? Kind{0, KORIdentBoundaryEdge} : Kind{};
  return _display & storeShowEdges ? Kind{1, KORIdentInternalEdge} : Kind{};
}

KORTessStoreVisu::Kind KORTessStoreVisu::ClassifyVertex(KORCell* iVertex) const
{
  if (!_body || !iVertex || IsInfinite(iVertex))
    return {};
  const auto& edges = _body->GetUpward(iVertex);
  for (const auto& [edge, orientation] : edges)
  {
    if (!_anyInfinite)
      break;
    for (const auto& [face, inFace] : _body->GetUpward(edge))
    {
      if (IsInfinite(face))
        return {};
    }
  }
  if (edges.empty())
    return _display & storeShowFreePoints ? Kind{7, KORIdentFreePoint} : Kind{};
  if (edges.size() == 1)
    return _display & storeShowFreeAndEnds ? Kind{3, KORIdentEndPoint} : Kind{};
  if (!_body->GetUpward(edges.front().first).empty())
    return _display & storeShowSurfacicPoints ? Kind{6, KORIdentSurfacicPoint} : Kind{};
  return _display & storeShowFreeAndEnds ? Kind{4, KORIdentSharpPoint} : Kind{};
}

bool KORTessStoreVisu::BoundsVolume(const KORCell* iFace, int* oSide) const
{
  if (oSide)
    *oSide = 0;
  if (!_body)
    return false;
  const auto& volumes = _body->GetUpward(iFace);
  if (volumes.empty())
    return false;
  const KORBRepFace* face = KORBRepBody::FaceFrom(iFace);
  if (oSide && face)
    *oSide = -static_cast<short>(volumes.front().second * face->GetOrientation());
  return true;
}

KORExtISavedMesh* KORTessStoreVisu::SavedMeshOf(KORCell* iCell) const
{
  // Only the B-rep's cells keep their saved meshes from one build to the next.
  if (!KORBRepBody::ExtensionLinksOf(iCell))
    return nullptr;
  return static_cast<KORExtISavedMesh*>(KORGviLinkedExtension<KORExtISavedMesh>(iCell));
}

void KORTessStoreVisu::AddEdge(KORGraphicPrimitive* iPrimitive, const Kind& iKind, KORCell* iEdge)
{
  if (iKind.element == 8)
    _rep.AddGeomElt(8, iPrimitive, new KORGraphicAttributeSet(FreeEdgeSet));
  else
  {
    _rep.AddGeomElt(iKind.element, iPrimitive, nullptr);
    _rep.SetGeomEltAttribut(iKind.element, EdgeSet);
  }
  _identificators.AddIdent(iKind.ident, iEdge);
}

void KORTessStoreVisu::AddFace(KORGraphicPrimitive* iPrimitive, bool iBoundsVolume, KORCell* iFace)
{
  auto* set = new KORGraphicAttributeSet;
  set->SetPrimitiveKind(iBoundsVolume ? 3 : 2);
  if (!iBoundsVolume)
    _rep.GetGraphicAttributeSet().SetPrimitiveKind(2);
  _rep.AddGeomFace(iPrimitive, set);
  _identificators.AddIdent(KORIdentFace, iFace);
}

void KORTessStoreVisu::AddIsoGroup(KORGraphicPrimitive** iLines, int iCount, KORCell* iFace)
{
  auto* lines = new KORGraphicPrimitive*[static_cast<size_t>(iCount)];
  for (int i = 0; i < iCount; ++i)
    lines[i] = iLines[i];
  _rep.AddGeomIso(lines, new KORGraphicAttributeSet(IsoSet), iCount);
  _identificators.AddIdent(KORIdentIsoFace, iFace);
}

void KORTessStoreVisu::AddPlaneSymbol(KORCell* iFace)
{
  const KORBRepFace* face = KORBRepBody::FaceFrom(iFace);
  // A face on another surface gets no symbol.
  KOR3DFixedPlanGP* symbol = face ? KORGviPlaneSymbol(face->GetSurface(), PlaneSymbolSize) : nullptr;
  if (!symbol)
    return;
  _rep.AddGeomElt(9, symbol, new KORGraphicAttributeSet(PlaneSet));
  _identificators.AddIdent(KORIdentPlaneFace, iFace);
}

unsigned char KORTessStoreVisu::DoYouNeed(KORCell* iCell)
{
  if (_traced)
  {
    StoreTrace().TraPrint("KORTessStoreVisu::DoYouNeed\n");
    StoreTraceCell("iCell", iCell);
  }
  if (!iCell)
    return 0;
  const bool isFace = iCell->GetDimension() == 2;
  // An infinite face is never tessellated, whether a cache serves it or not.
  if (isFace && IsInfinite(iCell))
  {
    AddPlaneSymbol(iCell);
    return 0;
  }
  KORExtISavedMesh* saved = SavedMeshOf(iCell);
  if (!saved)
    return 1;
  const double a = _settings.GetSag(), b = _settings.GetStep(), c = _settings.GetMaxAngle();
  unsigned char answer = 1;
  if (isFace)
  {
    int side = 0;
    const bool inVolume = BoundsVolume(iCell, &side);
    if (_mode & 1)
    {
      if (KORGraphicPrimitive* mesh = saved->GetMesh(a, b, c, side))
      {
        mesh->AddRef();
        AddFace(mesh, inVolume, iCell);
        if (!_vadr4)
          answer = 0;
      }
    }
    int count = 0;
    KORGraphicPrimitive** lines = _vadr4 && (_mode & 2) ? saved->GetMeshArray(count, a, b, c, side) : nullptr;
    if (lines && count > 0)
    {
      for (int i = 0; i < count; ++i)
      {
        if (lines[i])
          lines[i]->AddRef();
      }
      AddIsoGroup(lines, count, iCell);
    }
  }
  else if (const Kind kind = ClassifyEdge(iCell); kind.element >= 0)
  {
    if (KORGraphicPrimitive* mesh = saved->GetMesh(a, b, c, 0))
    {
      mesh->AddRef();
      AddEdge(mesh, kind, iCell);
      // Only a cell that the cache served needs no tessellation.
      if (!_vadr4)
        answer = 0;
    }
  }
  saved->Release();
  return answer;
}

void KORTessStoreVisu::StoreVertex(KORCell* iVertex, const double* iCoordinates, int iNew, void* iExtra)
{
  if (_traced)
  {
    StoreTrace().TraPrint("KORTessStoreVisu::StoreVertex\n");
    StoreTraceCell("iVertex", iVertex);
  }
  if (!iNew || !iCoordinates || iExtra)
    return;
  const Kind kind = ClassifyVertex(iVertex);
  if (kind.element < 0)
    return;
  const float point[3] = {static_cast<float>(iCoordinates[0]), static_cast<float>(iCoordinates[1]),
                          static_cast<float>(iCoordinates[2])};
  const int symbol = kind.element == 3 ? 5 : kind.element == 7 ? 1 : 8;
  auto* marker = new KOR3DMarkerGP(point, 1, symbol);
  if (kind.element == 7)
    _rep.AddGeomElt(7, marker, new KORGraphicAttributeSet(FreePointSet));
  else
  {
    _rep.AddGeomElt(kind.element, marker, nullptr);
    _rep.SetGeomEltAttribut(kind.element, kind.element == 3   ? EndPointSet
                                          : kind.element == 4 ? SharpPointSet
                                                              : SurfacicPointSet);
  }
  _identificators.AddIdent(kind.ident, iVertex);
}

void KORTessStoreVisu::StoreEdge(KORCell* iEdge, int iNew, long iCount, const float* iPoints)
{
  if (_traced)
  {
    StoreTrace().TraPrint("KORTessStoreVisu::StoreEdge (AsFloats)\n");
    StoreTraceCell("iEdge", iEdge);
  }
  if (!iNew || iCount <= 0 || !iPoints)
    return;
  const Kind kind = ClassifyEdge(iEdge);
  if (kind.element < 0)
    return;
  auto* line = new KOR3DLineGP(iPoints, static_cast<int>(iCount), 1, 1);
  AddEdge(line, kind, iEdge);
  if (KORExtISavedMesh* saved = SavedMeshOf(iEdge))
  {
    saved->SetMesh(line, _settings.GetSag(), _settings.GetStep(), _settings.GetMaxAngle(), 0);
    saved->Release();
  }
}

void KORTessStoreVisu::StoreFace(KORFace* iFace, int iNew, int iVolume, int iSide, int iPlane, long iNumberOfPoints,
                                 KORTessPointIter* iPoints, long iNumberOfStrips, KORTessStripeIter* iStrips,
                                 long iNumberOfFans, KORTessStripeIter*, long, KORTessStripeIter*,
                                 long iNumberOfTriangles, KORTessTrianIter* iTriangles)
{
  if (_traced)
  {
    StoreTrace().TraPrint("KORTessStoreVisu::StoreFace (triangles only)\n");
    StoreTraceCell("iFace", iFace);
    StoreTrace().TraPrint("iNew %d iVolume %d iSide %d iPlane %d\n", iNew, iVolume, iSide, iPlane);
    StoreTrace().TraPrint("iNumberOfPoints %ld iNumberOfStrips %ld iNumberOfFans %ld iNumberOfTriangles %ld\n",
                          iNumberOfPoints, iNumberOfStrips, iNumberOfFans, iNumberOfTriangles);
  }
  if (!iFace || !iNew || iNumberOfPoints <= 0 || !iPoints)
    return;
  const int sign = iSide == 1 || iSide == -1 ? -iSide : 1;
  const int points = static_cast<int>(iNumberOfPoints);
  _floats.resize(3 * static_cast<size_t>(points));
  iPoints->GetPointXyzAll(_floats.data());
  _normals.resize(3 * static_cast<size_t>(points));
  iPoints->GetPointNorAll(_normals.data());
  if (iPlane)
    _normals.resize(3);
  if (sign == -1)
  {
    for (float& value : _normals)
      value = -value;
  }
  _uv.clear();
  if (_display & storeShowTextures)
  {
    _uv.resize(2 * static_cast<size_t>(points));
    iPoints->GetPointUVAll(_uv.data());
  }
  _triangles.clear();
  if (iTriangles && iNumberOfTriangles > 0)
  {
    int corners[3];
    for (iTriangles->Reset(); !iTriangles->IsExhausted(); iTriangles->GoToNext())
    {
      iTriangles->GetTrianNuPts(corners);
      if (sign == -1)
        std::swap(corners[0], corners[2]);
      for (int corner : corners)
        _triangles.push_back(3 * corner);
    }
  }
  _strips.clear();
  _stripCounts.clear();
  if (iStrips && iNumberOfStrips > 0)
  {
    for (iStrips->Reset(); !iStrips->IsExhausted(); iStrips->GoToNext())
    {
      const int count = iStrips->GetStriNbPts();
      const size_t first = _strips.size();
      _strips.resize(first + static_cast<size_t>(count));
      iStrips->GetStriNuPts(_strips.data() + first);
      for (size_t i = first; i < _strips.size(); ++i)
        _strips[i] *= 3;
      // Reversed by swapping the whole pairs: the strip covers the same points the other way round.
      if (sign == -1)
      {
        for (size_t i = first; i + 1 < _strips.size(); i += 2)
          std::swap(_strips[i], _strips[i + 1]);
      }
      _stripCounts.push_back(count);
    }
  }
  const int triangleCount = static_cast<int>(_triangles.size() / 3);
  const int stripCount = static_cast<int>(_stripCounts.size());
  const int* triangles = triangleCount ? _triangles.data() : nullptr;
  const int* strips = stripCount ? _strips.data() : nullptr;
  const int* stripCounts = stripCount ? _stripCounts.data() : nullptr;
  // No fans are read, so none is announced: a count without its array would void the mesh.
  KOR3DFaceGP* mesh =
    iPlane ? new KOR3DPlanarFaceGP(_floats.data(), 3 * points, _normals.data(), triangles, triangleCount, strips,
                                   stripCount, stripCounts, nullptr, 0, nullptr, nullptr, 3, 5)
           : new KOR3DFaceGP(_floats.data(), 3 * points, _normals.data(), 3 * points, triangles, triangleCount,
                             strips, stripCount, stripCounts, nullptr, 0, nullptr, nullptr, 3, 5);
  if (!_uv.empty())
    mesh->SetUV(_uv.data(), points);
  if (!mesh->IsValid())
  {
    KORGraphicPrimitive::Destroy(mesh);
    return;
  }
  AddFace(mesh, iVolume != 0, iFace);
  if (KORExtISavedMesh* saved = SavedMeshOf(iFace))
  {
    // Saved under the side key the next lookup asks (the face's iSide), so that a face of a volume is
    // found again; a face of no volume under its sign.
    const int key = iSide == 1 || iSide == -1 ? iSide : sign;
    saved->SetMesh(mesh, _settings.GetSag(), _settings.GetStep(), _settings.GetMaxAngle(), key);
    saved->Release();
  }
}

KOR3DFaceGP* KORTessStoreVisu::ShownFaceMesh(const KORFace* iFace) const
{
  const int index = iFace ? _identificators.GetIndex(KORIdentFace, iFace) : -1;
  KORGraphicPrimitive* primitive = index >= 0 ? _rep.GetFace(index) : nullptr;
  if (!primitive)
    return nullptr;
  const KORGraphicPrimitive::Type type = primitive->GetType();
  if (type != KORGraphicPrimitive::Type::Face3D && type != KORGraphicPrimitive::Type::PlanarFace3D)
    return nullptr;
  return static_cast<KOR3DFaceGP*>(primitive);
}

void KORTessStoreVisu::StoreEdge(KORCell* iEdge, int iNew, KORTessEdgeIter* iEdgeIter)
{
  StoreTrace().TraPrint("KORTessStoreVisu::StoreEdge (AsPointsFace)\n");
  StoreTraceCell("iEdge", iEdge);
  if (!iNew || !iEdgeIter || iEdgeIter->GetNumberOfPoints() <= 0)
    return;
  const Kind kind = ClassifyEdge(iEdge);
  if (kind.element < 0)
    return;
  KOR3DFaceGP* first = ShownFaceMesh(iEdgeIter->GetFace(1));
  KOR3DFaceGP* second = ShownFaceMesh(iEdgeIter->GetFace(2));
  // The offsets index the first face's mesh, the second's when the first is not shown; an edge of no
  // shown face would have no points.
  if (!first && !second)
    return;
  const int count = iEdgeIter->GetNumberOfPoints();
  _numbers.resize(static_cast<size_t>(count));
  iEdgeIter->GetEdgeNuPts(first ? 1 : 2, _numbers.data());
  for (int& number : _numbers)
    number *= 3;
  auto* edge = new KOR3DEdgeGP(first, second, _numbers.data(), count);
  AddEdge(edge, kind, iEdge);
  if (KORExtISavedMesh* saved = SavedMeshOf(iEdge))
  {
    saved->SetMesh(edge, _settings.GetSag(), _settings.GetStep(), _settings.GetMaxAngle(), 0);
    saved->Release();
  }
}

void KORTessStoreVisu::StoreIsopars(KORFace* iFace, long iNumberOfPoints, KORTessPointIter* iPoints,
                                    KORTessIsoparIter* iIsopars)
{
  if (!iFace || iNumberOfPoints <= 0 || !iPoints || !iIsopars || iIsopars->GetNumberOfIsopars() <= 0)
    return;
  const size_t points = static_cast<size_t>(iNumberOfPoints);
  _floats.resize(3 * points);
  iPoints->GetPointXyzAll(_floats.data());
  _lines.clear();
  for (iIsopars->Reset(); !iIsopars->IsExhausted(); iIsopars->GoToNext())
  {
    const int count = iIsopars->GetIsoparNbPts();
    if (count <= 0)
      continue;
    _numbers.resize(static_cast<size_t>(count));
    iIsopars->GetIsoparNuPts(_numbers.data());
    _line.clear();
    for (int number : _numbers)
    {
      // A number outside the points voids its line, not the others.
      if (number < 0 || static_cast<size_t>(number) >= points)
      {
        _line.clear();
        break;
      }
      _line.insert(_line.end(), _floats.begin() + 3 * number, _floats.begin() + 3 * number + 3);
    }
    if (!_line.empty())
      _lines.push_back(new KOR3DLineGP(_line.data(), static_cast<int>(_line.size() / 3), 1, 1));
  }
  if (!_lines.empty())
    AddIsoGroup(_lines.data(), static_cast<int>(_lines.size()), iFace);
}

void KORTessStoreVisu::StoreFace(KORFace* iFace, int iNew, int iVolume, int iSide, int iPlane, long iNumberOfPoints,
                                 KORTessPointIter* iPoints, long iNumberOfIsopars, KORTessIsoparIter* iIsopars)
{
  StoreTrace().TraPrint("KORTessStoreVisu::StoreFace (isoparametric curves only)\n");
  StoreTraceCell("iFace", iFace);
  StoreTrace().TraPrint("iNew %d iVolume %d iSide %d iPlane %d\n", iNew, iVolume, iSide, iPlane);
  StoreTrace().TraPrint("iNumberOfIsopares %ld\n", iNumberOfIsopars);
  if (iNew && iNumberOfIsopars > 0)
    StoreIsopars(iFace, iNumberOfPoints, iPoints, iIsopars);
}

void KORTessStoreVisu::StoreFace(KORFace* iFace, int iNew, int iVolume, int iSide, int iPlane, long iNumberOfPoints,
                                 KORTessPointIter* iPoints, long iNumberOfStrips, KORTessStripeIter* iStrips,
                                 long iNumberOfFans, KORTessStripeIter* iFans, long iNumberOfPolygons,
                                 KORTessStripeIter* iPolygons, long iNumberOfTriangles, KORTessTrianIter* iTriangles,
                                 long iNumberOfIsopars, KORTessIsoparIter* iIsopars)
{
  StoreTrace().TraPrint("KORTessStoreVisu::StoreFace (triangles and isoparametric curves)\n");
  StoreFace(iFace, iNew, iVolume, iSide, iPlane, iNumberOfPoints, iPoints, iNumberOfStrips, iStrips, iNumberOfFans,
            iFans, iNumberOfPolygons, iPolygons, iNumberOfTriangles, iTriangles);
  StoreTrace().TraPrint("iNumberOfIsopares %ld\n", iNumberOfIsopars);
  if (iNew && iNumberOfIsopars > 0)
    StoreIsopars(iFace, iNumberOfPoints, iPoints, iIsopars);
}
